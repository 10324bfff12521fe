/*
 * Flushes the report before trapping, since a trap runs no exit handlers that would write buffered
 * output.
 */
#include "fuzz/grund/Eigenschaft.h"

#include <cstdio>

namespace fuzzpruefung {

void Verletzt(const char *bedingung, const char *datei, int zeile)
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s (%s:%d)\n", bedingung, datei, zeile);
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace fuzzpruefung
