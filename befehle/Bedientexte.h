#pragma once

// The texts with which the windows explain themselves: tool tips of their buttons, the hint on an
// empty drawing and the question before unsaved lists are closed. The windows take them from here,
// so that no widget writes its own.

#include <string_view>

namespace befehle {

/// The hint that an empty drawing shows, on how to draw a graph.
inline constexpr std::string_view LeereZeichnungHinweis
    = "Doppelklick: Knoten · Umschalt+Ziehen: Kante · Entf: löschen";

/// The question before the window closes while the lists hold changes that were not saved.
inline constexpr std::string_view SpeichernFrage = "Die Listen wurden geändert. Änderungen speichern?";
/// Its three answers.
inline constexpr std::string_view SpeichernJa = "Speichern";
inline constexpr std::string_view SpeichernNein = "Verwerfen";
inline constexpr std::string_view SpeichernAbbrechen = "Abbrechen";

/// Said in place of a verdict when a text pasted into the answer field was cut to the length that
/// answer checking reads.
inline constexpr std::string_view AntwortGekuerzt
    = "Die Antwort ist länger als 1 MiB: eingefügt ist nur ihr Anfang.";

/// The tool tip of the button with this objectName; empty for a button without one.
std::string_view Knopftipp(std::string_view objektname);

} // namespace befehle
