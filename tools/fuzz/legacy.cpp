// Any bytes as the legacy settings file, beside a save.

#include "core/ini_text.hpp"
#include "data_folder.hpp"

void driftpop::fuzz(const std::string& bytes) {
    DataFolder folder;
    folder.files.texts["setting.dat"] = bytes;
    folder.store.prepare();
    // The file still being there after prepare() is the sign of a refusal; a migrated one is gone.
    if (folder.files.exists("setting.dat")) {
        return require(folder.save() == DataFolder::sound_save, "a refused file changes nothing");
    }

    const IniText legacy(bytes);
    const IniText save(folder.save());
    require(!save.is_damaged(), "the migration leaves a sound file");
    require(Store::has_room_to_grow(folder.save()), "the migration leaves room to grow");
    // 35 comes from sound_save: a "version" among the legacy entries must not replace it.
    require(save.number(Store::data, "version") == 35, "the write counter stays");
    for (const auto& [section, entries] : legacy.sections()) {
        for (const auto& [key, value] : entries) {
            // Entries of all legacy sections are looked up in the one data section, and they win
            // over the save: coins=9 replaces its 7.
            require(key == "version" || save.number(Store::data, key) == parse_number(value),
                    "no number is lost");
        }
    }
}
