#pragma once

// Counting the crossings of straight lines: the first thing that decides between two candidate
// drawings, and what the passes that move single nodes must never add to.

#include "zeichnung/Platznetz.h"

namespace zeichnung::frisch {

/// The crossings of lines without a common end, each pair of lines once.
int AlleKreuzungen(const Netz &netz, const Plaetze &p);

/// The crossings of the lines at node v with the lines that do not share an end with them.
int KreuzungenAn(const Netz &netz, const Plaetze &p, int v);

} // namespace zeichnung::frisch
