// Any bytes as the downloaded copy of the save.

#include "data_folder.hpp"
#include "services/cloud_copy.hpp"

void driftpop::fuzz(const std::string& bytes) {
    DataFolder folder;
    const bool is_newer = stage_cloud_copy(folder.store, folder.files, folder.log, bytes);
    require(folder.save() == DataFolder::sound_save, "staging leaves the save alone");
    if (!is_newer) return;

    require(adopt_staged_copy(folder.store), "a staged copy can be adopted");
    require(folder.files.texts[Store::backup_file] == DataFolder::sound_save, "the replaced save is kept");
    const double version = folder.store.read("version");
    require(version > 35, "only a newer copy is adopted");
    folder.store.write("gamepad_num", 1);
    require(folder.store.read("gamepad_num") == 1, "the adopted save can be written to");
    require(folder.store.read("version") > version, "its counter still counts");
    require(!stage_cloud_copy(folder.store, folder.files, folder.log, bytes),
            "a copy is never adopted twice");
}
