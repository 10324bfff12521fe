// The run of a command as a drawing shows it step by step, and a checked answer in its place.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Laufanzeige.h"
#include "zeichnung/Anordnung.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using befehle::Befehlsart;
using befehle::BefehlVon;

namespace {

class Laufanzeige : public testing::Test
{
protected:
    std::unique_ptr<TGraph> m_graph = befehle::GraphAusMemos({ { "A", "B", "C", "D", "E", "F" },
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } });
    zeichnung::Bild m_bild = zeichnung::BaueBild(*m_graph, 600, 400);
    befehle::Laufanzeige m_anzeige;

    void ZeigeBreitensuche()
    {
        m_anzeige.ZeigeLauf(
            befehle::FuehreAus(BefehlVon(Befehlsart::BreitensucheMitQueue), *m_graph), *m_graph, m_bild);
    }
};

// A run is shown at its last step with a mark for every entry found; a step asked for outside the
// trace is held to its ends, and before the first step nothing is marked and no node is current.
TEST_F(Laufanzeige, SchritteBleibenImAblauf)
{
    ZeigeBreitensuche();
    const int schritte = m_anzeige.Schritte();
    ASSERT_GT(schritte, 1);
    EXPECT_EQ(m_anzeige.Schritt(), schritte);
    EXPECT_EQ(m_anzeige.Anzeige().Anzahl(), m_anzeige.Lauf().Weg.Anzahl);

    for (const auto &[verlangt, gezeigt] : { std::pair { -3, 0 }, { 0, 0 }, { 1, 1 },
             { schritte + 5, schritte }, { schritte - 1, schritte - 1 } }) {
        m_anzeige.ZeigeSchritt(verlangt, *m_graph, m_bild);
        EXPECT_EQ(m_anzeige.Schritt(), gezeigt) << verlangt;
    }
    m_anzeige.ZeigeSchritt(0, *m_graph, m_bild);
    EXPECT_EQ(m_anzeige.Anzeige().Anzahl(), 0);
    EXPECT_EQ(m_anzeige.Inhalt(*m_graph, m_bild).Aktuell, 0);
    m_anzeige.ZeigeSchritt(1, *m_graph, m_bild);
    EXPECT_EQ(m_anzeige.Inhalt(*m_graph, m_bild).Aktuell, 1); // the search starts at A
}

// An answer's marks take the place of the run's, with its first wrong entry; a run shown after it
// carries nothing of the answer, and Loesche leaves neither.
TEST_F(Laufanzeige, AntwortUndLaufSchliessenEinanderAus)
{
    ZeigeBreitensuche();
    const befehle::Urteil urteil
        = befehle::PruefeAntwort(Befehlsart::BreitensucheMitQueue, *m_graph, "AB BC");
    ASSERT_EQ(urteil.ErsterFehler, 2);
    m_anzeige.Loesche();
    m_anzeige.ZeigeAntwort(BefehlVon(Befehlsart::BreitensucheMitQueue), urteil, *m_graph, m_bild);
    EXPECT_TRUE(m_anzeige.Antwort());
    EXPECT_FALSE(m_anzeige.MitLauf());
    EXPECT_EQ(m_anzeige.Schritte(), 0);
    EXPECT_EQ(m_anzeige.FalscherEintrag(), 2);
    EXPECT_EQ(m_anzeige.Anzeige().Anzahl(), 2);

    ZeigeBreitensuche();
    EXPECT_FALSE(m_anzeige.Antwort());
    EXPECT_EQ(m_anzeige.FalscherEintrag(), 0);
    EXPECT_FALSE(m_anzeige.Inhalt(*m_graph, m_bild).Antwort);

    m_anzeige.Loesche();
    EXPECT_FALSE(m_anzeige.MitLauf() || m_anzeige.Antwort());
    EXPECT_EQ(m_anzeige.Schritte(), 0);
    EXPECT_EQ(m_anzeige.Anzeige().Anzahl(), 0);
}

} // namespace
