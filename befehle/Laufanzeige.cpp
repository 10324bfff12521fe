/*
 * Holds the state behind a drawing's marks and hints. ZeigeLauf clears everything, stores the run
 * and hands over to ZeigeSchritt, which later calls can use alone to move through the same run.
 * ZeigeAntwort sets marks without a run.
 */
#include "befehle/Laufanzeige.h"

#include "befehle/Eintragsmarken.h"
#include "befehle/Fundstellen.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>

namespace befehle {

void Laufanzeige::Loesche()
{
    m_lauf = Befehlslauf();
    m_mitLauf = false;
    m_antwort = false;
    m_falscherEintrag = 0;
    m_eintraege.clear();
    m_anzeige.Loesche();
    m_hinweise.clear();
    m_schrittHinweis = {};
    m_schritt = 0;
    m_aktuell = 0;
}

void Laufanzeige::ZeigeLauf(Befehlslauf lauf, const TGraph &graph, const zeichnung::Bild &bild)
{
    Loesche();
    m_lauf = std::move(lauf);
    m_mitLauf = true;
    // Made once per run and before ZeigeSchritt, which reads them for each step. The run is read
    // from m_lauf because the parameter has been moved from.
    m_eintraege = Laufmarken(bild, m_lauf);
    assert(m_eintraege.size() == m_lauf.Fund.size()); // one mark and one finding step per entry
    ZeigeSchritt(Schritte(), graph, bild);
}

void Laufanzeige::ZeigeSchritt(int schritt, const TGraph &graph, const zeichnung::Bild &bild)
{
    m_schritt = std::clamp(schritt, 0, Schritte());
    m_anzeige.Setze(bild, Schrittmarken(bild, graph, m_lauf, m_eintraege, m_schritt));
    // Step 0 has no trace entry to read, so no node is current.
    m_aktuell = m_schritt > 0 ? AktuellerKnoten(m_lauf.Schritte[static_cast<std::size_t>(m_schritt - 1)]) : 0;
    m_hinweise = Knotenhinweise(m_lauf, graph.KnotenAnzahl, m_schritt);
    m_schrittHinweis = Schritthinweise(graph, m_lauf, m_schritt);
}

void Laufanzeige::ZeigeAntwort(
    const Befehl &befehl, const Urteil &urteil, const TGraph &graph, const zeichnung::Bild &bild)
{
    assert(!m_mitLauf);
    m_anzeige.Setze(bild, Antwortmarken(bild, graph, befehl, urteil));
    m_antwort = true;
    m_falscherEintrag = urteil.ErsterFehler;
}

} // namespace befehle
