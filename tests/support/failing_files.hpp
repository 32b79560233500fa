#pragma once

#include <string>

#include "engine/files.hpp"

namespace driftpop {

/// A folder in memory that can fail like a disk: one file that cannot be read, and a folder that takes
/// no change.
struct FailingFiles : MemoryFiles {
    std::string read(const std::string& name) const override {
        if (name == unreadable) throw FileError(name + ": Permission denied");
        return MemoryFiles::read(name);
    }
    void write(const std::string& name, const std::string& text) override {
        refuse_change(name);
        MemoryFiles::write(name, text);
    }
    void rename(const std::string& from, const std::string& to) override {
        refuse_change(from);
        MemoryFiles::rename(from, to);
    }
    void remove(const std::string& name) override {
        refuse_change(name);
        MemoryFiles::remove(name);
    }

    std::string unreadable;
    /// While it is set, every change fails with it, as "No space left on device".
    std::string change_error;

private:
    void refuse_change(const std::string& name) const {
        if (!change_error.empty()) throw FileError(name + ": " + change_error);
    }
};

}  // namespace driftpop
