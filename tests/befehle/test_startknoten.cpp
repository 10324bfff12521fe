// The start node typed as a number or as a name; where a bad list line lies; how much of a pasted
// answer the answer field takes.

#include "befehle/Antwort.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Startknoten.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace befehle;

namespace {

std::unique_ptr<TGraph> Graph(std::initializer_list<std::string> knoten)
{
    return GraphAusMemos({ knoten, { "AB,1" } });
}

} // namespace

// A text that converts to an integer is that number, however many nodes there are; else one
// character that names a node is that node, the first of repeated names; else the conversion error.
TEST(Startknoten, ZahlOderName)
{
    const auto graph = Graph({ "A", "B", "C", "B", "Ä" });
    struct Fall
    {
        const char *Text;
        std::optional<std::int32_t> Start; // none: the conversion error
    };
    const Fall faelle[] = {
        { "1", 1 },
        { "3", 3 },
        { " 2", 2 },
        { "$4", 4 },
        { "0", 0 },
        { "-7", -7 },
        { "99", 99 },
        { "C", 3 },
        { "B", 2 },
        { "Ä", 5 },
        { "A", 1 },
        { "c", {} },
        { "D", {} },
        { "CC", {} },
        { " C", {} },
        { "", {} },
        { "€", {} },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Text);
        EXPECT_EQ(StartAusText(*graph, fall.Text), fall.Start);
        if (fall.Start) {
            EXPECT_EQ(LiesStart(*graph, fall.Text), *fall.Start);
            continue;
        }
        try {
            LiesStart(*graph, fall.Text);
            ADD_FAILURE() << "no error";
        } catch (const KonvertierungsFehler &fehler) {
            EXPECT_EQ(
                std::string(fehler.what()), "'" + std::string(fall.Text) + "' is not a valid integer value");
        }
    }
}

// Dijkstra started by name runs exactly as started by the number of that node.
TEST(Startknoten, DijkstraNachName)
{
    const auto graph = GraphAusMemos({ { "A", "B", "C", "D", "E", "F" },
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } });
    const Befehl &dijkstra = BefehlVon(Befehlsart::Dijkstra);
    EXPECT_EQ(FuehreAus(dijkstra, *graph, "E").Text, FuehreAus(dijkstra, *graph, "5").Text);
    EXPECT_EQ(FuehreAus(dijkstra, *graph, "E").Start, 5);
}

// A weight that is no number: the error box's message as before, and the place in the lists for
// the line beside the drawing.
TEST(Fehlerort, Kantenzeile)
{
    try {
        GraphAusMemos({ { "A", "B" }, { "AB,1", "BA,2", "AB,x" } });
        FAIL() << "no error";
    } catch (const Fehler &fehler) {
        EXPECT_EQ(Fehlertext(fehler), "'x' is not a valid integer value.");
        EXPECT_EQ(fehler.Ort(), "Kantenliste, Zeile 3");
        EXPECT_EQ(FehlertextMitOrt(fehler), "Kantenliste, Zeile 3: 'x' is not a valid integer value.");
        EXPECT_EQ(AbgelehnteBearbeitung("Knoten einfügen", fehler),
            "Knoten einfügen nicht möglich: Kantenliste, Zeile 3: 'x' is not a valid integer value.");
    }
    // An error without a place is shown as the box shows it.
    EXPECT_EQ(FehlertextMitOrt(EingabeFehler("Zu viele Knoten")), "Zu viele Knoten.");
}

// What a paste adds to an answer stops at MaxAntwortLaenge bytes, at the start of a character.
TEST(Antwortgrenze, PasstInAntwort)
{
    const std::string ae = "\xC3\xA4"; // ä, two bytes
    EXPECT_EQ(PasstInAntwort(0, "AB, BC"), "AB, BC");
    EXPECT_EQ(PasstInAntwort(MaxAntwortLaenge - 2, "ABC"), "AB");
    EXPECT_EQ(PasstInAntwort(MaxAntwortLaenge - 1, ae + "B"), "");
    EXPECT_EQ(PasstInAntwort(MaxAntwortLaenge - 3, "A" + ae + "B"), "A" + ae);
    EXPECT_EQ(PasstInAntwort(MaxAntwortLaenge, "A"), "");
    EXPECT_EQ(PasstInAntwort(MaxAntwortLaenge + 5, "A"), "");
    const std::string gross(MaxAntwortLaenge + 10, 'A');
    EXPECT_EQ(PasstInAntwort(0, gross).size(), MaxAntwortLaenge);
}
