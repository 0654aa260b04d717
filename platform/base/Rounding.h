#pragma once

#include <cmath>
#include <cstdint>

// Nearest integer, a half going to the even neighbour (306.5 -> 306, 307.5 -> 308).
inline std::int64_t RoundHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}
