# Installs the build into a staging directory under /usr, as the package does, and
# checks that the program, its desktop entry and its metainfo are there.
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
set(config_args "")
if(CONFIG)
    set(config_args --config ${CONFIG})
endif()
run_checked(output ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr ${config_args})

set(expected ${applications}/${DESKTOP_ID}.desktop ${metainfo}/${DESKTOP_ID}.metainfo.xml)
if(PROGRAM)
    list(APPEND expected ${bindir}/${PROGRAM})
endif()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()
