#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace driftpop {

/// Its text names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What lies under the name is no file that the game could have written: a pipe, a device, a folder, or
/// a file far longer than any of ours.
struct NotOurFile : FileError {
    using FileError::FileError;
};

/// The folder of the player's data. Names are plain file names. A call that fails throws FileError.
class Files {
public:
    /// Bytes; every file that the game keeps is far shorter, the save of a finished game among them.
    static constexpr std::size_t longest_file = 64 * 1024;

    virtual ~Files() = default;

    virtual bool exists(const std::string& name) const = 0;
    /// Throws NotOurFile for anything but a regular file of at most `longest_file` bytes, and reads
    /// nothing of it then: a pipe would never answer, and a device never end.
    virtual std::string read(const std::string& name) const = 0;
    /// Whatever happens, the file holds either all of the old text or all of the new.
    virtual void write(const std::string& name, const std::string& text) = 0;
    /// Replaces `to` in one move.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& name) = 0;
};

/// The first of STEM1, STEM2 and so on up to STEM`most` that is free or that `will_do` accepts; empty
/// when none is. A name that cannot be looked up counts as taken, so that in a folder where every name
/// fails a search without an end would never come back.
inline std::optional<std::string> first_free_name(const Files& files, std::string_view stem, int most,
                                                  const std::function<bool(const std::string&)>& will_do) {
    for (int number = 1; number <= most; ++number) {
        std::string name = std::string(stem) + std::to_string(number);
        if (!files.exists(name) || will_do(name)) return name;
    }
    return std::nullopt;
}

/// A folder that lasts as long as the object, for runs that must leave nothing behind.
class MemoryFiles : public Files {
public:
    bool exists(const std::string& name) const override { return texts.contains(name); }
    std::string read(const std::string& name) const override {
        if (!exists(name)) throw FileError(name + ": no such file");
        if (texts.at(name).size() > longest_file) throw NotOurFile(name + ": File too large");
        return texts.at(name);
    }
    void write(const std::string& name, const std::string& text) override { texts[name] = text; }
    /// Moves a file of any length, as a rename on a disk does.
    void rename(const std::string& from, const std::string& to) override {
        const auto entry = texts.find(from);
        if (entry == texts.end()) throw FileError(from + ": no such file");
        std::string text = std::move(entry->second);
        texts.erase(entry);
        texts[to] = std::move(text);
    }
    void remove(const std::string& name) override { texts.erase(name); }

    std::map<std::string, std::string> texts;
};

}  // namespace driftpop
