// What the drawing shows at the nodes and in the panel's heading for a trace step, and the order
// of the step badges: read from the run of a command on small graphs and on many random ones.

#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Fundstellen.h"
#include "befehle/Knotenhinweise.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using befehle::Befehlsart;
using befehle::BefehlVon;
using befehle::Editierpuffer;
using befehle::FuehreAus;
using befehle::Knotenhinweis;

namespace {

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

befehle::Befehlslauf Lauf(const Editierpuffer &puffer, Befehlsart art)
{
    return FuehreAus(BefehlVon(art), *befehle::GraphAusMemos(puffer), "1");
}

std::vector<std::string> Texte(const std::vector<Knotenhinweis> &hinweise)
{
    std::vector<std::string> texte;
    for (const Knotenhinweis &h : hinweise)
        texte.push_back(h.Text);
    return texte;
}

std::vector<bool> Markiert(const std::vector<Knotenhinweis> &hinweise)
{
    std::vector<bool> markiert;
    for (const Knotenhinweis &h : hinweise)
        markiert.push_back(h.Markiert);
    return markiert;
}

} // namespace

// Dijkstra writes the distance of each node settled by the pass shown, none before the first pass.
TEST(Knotenhinweise, DijkstraDistanzenDerFertigenKnoten)
{
    const auto lauf = Lauf(standardPuffer, Befehlsart::Dijkstra);
    EXPECT_EQ(Texte(befehle::Knotenhinweise(lauf, 6, 0)), std::vector<std::string>(6));
    EXPECT_EQ(
        Texte(befehle::Knotenhinweise(lauf, 6, 3)), (std::vector<std::string> { "0", "1", "2", "", "", "" }));
    EXPECT_EQ(Texte(befehle::Knotenhinweise(lauf, 6, static_cast<int>(lauf.Schritte.size()))),
        (std::vector<std::string> { "0", "1", "2", "3", "4", "12" }));
}

// The Euler test marks the nodes of odd degree as their degree steps are shown, with the degree.
TEST(Knotenhinweise, UngeraderGradMarkiert)
{
    const Editierpuffer puffer { { "A", "B", "C", "D" }, { "AB,1", "BC,1", "CD,1", "BB,1" } };
    const auto lauf = Lauf(puffer, Befehlsart::ExistenzEulerkreis);
    EXPECT_EQ(
        Markiert(befehle::Knotenhinweise(lauf, 4, 1)), (std::vector<bool> { true, false, false, false }));
    const auto alle = befehle::Knotenhinweise(lauf, 4, static_cast<int>(lauf.Schritte.size()));
    EXPECT_EQ(Markiert(alle), (std::vector<bool> { true, false, false, true }));
    EXPECT_EQ(Texte(alle), (std::vector<std::string> { "Grad 1", "", "", "Grad 1" }));
}

// Both depth-first searches mark the start node as visited from their first step on, and mark
// the same nodes at the end.
TEST(Knotenhinweise, TiefensuchenMarkierenDenStart)
{
    for (Befehlsart art : { Befehlsart::Tiefensuche, Befehlsart::TiefensucheMitStack }) {
        const auto lauf = Lauf(standardPuffer, art);
        EXPECT_EQ(Markiert(befehle::Knotenhinweise(lauf, 6, 1)),
            (std::vector<bool> { true, false, false, false, false, false }))
            << BefehlVon(art).CliName;
        EXPECT_EQ(Markiert(befehle::Knotenhinweise(lauf, 6, static_cast<int>(lauf.Schritte.size()))),
            std::vector<bool>(6, true));
    }
}

