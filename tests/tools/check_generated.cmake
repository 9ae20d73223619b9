# Runs an asset generator into a scratch folder and compares what it writes with what is committed
# in its folder: every file it makes must be there byte for byte, and no committed file that the
# generator owns may be one it no longer makes.
#   cmake -DGENERATOR=<program> -DCOMMITTED=<folder> -DOWNED=<glob;...> -DREGENERATE=<target>
#         -DSCRATCH=<folder> -P check_generated.cmake
# OWNED lists, relative to COMMITTED, the committed files the generator makes; REGENERATE names
# the build target that rewrites them.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status OUTPUT_QUIET
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed (${status}): ${errors}")
endif()

cmake_path(GET COMMITTED FILENAME shown)
file(GLOB_RECURSE made RELATIVE "${SCRATCH}" "${SCRATCH}/*")
set(problems "")
foreach(file IN LISTS made)
  if(NOT EXISTS "${COMMITTED}/${file}")
    list(APPEND problems "not committed: ${shown}/${file}")
  else()
    file(SHA256 "${SCRATCH}/${file}" made_hash)
    file(SHA256 "${COMMITTED}/${file}" committed_hash)
    if(NOT made_hash STREQUAL committed_hash)
      list(APPEND problems "differs from what the generator makes: ${shown}/${file}")
    endif()
  endif()
endforeach()

list(TRANSFORM OWNED PREPEND "${COMMITTED}/")
file(GLOB_RECURSE committed RELATIVE "${COMMITTED}" ${OWNED})
foreach(file IN LISTS committed)
  if(NOT file IN_LIST made)
    list(APPEND problems "no longer made by the generator: ${shown}/${file}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "the committed files are not the generator's (regenerate them with "
                      "`cmake --build --preset release --target ${REGENERATE}`):\n  ${listed}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
