# The build's check of the layer arrows (cmake/CheckLayerIncludes.cmake) on a small tree:
# an engine header including a game header (spelled from the root, in angle brackets) and an
# engine source reaching it through "../" fail the check, each named with its file and line;
# includes along the arrows, of libraries and of the file's own folder pass.
#   cmake -DCHECK=<CheckLayerIncludes.cmake> -DFIXTURE=<tests/layers/fixture> -P LayerIncludesTest.cmake

function(run_check layer allowed out_result out_text)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DLAYER_DIR=${FIXTURE}/${layer} -DREPO=${FIXTURE}
            -DALLOWED=${allowed} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

cmake_minimum_required(VERSION 3.25)

set(failures "")

run_check(engine engine result text)
set(engine_text "${text}")
if(result EQUAL 0)
  string(APPEND failures "an engine folder including game headers passed the check\n")
endif()
foreach(expected
    "engine/core/Relative.cpp:2: includes \"../../game/match/barre.h\": engine/ may include only engine"
    "engine/core/Sneaky.h:4: includes \"game/match/GameManager.h\": engine/ may include only engine")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND failures "missing from the report: ${expected}\n")
  endif()
endforeach()
if(text MATCHES "Fine.cpp")
  string(APPEND failures "an include along the arrows was reported\n")
endif()

run_check(game "game,services,engine" result text)
if(NOT result EQUAL 0)
  string(APPEND failures "the game folder's includes along the arrows failed the check:\n${text}\n")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}--- output of the engine check:\n${engine_text}")
endif()
message(STATUS "layer include check: forbidden includes reported, allowed ones pass")