// The heading of Hamilton and TSP names the total weight of the circuit; the others only the title,
// and a search without a circuit none.
TEST(Knotenhinweise, UeberschriftMitGesamtgewicht)
{
    EXPECT_EQ(befehle::Ablaufueberschrift(Lauf(standardPuffer, Befehlsart::Hamilton)),
        "Hamilton – Gesamtgewicht 37");
    const Editierpuffer rundreise { { "A", "B", "C", "D" },
        { "AB,5", "BC,5", "CD,5", "DA,5", "AC,1", "BD,1" } };
    EXPECT_EQ(befehle::Ablaufueberschrift(Lauf(rundreise, Befehlsart::TSP)), "TSP – Gesamtgewicht 12");
    EXPECT_EQ(befehle::Ablaufueberschrift(Lauf({ { "A", "B", "C" }, { "AB,1" } }, Befehlsart::Hamilton)),
        "Hamilton");
    EXPECT_EQ(befehle::Ablaufueberschrift(Lauf(standardPuffer, Befehlsart::Dijkstra)), "Dijkstra");
    EXPECT_EQ(befehle::Ablaufueberschrift(befehle::Befehlslauf()), "");
}

// On many random graphs, Dijkstra's badge k stands on the arc between the node that the k-th pass
// with a predecessor settled and that predecessor: the badges follow the passes.
TEST(Knotenhinweise, AbzeichenInSchrittfolge)
{
    Zufallsgraph zufall(4711);
    int geprueft = 0;
    for (int fall = 0; fall < 300; ++fall) {
        const int n = 2 + fall % 9;
        Editierpuffer puffer;
        for (int i = 0; i < n; ++i)
            puffer.Knoten.push_back(std::string(1, static_cast<char>('A' + i)));
        const std::string namen = std::string("ABCDEFGHIJ").substr(0, static_cast<std::size_t>(n));
        const int m = zufall.Zahl(1, 3 * n);
        for (int k = 0; k < m; ++k) {
            const std::string enden { zufall.Name(namen), zufall.Name(namen) };
            puffer.Kanten.push_back(enden + "," + std::to_string(zufall.Zahl(0, 20)));
        }
        const auto graph = befehle::GraphAusMemos(puffer);
        const auto lauf = FuehreAus(BefehlVon(Befehlsart::Dijkstra), *graph, "1");
        const zeichnung::Bild bild = zeichnung::BaueBild(*graph, 600, 600);
        const auto marken = zeichnung::Markiere(
            bild, lauf.Weg, BefehlVon(Befehlsart::Dijkstra).Lesung->Deutung, lauf.Angaben);
        // The expected order: nodes with a predecessor, as the passes settle them.
        std::vector<std::pair<int, int>> erwartet;
        for (const TAblaufSchritt &schritt : lauf.Schritte) {
            const auto &s = std::get<TDijkstraschritt>(schritt);
            if (s.Art == TDijkstraart::DijkstraDurchgang && s.Vorgaenger[s.Knoten] > 0)
                erwartet.emplace_back(s.Knoten, s.Vorgaenger[s.Knoten]);
        }
        const int ende = static_cast<int>(lauf.Schritte.size());
        std::vector<zeichnung::Eintragsmarke> sichtbar;
        for (int eintrag : befehle::GefundeneEintraege(lauf, ende))
            sichtbar.push_back(marken[static_cast<std::size_t>(eintrag - 1)]);
        zeichnung::Markenanzeige anzeige;
        anzeige.Setze(bild, sichtbar);
        ASSERT_EQ(sichtbar.size(), erwartet.size()) << fall;
        for (std::size_t k = 0; k < erwartet.size(); ++k) {
            const auto [knotenNr, vorgaenger] = erwartet[k];
            const int b = sichtbar[k].Bogen;
            ASSERT_GE(b, 0) << fall;
            const zeichnung::BogenBild &bogen = bild.Boegen[static_cast<std::size_t>(b)];
            EXPECT_TRUE((bogen.I == knotenNr && bogen.J == vorgaenger)
                || (bogen.J == knotenNr && bogen.I == vorgaenger))
                << fall << " badge " << k + 1;
            // The badge text of that arc holds k + 1.
            const std::string text = "," + anzeige.MarkeVon(b).Text + ",";
            EXPECT_NE(text.find("," + std::to_string(k + 1) + ","), std::string::npos) << fall << " " << text;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 500);
}
