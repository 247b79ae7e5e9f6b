#pragma once

#include "tools/measurementtable.h"
#include "tools/setupoptions.h"

#include <string>

// The teacher's tools' answers as JSON texts (jsontext.h), for the page and
// for the tests that hold the page's against the desktop core's.
namespace tooljson {

// {"corner", "columns": [...], "rows": [{"header", "cells": [...]}]}
std::string table(const TextTable &table);
// {"error", each setting by its name ("dlugosc", ...), "start"}
std::string setup(const SetupResult &result);

} // namespace tooljson
