# The addresses of web pages and the identifiers of ads, all empty unless the build sets them:
#     cmake --preset release -DDRIFTPOP_STORE_URL=https://...
# Each is a field of BuildSettings, in capitals. An empty privacy or terms address stands for the
# page in assets/pages/, which is true only of a build without real ads, analytics or cloud.

set(assignments "")
foreach(field Facebook_Inter_String Facebook_Reward_String AdsReward Ads_Inter Ads_App_id ads_consent_id
        ads_privacy_url ads_term_url signed_in_privacy_url signed_in_term_url
        twitter_url facebook_url store_url)
    string(TOUPPER DRIFTPOP_${field} setting)
    set(${setting} "" CACHE STRING "BuildSettings::${field}")
    string(APPEND assignments "    settings.${field} = R\"value(${${setting}})value\";\n")
endforeach()

set(build_settings_source ${PROJECT_BINARY_DIR}/generated/build_settings.cpp)
file(CONFIGURE OUTPUT ${build_settings_source} @ONLY CONTENT [[
#include "platform/build_settings.hpp"

driftpop::BuildSettings driftpop::configured_build_settings() {
    BuildSettings settings;
@assignments@    return settings;
}
]])
