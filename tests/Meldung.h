#pragma once

// The message of the program's own error that an action ends with, for comparing with the
// expected text in a table of cases.

#include "graph/Fehler.h"

#include <functional>
#include <string>

/// what() of the Fehler that `aktion` throws, or "(kein Fehler)" when it ends normally.
inline std::string meldungVon(const std::function<void()> &aktion)
{
    try {
        aktion();
    } catch (const Fehler &f) {
        return f.what();
    }
    return "(kein Fehler)";
}
