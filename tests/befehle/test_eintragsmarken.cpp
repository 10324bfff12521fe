// Which entries the drawing marks: those of a run, those visible at a trace step, those of a
// checked answer, and the arc of the edge a step refuses.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Eintragsmarken.h"
#include "befehle/Fundstellen.h"
#include "befehle/Schritthinweise.h"
#include "befehle/Zeichnen.h"
#include "zeichnung/Anordnung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using befehle::Befehlsart;
using befehle::BefehlVon;
using befehle::Editierpuffer;

namespace {

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

/// A mark as the test compares it: its number, the edge line of its arc (0 for none) and its nodes.
struct Marke
{
    int Nummer;
    int Kante;
    int Von;
    int Nach;

    friend bool operator==(const Marke &, const Marke &) = default;
};

std::ostream &operator<<(std::ostream &aus, const Marke &m)
{
    return aus << "{" << m.Nummer << ", " << m.Kante << ", " << m.Von << ", " << m.Nach << "}";
}

std::vector<Marke> Vergleichbar(
    const zeichnung::Bild &bild, const std::vector<zeichnung::Eintragsmarke> &marken)
{
    std::vector<Marke> aus;
    for (const zeichnung::Eintragsmarke &m : marken)
        aus.push_back({ m.Nummer, m.Bogen < 0 ? 0 : bild.Boegen[static_cast<std::size_t>(m.Bogen)].Kante,
            m.Von, m.Nach });
    return aus;
}

befehle::GepruefterEintrag Eintrag(befehle::Antworteintrag::Form art, char von, char nach, int vonKnoten = 0,
    int nachKnoten = 0, int kante = 0)
{
    befehle::GepruefterEintrag e;
    e.Eintrag.Art = art;
    e.Eintrag.Von = von;
    e.Eintrag.Nach = nach;
    e.VonKnoten = vonKnoten;
    e.NachKnoten = nachKnoten;
    e.Kante = kante;
    return e;
}

using Form = befehle::Antworteintrag::Form;

struct AntwortFall
{
    const char *Name;
    Befehlsart Kommando;
    std::vector<befehle::GepruefterEintrag> Eintraege;
    std::vector<Marke> Marken;
};

// Two nodes named C: a distance the check did not tie to a node marks the first of them.
const Editierpuffer doppelPuffer { { "A", "C", "C" }, { "AC,1", "CC,2", "AC,3" } };

const AntwortFall antwortFaelle[] = {
    // Numbered by their place in the answer: the unreadable second entry keeps its number. An
    // entry of names alone takes the arc of the last line between them.
    { "NummernDerAntwort", Befehlsart::Tiefensuche,
        { Eintrag(Form::Kante, 'A', 'C'), Eintrag(Form::Unlesbar, ' ', ' '), Eintrag(Form::Kante, 'C', 'C') },
        { { 1, 3, 1, 2 }, { 3, 2, 2, 3 } } },
    // Distances first in the answer still come in the order of the answer; Dijkstra's entry "CA"
    // is walked from A to C.
    { "DistanzenUndKanten", Befehlsart::Dijkstra,
        { Eintrag(Form::Distanz, 'C', 'C'), Eintrag(Form::Kante, 'C', 'A', 3, 1, 3),
            Eintrag(Form::Distanz, 'C', 'C', 3, 3) },
        { { 1, 0, 2, 2 }, { 2, 3, 1, 3 }, { 3, 0, 3, 3 } } },
    // What the check found decides: the edge line of the entry and its nodes.
    { "AngabenDerPruefung", Befehlsart::FindeEulerkreis, { Eintrag(Form::Kante, 'A', 'C', 1, 3, 3) },
        { { 1, 3, 1, 3 } } },
    // A name no node carries: a distance marks no node.
    { "UnbekannterName", Befehlsart::Dijkstra, { Eintrag(Form::Distanz, 'X', 'X') }, { { 1, 0, 0, 0 } } },
    // The views read no sequence: only distances could be marked.
    { "OhneLesung", Befehlsart::Adjazenzmatrix,
        { Eintrag(Form::Kante, 'A', 'C'), Eintrag(Form::Distanz, 'A', 'A') }, { { 2, 0, 1, 1 } } },
};

class Antwortmarken : public testing::TestWithParam<AntwortFall>
{
};

TEST_P(Antwortmarken, NachNummerMitIhrenKnoten)
{
    const AntwortFall &fall = GetParam();
    const auto graph = befehle::GraphAusMemos(doppelPuffer);
    const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
    befehle::Urteil urteil;
    urteil.Eintraege = fall.Eintraege;
    EXPECT_EQ(Vergleichbar(bild, befehle::Antwortmarken(bild, *graph, BefehlVon(fall.Kommando), urteil)),
        fall.Marken);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Antwortmarken, testing::ValuesIn(antwortFaelle),
    [](const testing::TestParamInfo<AntwortFall> &fall) { return std::string(fall.param.Name); });

// A checked answer is marked as the run's own sequence: the same arcs, entry by entry.
TEST(Antwortmarken, WieDerLauf)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
    const befehle::Befehl &befehl = BefehlVon(Befehlsart::Dijkstra);
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, "1");
    const befehle::Urteil urteil = befehle::PruefeAntwort(befehl.Art, *graph, lauf.Text);
    ASSERT_TRUE(urteil.Richtig) << urteil.Text;
    EXPECT_EQ(Vergleichbar(bild, befehle::Antwortmarken(bild, *graph, befehl, urteil)),
        Vergleichbar(bild, befehle::Laufmarken(bild, lauf)));
}

