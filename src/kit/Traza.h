/*
 * Prints timestamped trace lines to stderr, in monotonic milliseconds, only when KOV_TRAZA is set.
 */
#pragma once
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
inline double kovTrazaMs() { timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
inline void kovTraza(const char* q) { static bool on = getenv("KOV_TRAZA"); if (on) std::fprintf(stderr, "T %.3f %s\n", kovTrazaMs(), q); }
