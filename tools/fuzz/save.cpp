// Any bytes as the save file.

#include "core/ini_text.hpp"
#include "data_folder.hpp"

void driftpop::fuzz(const std::string& bytes) {
    DataFolder folder;
    folder.save() = bytes;
    // Parsed from the raw bytes, as the reference for what the writes below may change.
    const IniText before(bytes);
    const int character = folder.store.read_whole("star", 1, 1, 9);
    require(character >= 1 && character <= 9, "a whole number stays in its range");

    folder.store.write("coins", 12);
    const IniText after(folder.save());
    // Holds for a refused write too: the store answers 12 although the file keeps its old text.
    require(folder.store.read("coins") == 12, "what was written is read back");
    require(folder.save().size() <= Files::longest_file, "no write makes a file too long to be read");
    if (folder.store.take_trouble()) {
        // Written out, the save would have been too long: it stays as it was.
        return require(folder.save() == bytes && folder.files.texts.size() == 1,
                       "a refused write changes nothing");
    }
    require(Store::is_whole(after), "a write leaves a sound file");
    const auto& texts = folder.files.texts;
    const bool is_sound = bytes.size() <= Files::longest_file && Store::is_whole(before);
    // Kept byte for byte, and checked before the second write could set anything else aside.
    require(is_sound || (texts.contains("lib.so.damaged-1") && texts.at("lib.so.damaged-1") == bytes),
            "a damaged file is kept");
    folder.store.write("coins", 13);
    // One file is the save alone, two are the save and its damaged original; the second write must
    // not add a third.
    require(texts.size() == (is_sound ? 1U : 2U), "a damaged file is kept once");
    if (bytes.size() > Files::longest_file) return;  // set aside whole
    for (const auto& [section, entries] : before.sections()) {
        for (const auto& [key, value] : entries) {
            // These two change with the write itself. The same keys in another section are still
            // compared.
            if (section == Store::data && (key == "coins" || key == "version")) continue;
            require(after.number(section, key) == parse_number(value), "a write changes no other number");
        }
    }
}
