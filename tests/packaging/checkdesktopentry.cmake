# The installed desktop entry validates without a remark and starts the installed
# program (its icon is checked with the icons).
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)
require_tool("${TOOL}" desktop-file-utils)

set(entry ${applications}/${DESKTOP_ID}.desktop)
run_checked(remarks ${TOOL} ${entry})
if(NOT remarks STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate has remarks:\n${remarks}")
endif()

desktop_entry_value(exec ${entry} Exec)
if(PROGRAM AND NOT exec STREQUAL PROGRAM)
    message(FATAL_ERROR "Exec=${exec} does not start the installed program ${PROGRAM}")
endif()
