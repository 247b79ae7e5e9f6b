#pragma once

#include <QString>

// Paths of the pictures compiled into the program.
namespace resourcepaths {

// 32 x 32, 16 colours: a lecturer pointing at a yellow board.
QString icon();

// 54 x 285 JPEG: the decorative strip at the left of the help windows.
QString strip();

} // namespace resourcepaths
