#pragma once

#include <string_view>

/// How a downloaded copy of the save takes the save's place. Neither step fails: what goes wrong is
/// logged, and the local save stays as it is.
namespace driftpop {

class Files;
class Log;
class Store;

/// Beside the save, the copy that was downloaded last.
inline constexpr const char* cloud_staging_file = "cache.ini";

/// Puts the text into a file beside the save of `store`, in `files`, and tells whether it is a newer
/// save with room to go on. A value in it that is no number is read as absent.
[[nodiscard]] bool stage_cloud_copy(Store& store, Files& files, Log& log, std::string_view text);

/// Replaces the save by the staged copy in one move, and tells whether it did. Only for a copy that
/// `stage_cloud_copy` has accepted.
[[nodiscard]] bool adopt_staged_copy(Store& store);

}  // namespace driftpop
