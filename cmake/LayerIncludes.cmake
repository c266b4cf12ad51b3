# The include arrows between the layers, checked by the build (docs/architecture.md):
# app -> content -> game -> engine and services -> engine; a layer includes its own folder
# and every folder its arrows reach (game also includes services, content also services).
# Before a layer's library compiles, cmake/CheckLayerIncludes.cmake reads every include of
# its folder; one against the arrows fails the build with "file:line: includes ...". The
# check runs again whenever a file of the layer changes.
set(DUEL_LAYER_ALLOWED_engine engine)
set(DUEL_LAYER_ALLOWED_services services engine)
set(DUEL_LAYER_ALLOWED_game game services engine)
set(DUEL_LAYER_ALLOWED_content content game services engine)
set(DUEL_LAYER_ALLOWED_app app content game services engine)

function(duel_check_layer_includes target folder)
  set(allowed ${DUEL_LAYER_ALLOWED_${folder}})
  if(NOT allowed)
    message(FATAL_ERROR "duel_check_layer_includes: no arrows written for the folder '${folder}'")
  endif()
  string(REPLACE ";" "," allowed_arg "${allowed}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer-includes/${folder}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${folder} -DLAYER_DIR=${CMAKE_SOURCE_DIR}/${folder} -DREPO=${CMAKE_SOURCE_DIR}
            -DALLOWED=${allowed_arg} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of ${folder}/ against the layer arrows"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