TEST(Laufmarken, EineJeEintrag)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
    for (const befehle::Befehl &befehl : befehle::Befehle()) {
        const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, "1");
        const std::vector<zeichnung::Eintragsmarke> marken = befehle::Laufmarken(bild, lauf);
        if (!befehl.Lesung) {
            EXPECT_TRUE(marken.empty()) << befehl.CliName;
            continue;
        }
        ASSERT_EQ(marken.size(), static_cast<std::size_t>(lauf.Weg.Anzahl)) << befehl.CliName;
        for (std::size_t k = 0; k < marken.size(); ++k)
            EXPECT_GE(marken[k].Bogen, 0) << befehl.CliName << " entry " << k + 1;
    }
    EXPECT_TRUE(befehle::Laufmarken(bild, befehle::Befehlslauf()).empty());
}

// Before the first step nothing is marked, after the last every entry; a circuit search marks the
// path it stands on while it searches, though it has found no entry yet.
TEST(Schrittmarken, VomAnfangBisZumEnde)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
    for (const Befehlsart art : { Befehlsart::Tiefensuche, Befehlsart::Dijkstra, Befehlsart::Hamilton }) {
        const befehle::Befehlslauf lauf = befehle::FuehreAus(BefehlVon(art), *graph, "1");
        const auto eintraege = befehle::Laufmarken(bild, lauf);
        const int ende = static_cast<int>(lauf.Schritte.size());
        EXPECT_TRUE(befehle::Schrittmarken(bild, *graph, lauf, eintraege, 0).empty());
        std::vector<Marke> alle
            = Vergleichbar(bild, befehle::Schrittmarken(bild, *graph, lauf, eintraege, ende));
        std::sort(
            alle.begin(), alle.end(), [](const Marke &a, const Marke &b) { return a.Nummer < b.Nummer; });
        EXPECT_EQ(alle, Vergleichbar(bild, eintraege)) << BefehlVon(art).CliName;
    }
    const befehle::Befehlslauf hamilton = befehle::FuehreAus(BefehlVon(Befehlsart::Hamilton), *graph, "1");
    const auto eintraege = befehle::Laufmarken(bild, hamilton);
    // Step 20 is a step back after a dead end, before the circuit is found at step 21.
    ASSERT_TRUE(befehle::GefundeneEintraege(hamilton, 20).empty());
    const auto pfad = befehle::SuchpfadVon(*graph, hamilton.Schritte[19]);
    ASSERT_TRUE(pfad.has_value());
    const auto marken = befehle::Schrittmarken(bild, *graph, hamilton, eintraege, 20);
    EXPECT_EQ(marken.size(), static_cast<std::size_t>(pfad->Weg.Anzahl));
    EXPECT_FALSE(marken.empty());
}

TEST(AbgelehnterBogen, DerKanteDesSchritts)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
    EXPECT_EQ(befehle::AbgelehnterBogen(bild, *graph, befehle::Schritthinweis()), -1);
    // Kruskal refuses the edges that close a circle: BC, BE, CE. Each refused edge shows on an arc
    // between its two nodes; of the two lines BC the last, whose weight the matrix holds.
    const befehle::Befehlslauf lauf = befehle::FuehreAus(BefehlVon(Befehlsart::Kruskal), *graph, "1");
    std::vector<int> kanten;
    for (int s = 1; s <= static_cast<int>(lauf.Schritte.size()); ++s) {
        const befehle::Schritthinweis hinweis = befehle::Schritthinweise(*graph, lauf, s);
        const int bogen = befehle::AbgelehnterBogen(bild, *graph, hinweis);
        if (hinweis.AbgelehntVon == 0) {
            EXPECT_EQ(bogen, -1) << "step " << s;
            continue;
        }
        ASSERT_GE(bogen, 0) << "step " << s;
        const int kante = bild.Boegen[static_cast<std::size_t>(bogen)].Kante;
        const TKante &k = graph->Kanten[kante];
        const std::string enden { k.Von, k.Nach };
        const std::string abgelehnt { graph->Knoten[hinweis.AbgelehntVon],
            graph->Knoten[hinweis.AbgelehntNach] };
        EXPECT_TRUE(enden == abgelehnt || enden == std::string(abgelehnt.rbegin(), abgelehnt.rend()))
            << "step " << s << ": " << enden << " for " << abgelehnt;
        kanten.push_back(kante);
    }
    EXPECT_EQ(kanten, (std::vector<int> { 6, 7, 8 }));
}

} // namespace
