#include "platform/stand_ins/folder_cloud.hpp"

#include <fmt/core.h>

#include "engine/log.hpp"
#include "platform/disk_files.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

constexpr const char* copy_file = "DataGame.ini";          // in the cloud folder
constexpr const char* account_file = "cloud-account.txt";  // in the data folder
constexpr std::uintmax_t quota = 16 << 20;                 // bytes

/// Anyone may have put anything there, and reading a pipe or a device would never end.
std::string read_copy(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > quota) error = std::make_error_code(std::errc::file_too_large);
    if (error) throw FileError(path.string() + ": " + error.message());
    return read_whole_file(path);
}

}  // namespace

FolderCloud::FolderCloud(const fs::path& folder, StandInSetup setup)
    : folder_((fs::absolute(folder) / "").lexically_normal()), setup_(std::move(setup)) {
    try {
        if (setup_.data.exists(account_file)) account_ = setup_.data.read(account_file);
    } catch (const FileError& error) {
        setup_.log.warn(error.what());
    }
}

void FolderCloud::sign_in() {
    if (is_signed_in()) return;
    account_ = account_line(true);
    remember(account_);  // if that fails, the sign-in holds for this run only
}

void FolderCloud::sign_out() {
    if (remember(account_line(false))) account_ = account_line(false);
}

int FolderCloud::upload(std::string_view /*description*/, std::string_view text) {
    return answer([&](AsyncResult& /*result*/) { DiskFiles(folder_).write(copy_file, std::string(text)); });
}

int FolderCloud::download() {
    return answer([&](AsyncResult& result) {
        if (DiskFiles(folder_).exists(copy_file)) {
            result.entries.emplace_back("resultString", read_copy(folder_ / copy_file));
        } else {
            result.entries.emplace_back("resultString", 0.0);
        }
    });
}

std::string FolderCloud::account_line(bool signed_in) const {
    return fmt::format("signed {} {}\n", signed_in ? "in to" : "out of", folder_.string());
}

bool FolderCloud::remember(const std::string& line) {
    try {
        setup_.data.write(account_file, line);
        return true;
    } catch (const FileError& error) {
        setup_.log.warn(error.what());
        return false;
    }
}

int FolderCloud::answer(const std::function<void(AsyncResult&)>& work) {
    AsyncResult result{AsyncResult::Channel::cloud, {{"id", static_cast<double>(++last_id_)}}};
    double status = is_signed_in() ? cloud_status::done : cloud_status::not_signed_in;
    try {
        if (is_signed_in()) work(result);
    } catch (const FileError& error) {
        setup_.log.warn(fmt::format("the cloud folder has failed: {}", error.what()));
        status = cloud_status::failed;
    }
    result.entries.emplace_back("status", status);
    setup_.post(std::move(result));
    return last_id_;
}

}  // namespace driftpop
