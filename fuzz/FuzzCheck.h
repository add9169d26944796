#pragma once
// What the fuzz targets share: a check that stops the run on a broken property, and a silent log.

#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

using namespace crypta;

// Aborts with the failed condition, so libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                        \
    do                                                                                               \
    {                                                                                                \
        if(!(condition))                                                                             \
        {                                                                                            \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);   \
            std::abort();                                                                            \
        }                                                                                            \
    } while(false)

// Sends the log nowhere: the encoders log every repaired value, which would flood the fuzzer's output.
inline void SilenceLog()
{
    static const bool silenced = (Log::SetSink([](LogLevel, std::string_view) {}), true);
    (void)silenced;
}
