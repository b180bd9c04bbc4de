// STAGE_ASSERT: a broken contract inside the program (our own art or code), never bad input.
// It prints where and aborts in every build type, so the contract test and CI catch it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define STAGE_ASSERT(cond, msg)                                                             \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, \
                         #cond, msg);                                                        \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)
