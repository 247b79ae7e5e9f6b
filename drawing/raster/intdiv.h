#pragma once

// Exact integer quotients for the rasterisers; d must be positive.
inline int floorDiv(long long n, long long d)
{
    long long q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return static_cast<int>(q);
}

inline int ceilDiv(long long n, long long d)
{
    return -floorDiv(-n, d);
}

// n / d to the nearest integer, an exact half going to the smaller one; d != 0.
inline int roundHalfDown(long long n, long long d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return floorDiv(2 * n + d - 1, 2 * d);
}
