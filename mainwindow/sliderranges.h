#pragma once

#include <string_view>

// The ranges of the three sliders, for every screen; each starts at its minimum.
struct SliderRange {
    std::string_view name;
    int minimum;
    int maximum;
};

namespace sliderranges {

inline constexpr SliderRange tlumienie{"tlumienie", 0, 100};
inline constexpr SliderRange dlugosc{"dlugosc", 5, 15};
inline constexpr SliderRange wychyl{"wychyl", 15, 25};

inline constexpr SliderRange all[] = {tlumienie, dlugosc, wychyl};

} // namespace sliderranges
