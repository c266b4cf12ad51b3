/*
 * Prints the file, line, condition text and message to stderr, then aborts at the first condition
 * that is false.
 */
#pragma once
// Engine invariants, checked in debug builds. The message says what the caller must do.

#include <cstdio>
#include <cstdlib>

#ifdef NDEBUG
// The condition is not evaluated here, so it must have no side effects the program relies on.
#define DUEL_ASSERT(cond, msg) ((void)0)
#else
// The do/while makes the macro one statement, so it can stand before an else.
#define DUEL_ASSERT(cond, msg)                                                                    \
    do {                                                                                          \
        if (!(cond)) {                                                                            \
            std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, #cond, \
                         msg);                                                                    \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)
#endif
