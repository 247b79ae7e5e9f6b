# apt accepts the package file: all its dependencies can be resolved from the
# archives the machine knows (their lists come from apt-get update).
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)
built_package()
require_tool("${TOOL}" apt)

run_checked(plan ${TOOL} install --simulate --no-install-recommends ${deb})
message("${plan}")
if(NOT plan MATCHES "\nInst oscilora |oscilora is already the newest version")
    message(FATAL_ERROR "apt-get does not plan to install the package")
endif()
