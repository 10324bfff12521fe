/*
 * Decides once how a run, a trace step or a checked answer looks on each arc and node. It first
 * finds the answer's wrong entry and the refused arc, since both feed the roles that follow. Arcs
 * are then handled by their index in the Bild, the texts beside nodes by node number, and the
 * nodes in the order of the Bild.
 */
#include "befehle/Bildrollen.h"

#include "befehle/Eintragsmarken.h"

#include <cstddef>
#include <utility>

namespace befehle {

Bildrollen Rollen(const Bildinhalt &inhalt, int gewaehlteKante)
{
    const zeichnung::Bild &bild = inhalt.Bild;
    const zeichnung::Markenanzeige &anzeige = inhalt.Anzeige;
    Bildrollen rollen;
    const bool mitMarken = anzeige.Anzahl() > 0;
    const zeichnung::Eintragsmarke *falsch = nullptr;
    for (const zeichnung::Eintragsmarke &m : anzeige.Marken())
        if (inhalt.Antwort && m.Nummer == inhalt.FalscherEintrag)
            falsch = &m;
    // The arc of the edge the step refuses, the one an entry between its nodes would take.
    rollen.Abgelehnt = AbgelehnterBogen(bild, inhalt.Graph, inhalt.SchrittHinweis);

    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = bild.Boegen[b];
        Bogenrolle rolle;
        rolle.Marke = anzeige.MarkeVon(static_cast<int>(b));
        const zeichnung::Bogenmarke &marke = rolle.Marke;
        // The order settles overlaps: an arc that is both marked and of the wrong entry gets
        // Falsch, and Neben is reached only when the drawing has marks but this arc has none.
        rolle.Farbe = falsch && falsch->Bogen == static_cast<int>(b) ? Bogenfarbe::Falsch
            : inhalt.Antwort && marke.Markiert                       ? Bogenfarbe::Antwort
            : marke.Aktuell                                          ? Bogenfarbe::Aktuell
            : marke.Markiert                                         ? Bogenfarbe::Markiert
            : mitMarken                                              ? Bogenfarbe::Neben
                                                                     : Bogenfarbe::Linie;
        rolle.Gewaehlt = bogen.Kante == gewaehlteKante;
        // Only the arc's own flag yields to a mark or the selection. With arc 2 refused but
        // marked, rollen.Abgelehnt stays 2 while Boegen[2].Abgelehnt is false.
        rolle.Abgelehnt = rollen.Abgelehnt == static_cast<int>(b) && !marke.Markiert && !rolle.Gewaehlt;
        // A line that a later line between the same names covers counts for no algorithm, unless a
        // step runs along it.
        rolle.Ueberdeckt
            = zeichnung::GezeigtAlsUeberdeckt(bogen, marke) && !rolle.Gewaehlt && !rolle.Abgelehnt;
        rolle.Tipp = rolle.Abgelehnt ? inhalt.SchrittHinweis.AbgelehntText : bogen.UeberdecktText;
        // `marke` refers into `rolle`, so it must not be read after this move.
        rollen.Boegen.push_back(std::move(rolle));
    }

    // What the trace step tells beside the nodes, or its dead end.
    const int sackgasse = inhalt.SchrittHinweis.Sackgasse;
    for (std::size_t stelle = 0; stelle < bild.Knoten.size(); ++stelle) {
        const bool hinweis = stelle < inhalt.Hinweise.size() && !inhalt.Hinweise[stelle].Text.empty();
        rollen.AlsHinweis.push_back(hinweis);
        // A hint takes the place of the dead end's text; the node's role still reports Sackgasse.
        if (hinweis)
            rollen.Beischriften.push_back(inhalt.Hinweise[stelle].Text);
        else if (static_cast<int>(stelle) + 1 == sackgasse)
            rollen.Beischriften.push_back(inhalt.SchrittHinweis.SackgasseText);
        else
            rollen.Beischriften.emplace_back();
    }

    for (const zeichnung::KnotenBild &k : bild.Knoten) {
        // Hints are found by node number, not by position in the Bild: a node with Nummer 3 reads
        // Hinweise[2] wherever it stands.
        const auto stelle = static_cast<std::size_t>(k.Nummer - 1);
        Knotenrolle rolle;
        const bool hinweis = stelle < inhalt.Hinweise.size() && inhalt.Hinweise[stelle].Markiert;
        rolle.Markiert = anzeige.KnotenMarkiert(k.Nummer) || hinweis;
        const bool falschHier = falsch && (falsch->Von == k.Nummer || falsch->Nach == k.Nummer);
        rolle.Rand = falschHier ? Randfarbe::Falsch
            : !rolle.Markiert   ? Randfarbe::Linie
            : inhalt.Antwort    ? Randfarbe::Antwort
                                : Randfarbe::Markiert;
        rolle.Aktuell = k.Nummer == inhalt.Aktuell;
        rolle.Sackgasse = k.Nummer == sackgasse;
        rollen.Knoten.push_back(rolle);
    }
    return rollen;
}

} // namespace befehle
