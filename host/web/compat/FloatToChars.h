// The libc++ of Debian's emscripten (3.1.6) has std::to_chars for integers only. The web build
// includes this header before every source, so that the game's shortest round-trip formatting of a
// double builds unchanged and prints what the desktop prints: the fewest significant digits that
// read back as the same value, in fixed or scientific notation, whichever is shorter (fixed on a
// tie), as std::to_chars(first, last, double) does.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value)
{
    char best[64] = "";
    if (value != value) {
        std::strcpy(best, "nan");
    } else if (value == __builtin_inf() || value == -__builtin_inf()) {
        std::strcpy(best, value < 0 ? "-inf" : "inf");
    } else {
        // The fewest significant digits that read back exactly.
        int digits = 1;
        char sci[64];
        for (; digits <= 17; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
            if (std::strtod(sci, nullptr) == value) break;
        }
        const char* e = std::strchr(sci, 'e');
        const int exponent = e ? std::atoi(e + 1) : 0;
        const int decimals = digits - 1 - exponent;
        char fixed[400];
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals > 0 ? decimals : 0, value);
        std::strcpy(best, std::strlen(fixed) <= std::strlen(sci) ? fixed : sci);
    }
    const size_t n = std::strlen(best);
    if (size_t(last - first) < n) return {last, errc::value_too_large};
    std::memcpy(first, best, n);
    return {first + n, errc{}};
}

}  // namespace std

#endif
