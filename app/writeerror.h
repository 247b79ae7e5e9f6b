#pragma once

#include <string>

// Why a file could not be written, from the errno of the failure:
// "Brak miejsca na dysku", "To jest folder", "Brak uprawnień", ...
std::u16string writeErrorCause(int error);
