# Debian's package checker finds no error and no warning in the package.
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)
built_package()
require_tool("${TOOL}" lintian)

run_checked(report ${TOOL} --fail-on error,warning --info ${deb})
message("${report}")
