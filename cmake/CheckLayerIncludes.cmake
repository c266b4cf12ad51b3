# Checks the include arrows of one layer (docs/architecture.md, "Layers and targets"): every
# #include of a file under LAYER_DIR that names a folder of the repository (engine/, services/,
# game/, content/, app/, tests/, bench/), directly or through "../", must name one of ALLOWED.
# Run as a script:
#   cmake -DLAYER=engine -DLAYER_DIR=<repo>/engine -DREPO=<repo> -DALLOWED=engine
#         [-DSTAMP=<file written when clean>] -P CheckLayerIncludes.cmake
# ALLOWED is a comma-separated list of top folders. Every forbidden include is reported as
# "file:line: ..." and the script fails.

cmake_minimum_required(VERSION 3.25)

foreach(v LAYER LAYER_DIR REPO ALLOWED)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "CheckLayerIncludes: ${v} is not set")
  endif()
endforeach()

set(repo_folders engine services game content app tests bench)
string(REPLACE "," ";" allowed "${ALLOWED}")
get_filename_component(repo "${REPO}" ABSOLUTE)

file(GLOB_RECURSE files "${LAYER_DIR}/*.h" "${LAYER_DIR}/*.hpp" "${LAYER_DIR}/*.cpp" "${LAYER_DIR}/*.inl")
list(SORT files)
set(errors "")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  if(NOT lines)
    continue()
  endif()
  file(RELATIVE_PATH rel_file "${repo}" "${f}")
  get_filename_component(dir "${f}" DIRECTORY)
  set(content "")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      continue()   # the rest of a line cut at a ';'
    endif()
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" inc "${line}")
    # Where the include points inside the repository: spelled from the root, or relative to
    # the including file.
    set(target "")
    if(inc MATCHES "^\\.\\.?/")
      get_filename_component(abs "${dir}/${inc}" ABSOLUTE)
      file(RELATIVE_PATH target "${repo}" "${abs}")
    else()
      set(target "${inc}")
    endif()
    string(REGEX MATCH "^[^/]+" top "${target}")
    if(NOT target MATCHES "/" OR NOT top IN_LIST repo_folders OR top IN_LIST allowed)
      continue()
    endif()
    if(content STREQUAL "")
      file(READ "${f}" content)
    endif()
    string(FIND "${content}" "${line}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines n)
    math(EXPR lineno "${n} + 1")
    string(REPLACE ";" ", " allowed_text "${allowed}")
    string(APPEND errors "${rel_file}:${lineno}: includes \"${inc}\": ${LAYER}/ may include only ${allowed_text}\n")
  endforeach()
endforeach()

if(NOT errors STREQUAL "")
  # One unwrapped line per include (message(FATAL_ERROR) would wrap them).
  message(NOTICE "${errors}")
  message(FATAL_ERROR "includes against the layer arrows in ${LAYER}/ (docs/architecture.md, \"Layers and targets\")")
endif()
if(DEFINED STAMP)
  file(WRITE "${STAMP}" "")
endif()
