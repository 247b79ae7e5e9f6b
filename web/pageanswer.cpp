/*
 * Keeps the latest answer in a static, so the returned pointer outlives the call.
 */
#include "pageanswer.h"

#include <utility>

const char16_t *answer(JsonText json)
{
    static JsonText kept;
    kept = std::move(json);
    return kept.text();
}
