#include "befehle/Editierpuffer.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#include "Meldung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using befehle::Editierpuffer;
using befehle::GraphAusMemos;
using befehle::Zeilen;

namespace {

Zeilen zeilen(int anzahl, const std::string &zeile)
{
    return Zeilen(static_cast<std::size_t>(anzahl), zeile);
}

// A list's text splits at every line break; a final break adds no empty line.
TEST(Editierpuffer, ZeilenDesTexts)
{
    const std::pair<std::string, Zeilen> faelle[] = {
        { "", {} },
        { "\n", { "" } },
        { "A", { "A" } },
        { "A\n", { "A" } },
        { "A\nB", { "A", "B" } },
        { "A\r\nB\r\n", { "A", "B" } },
        { "A\rB", { "A", "B" } },
        { "A\n\nB", { "A", "", "B" } },
        { "A\n\n", { "A", "" } },
    };
    for (const auto &[text, erwartet] : faelle)
        EXPECT_EQ(befehle::ZeilenAusText(text), erwartet) << "'" << text << "'";
    EXPECT_EQ(befehle::TextAusZeilen({ "A", "B" }), "A\nB");
}

// The line rules: first character names a node, character 3 is not read, the weight is the rest.
TEST(Editierpuffer, ZeilenformatWirdGelesen)
{
    const auto g
        = GraphAusMemos({ { "Anton", "B", " ", "ä" }, { "AB,1", "BA;2", "AB 3", "ää,  -4", "AB,$1F" } });
    ASSERT_EQ(g->KnotenAnzahl, 4);
    EXPECT_EQ(g->Knoten[1], 'A');
    EXPECT_EQ(g->Knoten[3], ' ');
    EXPECT_EQ(g->Knoten[4], '\xe4');
    ASSERT_EQ(g->KantenAnzahl, 5);
    EXPECT_EQ(g->Kanten[1], (TKante { 'A', 'B', 1 }));
    EXPECT_EQ(g->Kanten[2], (TKante { 'B', 'A', 2 }));
    EXPECT_EQ(g->Kanten[3], (TKante { 'A', 'B', 3 }));
    EXPECT_EQ(g->Kanten[4], (TKante { '\xe4', '\xe4', -4 }));
    EXPECT_EQ(g->Kanten[5], (TKante { 'A', 'B', 31 }));
    EXPECT_EQ(g->Kanten[6], (TKante { ' ', ' ', Unendlich }));
    EXPECT_EQ(meldungVon([] {
        GraphAusMemos({ {}, { "AB,+$1F" } });
    }),
        "'+$1F' is not a valid integer value");
}

struct FehlerFall
{
    const char *Name;
    Editierpuffer Puffer;
    std::string Meldung;
};

// Bad input ends with the first fault in reading order: counts, node lines, then edge lines.
TEST(Editierpuffer, FehlerInLeseReihenfolge)
{
    const FehlerFall faelle[] = {
        { "Gewicht keine Zahl", { { "A" }, { "AA,1", "AB,abc", "AB,x" } },
            "'abc' is not a valid integer value" },
        { "kurze Kantenzeile", { { "A" }, { "AB" } }, "'' is not a valid integer value" },
        { "leere Kantenzeile", { { "A" }, { "" } }, "'' is not a valid integer value" },
        { "Leerzeichen nach dem Gewicht", { {}, { "AB,1 " } }, "'1 ' is not a valid integer value" },
        { "elf Ziffern", { {}, { "AB,12345678901" } }, "'12345678901' is not a valid integer value" },
        { "zu viele Knoten", { zeilen(11, "A"), { "AB,x" } },
            "Zu viele Knoten: Die Knotenliste hat 11 Zeilen, erlaubt sind höchstens 10" },
        { "zu viele Kanten", { { "", "" }, zeilen(101, "AB,1") },
            "Zu viele Kanten: Die Kantenliste hat 101 Zeilen, erlaubt sind höchstens 100" },
        { "leere Knotenzeile", { { "A", "", "C" }, { "AB,x" } },
            "Zeile 2 der Knotenliste ist leer, dort fehlt der Name eines Knotens" },
        { "Name außerhalb Latin-1", { { "A", "αβ" }, {} },
            "Zeile 2 der Knotenliste: „α“ kann kein Knotenname sein, erlaubt sind nur Zeichen aus Latin-1" },
        { "Kantenende außerhalb Latin-1", { { "A" }, { "AA,1", "A€,1" } },
            "Zeile 2 der Kantenliste: „€“ kann kein Knotenname sein, erlaubt sind nur Zeichen aus Latin-1" },
    };
    for (const FehlerFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(meldungVon([&] { GraphAusMemos(fall.Puffer); }), fall.Meldung);
    }
}

// Lines of 50 MB, a weight text or a node line, are read at once and in little memory, and the
// error quotes the weight's first 40 characters in a message of at most 100 bytes.
TEST(Editierpuffer, RiesigeZeilen)
{
    const std::string riesig(50'000'000, 'x');
    const auto anfang = std::chrono::steady_clock::now();
    const std::string meldung = meldungVon([&] { GraphAusMemos({ { "A" }, { "AB," + riesig } }); });
    EXPECT_EQ(meldung, "'" + std::string(40, 'x') + "…' is not a valid integer value");
    EXPECT_LE(meldung.size(), 100u);
    EXPECT_EQ(GraphAusMemos({ { "ä" + riesig }, { "äx,7" } })->Knoten[1], '\xe4');
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
}

// Ten nodes and a hundred edges are the capacity and are accepted; the rest of a line may hold anything.
TEST(Editierpuffer, VolleKapazitaetUndBeliebigerRest)
{
    const auto g = GraphAusMemos({ zeilen(10, "Aα"), zeilen(100, "AB€-7") });
    EXPECT_EQ(g->KnotenAnzahl, 10);
    EXPECT_EQ(g->KantenAnzahl, 100);
    EXPECT_EQ(g->Kanten[100], (TKante { 'A', 'B', -7 }));
}

// The lists show a graph in normal form, and every weight comes back unchanged.
TEST(Editierpuffer, GraphInMemosNormalform)
{
    const auto g
        = GraphAusMemos({ { "Anton", "ä" }, { "AB;+1", "ää, $A", "AB,-1234567890", "AB,-2147483648" } });
    const Editierpuffer puffer = befehle::GraphInMemos(*g);
    EXPECT_EQ(puffer.Knoten, (Zeilen { "A", "ä" }));
    EXPECT_EQ(puffer.Kanten, (Zeilen { "AB,1", "ää,10", "AB,-1234567890", "AB,-2147483648" }));
    EXPECT_EQ(befehle::GraphInMemos(*GraphAusMemos(puffer)), puffer);
}

// The error box adds a full stop after a character that comes after "." in code order.
TEST(Texte, PunktRegel)
{
    const std::pair<std::string, std::string> faelle[] = {
        { "File not found", "File not found." },
        { "I/O error 5", "I/O error 5." },
        { "'abc' is not a valid integer value", "'abc' is not a valid integer value." },
        { "Ende.", "Ende." },
        { "Frage?", "Frage?." },
        { "Klammer)", "Klammer)" },
        { "Strich-", "Strich-" },
        { "Zeichen „α“", "Zeichen „α“." },
        { "", "" },
    };
    for (const auto &[meldung, text] : faelle)
        EXPECT_EQ(befehle::MitPunkt(meldung), text) << meldung;
}

// An edge sequence becomes Von, Nach and the separator per entry, the last one included.
TEST(Texte, Kantenfolgentext)
{
    TKantenfolge weg;
    weg.Anzahl = 0;
    EXPECT_EQ(befehle::Kantenfolgentext(weg, "-"), "");
    weg.Anzahl = 2;
    weg.Kanten[1] = { 'A', 'B', 0 };
    weg.Kanten[2] = { 'B', '\xe4', 0 };
    EXPECT_EQ(befehle::Kantenfolgentext(weg, "-"), "AB-Bä-");
    EXPECT_EQ(befehle::Kantenfolgentext(weg, ", "), "AB, Bä, ");
}

} // namespace
