# Where the game finds its files: the workshop's output, and a copy of what assets/ holds besides the icons' sources.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(SALON_ART_CACHE "$ENV{HOME}/.cache/salon-art" CACHE PATH "Keeps made art, so that no recipe runs twice")

file(GLOB_RECURSE written_assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER written_assets EXCLUDE REGEX "\\.svg$")
foreach(asset IN LISTS written_assets)
  add_custom_command(OUTPUT ${ASSET_DIR}/${asset} DEPENDS ${CMAKE_SOURCE_DIR}/assets/${asset}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${asset} ${ASSET_DIR}/${asset})
  list(APPEND copied_assets ${ASSET_DIR}/${asset})
endforeach()
add_custom_target(written_assets DEPENDS ${copied_assets})
add_custom_target(art ALL)
add_dependencies(art written_assets)

# add_art_subject(<name> SOURCES ... [INPUTS ...] [LIBRARIES ...])
# Builds the recipes into a program and runs it in the repository's root, with the output folder as its argument.
# INPUTS are the files that the recipes read.
function(add_art_subject name)
  cmake_parse_arguments(PARSE_ARGV 1 subject "" "" "SOURCES;INPUTS;LIBRARIES")
  add_executable(make_${name} ${subject_SOURCES})
  target_link_libraries(make_${name} PRIVATE ${subject_LIBRARIES} art_kit)
  target_precompile_headers(make_${name} REUSE_FROM art_kit)
  # Unused kit code is dropped, so that adding to the kit leaves the program, and with it the cached art, as it was.
  target_link_options(make_${name} PRIVATE -Wl,--gc-sections)
  set_target_properties(make_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/workshop)
  set(stamp ${CMAKE_BINARY_DIR}/workshop/${name}.made)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/make_art.sh ${SALON_ART_CACHE} ${ASSET_DIR} $<TARGET_FILE:make_${name}>
            ${subject_INPUTS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS make_${name} ${subject_INPUTS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making art: ${name}")
  add_custom_target(art_${name} DEPENDS ${stamp})
  add_dependencies(art art_${name})
endfunction()

install(DIRECTORY ${ASSET_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/salon)
