// Any bytes as the downloaded copy of the save.

#include "core/ini_text.hpp"
#include "data_folder.hpp"
#include "services/cloud_copy.hpp"

void driftpop::fuzz(const std::string& bytes) {
    DataFolder folder;
    // True means the bytes were staged as a newer save; the save itself changes only when the copy
    // is adopted below.
    const bool is_newer = stage_cloud_copy(folder.store, folder.files, folder.log, bytes);
    require(folder.save() == DataFolder::sound_save, "staging leaves the save alone");
    if (!is_newer) return;

    require(Store::has_room_to_grow(bytes), "a copy that is taken leaves room to grow");
    require(adopt_staged_copy(folder.store), "a staged copy can be adopted");
    require(folder.files.texts[Store::backup_file] == DataFolder::sound_save, "the replaced save is kept");
    require(Store::is_whole(IniText(bytes)) || folder.files.texts["lib.so.damaged-1"] == bytes,
            "a copy that is not whole is kept as it came");
    const double version = folder.store.read("version");
    // 35 is the version in sound_save, which the copy has to beat.
    require(version > 35, "only a newer copy is adopted");
    folder.store.write("gamepad_num", 1);
    require(folder.store.read("gamepad_num") == 1, "the adopted save can be written to");
    require(folder.store.read("version") > version, "its counter still counts");
    // The store's counter has moved past the adopted version by now, so the same bytes must no
    // longer pass as newer.
    require(!stage_cloud_copy(folder.store, folder.files, folder.log, bytes),
            "a copy is never adopted twice");
}
