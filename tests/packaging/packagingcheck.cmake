# Helpers shared by the packaging checks (run with cmake -P).

# Fails with the Debian package to install when a tool was not found.
function(require_tool path package)
    if(NOT path)
        message(FATAL_ERROR "A tool of the Debian package ${package} is missing: install ${package}")
    endif()
endfunction()

# Runs a command; fails with its output unless it exits with 0. The output goes to out_var.
function(run_checked out_var)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " shown "${ARGN}")
        message(FATAL_ERROR "${shown} failed (${rc}):\n${out}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Value of a key in the [Desktop Entry] group.
function(desktop_entry_value out_var file key)
    file(STRINGS "${file}" lines REGEX "^${key}=")
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

set(applications ${STAGE}/usr/share/applications)
set(metainfo ${STAGE}/usr/share/metainfo)
set(icons ${STAGE}/usr/share/icons/hicolor)
set(bindir ${STAGE}/usr/bin)

# Sets deb to the one package in DEB_DIR; ends the check as skipped when none was built.
macro(built_package)
    file(GLOB deb ${DEB_DIR}/*.deb)
    if(NOT deb)
        message("SKIPPED: no package was built in this configuration")
        return()
    endif()
endmacro()
