/*
 * Picks the services for a run from two independent options, the phone set and a cloud folder, and
 * leaves the rest empty. One reading of the answers file feeds both. A file that is absent or
 * cannot be parsed yields an empty table, with a warning in the second case.
 */
#include "platform/stand_ins/stand_ins.hpp"

#include <fmt/core.h>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "platform/options.hpp"
#include "platform/stand_ins/folder_cloud.hpp"
#include "platform/stand_ins/phone_services.hpp"

namespace driftpop {
namespace {

constexpr const char* answers_file = "stand-ins.toml";

toml::table read_answers(const Files& data, Log& log) {
    try {
        if (data.exists(answers_file)) return toml::parse(data.read(answers_file));
    } catch (const toml::parse_error& error) {
        log.warn(fmt::format("{}:{}: {}", answers_file, error.source().begin.line, error.description()));
    } catch (const FileError& error) {
        log.warn(error.what());
    }
    return {};
}

}  // namespace

OutsideServices stand_ins_for(const Options& options, const StandInSetup& setup) {
    if (!options.phone && options.cloud_dir.empty()) return {};
    const StandInAnswers answers = read_stand_in_answers(read_answers(setup.data, setup.log), setup.log);
    OutsideServices services = options.phone ? stand_in_phone_services(setup, answers) : OutsideServices{};
    if (!options.cloud_dir.empty()) {
        // Comes last so that, with both options given, the folder cloud takes the place of
        // whatever the phone set put in `cloud`.
        services.cloud = std::make_shared<FolderCloud>(options.cloud_dir, setup, answers.cloud);
    }
    return services;
}

}  // namespace driftpop
