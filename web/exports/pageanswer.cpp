/*
 * Keeps one answer alive in a static string, overwritten by each call.
 */
#include "web/exports/pageanswer.h"

#include <utility>

const char *answer(std::string json)
{
    static std::string kept;
    kept = std::move(json);
    return kept.c_str();
}
