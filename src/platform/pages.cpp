/*
 * Fills gaps in the build's page addresses with file URLs of the pages in the asset folder.
 */
#include "platform/pages.hpp"

#include <fmt/core.h>

#include <cctype>

namespace driftpop {
namespace {

std::string file_address(const std::filesystem::path& path) {
    constexpr std::string_view plain_signs = "/-._~";
    std::string address = "file://";
    // Unsigned, because `isalnum` is undefined for negative values. Each byte outside the plain
    // set gets its own escape: a space becomes "%20", a two-byte UTF-8 letter two escapes.
    for (const unsigned char byte : path.string()) {
        const bool is_plain = std::isalnum(byte) || plain_signs.find(byte) != plain_signs.npos;
        address += is_plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return address;
}

}  // namespace

BuildSettings with_shipped_pages(BuildSettings settings, const std::filesystem::path& asset_folder) {
    const auto fill = [](std::string& address, const std::string& fallback) {
        if (address.empty()) address = fallback;
    };
    fill(settings.ads_privacy_url, file_address(asset_folder / "pages/privacy.html"));
    fill(settings.ads_term_url, file_address(asset_folder / "pages/terms.html"));
    // Must follow the two lines above: the sign-in addresses fall back on the ads ones, whether
    // the build named those or they were just filled in.
    fill(settings.signed_in_privacy_url, settings.ads_privacy_url);
    fill(settings.signed_in_term_url, settings.ads_term_url);
    return settings;
}

}  // namespace driftpop
