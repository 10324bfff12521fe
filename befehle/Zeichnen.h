#pragma once

// The drawing of a graph and of a command's result for files: a fresh placement, the marks of
// the run, and the drawing as TikZ or Graphviz text (zeichnung/Export.h).

#include "befehle/Befehl.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Knotenschluessel.h"
#include "zeichnung/Markierung.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// The size of a fresh placement for a file, in scene pixels (12 cm wide in TikZ).
inline constexpr double Dateibreite = 480;
inline constexpr double Dateihoehe = 480;

/// The marks of every entry of the run's result on `bild`, one per arc in order; all unmarked when
/// the command marks nothing.
std::vector<zeichnung::Bogenmarke> MarkenDesLaufs(const zeichnung::Bild &bild, const Befehlslauf &lauf);

/// The text formats of a drawing.
enum class Zeichenformat { Tikz, Dot };

/// "tikz" or "dot"; nothing for any other name.
std::optional<Zeichenformat> ZeichenformatMitName(std::string_view name);

/// The fresh drawing of `graph` as text; with a run, its result marked and, in TikZ, the command
/// ("Dijkstra ab A") as the commented title.
std::string Zeichnungstext(Zeichenformat format, const TGraph &graph, const Befehlslauf *lauf = nullptr);

/// The drawing as it stands (nodes moved included) as text, with these marks (one per arc or none)
/// and, in TikZ, `titel` as the commented title where given.
std::string Zeichnungstext(Zeichenformat format, const zeichnung::Bild &bild,
    const std::vector<zeichnung::Bogenmarke> &marken, const std::string &titel = {});

/// The place of every node of `graph` in `plaetze` (by key), in node order; empty when a node has
/// none.
std::vector<zeichnung::Punkt> OrteInKnotenfolge(
    const TGraph &graph, const zeichnung::FestePositionen &plaetze);
/// The places by key of `orte`, one per node of `graph` in node order (none when they are not).
zeichnung::FestePositionen PlaetzeVon(const TGraph &graph, const std::vector<zeichnung::Punkt> &orte);

} // namespace befehle
