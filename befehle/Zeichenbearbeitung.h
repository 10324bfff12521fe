#pragma once

// The edits that the drawing offers, written as edits of the lines of the two lists. Each takes the
// lists as they stand and gives the lists after the edit, or throws and changes nothing: the lists
// stay the one source of the graph, and every edit keeps them readable by GraphAusMemos.
//
// Node and edge numbers are line numbers: node k is line k of the node list, edge k line k of the
// edge list (as GraphAusMemos numbers them). Every function first reads the lists and throws what
// GraphAusMemos throws when they hold an error.

#include "befehle/Editierpuffer.h"

#include <string>

namespace befehle {

/// The first name out of A-Z, then a-z, that no node line has. Throws EingabeFehler when all 52
/// are taken.
char FreierKnotenname(const Editierpuffer &puffer);

/// Appends a node line with FreierKnotenname. Throws EingabeFehler when the node list has
/// MaxKnoten lines already.
Editierpuffer KnotenEinfuegen(const Editierpuffer &puffer);

/// Gives node `knoten` the name `neuerName` (UTF-8, one Latin-1 character that no other node has):
/// its node line and every edge line that names it change. Where another node carries the old name
/// too, the edge lines stay, since they name that node as well. Throws EingabeFehler for another
/// name text.
Editierpuffer KnotenUmbenennen(const Editierpuffer &puffer, int knoten, const std::string &neuerName);

/// Removes node line `knoten` and, unless another node carries its name, every edge line that
/// names it.
Editierpuffer KnotenLoeschen(const Editierpuffer &puffer, int knoten);

/// Appends the edge line "VN,w" from node `von` to node `nach` (equal for a loop), w the weight
/// text converted as in the lists. Throws KonvertierungsFehler for the weight text, EingabeFehler
/// when the edge list has MaxKanten lines already.
Editierpuffer KanteEinfuegen(const Editierpuffer &puffer, int von, int nach, const std::string &gewichtText);

/// Gives edge line `kante` the weight converted from `gewichtText` in place: its names and third
/// character stay. Throws KonvertierungsFehler for the weight text.
Editierpuffer GewichtSetzen(const Editierpuffer &puffer, int kante, const std::string &gewichtText);

/// Removes edge line `kante`.
Editierpuffer KanteLoeschen(const Editierpuffer &puffer, int kante);

} // namespace befehle
