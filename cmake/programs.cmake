# The game and driftpop-dev. Each is a library and a main function, so that the tests can link the rest.

include(GNUInstallDirs)
include(cmake/build_settings.cmake)

find_package(CLI11 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.22 SDL2_mixer)
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)

set(installed_assets ${CMAKE_INSTALL_DATADIR}/driftpop)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/driftpop)

sources_in(platform_sources src/platform)
list(FILTER platform_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(platform STATIC ${platform_sources} ${build_settings_source})
target_link_libraries(platform PUBLIC game PkgConfig::SDL PRIVATE CLI11::CLI11 PkgConfig::TOML)
target_compile_definitions(platform PRIVATE
    DRIFTPOP_VERSION="${PROJECT_VERSION}" DRIFTPOP_INSTALLED_ASSETS="${assets_from_program}")

add_executable(driftpop src/platform/main.cpp)
target_link_libraries(driftpop PRIVATE platform)
add_dependencies(driftpop song_files)

sources_in(dev_sources tools/dev)
list(FILTER dev_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(devtools STATIC ${dev_sources})
target_link_libraries(devtools PUBLIC platform bake PRIVATE PNG::PNG)
target_link_libraries(devtools PRIVATE PkgConfig::BOX2D PkgConfig::TOML)
set_property(SOURCE tools/dev/bench.cpp tools/dev/pilot/command.cpp tools/dev/probe/command.cpp PROPERTY COMPILE_DEFINITIONS
    DRIFTPOP_PLAYTHROUGHS="${PROJECT_SOURCE_DIR}/tests/playthroughs"
    DRIFTPOP_PILOT_SCRATCH="${PROJECT_SOURCE_DIR}/build/pilot")

add_executable(driftpop-dev tools/dev/main.cpp)
target_link_libraries(driftpop-dev PRIVATE devtools CLI11::CLI11)
add_dependencies(driftpop-dev song_files)

# Reading a command line needs no speed, and CLI11 takes long to optimise.
set_property(SOURCE src/platform/options.cpp tools/dev/main.cpp PROPERTY COMPILE_OPTIONS -O0)

# A link, so that an edited room needs no build.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/data)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/rooms ${PROJECT_BINARY_DIR}/data/rooms SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/pages ${PROJECT_BINARY_DIR}/data/pages SYMBOLIC)

set(icon ${PROJECT_BINARY_DIR}/generated/driftpop.png)
add_executable(driftpop-icon tools/icon/main.cpp)
target_link_libraries(driftpop-icon PRIVATE platform PkgConfig::SDL_IMAGE)
add_custom_command(OUTPUT ${icon} COMMAND driftpop-icon ${icon} DEPENDS baked_pictures
    COMMENT "Baking the icon" VERBATIM)
add_custom_target(icon_file DEPENDS ${icon})
add_dependencies(driftpop icon_file)

install(TARGETS driftpop)
install(DIRECTORY rooms assets/pages ${PROJECT_BINARY_DIR}/data/sounds ${PROJECT_BINARY_DIR}/data/songs
    DESTINATION ${installed_assets} PATTERN "*.md" EXCLUDE)
install(FILES assets/driftpop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
