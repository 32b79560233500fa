/*
 * Plays a cloud service with a file in a folder, and keeps the account state as one line of text
 * that is compared as a whole. Uploads and downloads both pass through answer(), which numbers the
 * request, runs the work only when signed in and turns a FileError into a status. Then post()
 * sends the result and returns its number to the caller. A download may be bent by the quirks
 * between these two steps.
 */
#include "platform/stand_ins/folder_cloud.hpp"

#include <fmt/core.h>

#include "engine/log.hpp"
#include "platform/disk_files.hpp"

namespace driftpop {
namespace {

namespace fs = std::filesystem;

/// Bytes. Anyone may have put anything there: reading a pipe or a device would never end.
constexpr std::size_t quota = 16 << 20;

// Removes every entry with that key, so a caller can append a new value without leaving two.
void leave_out(AsyncResult& result, std::string_view key) {
    std::erase_if(result.entries, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

FolderCloud::FolderCloud(const fs::path& folder, StandInSetup setup, CloudQuirks quirks)
    : folder_((fs::absolute(folder) / "").lexically_normal()), setup_(std::move(setup)), quirks_(quirks) {
    remove_stale_temporaries(
        folder_, [](std::string_view name) { return name == copy_file; }, setup_.log);
    // If nothing can be read, account_ stays empty. That equals neither account line, so the
    // player counts as neither signed in nor signed out, just as when the file names another
    // folder.
    try {
        if (setup_.data.exists(account_file)) account_ = setup_.data.read(account_file);
    } catch (const FileError& error) {
        setup_.log.warn(error.what());
    }
}

void FolderCloud::sign_in() {
    if (is_signed_in()) return;
    if (quirks_.sign_in_fails) return setup_.log.debug("cloud: the sign-in has failed");
    account_ = account_line(true);
    remember(account_);  // if that fails, the sign-in holds for this run only
}

// Unlike in sign_in(), the file comes first: if it cannot be written, the player stays signed in,
// and this run does not contradict what the file may still say.
void FolderCloud::sign_out() {
    if (remember(account_line(false))) account_ = account_line(false);
}

int FolderCloud::upload(std::string_view /*description*/, std::string_view text) {
    return post(
        answer([&](AsyncResult& /*result*/) { DiskFiles(folder_).write(copy_file, std::string(text)); }));
}

int FolderCloud::download() {
    using enum CloudQuirks::Stray;
    if (quirks_.stray == another_request) {
        // The stray result uses up a number of its own. After request 4 it carries 5, and the real
        // answer, which download() returns, is 6.
        setup_.post({AsyncResult::Channel::cloud,
                     {{"id", static_cast<double>(++last_id_)}, {"status", cloud_status::done}}});
    } else if (quirks_.stray == without_id) {
        setup_.post({AsyncResult::Channel::cloud, {{"status", cloud_status::done}}});
    }

    AsyncResult result = answer([&](AsyncResult& result) {
        if (quirks_.omits_copy) return;
        if (DiskFiles(folder_).exists(copy_file)) {
            result.entries.emplace_back("resultString", read_small_file(folder_ / copy_file, quota));
        } else {
            // A number in place of a text tells that the account holds no copy.
            result.entries.emplace_back("resultString", 0.0);
        }
    });
    // Runs after the work, so it overrides the real outcome, even a failure. A status other than
    // done also takes the copy away, as an answer that failed has none.
    if (const auto status = quirks_.download_status) {
        leave_out(result, "status");
        result.entries.emplace_back("status", *status);
        if (*status != cloud_status::done) leave_out(result, "resultString");
    }
    if (quirks_.omits_status) leave_out(result, "status");
    return post(std::move(result));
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

// The number is taken before anything can fail, so a request made while signed out is still
// answered under its own id.
AsyncResult FolderCloud::answer(const std::function<void(AsyncResult&)>& work) {
    AsyncResult result{AsyncResult::Channel::cloud, {{"id", static_cast<double>(++last_id_)}}};
    double status = is_signed_in() ? cloud_status::done : cloud_status::not_signed_in;
    try {
        if (is_signed_in()) work(result);
    } catch (const FileError& error) {
        setup_.log.warn(fmt::format("the cloud folder has failed: {}", error.what()));
        status = cloud_status::failed;
    }
    result.entries.emplace_back("status", status);
    return result;
}

int FolderCloud::post(AsyncResult result) {
    // Read before the move, which gives the result away. The id is there because answer() puts it
    // in first and no quirk removes it.
    const int id = static_cast<int>(*result.number("id"));
    setup_.post(std::move(result));
    return id;
}

}  // namespace driftpop
