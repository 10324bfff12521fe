// The content of the panel "Ablauf" as the command layer describes it, without any widget: what
// the window lays out and what the web page shows.

#include "befehle/Ablauftafel.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace befehle;

namespace {

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

/// A row as "Titel: A* B (Zeile 3) | leer: keine": ringed boxes starred, tool tips in brackets, the
/// text of an empty row after the bar; "-" for a row not shown.
std::string Reihe(const std::optional<Tafelreihe> &reihe)
{
    if (!reihe)
        return "-";
    std::string text = reihe->titel + ":";
    for (const Tafelkasten &k : reihe->kaesten)
        text += " " + k.text + (k.aktuell ? "*" : "") + (k.hinweis.empty() ? "" : " (" + k.hinweis + ")");
    if (reihe->kaesten.empty())
        text += " | leer: " + reihe->leer;
    return text;
}

struct TafelFall
{
    const char *name;
    Befehlsart befehl;
    std::string start;
    int schritt;
    std::string behaelter;
    std::string mitte;
    std::string unten;
    std::string werte; ///< "-" for none
};

const TafelFall TafelFaelle[] = {
    { "Stapel am Start", Befehlsart::TiefensucheMitStack, "1", 1, "Stapel (oben zuerst): A*", "Besucht: A",
        "-", "-" },
    { "Prim am Start", Befehlsart::Prim, "1", 1, "Baum: A*", "-", "Kandidaten: AB 1* AC 2 AD 3 AE 4",
        "Gewicht bisher: 0" },
    { "Kruskal sortiert", Befehlsart::Kruskal, "1", 1, "Komponenten: {A} {B} {C} {D} {E} {F}", "-",
        "Noch in der Liste: AB 1 AC 2 AD 3 AE 4 BC 6 BE 7 CE 8 DF 9 EF 10", "Gewicht bisher: 0" },
    { "Eulerkreis am Start", Befehlsart::FindeEulerkreis, "1", 1, "Jetzt bei: A*", "-",
        "Noch unbenutzt: AB (Zeile 1) AC (Zeile 2) AD (Zeile 3) AE (Zeile 4) BC (Zeile 5) BC (Zeile 6) BE "
        "(Zeile 7) "
        "CE (Zeile 8) DF (Zeile 9) EF (Zeile 10)",
        "-" },
    { "Grad", Befehlsart::ExistenzEulerkreis, "1", 4, "Knoten: D*", "-", "-", "Grad: 2" },
    { "Vor dem ersten Schritt", Befehlsart::Tiefensuche, "1", 0, "-", "-", "-", "-" },
};

// Each step shows the rows its family has, with the captions, boxes and values of the step.
TEST(Ablauftafel, ZeilenDesSchritts)
{
    const auto graph = GraphAusMemos(standardPuffer);
    for (const TafelFall &fall : TafelFaelle) {
        SCOPED_TRACE(fall.name);
        const Befehlslauf lauf = FuehreAus(BefehlVon(fall.befehl), *graph, fall.start);
        const Ablauftafel tafel = Tafel(*graph, lauf, true, fall.schritt);
        EXPECT_EQ(tafel.ueberschrift, BefehlVon(fall.befehl).Titel);
        EXPECT_TRUE(tafel.kopierbar);
        EXPECT_EQ(Reihe(tafel.behaelter), fall.behaelter);
        EXPECT_EQ(Reihe(tafel.mitte), fall.mitte);
        EXPECT_EQ(Reihe(tafel.unten), fall.unten);
        EXPECT_EQ(tafel.werte.value_or("-"), fall.werte);
        EXPECT_FALSE(tafel.tabelle);
        EXPECT_EQ(tafel.ablaufzeile.empty(), fall.schritt == 0);
    }
}

// Dijkstra's table after the first pass from B: a column per node, the settled one marked.
TEST(Ablauftafel, DijkstraTabelle)
{
    const auto graph = GraphAusMemos(standardPuffer);
    const Befehlslauf lauf = FuehreAus(BefehlVon(Befehlsart::Dijkstra), *graph, "2");
    const Ablauftafel tafel = Tafel(*graph, lauf, true, 1);
    ASSERT_TRUE(tafel.tabelle);
    EXPECT_EQ(tafel.tabelle->knoten, (std::vector<std::string> { "A", "B", "C", "D", "E", "F" }));
    EXPECT_EQ(tafel.tabelle->markiert, 2);
    const std::vector<std::array<std::string, 3>> erwartet {
        { "1", "B", "nein" },
        { "0", "–", "ja" },
        { "6", "B", "nein" },
        { "∞", "–", "nein" },
        { "7", "B", "nein" },
        { "∞", "–", "nein" },
    };
    EXPECT_EQ(tafel.tabelle->spalten, erwartet);
    EXPECT_FALSE(tafel.behaelter);
    EXPECT_TRUE(
        tafel.schrittzeile.starts_with("Schritt 1 von " + std::to_string(lauf.schritte.size()) + ": "))
        << tafel.schrittzeile;
    EXPECT_TRUE(tafel.ablaufzeile.starts_with("Schritt 1: ")) << tafel.ablaufzeile;
}

// Without a run, and for a view, the panel says there is no trace; a view keeps its heading.
TEST(Ablauftafel, KeinAblauf)
{
    const auto graph = GraphAusMemos(standardPuffer);
    const Befehlslauf matrix = FuehreAus(BefehlVon(Befehlsart::Adjazenzmatrix), *graph);
    for (const auto &[tafel, ueberschrift] : {
             std::pair { Tafel(*graph, Befehlslauf(), false, 0), std::string() },
             std::pair { Tafel(*graph, matrix, true, 0), std::string("Adjazenzmatrix") },
         }) {
        EXPECT_EQ(tafel.ueberschrift, ueberschrift);
        EXPECT_EQ(tafel.schrittzeile, "Kein Ablauf.");
        EXPECT_FALSE(tafel.kopierbar);
        EXPECT_FALSE(tafel.behaelter || tafel.mitte || tafel.unten || tafel.werte || tafel.tabelle);
        EXPECT_EQ(tafel.ablaufzeile, "");
    }
}

} // namespace
