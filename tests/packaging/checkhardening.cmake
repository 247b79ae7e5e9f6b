# The installed program of an optimised build carries the distribution's hardening:
# hardening-check passes and reports each property, and the stack is not executable.
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)

if(SANITIZE)
    message("SKIPPED: sanitizer builds are not hardened; the Release build checks this")
    return()
endif()
if(NOT CONFIG MATCHES "^(Release|RelWithDebInfo)$")
    message("SKIPPED: only Release and RelWithDebInfo builds are hardened, this is '${CONFIG}'")
    return()
endif()
if(NOT PROGRAM)
    message("SKIPPED: this tree builds no program yet")
    return()
endif()
require_tool("${TOOL}" devscripts)
require_tool("${READELF}" binutils)

set(binary ${bindir}/${PROGRAM})
# No exceptions: every property hardening-check knows must be found.
run_checked(report ${TOOL} ${binary})
message("${report}")
foreach(property "Position Independent Executable" "Stack protected"
                 "Fortify Source functions" "Read-only relocations" "Immediate binding"
                 "Control flow integrity")
    if(NOT report MATCHES " ${property}: yes")
        message(FATAL_ERROR "hardening-check does not report '${property}: yes'")
    endif()
endforeach()

# hardening-check does not look at the stack: the GNU_STACK header must lack the E flag.
run_checked(headers ${READELF} --program-headers --wide ${binary})
string(REGEX MATCH "GNU_STACK[^\n]*" stack "${headers}")
if(NOT stack MATCHES " RW +0x")
    message(FATAL_ERROR "The stack is not marked non-executable: ${stack}")
endif()
