#pragma once

#include <filesystem>

#include "platform/stand_ins/answers.hpp"
#include "platform/stand_ins/stand_ins.hpp"

namespace driftpop {

/// A stand-in for the cloud save: a folder is the account, and one file in it is the copy. Whether the
/// player is signed in is remembered in the data folder. Every request is answered in the next frame.
class FolderCloud : public CloudSave {
public:
    static constexpr const char* copy_file = "DataGame.ini";          ///< in the cloud folder
    static constexpr const char* account_file = "cloud-account.txt";  ///< in the data folder

    FolderCloud(const std::filesystem::path& folder, StandInSetup setup, CloudQuirks quirks = {});

    bool is_available() const override { return true; }
    bool is_signed_in() const override { return account_ == account_line(true); }
    bool has_signed_out() const override { return account_ == account_line(false); }
    void sign_in() override;
    void sign_out() override;
    int upload(std::string_view description, std::string_view text) override;
    int download() override;

private:
    /// It names the folder, so that another folder's save is never restored without the question.
    std::string account_line(bool signed_in) const;
    bool remember(const std::string& line);
    /// Does the work, which may add to the result or throw FileError, and gives the result.
    AsyncResult answer(const std::function<void(AsyncResult&)>& work);
    int post(AsyncResult result);

    std::filesystem::path folder_;
    StandInSetup setup_;
    CloudQuirks quirks_;
    std::string account_;
    int last_id_ = 0;
};

}  // namespace driftpop
