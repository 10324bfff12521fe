#pragma once

// What a drawing shows of the last command between two calls: the run and the trace step shown,
// with the marks and hints of that step, or the marks of a checked answer. The drawing window and
// the web page each keep one, so that both step through a run the same way.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehl.h"
#include "befehle/Bildinhalt.h"
#include "befehle/Knotenhinweise.h"
#include "befehle/Schritthinweise.h"
#include "graph/U_Graph.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Markierung.h"

#include <vector>

namespace befehle {

/// The run of a command shown step by step on a drawing, or a checked answer's marks; at first
/// neither. The graph and the drawing are the caller's: each call that needs them is handed the
/// ones shown now.
class Laufanzeige
{
public:
    /// Neither a run nor an answer: no marks, no step.
    void Loesche();
    /// Shows `lauf`, a run on `graph`, drawn as `bild`, at its last step.
    void ZeigeLauf(Befehlslauf lauf, const TGraph &graph, const zeichnung::Bild &bild);
    /// Shows trace step `schritt` of the run, held to 0 .. the number of steps.
    void ZeigeSchritt(int schritt, const TGraph &graph, const zeichnung::Bild &bild);
    /// Shows the marks of an answer to `befehl` that `urteil` judged on `graph`, drawn as `bild`.
    /// Called after Loesche: an answer shows no run.
    void ZeigeAntwort(
        const Befehl &befehl, const Urteil &urteil, const TGraph &graph, const zeichnung::Bild &bild);
    /// Keeps the marks for a new drawing of the same graph, and clears them for another graph.
    void Passe(const zeichnung::Bild &bild) { m_anzeige.Passe(bild); }

    /// What `bild`, a drawing of `graph`, shows with the marks and hints held here.
    Bildinhalt Inhalt(const TGraph &graph, const zeichnung::Bild &bild) const
    {
        return { graph, bild, m_anzeige, m_antwort, m_falscherEintrag, m_aktuell, m_hinweise,
            m_schrittHinweis };
    }

    /// The run shown; empty when none is.
    const Befehlslauf &Lauf() const { return m_lauf; }
    /// A command has handed its run for the graph drawn.
    bool MitLauf() const { return m_mitLauf; }
    /// The marks are those of a checked answer, not of a trace.
    bool Antwort() const { return m_antwort; }
    /// The answer's first wrong entry, 0 for none and when no answer is shown.
    int FalscherEintrag() const { return m_antwort ? m_falscherEintrag : 0; }
    /// The trace step shown (0 before the first).
    int Schritt() const { return m_schritt; }
    int Schritte() const { return static_cast<int>(m_lauf.Schritte.size()); }
    const zeichnung::Markenanzeige &Anzeige() const { return m_anzeige; }

private:
    Befehlslauf m_lauf;
    bool m_mitLauf = false;
    std::vector<zeichnung::Eintragsmarke> m_eintraege; ///< the marks of every entry of m_lauf.Weg
    int m_schritt = 0;
    zeichnung::Markenanzeige m_anzeige;
    int m_aktuell = 0; ///< the node the step shown is at, 0 for none
    std::vector<Knotenhinweis> m_hinweise; ///< what the step shown tells at each node
    Schritthinweis m_schrittHinweis; ///< the refused edge and the dead end of the step shown
    bool m_antwort = false;
    int m_falscherEintrag = 0;
};

} // namespace befehle
