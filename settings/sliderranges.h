#pragma once

#include <string_view>

// The ranges of the three sliders, for every screen; each starts at its minimum.
struct SliderRange {
    std::string_view name;
    int minimum;
    int maximum;

    constexpr bool contains(int value) const
    {
        return minimum <= value && value <= maximum;
    }
};

namespace sliderranges {

inline constexpr SliderRange tlumienie{"tlumienie", 0, 100};
inline constexpr SliderRange dlugosc{"dlugosc", 5, 15};
inline constexpr SliderRange wychyl{"wychyl", 15, 25};

inline constexpr SliderRange all[] = {tlumienie, dlugosc, wychyl};

// The motion choice's items: 0 damped oscillation, 1 creeping motion.
inline constexpr SliderRange ruch{"ruch", 0, 1};

} // namespace sliderranges
