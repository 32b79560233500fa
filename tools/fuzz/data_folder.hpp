#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/store.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace driftpop {

/// A data folder in memory that starts with a small, sound save.
struct DataFolder {
    static constexpr const char* sound_save = "[data]\ncoins=7\nversion=35\n";

    DataFolder() { save() = sound_save; }
    std::string& save() { return files.texts[Store::my_file]; }

    MemoryFiles files;
    Log log;
    Store store{files, log};
};

inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// Each fuzzer's file defines it.
void fuzz(const std::string& bytes);

}  // namespace driftpop

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    driftpop::fuzz(std::string(data, data + size));
    return 0;
}
