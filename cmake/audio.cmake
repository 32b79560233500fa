# Bakes the sound effects and songs of assets/ into data/sounds/ and data/songs/.

find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(DRIFTPOP_SOUNDFONT FluidR3Mono_GM.sf3 PATH_SUFFIXES share/sounds/sf3 share/soundfonts
          DOC "The General MIDI soundfont that plays the songs" REQUIRED)

set(sound_instruments ${PROJECT_SOURCE_DIR}/assets/sounds/instruments.txt)
file(GLOB sound_recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sounds)
set(sound_code ${CMAKE_BINARY_DIR}/generated/baked)
set(sound_stamp ${CMAKE_BINARY_DIR}/generated/sounds.stamp)

# The code is a by-product: it keeps its date, and nothing recompiles, while its text stays the same.
add_custom_command(
    OUTPUT ${sound_stamp}
    BYPRODUCTS ${sound_code}/sounds.hpp ${sound_code}/sounds.cpp
    COMMAND ${PROJECT_SOURCE_DIR}/tools/bake-sounds.sh
            ${CMAKE_BINARY_DIR}/data/sounds ${sound_code} ${sound_instruments} ${sound_recipes}
    COMMAND ${CMAKE_COMMAND} -E touch ${sound_stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake-sounds.sh ${sound_instruments} ${sound_recipes}
    COMMENT "Baking the sound effects"
    VERBATIM)
add_custom_target(sound_files ALL DEPENDS ${sound_stamp})

add_library(baked_sounds STATIC ${sound_code}/sounds.cpp)
target_include_directories(baked_sounds PUBLIC ${CMAKE_BINARY_DIR}/generated ${PROJECT_SOURCE_DIR}/src)
add_dependencies(baked_sounds sound_files)

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/songs/*.abc)
set(songs "")
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(song ${CMAKE_BINARY_DIR}/data/songs/${name}.ogg)
    add_custom_command(
        OUTPUT ${song}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/bake-song.sh ${score} ${DRIFTPOP_SOUNDFONT} ${song}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake-song.sh ${score} ${DRIFTPOP_SOUNDFONT}
        COMMENT "Baking the song ${name}"
        VERBATIM)
    list(APPEND songs ${song})
endforeach()
add_custom_target(song_files ALL DEPENDS ${songs})
