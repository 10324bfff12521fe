#pragma once

// How a fuzz check states a property. A violated property ends the run at once through
// __builtin_trap, so that libFuzzer records the input as a crash; errors that a user can cause are
// Fehler and are caught by the targets only where the operation may report one.

namespace fuzzpruefung {

/// Prints the violated condition with its place and traps.
[[noreturn]] void Verletzt(const char *bedingung, const char *datei, int zeile);

#define PRUEFE(bedingung)                                                                                    \
    do {                                                                                                     \
        if (!(bedingung))                                                                                    \
            ::fuzzpruefung::Verletzt(#bedingung, __FILE__, __LINE__);                                        \
    } while (0)

} // namespace fuzzpruefung
