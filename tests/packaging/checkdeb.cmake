# CPack builds the .deb: dpkg-shlibdeps has found the Qt libraries, and the package
# holds the program, its menu entry, its metainfo, its documents and its manual
# pages under /usr; the newest changelog entry and the manual pages are of this version.
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)

if(SANITIZE)
    message("SKIPPED: a sanitizer build is not packaged")
    return()
endif()
if(NOT PROGRAM)
    message("SKIPPED: this tree builds no program yet")
    return()
endif()
require_tool("${DPKG_DEB}" dpkg)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
require_tool("${DPKG_SHLIBDEPS}" dpkg-dev)
find_program(FILE_TOOL file)
require_tool("${FILE_TOOL}" file)

file(REMOVE_RECURSE ${OUT})
set(config_args "")
if(CONFIG)
    set(config_args -C ${CONFIG})
endif()
run_checked(output ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT} ${config_args})
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Expected one .deb in ${OUT}, found: ${debs}\n${output}")
endif()

run_checked(control ${DPKG_DEB} --field ${debs} Package Section Maintainer Depends)
message("${control}")
foreach(expected "Package: oscilora" "Section: education"
                 "Maintainer: Pracownia Oscilora <oscilora@example.org>"
                 "libqt6widgets6 \\(>= 6" "libqt6gui6 \\(>= 6" "libqt6core6 \\(>= 6"
                 "libc6 \\(>= " "libstdc\\+\\+6 \\(>= " "fonts-liberation"
                 "qt6-translations-l10n")
    if(NOT control MATCHES "${expected}")
        message(FATAL_ERROR "The control file lacks '${expected}'")
    endif()
endforeach()

run_checked(contents ${DPKG_DEB} --contents ${debs})
foreach(path usr/bin/${PROGRAM} usr/share/applications/${DESKTOP_ID}.desktop
             usr/share/metainfo/${DESKTOP_ID}.metainfo.xml
             usr/share/doc/oscilora/copyright usr/share/doc/oscilora/changelog.gz
             usr/share/man/man1/${PROGRAM}.1.gz usr/share/man/pl/man1/${PROGRAM}.1.gz)
    if(NOT contents MATCHES " \\./${path}\n")
        message(FATAL_ERROR "The package lacks /${path}:\n${contents}")
    endif()
endforeach()

find_program(GZIP gzip)
require_tool("${GZIP}" gzip)
foreach(page man/man1 man/pl/man1)
    run_checked(text ${GZIP} -dc ${STAGE}/usr/share/${page}/${PROGRAM}.1.gz)
    if(NOT text MATCHES "\n\\.TH [^\n]*\"Oscilora ${VERSION}\"")
        message(FATAL_ERROR "The manual page ${page}/${PROGRAM}.1 is not of version ${VERSION}")
    endif()
endforeach()
run_checked(changelog ${GZIP} -dc ${STAGE}/usr/share/doc/oscilora/changelog.gz)
if(NOT changelog MATCHES "^oscilora \\(${VERSION}\\) ")
    message(FATAL_ERROR "The newest changelog entry is not of version ${VERSION}")
endif()
