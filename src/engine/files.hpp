#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace driftpop {

/// Its text names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder of the player's data. Names are plain file names. A call that fails throws FileError.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const std::string& name) const = 0;
    virtual std::string read(const std::string& name) const = 0;
    /// Whatever happens, the file holds either all of the old text or all of the new.
    virtual void write(const std::string& name, const std::string& text) = 0;
    /// Replaces `to` in one move.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& name) = 0;
};

/// A folder that lasts as long as the object, for runs that must leave nothing behind.
class MemoryFiles : public Files {
public:
    bool exists(const std::string& name) const override { return texts.contains(name); }
    std::string read(const std::string& name) const override {
        if (!exists(name)) throw FileError(name + ": no such file");
        return texts.at(name);
    }
    void write(const std::string& name, const std::string& text) override { texts[name] = text; }
    void rename(const std::string& from, const std::string& to) override {
        std::string text = read(from);
        texts.erase(from);
        texts[to] = std::move(text);
    }
    void remove(const std::string& name) override { texts.erase(name); }

    std::map<std::string, std::string> texts;
};

}  // namespace driftpop
