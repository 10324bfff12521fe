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
    std::string text = reihe->Titel + ":";
    for (const Tafelkasten &k : reihe->Kaesten)
        text += " " + k.Text + (k.Aktuell ? "*" : "") + (k.Hinweis.empty() ? "" : " (" + k.Hinweis + ")");
    if (reihe->Kaesten.empty())
        text += " | leer: " + reihe->Leer;
    return text;
}

struct TafelFall
{
    const char *Name;
    Befehlsart Kommando;
    std::string Start;
    int Schritt;
    std::string Behaelter;
    std::string Mitte;
    std::string Unten;
    std::string Werte; ///< "-" for none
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
        SCOPED_TRACE(fall.Name);
        const Befehlslauf lauf = FuehreAus(BefehlVon(fall.Kommando), *graph, fall.Start);
        const Ablauftafel tafel = Tafel(*graph, lauf, true, fall.Schritt);
        EXPECT_EQ(tafel.Ueberschrift, BefehlVon(fall.Kommando).Titel);
        EXPECT_TRUE(tafel.Kopierbar);
        EXPECT_EQ(Reihe(tafel.Behaelter), fall.Behaelter);
        EXPECT_EQ(Reihe(tafel.Mitte), fall.Mitte);
        EXPECT_EQ(Reihe(tafel.Unten), fall.Unten);
        EXPECT_EQ(tafel.Werte.value_or("-"), fall.Werte);
        EXPECT_FALSE(tafel.Tabelle);
        EXPECT_EQ(tafel.Ablaufzeile.empty(), fall.Schritt == 0);
    }
}

// Dijkstra's table after the first pass from B: a column per node, the settled one marked.
TEST(Ablauftafel, DijkstraTabelle)
{
    const auto graph = GraphAusMemos(standardPuffer);
    const Befehlslauf lauf = FuehreAus(BefehlVon(Befehlsart::Dijkstra), *graph, "2");
    const Ablauftafel tafel = Tafel(*graph, lauf, true, 1);
    ASSERT_TRUE(tafel.Tabelle);
    EXPECT_EQ(tafel.Tabelle->Knoten, (std::vector<std::string> { "A", "B", "C", "D", "E", "F" }));
    EXPECT_EQ(tafel.Tabelle->Markiert, 2);
    const std::vector<std::array<std::string, 3>> erwartet {
        { "1", "B", "nein" },
        { "0", "–", "ja" },
        { "6", "B", "nein" },
        { "∞", "–", "nein" },
        { "7", "B", "nein" },
        { "∞", "–", "nein" },
    };
    EXPECT_EQ(tafel.Tabelle->Spalten, erwartet);
    EXPECT_FALSE(tafel.Behaelter);
    EXPECT_TRUE(
        tafel.Schrittzeile.starts_with("Schritt 1 von " + std::to_string(lauf.Schritte.size()) + ": "))
        << tafel.Schrittzeile;
    EXPECT_TRUE(tafel.Ablaufzeile.starts_with("Schritt 1: ")) << tafel.Ablaufzeile;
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
        EXPECT_EQ(tafel.Ueberschrift, ueberschrift);
        EXPECT_EQ(tafel.Schrittzeile, "Kein Ablauf.");
        EXPECT_FALSE(tafel.Kopierbar);
        EXPECT_FALSE(tafel.Behaelter || tafel.Mitte || tafel.Unten || tafel.Werte || tafel.Tabelle);
        EXPECT_EQ(tafel.Ablaufzeile, "");
    }
}

} // namespace
