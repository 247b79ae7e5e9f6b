#pragma once

#include <string>
#include <string_view>

// Files the command line writes, whole or not at all; each returns 0 or the
// errno of the failure. Under a file-size limit a write fails with EFBIG
// instead of the signal ending the program.

// Writes a temporary file in the target's folder (a new name of its own,
// never one that exists) and renames it over the target, as the window's
// save does: a failure leaves an existing file as it was. The file keeps the
// permissions of the one it replaces (a new one: 0666 less the umask). A
// symbolic link is followed to the file it names, which is replaced; a device
// or a pipe is written into.
int replaceFile(const std::string &path, std::string_view bytes);

// Writes all of bytes to standard output.
int writeStandardOutput(std::string_view bytes);
