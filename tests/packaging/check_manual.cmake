# Formats a manual page with every warning of groff on; any warning fails.
#   cmake -DMANUAL=<page> -P check_manual.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND groff -man -ww -z -Tutf8 "${MANUAL}"
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff (${status}) on ${MANUAL}:\n${warnings}")
endif()
