# Bakes assets/pictures/ into the library `baked_pictures`. assets/README.md describes the sources.

find_package(PNG REQUIRED)

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(generated ${PROJECT_BINARY_DIR}/generated)

sources_in(bake_sources ${PROJECT_SOURCE_DIR}/tools/bake)
list(FILTER bake_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(bake STATIC ${bake_sources})
target_include_directories(bake PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(bake PRIVATE fmt::fmt PNG::PNG)

add_executable(driftpop-bake ${PROJECT_SOURCE_DIR}/tools/bake/main.cpp)
target_link_libraries(driftpop-bake PRIVATE bake)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tools/bake/main.cpp PROPERTY COMPILE_DEFINITIONS DRIFTPOP_ASSETS="${assets}")

# Every build waits for the bake, so it runs at full speed in the sanitizer build too.
target_compile_options(bake PRIVATE -O2 -fno-sanitize=all)
target_compile_options(driftpop-bake PRIVATE -fno-sanitize=all)
target_link_options(driftpop-bake PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${assets}/pictures/*.pix)
set(baked_modules fonts pictures)
foreach(source IN LISTS picture_sources)
    file(RELATIVE_PATH source ${assets}/pictures ${source})
    string(REGEX REPLACE "/.*" "" area ${source})
    list(APPEND baked_modules ${area})
endforeach()
list(REMOVE_DUPLICATES baked_modules)
set(baked_files)
foreach(module IN LISTS baked_modules)
    list(APPEND baked_files ${generated}/baked/${module}.hpp ${generated}/baked/${module}.cpp)
endforeach()

# The list changes when a source is removed, which no date would show.
file(CONFIGURE OUTPUT ${generated}/picture_sources.txt CONTENT "${picture_sources}")

# The bake leaves unchanged files alone, and Ninja then skips whatever depends only on those.
add_custom_command(
    OUTPUT ${baked_files}
    COMMAND driftpop-bake code ${generated}
    DEPENDS driftpop-bake ${picture_sources} ${generated}/picture_sources.txt
            ${assets}/palette.txt ${assets}/typeface.txt
    COMMENT "Baking pictures"
    VERBATIM)

add_library(baked_pictures STATIC ${baked_files})
target_include_directories(baked_pictures PUBLIC ${PROJECT_SOURCE_DIR}/src ${generated})
target_compile_options(baked_pictures PRIVATE -Wno-overlength-strings)
