# The installed AppStream metainfo validates offline, launches the installed desktop
# entry and has the project's version as its newest release.
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)
require_tool("${TOOL}" appstream)

set(file ${metainfo}/${DESKTOP_ID}.metainfo.xml)
run_checked(report ${TOOL} validate --no-net ${file})
message("${report}")

file(READ ${file} xml)
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" found "${xml}")
if(NOT EXISTS ${applications}/${CMAKE_MATCH_1})
    message(FATAL_ERROR "The launchable '${CMAKE_MATCH_1}' is not an installed desktop entry")
endif()
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${xml}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "Newest release ${CMAKE_MATCH_1} is not the project's version ${VERSION}")
endif()
if(PROGRAM)
    string(REGEX MATCH "<binary>([^<]*)</binary>" found "${xml}")
    if(NOT CMAKE_MATCH_1 STREQUAL PROGRAM)
        message(FATAL_ERROR "Provided binary '${CMAKE_MATCH_1}' is not the installed program ${PROGRAM}")
    endif()
endif()
