#pragma once

#include "jsontext.h"

// What an entry point hands the page: the address of its answer as a JSON
// text (UTF-16, ending with a NUL), valid until the page's next call.
const char16_t *answer(JsonText json);
