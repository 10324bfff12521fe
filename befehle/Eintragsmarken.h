#pragma once

// Which entries the drawing marks, and how, computed without any widget toolkit, so that the
// window and the web page mark the same arcs and nodes: the entries of a run's edge sequence, those
// visible at a trace step, the entries of a checked answer, and the edge a step refuses.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehl.h"
#include "befehle/Schritthinweise.h"
#include "zeichnung/Markierung.h"

#include <vector>

namespace befehle {

/// The marks of every entry of the run's edge sequence on `bild`, in the order of the entries, read
/// as the command's row reads its sequence; none for a command without a reading (the views) and
/// for no command. One mark per entry, so that entry k has mark k - 1.
std::vector<zeichnung::Eintragsmarke> Laufmarken(const zeichnung::Bild &bild, const Befehlslauf &lauf);

/// The marks shown at trace step `schritt` (0..number of steps) of `lauf` on `bild`, a drawing of
/// `graph`: the path that a circuit search stands on at that step, else the entries found up to it
/// in the order found, taken from `eintraege` (the Laufmarken of the run).
std::vector<zeichnung::Eintragsmarke> Schrittmarken(const zeichnung::Bild &bild, const TGraph &graph,
    const Befehlslauf &lauf, const std::vector<zeichnung::Eintragsmarke> &eintraege, int schritt);

/// The marks of an answer to `befehl` checked on `graph` (`urteil`), on `bild`, sorted by their
/// number in the answer: an entry of two names is marked as the command's own sequence would be,
/// helped by what the check found out about it; a distance marks its node (the one the check
/// named, else the first of that name).
std::vector<zeichnung::Eintragsmarke> Antwortmarken(
    const zeichnung::Bild &bild, const TGraph &graph, const Befehl &befehl, const Urteil &urteil);

/// The arc of `bild` (a drawing of `graph`) that shows the edge the step refuses (`hinweis`), the one
/// an entry between its nodes would take; -1 when the step refuses none.
int AbgelehnterBogen(const zeichnung::Bild &bild, const TGraph &graph, const Schritthinweis &hinweis);

} // namespace befehle
