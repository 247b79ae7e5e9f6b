#pragma once

#include <string>

// What an entry point hands the page: the address of its answer, a JSON text
// in UTF-8 ending with a NUL, valid until the page's next call.
const char *answer(std::string json);
