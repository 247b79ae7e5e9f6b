#pragma once

#include "run/runcycle.h"
#include "text/toolstexts.h"
#include "tools/measurementtable.h"

#include <cstdint>

// Where the page finds a picture: the address of its pixels (bytes R, G, B,
// A, row after row), its size, and the area changed since the page last
// looked, empty when nothing changed. The page reads the fields through a
// view of the module's memory made once: the memory never grows.
struct ShownPicture {
    std::int32_t pixels;
    std::int32_t width;
    std::int32_t height;
    std::int32_t x;
    std::int32_t y;
    std::int32_t changedWidth;
    std::int32_t changedHeight;
};

// A run cycle as the page holds it: the core's object, where the page finds
// its pictures, and the "Pomiary" table it follows.
struct PageRunCycle {
    RunCycle cycle;
    ShownPicture shown[2];
    LiveMeasurements measurements{toolstexts::decimalPoint};
};
