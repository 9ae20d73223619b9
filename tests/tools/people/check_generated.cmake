# Runs the people generator into a scratch folder and compares what it writes with what is
# committed under scenes/: every file it makes must be there byte for byte, and no committed
# model or picture of the people may be one it no longer makes.
#   cmake -DGENERATOR=<program> -DSCENES=<scenes folder> -DSCRATCH=<folder> -P check_generated.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status OUTPUT_QUIET
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed (${status}): ${errors}")
endif()

file(GLOB_RECURSE made RELATIVE "${SCRATCH}" "${SCRATCH}/*")
set(problems "")
foreach(file IN LISTS made)
  if(NOT EXISTS "${SCENES}/${file}")
    list(APPEND problems "not committed: scenes/${file}")
  else()
    file(SHA256 "${SCRATCH}/${file}" made_hash)
    file(SHA256 "${SCENES}/${file}" committed_hash)
    if(NOT made_hash STREQUAL committed_hash)
      list(APPEND problems "differs from what the generator makes: scenes/${file}")
    endif()
  endif()
endforeach()

file(GLOB_RECURSE committed RELATIVE "${SCENES}" "${SCENES}/models/person.*"
     "${SCENES}/textures/people/*")
foreach(file IN LISTS committed)
  if(NOT file IN_LIST made)
    list(APPEND problems "no longer made by the generator: scenes/${file}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "the committed people are not the generator's (regenerate them with "
                      "`cmake --build --preset release --target regenerate_people`):\n  ${listed}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
