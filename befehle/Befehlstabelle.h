#pragma once

// The table of commands: every command that the menus, the drawing and graphen-cli know is one row
// of it. A new command is a new row and its operation.

#include "befehle/Befehl.h"
#include "graph/U_Graph.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// Every command, in menu order.
std::span<const Befehl> Befehle();

/// The menus that hold the commands, in the order of the menu bar (after "Datei").
std::span<const Menue> Befehlsmenues();

/// The row of a command kind.
const Befehl &BefehlVon(Befehlsart art);

/// The row whose graphen-cli name is `name`, or null.
const Befehl *BefehlMitName(std::string_view name);

/// Whether a run records its trace. Without it only the result is there (text or grid and edge
/// sequence), the same as with it; the searches on ten nodes run several times as fast so.
enum class Aufzeichnung { MitAblauf, OhneAblauf };

/// Runs the command once on `graph` with a recording observer: its result, its trace and how the
/// drawing marks it; with Aufzeichnung::OhneAblauf the result alone. `starttext` is read
/// (StrToInt) only when the command asks for a start node; KonvertierungsFehler or EingabeFehler
/// (a node number outside the node list) are thrown before any step.
Befehlslauf FuehreAus(const Befehl &befehl, const TGraph &graph, const std::string &starttext = "1",
    Aufzeichnung aufzeichnung = Aufzeichnung::MitAblauf);

/// The trace of one run of the command as text lines "Schritt N: ...", one per step; empty for
/// the views. `starttext` is read as FuehreAus reads it, with the same errors before any step.
std::vector<std::string> AblaufText(
    Befehlsart befehl, const TGraph &graph, const std::string &starttext = "1");

} // namespace befehle
