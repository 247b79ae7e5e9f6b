# The icon the desktop entry names is installed in the hicolor theme at every size
# a desktop asks for, each a PNG of its size.
include(${CMAKE_CURRENT_LIST_DIR}/packagingcheck.cmake)

if(NOT EXISTS ${SOURCE_ICONS})
    message("SKIPPED: ${SOURCE_ICONS} has no icons yet")
    return()
endif()

desktop_entry_value(icon_name ${applications}/${DESKTOP_ID}.desktop Icon)
foreach(size 16 32 48 64 128 256)
    set(icon ${icons}/${size}x${size}/apps/${icon_name}.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "Icon not installed: ${icon}")
    endif()
    # A PNG starts with its 8-byte signature, then the IHDR chunk: 4 bytes length,
    # 4 bytes type, then width and height as 4-byte big-endian numbers.
    file(READ ${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR size_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" size_hex "${size_hex}")
    string(TOLOWER "${size_hex}" size_hex)
    string(LENGTH "${size_hex}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT signature STREQUAL "89504e470d0a1a0a"
       OR NOT dimensions STREQUAL "${zeros}${size_hex}${zeros}${size_hex}")
        message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (header ${header})")
    endif()
endforeach()
