#include "platform/stand_ins/stand_ins.hpp"

#include "platform/options.hpp"
#include "platform/stand_ins/folder_cloud.hpp"
#include "platform/stand_ins/phone_services.hpp"

namespace driftpop {

OutsideServices stand_ins_for(const Options& options, const StandInSetup& setup) {
    OutsideServices services = options.phone ? stand_in_phone_services(setup) : OutsideServices{};
    if (!options.cloud_dir.empty()) services.cloud = std::make_shared<FolderCloud>(options.cloud_dir, setup);
    return services;
}

}  // namespace driftpop
