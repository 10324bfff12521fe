/*
 * Checks how MitKante appends one clicked edge to an answer text. Each row gives a command, the
 * text before the click, the two ends in the order clicked and the text expected after it; one
 * parameterised test builds the fixed graph and compares the whole string. A separate test covers
 * names beyond ASCII.
 */
#include "befehle/Antworteingabe.h"
#include "befehle/Editierpuffer.h"

#include <gtest/gtest.h>

#include <string>

using namespace befehle;

namespace {

const Editierpuffer standard { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

struct Klickfall
{
    Befehlsart Kommando;
    const char *Vorher;
    char A;
    char B;
    const char *Nachher;
    const char *Start = "1";
};

class Klick : public testing::TestWithParam<Klickfall>
{
};

// A clicked edge continues the walk from the end the answer names last; with none named, from the
// first node or Dijkstra's start; Dijkstra writes node then predecessor; the box's separator follows.
TEST_P(Klick, Eintrag)
{
    const Klickfall &fall = GetParam();
    const auto graph = GraphAusMemos(standard);
    EXPECT_EQ(MitKante(fall.Kommando, *graph, fall.Vorher, fall.A, fall.B, fall.Start), fall.Nachher)
        << fall.Vorher;
}

using B = Befehlsart;

// After "AB, BC, " the walk ends at C, so a click on E and C is written as CE. The unreadable xyz
// is skipped when looking for that end, yet stays in the text. A line break already there serves
// as separator. For Dijkstra the start texts "x" and "9" give the same BA- as start 1, and a yes
// or no answer is left unchanged.
INSTANTIATE_TEST_SUITE_P(Antworteingabe, Klick,
    testing::Values(Klickfall { B::Tiefensuche, "", 'A', 'B', "AB, " },
        Klickfall { B::Tiefensuche, "", 'B', 'A', "AB, " },
        Klickfall { B::Tiefensuche, "", 'E', 'F', "EF, " },
        Klickfall { B::Tiefensuche, "AB, BC, ", 'E', 'C', "AB, BC, CE, " },
        Klickfall { B::Tiefensuche, "AB, BC, CE, ", 'A', 'D', "AB, BC, CE, AD, " },
        Klickfall { B::BreitensucheMitQueue, "AB, AC, ", 'D', 'A', "AB, AC, AD, " },
        Klickfall { B::Tiefensuche, "AB", 'C', 'B', "AB, BC, " },
        Klickfall { B::Tiefensuche, "AB xyz", 'C', 'B', "AB xyz, BC, " },
        Klickfall { B::FindeEulerkreis, "AE-", 'F', 'E', "AE-EF-" },
        Klickfall { B::FindeEulerkreis, "AE-EF-FD-DA-", 'C', 'A', "AE-EF-FD-DA-AC-" },
        Klickfall { B::Hamilton, "AD DF\n", 'F', 'E', "AD DF\nFE-" },
        Klickfall { B::FindeEulerkreis, "", 'A', 'A', "AA-" }, Klickfall { B::Dijkstra, "", 'A', 'B', "BA-" },
        Klickfall { B::Dijkstra, "", 'D', 'F', "DF-", "6" },
        Klickfall { B::Dijkstra, "DF-", 'A', 'D', "DF-AD-", "6" },
        Klickfall { B::Dijkstra, "", 'A', 'B', "BA-", "x" },
        Klickfall { B::Dijkstra, "", 'A', 'B', "BA-", "9" },
        Klickfall { B::ExistenzEulerkreis, "Ja", 'A', 'B', "Ja" }));

// Names outside ASCII come out as UTF-8.
TEST(Antworteingabe, Latin1Namen)
{
    // A clicked end is a single char, so Ä arrives as byte C4 and has to leave as two bytes.
    const auto graph = GraphAusMemos({ { "Ä", "B" }, { "ÄB,1" } });
    EXPECT_EQ(MitKante(Befehlsart::Hamilton, *graph, "", '\xC4', 'B'), "ÄB-");
    EXPECT_EQ(MitKante(Befehlsart::Hamilton, *graph, "ÄB-", 'B', '\xC4'), "ÄB-BÄ-");
}

} // namespace
