/*
 * Checks PruefeAntwort, which judges a typed answer to a graph command and returns an Urteil: its
 * text, a correctness flag, the number of the first wrong entry and the entries themselves. A
 * table of small graphs under short names feeds one parameterised test, and the suites, grouped
 * mostly by command, supply its rows: a graph name, an answer and the exact verdict expected. Two
 * plain tests at the end cover what the rows cannot express: errors raised for a bad start text,
 * and the state, line and nodes stored with an entry.
 */
#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"

#include "Meldung.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace befehle;

namespace {

// The graphs of the tables, by a short name.
const std::map<std::string, Editierpuffer> &graphen()
{
    static const std::map<std::string, Editierpuffer> tabelle {
        { "standard",
            { { "A", "B", "C", "D", "E", "F" },
                { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } } },
        // Two lines between A and B.
        { "parallel", { { "A", "B" }, { "AB,1", "AB,2" } } },
        // A loop at A in a triangle.
        { "schlinge", { { "A", "B", "C" }, { "AA,1", "AB,1", "BC,2", "CA,3" } } },
        { "pfad", { { "A", "B", "C" }, { "AB,1", "BC,1" } } },
        { "leer", { { "A", "B", "C" }, {} } },
        // An edge end that is no listed node.
        { "fremd", { { "A", "B" }, { "AB,1", "BX,1", "XA,1" } } },
        // Two pieces of even degree.
        { "getrennt", { { "A", "B", "C", "D" }, { "AB,1", "AB,2", "CD,1", "CD,2" } } },
        // Traversals: two trees below A.
        { "baum", { { "A", "B", "C", "D", "E" }, { "AB,1", "AC,1", "BD,1", "CE,1" } } },
        { "komponenten", { { "A", "B", "C", "D" }, { "AB,1", "CD,1" } } },
        { "zwilling", { { "A", "B", "B", "C" }, { "AB,1", "BC,1" } } },
        // Round trips: the light diagonals make the outer circuit heavy.
        { "diagonal", { { "A", "B", "C", "D" }, { "AB,5", "BC,5", "CD,5", "DA,5", "AC,1", "BD,1" } } },
        { "zwei", { { "A", "B" }, { "AB,1" } } },
        { "einzeln", { { "A" }, { "AA,5" } } },
        { "null", { { "A", "B", "C" }, { "AB,1", "BC,1", "CA,0" } } },
        // Shortest paths: two equally short ways to D; a negative weight; an unreached node;
        // a weight of 0 that lets predecessors go round.
        { "raute", { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "BD,1", "CD,1" } } },
        { "negativ", { { "A", "B", "C" }, { "AB,5", "BC,-3", "AC,4" } } },
        { "abseits", { { "A", "B", "C" }, { "AB,1" } } },
        { "nullkante", { { "A", "B", "C" }, { "AB,1", "BC,0" } } },
        { "minus", { { "A", "B" }, { "AB,-2" } } },
        { "startzwilling", { { "B", "D", "B" }, { "BD,0" } } },
        // Euler paths: the house of five nodes and eight lines, odd at D and E; a star of odd nodes.
        { "haus",
            { { "A", "B", "C", "D", "E" },
                { "AB,1", "AC,1", "BC,1", "BD,1", "BE,1", "CD,1", "CE,1", "DE,1" } } },
        { "stern", { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "AD,1" } } },
        // Spanning trees: two pieces; a triangle of equal weights; a later parallel line that
        // decides the weight; a loop and a weight that does not count; nodes without edges.
        { "wald", { { "A", "B", "C", "D", "E" }, { "AB,2", "CD,1", "DE,3", "CE,2" } } },
        { "dreieck", { { "A", "B", "C" }, { "AB,1", "BC,1", "CA,1" } } },
        { "spaeter", { { "A", "B", "C" }, { "AB,1", "AB,9", "BC,5", "AC,6" } } },
        { "schlingenull", { { "A", "B", "C" }, { "AA,1", "AB,0", "BC,2", "AC,3" } } },
    };
    return tabelle;
}

// One row of the tables. It is an aggregate filled by position, so a row that needs a late field
// has to spell out the ones before it: 0, false, "6" sets the start and repeats the two defaults
// in front of it.
struct Fall
{
    Befehlsart Kommando;
    const char *Graph;
    const char *Antwort;
    // The whole expected text, compared character by character. Its beginning also decides whether
    // the answer counts as correct, so a row for an accepted answer has to start with "Richtig.".
    const char *Urteil;
    // Number of the blamed entry, counted from 1. The value 0 stands both for a correct answer and
    // for a fault of the answer as a whole, such as a missing edge, where no single entry is to
    // blame.
    std::int32_t ErsterFehler = 0;
    // Whether a search may take neighbours in any order instead of that of the node list. It can
    // change the text even where the verdict stays wrong: for "AB BC BE" with the stack, false
    // names E as the neighbour due next, true says that C still has an unvisited one.
    bool JedeReihenfolge = false;
    // The start node as typed text, not as a number, because reading it is part of what is
    // checked. Among the rows only those of Dijkstra set it to something else.
    const char *Start = "1";
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Fall. Without it a failing case would be printed as the raw bytes of the struct instead of
// command, graph and answer.
void PrintTo(const Fall &fall, std::ostream *aus)
{
    *aus << BefehlVon(fall.Kommando).Titel << " auf " << fall.Graph << ": \"" << fall.Antwort << "\"";
}

// The fixture is empty and only fixes the parameter type. Each instantiation below runs the same
// test body with its own rows, and its first argument keeps the names of the cases apart.
class Pruefung : public testing::TestWithParam<Fall>
{
};

// The verdict's text, whether it is correct, and the entry it names as the first wrong one.
TEST_P(Pruefung, Urteil)
{
    const Fall &fall = GetParam();
    // The graph is built anew for each case, so no case depends on what ran before it. A name that
    // is not in the table makes at() throw, and the case fails there instead of judging the answer
    // against some other graph.
    const auto graph = GraphAusMemos(graphen().at(fall.Graph));
    const Urteil urteil
        = PruefeAntwort(fall.Kommando, *graph, fall.Antwort, fall.JedeReihenfolge, fall.Start);
    // These are EXPECT checks, so a failing case reports text, flag and entry number together,
    // which helps to tell a changed wording from a changed judgement.
    EXPECT_EQ(urteil.Text, fall.Urteil);
    // The flag is derived from the expected text and has no field of its own. "Richtig. Das
    // Programm hat einen anderen Kreis gefunden." counts as correct too, because only the
    // beginning is looked at.
    EXPECT_EQ(urteil.Richtig, std::string(fall.Urteil).starts_with("Richtig."));
    EXPECT_EQ(urteil.ErsterFehler, fall.ErsterFehler);
}

using B = Befehlsart;
// Stands for a bare true in the sixth place of a row, where the reader could not tell what it
// switches on.
constexpr bool jede = true;

// A yes or no question. Upper and lower case, blanks around the word and a sentence after it do
// not matter, while "vielleicht" and an empty answer are told what is expected. A wrong answer
// gets the reason: in pfad A and C have degree 1, whereas in getrennt each node has degree 2 but
// the lines at A and B never meet those at C and D. The graph leer counts as having a circuit,
// since no degree is odd and there are no edges that could lie apart.
INSTANTIATE_TEST_SUITE_P(Existenz, Pruefung,
    testing::Values(Fall { B::ExistenzEulerkreis, "standard", "Ja", "Richtig." },
        Fall { B::ExistenzEulerkreis, "standard", " jA. ", "Richtig." },
        Fall { B::ExistenzEulerkreis, "standard", "Ja, es gibt einen Eulerkreis!", "Richtig." },
        Fall { B::ExistenzEulerkreis, "standard", "Nein",
            "Falsch: Es gibt einen Eulerkreis: alle Grade sind gerade, und alle Kanten hängen zusammen." },
        Fall { B::ExistenzEulerkreis, "pfad", "NEIN", "Richtig." },
        Fall { B::ExistenzEulerkreis, "pfad", "nein, es gibt keinen Eulerkreis", "Richtig." },
        Fall { B::ExistenzEulerkreis, "pfad", "Ja",
            "Falsch: Es gibt keinen Eulerkreis: ungerader Grad bei A, C." },
        Fall { B::ExistenzEulerkreis, "getrennt", "Ja",
            "Falsch: Es gibt keinen Eulerkreis: nicht alle Kanten hängen zusammen." },
        Fall { B::ExistenzEulerkreis, "leer", "Ja", "Richtig." },
        Fall { B::ExistenzEulerkreis, "standard", "vielleicht", "Falsch: Erwartet wird Ja oder Nein." },
        Fall { B::ExistenzEulerkreis, "standard", "", "Falsch: Erwartet wird Ja oder Nein." }));

// Each entry must start where the one before ended and uses up one line, so parallel lines count
// separately: standard has two BC lines, and "AB BC CB BC" asks for a third. The first fault wins:
// "AB CE XYZ" is blamed for CE, not for the unreadable XYZ. What is missing is reported only once
// all entries hold: after "AB BC CA" seven lines remain, one BC among them. The program's own
// circuit, rotated or reversed, gets the short verdict, a different one the longer text.
INSTANTIATE_TEST_SUITE_P(Eulerkreis, Pruefung,
    testing::Values(Fall { B::FindeEulerkreis, "standard", "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-", "Richtig." },
        // rotated, reversed, and another circuit
        Fall { B::FindeEulerkreis, "standard", "EF-FD-DA-AC-CE-EB-BC-CB-BA-AE", "Richtig." },
        Fall { B::FindeEulerkreis, "standard", "AB, BC, CB, BE, EC, CA, AD, DF, FE, EA", "Richtig." },
        Fall { B::FindeEulerkreis, "standard", "AB BC CB BE EF FD DA AC CE EA",
            "Richtig. Das Programm hat einen anderen Eulerkreis gefunden." },
        Fall { B::FindeEulerkreis, "standard", "AB BD",
            "Falsch: Eintrag 2 (BD): Es gibt keine Kante zwischen B und D.", 2 },
        Fall { B::FindeEulerkreis, "standard", "AB CE",
            "Falsch: Eintrag 2 (CE): Der Weg endet bei B, nicht bei C.", 2 },
        Fall { B::FindeEulerkreis, "standard", "AE EB BA AC CE EB",
            "Falsch: Eintrag 6 (EB): Die Kante EB ist schon benutzt.", 6 },
        Fall { B::FindeEulerkreis, "standard", "AB BC CB BC",
            "Falsch: Eintrag 4 (BC): Alle 2 Kanten zwischen B und C sind schon benutzt.", 4 },
        Fall { B::FindeEulerkreis, "standard", "AB BC CA",
            "Falsch: Es fehlen die Kanten AD, AE, BC, BE, CE, DF, EF." },
        Fall { B::FindeEulerkreis, "standard", "AE-EF-FD-DA-AC-CE-EB-BC-CB",
            "Falsch: Der Kreis ist nicht geschlossen. Es fehlt die Kante AB." },
        Fall { B::FindeEulerkreis, "standard", "Nein", "Falsch: Es gibt einen Eulerkreis." },
        Fall { B::FindeEulerkreis, "standard", "", "Falsch: Es gibt einen Eulerkreis." },
        // unreadable entries, and a broken rule before one
        Fall { B::FindeEulerkreis, "standard", "AB, BCD",
            "Falsch: Eintrag 2 (BCD): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::FindeEulerkreis, "standard", "AB, B",
            "Falsch: Eintrag 2 (B): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::FindeEulerkreis, "standard", "AB BZ",
            "Falsch: Eintrag 2 (BZ): Z ist kein Knoten des Graphen.", 2 },
        Fall { B::FindeEulerkreis, "standard", "ab", "Falsch: Eintrag 1 (ab): a ist kein Knoten des Graphen.",
            1 },
        Fall { B::FindeEulerkreis, "standard", "AB B=1",
            "Falsch: Eintrag 2 (B=1): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::FindeEulerkreis, "standard", "AB CE XYZ",
            "Falsch: Eintrag 2 (CE): Der Weg endet bei B, nicht bei C.", 2 },
        // parallel lines
        Fall { B::FindeEulerkreis, "parallel", "AB-BA-", "Richtig." },
        Fall { B::FindeEulerkreis, "parallel", "BA AB", "Richtig." },
        Fall { B::FindeEulerkreis, "parallel", "AB BA AB",
            "Falsch: Eintrag 3 (AB): Alle 2 Kanten zwischen A und B sind schon benutzt.", 3 },
        // a loop
        Fall { B::FindeEulerkreis, "schlinge", "AA AB BC CA", "Richtig." },
        Fall { B::FindeEulerkreis, "schlinge", "AB BC CA AA", "Richtig." },
        Fall { B::FindeEulerkreis, "schlinge", "AC-CB-BA-AA-", "Richtig." },
        Fall { B::FindeEulerkreis, "schlinge", "AB BC CA", "Falsch: Es fehlt die Kante AA." },
        Fall { B::FindeEulerkreis, "schlinge", "AA AA",
            "Falsch: Eintrag 2 (AA): Die Schlinge bei A ist schon benutzt.", 2 },
        Fall { B::FindeEulerkreis, "schlinge", "AB BB",
            "Falsch: Eintrag 2 (BB): Es gibt keine Schlinge bei B.", 2 },
        // no circuit, no edges, an end outside the node list
        Fall { B::FindeEulerkreis, "pfad", "Nein", "Richtig." },
        Fall { B::FindeEulerkreis, "pfad", "Nein, es gibt keinen Eulerkreis!", "Richtig." },
        Fall { B::FindeEulerkreis, "pfad", "AB BC", "Falsch: Der Kreis ist nicht geschlossen." },
        Fall { B::FindeEulerkreis, "leer", "", "Richtig." },
        Fall { B::FindeEulerkreis, "leer", "keiner", "Richtig." },
        Fall { B::FindeEulerkreis, "fremd", "XB BA AX", "Richtig." }));

// In list order one entry is due at each step: from B, C comes before E, so BE is wrong at entry
// 2. With jede the neighbour is free, but not the node it is reached from: after "AB BC" the
// search is at C, which still has E, so BE is refused. A node with nothing left sends the search
// back, as from D to E in "AE EF FD EC CB". The start of a new tree is fixed even with jede, hence
// CD and not DC in komponenten.
INSTANTIATE_TEST_SUITE_P(Tiefensuche, Pruefung,
    testing::Values(Fall { B::Tiefensuche, "standard", "AB, BC, CE, EF, FD, ", "Richtig." },
        Fall { B::Tiefensuche, "standard", "AB BC CE EF", "Falsch: Knoten D kommt nicht vor." },
        Fall { B::Tiefensuche, "standard", "AB BC", "Falsch: Knoten D, E, F kommen nicht vor." },
        Fall { B::Tiefensuche, "standard", "AB AC",
            "Falsch: Eintrag 2 (AC): Bei der Tiefensuche ist von B aus zuerst C dran.", 2 },
        Fall { B::Tiefensuche, "standard", "AB BE",
            "Falsch: Eintrag 2 (BE): Bei der Tiefensuche ist von B aus zuerst C dran.", 2 },
        Fall { B::Tiefensuche, "standard", "AB BC CE FD",
            "Falsch: Eintrag 4 (FD): F ist noch nicht erreicht.", 4 },
        Fall { B::Tiefensuche, "standard", "AB BC CA", "Falsch: Eintrag 3 (CA): A ist schon besucht.", 3 },
        Fall { B::Tiefensuche, "standard", "AB BC CE EF FD DA",
            "Falsch: Eintrag 6 (DA): Alle Knoten sind schon besucht.", 6 },
        Fall { B::Tiefensuche, "standard", "AB BC CE EF FD FE",
            "Falsch: Eintrag 6 (FE): Alle Knoten sind schon besucht.", 6 },
        Fall { B::Tiefensuche, "standard", "BA", "Falsch: Eintrag 1 (BA): Die Suche beginnt bei A.", 1 },
        Fall { B::Tiefensuche, "standard", "AB BB",
            "Falsch: Eintrag 2 (BB): Eine Schlinge führt zu keinem neuen Knoten.", 2 },
        Fall { B::Tiefensuche, "standard", "AB BD",
            "Falsch: Eintrag 2 (BD): Es gibt keine Kante zwischen B und D.", 2 },
        Fall { B::Tiefensuche, "standard", "AB, BCE",
            "Falsch: Eintrag 2 (BCE): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::Tiefensuche, "standard", "Nein", "Falsch: Die Suche findet Baumkanten." },
        // any order of neighbours
        Fall { B::Tiefensuche, "standard", "AE EF FD EC CB",
            "Richtig. In der Reihenfolge der Knotenliste findet das Programm andere Kanten.", 0, jede },
        Fall { B::Tiefensuche, "standard", "AB BC CE EF FD", "Richtig.", 0, jede },
        Fall { B::Tiefensuche, "standard", "AE EF FD DA", "Falsch: Eintrag 4 (DA): A ist schon besucht.", 4,
            jede },
        Fall { B::Tiefensuche, "standard", "AB BC BE",
            "Falsch: Eintrag 3 (BE): Die Tiefensuche ist bei C, und C hat noch einen unbesuchten Nachbarn.",
            3, jede },
        Fall { B::Tiefensuche, "standard", "AE EF FD", "Falsch: Knoten B, C kommen nicht vor.", 0, jede },
        // finished nodes, a second tree, two nodes of one name
        Fall { B::Tiefensuche, "baum", "AB BD AC CE", "Richtig." },
        Fall { B::Tiefensuche, "baum", "AC CE AB BD",
            "Richtig. In der Reihenfolge der Knotenliste findet das Programm andere Kanten.", 0, jede },
        Fall { B::Tiefensuche, "baum", "AB BD BA", "Falsch: Eintrag 3 (BA): A ist schon besucht.", 3, jede },
        Fall { B::Tiefensuche, "baum", "AB BD AC BA", "Falsch: Eintrag 4 (BA): B ist schon abgesucht.", 4,
            jede },
        Fall { B::Tiefensuche, "komponenten", "AB CD", "Richtig." },
        Fall { B::Tiefensuche, "komponenten", "AB DC",
            "Falsch: Eintrag 2 (DC): Der nächste Baum beginnt bei C.", 2, jede },
        Fall { B::Tiefensuche, "leer", "", "Richtig." },
        Fall { B::Tiefensuche, "leer", "keiner", "Richtig." },
        Fall { B::Tiefensuche, "zwilling", "AB BC CB", "Richtig." },
        Fall { B::Tiefensuche, "zwilling", "AB BC CB", "Richtig.", 0, jede },
        Fall { B::Tiefensuche, "zwilling", "AB BC AB",
            "Falsch: Eintrag 3 (AB): Die Tiefensuche ist bei C, und C hat noch einen unbesuchten Nachbarn.",
            3, jede }));

// The walks are judged as for Tiefensuche, but the texts speak of the stack. After "AB BC" in
// standard C lies on top of B and A and can still reach E, so BE fails at entry 3 in both modes.
// In baum D and B have been taken off by the time AC is accepted, so a later entry from B is
// refused for that reason, and not because A has been visited already.
INSTANTIATE_TEST_SUITE_P(TiefensucheMitStack, Pruefung,
    testing::Values(Fall { B::TiefensucheMitStack, "standard", "AB, BC, CE, EF, FD, ", "Richtig." },
        Fall { B::TiefensucheMitStack, "standard", "AB BC BE",
            "Falsch: Eintrag 3 (BE): Bei der Tiefensuche ist von C aus zuerst E dran.", 3 },
        Fall { B::TiefensucheMitStack, "standard", "AB BC BE",
            "Falsch: Eintrag 3 (BE): C ist oben auf dem Stapel und hat noch einen unbesuchten Nachbarn.", 3,
            jede },
        Fall { B::TiefensucheMitStack, "baum", "AB BD AC BA",
            "Falsch: Eintrag 4 (BA): B ist nicht mehr auf dem Stapel.", 4, jede },
        Fall { B::TiefensucheMitStack, "baum", "AB BD AC CE", "Richtig.", 0, jede }));

// Entries come from the node at the front of the queue until it has no unvisited neighbour left.
// In standard A yields B, C, D and E; B and C then find nothing new, and D reaches F before E has
// its turn, hence DF. With jede the order of the answer fills the queue: after "AE AD AC AB" E is
// in front, so F must come by EF and DF is wrong. A second AB is refused in baum, where A has left
// the queue, but in zwilling it reaches the other node B.
INSTANTIATE_TEST_SUITE_P(BreitensucheMitQueue, Pruefung,
    testing::Values(Fall { B::BreitensucheMitQueue, "standard", "AB, AC, AD, AE, DF, ", "Richtig." },
        Fall { B::BreitensucheMitQueue, "standard", "AB AC AD DF AE",
            "Falsch: Eintrag 4 (DF): Bei der Breitensuche ist von A aus zuerst E dran.", 4 },
        Fall { B::BreitensucheMitQueue, "standard", "AB BC",
            "Falsch: Eintrag 2 (BC): Bei der Breitensuche ist von A aus zuerst C dran.", 2 },
        Fall { B::BreitensucheMitQueue, "standard", "AE AD AC AB EF",
            "Richtig. In der Reihenfolge der Knotenliste findet das Programm andere Kanten.", 0, jede },
        Fall { B::BreitensucheMitQueue, "standard", "AE AD AC AB DF",
            "Falsch: Eintrag 5 (DF): E ist vorne in der Schlange und hat noch einen unbesuchten Nachbarn.", 5,
            jede },
        Fall { B::BreitensucheMitQueue, "standard", "AB AC AD AE", "Falsch: Knoten F kommt nicht vor.", 0,
            jede },
        Fall { B::BreitensucheMitQueue, "baum", "AB AC BD CE", "Richtig." },
        Fall { B::BreitensucheMitQueue, "baum", "AC AB CE BD",
            "Richtig. In der Reihenfolge der Knotenliste findet das Programm andere Kanten.", 0, jede },
        Fall { B::BreitensucheMitQueue, "baum", "AB AC CE BD",
            "Falsch: Eintrag 3 (CE): B ist vorne in der Schlange und hat noch einen unbesuchten Nachbarn.", 3,
            jede },
        Fall { B::BreitensucheMitQueue, "baum", "AB AC BD AB",
            "Falsch: Eintrag 4 (AB): A ist nicht mehr in der Schlange.", 4, jede },
        Fall { B::BreitensucheMitQueue, "zwilling", "AB AB BC", "Richtig." },
        Fall { B::BreitensucheMitQueue, "zwilling", "AB AB BC", "Richtig.", 0, jede }));

// The circuit visits each node once and returns to its beginning; where it begins and which way it
// runs do not matter. "AB BC CA" closes too early, which shows only at the end of the answer, as
// the missing nodes D, E and F. Unlike in an Euler circuit one line may serve twice, so "BA AB" is
// right for two nodes joined by a single line, and a loop is the circuit of a single node. A line
// of weight 0 does not count, so null has no circuit although its lines form a triangle.
INSTANTIATE_TEST_SUITE_P(Hamilton, Pruefung,
    testing::Values(Fall { B::Hamilton, "standard", "AD-DF-FE-EC-CB-BA-", "Richtig." },
        // reversed and rotated: the same circuit
        Fall { B::Hamilton, "standard", "AB BC CE EF FD DA", "Richtig." },
        Fall { B::Hamilton, "standard", "FE EC CB BA AD DF", "Richtig." },
        Fall { B::Hamilton, "standard", "AD DF FE EB BC CA",
            "Richtig. Das Programm hat einen anderen Kreis gefunden." },
        Fall { B::Hamilton, "standard", "AD DF FE EC CB", "Falsch: Der Kreis ist nicht geschlossen." },
        Fall { B::Hamilton, "standard", "AB BC CA", "Falsch: Knoten D, E, F kommen nicht vor." },
        Fall { B::Hamilton, "standard", "AD DF FE EC CA", "Falsch: Knoten B kommt nicht vor." },
        Fall { B::Hamilton, "standard", "AD DF FE EC CB BA AB",
            "Falsch: Eintrag 7 (AB): Der Kreis ist schon geschlossen.", 7 },
        Fall { B::Hamilton, "standard", "AD DC",
            "Falsch: Eintrag 2 (DC): Es gibt keine Kante zwischen D und C.", 2 },
        Fall { B::Hamilton, "standard", "AD FE", "Falsch: Eintrag 2 (FE): Der Weg endet bei D, nicht bei F.",
            2 },
        Fall { B::Hamilton, "standard", "AB BC CB", "Falsch: Eintrag 3 (CB): B ist schon besucht.", 3 },
        Fall { B::Hamilton, "standard", "keiner", "Falsch: Es gibt einen Hamiltonkreis." },
        Fall { B::Hamilton, "pfad", "Es gibt keinen Hamiltonkreis.", "Richtig." },
        Fall { B::Hamilton, "pfad", "AB BC CA",
            "Falsch: Eintrag 3 (CA): Es gibt keine Kante zwischen C und A.", 3 },
        Fall { B::Hamilton, "diagonal", "AB BD DC CA",
            "Richtig. Das Programm hat einen anderen Kreis gefunden." },
        Fall { B::Hamilton, "zwei", "BA AB", "Richtig." }, Fall { B::Hamilton, "einzeln", "AA", "Richtig." },
        Fall { B::Hamilton, "null", "AB BC CA",
            "Falsch: Eintrag 3 (CA): Die Kante CA zählt nicht: ihr Gewicht ist nicht größer als 0.", 3 },
        Fall { B::Hamilton, "null", "Nein", "Richtig." }));

// The circuit is judged as for Hamilton, and its weight comes on top. In diagonal the outer ring
// weighs 5+5+5+5 = 20 and "AB BD DC CA" only 5+1+5+1 = 12, so the ring is refused although it is a
// circuit. Another tour of the least weight is accepted: in standard the two tours share AD, DF,
// EF and BC and differ in AB and CE, 1+8, against BE and AC, 7+2, which is 9 both times. An open
// walk is told that it is open, not what it weighs.
INSTANTIATE_TEST_SUITE_P(TSP, Pruefung,
    testing::Values(Fall { B::TSP, "standard", "AB-BC-CE-EF-FD-DA-", "Richtig." },
        Fall { B::TSP, "standard", "AD DF FE EC CB BA", "Richtig." },
        // another tour of the same weight
        Fall { B::TSP, "standard", "AD DF FE EB BC CA",
            "Richtig. Das Programm hat eine andere, gleich leichte Rundreise gefunden." },
        Fall { B::TSP, "diagonal", "AB BD DC CA", "Richtig." },
        Fall { B::TSP, "diagonal", "CA AB BD DC", "Richtig." },
        Fall { B::TSP, "diagonal", "AB BC CD DA", "Falsch: Die Rundreise wiegt 20; es gibt eine leichtere." },
        Fall { B::TSP, "diagonal", "AB BC CD", "Falsch: Der Kreis ist nicht geschlossen." },
        Fall { B::TSP, "pfad", "Es gibt keine Rundreise", "Richtig." },
        Fall { B::TSP, "standard", "", "Falsch: Es gibt eine Rundreise." },
        Fall { B::TSP, "einzeln", "AA", "Richtig." }));

// An entry names a node, then its predecessor, so FD says that F is reached from D. Distances
// decide, not the program's own tree: in standard F is 3+9 = 12 away over D but 4+10 = 14 over E,
// so FE is wrong, while in raute D is 2 away either way. In nullkante B and C both lie at 1 and
// would fit as each other's predecessor, so the chain must also lead back to the start. In negativ
// B is 4-3 = 1 away over C, less than the direct 5.
INSTANTIATE_TEST_SUITE_P(Dijkstra, Pruefung,
    testing::Values(Fall { B::Dijkstra, "standard", "BA-CA-DA-EA-FD-", "Richtig." },
        Fall { B::Dijkstra, "standard", "FD EA DA CA BA", "Richtig." },
        Fall { B::Dijkstra, "standard", "AD-BA-CA-DF-EF-", "Richtig.", 0, false, "6" },
        Fall { B::Dijkstra, "standard", "BA CA DA EA FE",
            "Falsch: Eintrag 5 (FE): Über E führt kein kürzester Weg nach F.", 5 },
        Fall { B::Dijkstra, "standard", "BA CB",
            "Falsch: Eintrag 2 (CB): Über B führt kein kürzester Weg nach C.", 2 },
        Fall { B::Dijkstra, "standard", "AB",
            "Falsch: Eintrag 1 (AB): A ist der Start und hat keinen Vorgänger.", 1 },
        Fall { B::Dijkstra, "standard", "BA BA", "Falsch: Eintrag 2 (BA): Für B gibt es schon einen Eintrag.",
            2 },
        Fall { B::Dijkstra, "standard", "BA CA DA EA", "Falsch: Für Knoten F fehlt ein Eintrag." },
        Fall { B::Dijkstra, "standard", "BA CA", "Falsch: Für Knoten D, E, F fehlen Einträge." },
        Fall { B::Dijkstra, "standard", "BA FB",
            "Falsch: Eintrag 2 (FB): Es gibt keine Kante zwischen F und B.", 2 },
        Fall { B::Dijkstra, "standard", "BB",
            "Falsch: Eintrag 1 (BB): B kann nicht sein eigener Vorgänger sein.", 1 },
        Fall { B::Dijkstra, "standard", "keiner", "Falsch: Vom Start aus sind andere Knoten erreichbar." },
        // distances
        Fall { B::Dijkstra, "standard", "A=0 B=1 C=2 D=3 E=4 F=12", "Richtig." },
        Fall { B::Dijkstra, "standard", "F=12, B=1, C=2, D=3, E=4", "Richtig." },
        Fall { B::Dijkstra, "standard", "B=1, C=2, D=3, E=4, F=13",
            "Falsch: Eintrag 5 (F=13): Die Distanz von F ist falsch.", 5 },
        Fall { B::Dijkstra, "standard", "A=1", "Falsch: Eintrag 1 (A=1): Die Distanz von A ist falsch.", 1 },
        Fall { B::Dijkstra, "standard", "B=1 C=2", "Falsch: Es fehlen die Distanzen von D, E, F." },
        Fall { B::Dijkstra, "standard", "B=1 C=2 D=3 E=4", "Falsch: Es fehlt die Distanz von F." },
        Fall { B::Dijkstra, "standard", "B=1 B=1",
            "Falsch: Eintrag 2 (B=1): Für B gibt es schon einen Eintrag.", 2 },
        Fall { B::Dijkstra, "standard", "B=1 CA",
            "Falsch: Eintrag 2 (CA): Distanzen und Vorgänger lassen sich nicht mischen.", 2 },
        Fall { B::Dijkstra, "standard", "A=0 B=1 C=2 D=3 E=4 F=12",
            "Falsch: Eintrag 1 (A=0): Die Distanz von A ist falsch.", 1, false, "2" },
        // a different shortest-path tree, negative weights, unreached nodes, a ring of weight 0
        Fall { B::Dijkstra, "raute", "BA-CA-DB-", "Richtig." },
        Fall { B::Dijkstra, "raute", "BA CA DC",
            "Richtig. Das Programm hat einen anderen Baum kürzester Wege gefunden." },
        Fall { B::Dijkstra, "negativ", "BC CA", "Richtig." },
        Fall { B::Dijkstra, "negativ", "BA CA",
            "Falsch: Eintrag 1 (BA): Über A führt kein kürzester Weg nach B.", 1 },
        Fall { B::Dijkstra, "negativ", "B=1 C=4", "Richtig." },
        Fall { B::Dijkstra, "minus", "B = -2", "Richtig." },
        Fall { B::Dijkstra, "abseits", "BA", "Richtig." },
        Fall { B::Dijkstra, "abseits", "B=1 C=∞", "Richtig." },
        Fall { B::Dijkstra, "abseits", "B=1 C=5",
            "Falsch: Eintrag 2 (C=5): C ist vom Start aus nicht erreichbar.", 2 },
        Fall { B::Dijkstra, "abseits", "BA CA",
            "Falsch: Eintrag 2 (CA): C ist vom Start aus nicht erreichbar.", 2 },
        Fall { B::Dijkstra, "abseits", "", "Falsch: Vom Start aus sind andere Knoten erreichbar.", 0, false,
            "2" },
        Fall { B::Dijkstra, "abseits", "keiner", "Richtig.", 0, false, "3" },
        // The result from node 1 is no answer for a start that reaches nothing.
        Fall { B::Dijkstra, "abseits", "BA-", "Falsch: Eintrag 1 (BA): B ist vom Start aus nicht erreichbar.",
            1, false, "3" },
        Fall { B::Dijkstra, "abseits", "C=0", "Richtig.", 0, false, "3" },
        Fall { B::Dijkstra, "nullkante", "BA CB", "Richtig." },
        Fall { B::Dijkstra, "nullkante", "BC CB",
            "Falsch: Eintrag 2 (CB): Die Vorgänger von C führen nicht zum Start.", 2 },
        // The start shares its name with another node: each entry may stand for either of them.
        Fall { B::Dijkstra, "startzwilling", "BD-DB-", "Richtig.", 0, false, "3" },
        Fall { B::Dijkstra, "startzwilling", "DB BD", "Richtig.", 0, false, "3" },
        Fall {
            B::Dijkstra, "startzwilling", "BD", "Falsch: Für Knoten D fehlt ein Eintrag.", 0, false, "3" }));

// The start text is read as the Dijkstra command reads it, with the command's errors, before the
// answer is looked at; a graph that cannot be built fails as for the command.
INSTANTIATE_TEST_SUITE_P(Eulerweg, Pruefung,
    testing::Values(Fall { B::FindeEulerweg, "haus", "DE-EC-CB-BA-AC-CD-DB-BE-", "Richtig." },
        // reversed, another path, and a circuit where every degree is even, rotated
        Fall { B::FindeEulerweg, "haus", "EB BD DC CA AB BC CE ED", "Richtig." },
        Fall { B::FindeEulerweg, "haus", "ED DC CB BA AC CE EB BD",
            "Richtig. Das Programm hat einen anderen Eulerweg gefunden." },
        Fall { B::FindeEulerweg, "standard", "EF-FD-DA-AC-CE-EB-BC-CB-BA-AE", "Richtig." },
        Fall { B::FindeEulerweg, "standard", "AB BC CB BE EF FD DA AC CE EA",
            "Richtig. Das Programm hat einen anderen Eulerweg gefunden." },
        // parallel lines, each once
        Fall { B::FindeEulerweg, "parallel", "BA AB", "Richtig." },
        Fall { B::FindeEulerweg, "parallel", "AB AB",
            "Falsch: Eintrag 2 (AB): Der Weg endet bei B, nicht bei A.", 2 },
        Fall { B::FindeEulerweg, "pfad", "CB BA", "Richtig." },
        Fall { B::FindeEulerweg, "pfad", "AB", "Falsch: Es fehlt die Kante BC." },
        Fall { B::FindeEulerweg, "haus", "DE EC CB BA AC CD DB BE EB",
            "Falsch: Eintrag 9 (EB): Die Kante EB ist schon benutzt.", 9 },
        Fall { B::FindeEulerweg, "haus", "DE EA",
            "Falsch: Eintrag 2 (EA): Es gibt keine Kante zwischen E und A.", 2 },
        Fall { B::FindeEulerweg, "haus", "DE CB", "Falsch: Eintrag 2 (CB): Der Weg endet bei E, nicht bei C.",
            2 },
        Fall { B::FindeEulerweg, "haus", "AB BC CA", "Falsch: Es fehlen die Kanten BD, BE, CD, CE, DE." },
        Fall { B::FindeEulerweg, "haus", "Nein", "Falsch: Es gibt einen Eulerweg." },
        // none: the answers that say so, the program's own sentence with and without its reason
        Fall { B::FindeEulerweg, "stern", "Nein", "Richtig." },
        Fall { B::FindeEulerweg, "stern", "", "Richtig." },
        Fall { B::FindeEulerweg, "stern", "Nein, es gibt keinen Eulerweg!", "Richtig." },
        Fall { B::FindeEulerweg, "stern",
            "Nein, es gibt keinen Eulerweg! Grund: ungerader Grad bei A, B, C, D (mehr als zwei).",
            "Richtig." },
        Fall { B::FindeEulerweg, "stern", "AB BA", "Falsch: Eintrag 2 (BA): Die Kante BA ist schon benutzt.",
            2 },
        Fall { B::FindeEulerweg, "getrennt", "AB BA", "Falsch: Es fehlen die Kanten CD, CD." },
        Fall { B::FindeEulerweg, "leer", "keiner", "Richtig." },
        // a loop, and edge ends that are no listed node
        Fall { B::FindeEulerweg, "schlinge", "AB BC CA AA", "Richtig." },
        Fall { B::FindeEulerweg, "fremd", "BX XA AB", "Richtig." }));

// Order and direction are free and the weight may be left out, but a weight given must equal the
// sum of the entries. A tree with too few lines is told so; a full one is compared by weight: in
// wald "AB CD DE" weighs 2+1+3 = 6, and CE in place of DE makes 5. In spaeter AB counts with its
// second weight 9, so "AB BC" weighs 14 and "BC AC" only 11. The sentence after the weight is not
// read as entries, otherwise the names in its braces would be faults.
INSTANTIATE_TEST_SUITE_P(Kruskal, Pruefung,
    testing::Values(Fall { B::Kruskal, "standard", "AB, AC, AD, AE, DF, Gewicht: 19", "Richtig." },
        // any order, either direction, without the weight or with it in any case
        Fall { B::Kruskal, "standard", "FD EA DA CA BA", "Richtig." },
        Fall { B::Kruskal, "standard", "AB AC AD AE DF gewicht 19.", "Richtig." },
        Fall { B::Kruskal, "standard", "AB AC AD AE DF Gewicht: 20",
            "Falsch: Die Kanten wiegen zusammen 19, nicht 20." },
        Fall { B::Kruskal, "standard", "AB AC AD AE DF Gewicht: viel",
            "Falsch: Nach „Gewicht“ steht keine ganze Zahl." },
        Fall { B::Kruskal, "standard", "AB AC BC",
            "Falsch: Eintrag 3 (BC): Die Kante BC schließt einen Kreis.", 3 },
        Fall { B::Kruskal, "standard", "AB AC AD AE",
            "Falsch: Es fehlt eine Kante: Der Baum hat 4 Kanten, ein Spannbaum hat 5." },
        Fall { B::Kruskal, "standard", "AB",
            "Falsch: Es fehlen Kanten: Der Baum hat 1 Kante, ein Spannbaum hat 5." },
        Fall { B::Kruskal, "standard", "AB AC AD AE EF",
            "Falsch: Der Baum wiegt 20; es gibt einen leichteren." },
        Fall { B::Kruskal, "standard", "AB AC AD AE DF BD",
            "Falsch: Eintrag 6 (BD): Es gibt keine Kante zwischen B und D.", 6 },
        Fall { B::Kruskal, "standard", "AB AB", "Falsch: Eintrag 2 (AB): Die Kante AB schließt einen Kreis.",
            2 },
        Fall {
            B::Kruskal, "standard", "AB, AZ", "Falsch: Eintrag 2 (AZ): Z ist kein Knoten des Graphen.", 2 },
        Fall { B::Kruskal, "standard", "Nein", "Falsch: Der minimale Spannbaum hat Kanten." },
        // a forest of two pieces, and the box's own sentence on them
        Fall { B::Kruskal, "wald", "CE AB DC", "Richtig." },
        Fall { B::Kruskal, "wald",
            "CD, AB, CE, Gewicht: 5. Der Graph zerfällt in 2 Teile: {A, B}, {C, D, E}; die Kanten bilden "
            "einen minimalen Spannwald.",
            "Richtig." },
        Fall { B::Kruskal, "wald", "CD CE",
            "Falsch: Es fehlt eine Kante: Der Wald hat 2 Kanten, ein Spannwald hat 3." },
        Fall { B::Kruskal, "wald", "AB CD DE", "Falsch: Der Wald wiegt 6; es gibt einen leichteren." },
        // equal weights: another tree is as light
        Fall { B::Kruskal, "dreieck", "BC CA",
            "Richtig. Das Programm hat einen anderen, gleich leichten Baum gefunden." },
        // the later parallel line decides, as in the matrix
        Fall { B::Kruskal, "spaeter", "BC AC", "Richtig." },
        Fall { B::Kruskal, "spaeter", "AB BC", "Falsch: Der Baum wiegt 14; es gibt einen leichteren." },
        // a loop, a weight of 0
        Fall { B::Kruskal, "schlingenull", "AA",
            "Falsch: Eintrag 1 (AA): Die Schlinge bei A schließt einen Kreis.", 1 },
        Fall { B::Kruskal, "schlingenull", "AB",
            "Falsch: Eintrag 1 (AB): Die Kante AB zählt nicht: ihr Gewicht ist nicht größer als 0.", 1 },
        Fall { B::Kruskal, "schlingenull", "BC CA", "Richtig." },
        // nodes without edges: nothing to take, and the weight is 0
        Fall { B::Kruskal, "leer", "", "Richtig." }, Fall { B::Kruskal, "leer", "Gewicht: 0", "Richtig." },
        Fall { B::Kruskal, "leer", "keiner", "Richtig." },
        Fall { B::Kruskal, "leer", "Gewicht: 3", "Falsch: Die Kanten wiegen zusammen 0, nicht 3." },
        Fall {
            B::Kruskal, "leer", "AB", "Falsch: Eintrag 1 (AB): Es gibt keine Kante zwischen A und B.", 1 }));

// The rules are those of Kruskal, limited to the piece that holds node 1. In wald this is {A, B}:
// AB alone completes the tree, and CD is refused although a minimal forest of the whole graph
// contains it. The entries need not follow the growth of the tree: "DF AE AD AC AB" begins away
// from A and is right. In dreieck any two lines weigh 2, so a tree other than the program's is as
// good. A single node needs no line at all, and its loop is refused as a ring.
INSTANTIATE_TEST_SUITE_P(Prim, Pruefung,
    testing::Values(Fall { B::Prim, "standard", "AB, AC, AD, AE, DF, Gewicht: 19", "Richtig." },
        Fall { B::Prim, "standard", "DF AE AD AC AB", "Richtig." },
        Fall {
            B::Prim, "standard", "AB AC AD AE EF", "Falsch: Der Baum wiegt 20; es gibt einen leichteren." },
        Fall { B::Prim, "standard", "AB AC CB", "Falsch: Eintrag 3 (CB): Die Kante CB schließt einen Kreis.",
            3 },
        // only the piece of node 1
        Fall { B::Prim, "wald", "AB", "Richtig." },
        Fall { B::Prim, "wald",
            "AB, Gewicht: 2. Der Graph zerfällt in 2 Teile: {A, B}, {C, D, E}; der Baum spannt nur den Teil "
            "von A auf.",
            "Richtig." },
        Fall {
            B::Prim, "wald", "AB CD", "Falsch: Eintrag 2 (CD): Die Kante CD liegt nicht im Teil von A.", 2 },
        Fall { B::Prim, "wald", "", "Falsch: Der minimale Spannbaum hat Kanten." },
        Fall { B::Prim, "dreieck", "AC CB",
            "Richtig. Das Programm hat einen anderen, gleich leichten Baum gefunden." },
        Fall { B::Prim, "einzeln", "Gewicht: 0", "Richtig." },
        Fall { B::Prim, "einzeln", "AA", "Falsch: Eintrag 1 (AA): Die Schlinge bei A schließt einen Kreis.",
            1 }));

// Control characters and bytes outside UTF-8 in an answer are quoted as their codes, a long entry
// only by its first 40 characters.
INSTANTIATE_TEST_SUITE_P(Zitate, Pruefung,
    testing::Values(Fall { B::Tiefensuche, "standard",
                        "AB, B\x01"
                        "C",
                        "Falsch: Eintrag 2 (B0x01C): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::Tiefensuche, "standard", "AB, B\x7F\x1B[2JC",
            "Falsch: Eintrag 2 (B0x7F0x1B[2JC): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::Tiefensuche, "standard",
            "AB, B\xFF\xFE"
            "C",
            "Falsch: Eintrag 2 (B0xFF0xFEC): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::Tiefensuche, "standard",
            "AB, B\xC2\x85"
            "C\xE2\x82",
            "Falsch: Eintrag 2 (B0x85C0xE20x82): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::Tiefensuche, "standard", "AB, B\u20ACC\u00C4",
            "Falsch: Eintrag 2 (B\u20ACC\u00C4): Ein Eintrag braucht zwei Knotennamen.", 2 },
        Fall { B::Tiefensuche, "standard", "\x01\x02",
            "Falsch: Eintrag 1 (0x010x02): 0x01 ist kein Knoten des Graphen.", 1 },
        Fall { B::Tiefensuche, "standard", "AB, 123456789012345678901234567890123456789\u00C4\u00D6",
            "Falsch: Eintrag 2 (123456789012345678901234567890123456789\u00C4\u2026): Ein Eintrag braucht "
            "zwei Knotennamen.",
            2 },
        Fall { B::Tiefensuche, "standard", "AB, 1234567890123456789012345678901234567890",
            "Falsch: Eintrag 2 (1234567890123456789012345678901234567890): Ein Eintrag braucht zwei "
            "Knotennamen.",
            2 }));

// The table test compares verdicts, so calls that end in an error need a test of their own.
// meldungVon turns the outcome of the call into a text that can be compared, "(kein Fehler)" where
// the call succeeds.
TEST(Antwortpruefung, FehlerWieBeimBefehl)
{
    const auto graph = GraphAusMemos(graphen().at("standard"));
    // The text is no number, so the call fails, although BA would be a right first entry for start
    // 1.
    EXPECT_EQ(meldungVon([&] { PruefeAntwort(B::Dijkstra, *graph, "BA", false, "x"); }),
        "'x' is not a valid integer value");
    // The text is a number, but standard has six nodes. The unreadable answer proves the order of
    // the checks: the error about the start appears, not a verdict on the entry.
    EXPECT_EQ(meldungVon([&] { PruefeAntwort(B::Dijkstra, *graph, "unlesbar???", false, "7"); }),
        "Der Startknoten muss eine Zahl von 1 bis 6 sein");
    // A blank in front of the number is accepted. Only the absence of an error is checked here,
    // not the verdict on the answer.
    EXPECT_EQ(meldungVon([&] { PruefeAntwort(B::Dijkstra, *graph, "BA CA DA EA FD", false, " 1"); }),
        "(kein Fehler)");
}

// Each entry carries how the check found it; entries of the whole-answer fault are all right.
TEST(Antwortpruefung, StandDerEintraege)
{
    const auto graph = GraphAusMemos(graphen().at("standard"));
    // AE and EF hold, but FE asks again for the single line between E and F, so the check ends at
    // the third entry and leaves EB unjudged.
    const Urteil falsch = PruefeAntwort(B::FindeEulerkreis, *graph, "AE EF FE EB");
    // The list is indexed below, so a wrong size has to end the test here; reading past its end
    // would be undefined.
    ASSERT_EQ(falsch.Eintraege.size(), 4u);
    // ErsterFehler counts from 1 and the list from 0, so fault 3 is the entry at index 2.
    EXPECT_EQ(falsch.ErsterFehler, 3);
    EXPECT_EQ(falsch.Eintraege[0].Stand, Eintragsstand::Richtig);
    EXPECT_EQ(falsch.Eintraege[1].Stand, Eintragsstand::Richtig);
    EXPECT_EQ(falsch.Eintraege[2].Stand, Eintragsstand::Falsch);
    // An entry behind the fault has a state of its own. It must not be shown as wrong, nor as
    // right, since nothing was found out about it.
    EXPECT_EQ(falsch.Eintraege[3].Stand, Eintragsstand::Ungeprueft);
    // The lines used and the nodes the names stand for.
    EXPECT_EQ(falsch.Eintraege[0].Kante, 4);
    // EF is the tenth edge line of standard, counted from 1. Its weight is 10 as well, because
    // lines and weights run alike in this graph.
    EXPECT_EQ(falsch.Eintraege[1].Kante, 10);
    // Nodes are counted from 1 in the order of the node list, so E is 5 and F is 6, in the
    // direction in which the entry is written.
    EXPECT_EQ(falsch.Eintraege[1].VonKnoten, 5);
    EXPECT_EQ(falsch.Eintraege[1].NachKnoten, 6);
    // The wrong entry keeps the names as they were typed, F before E, although the line is listed
    // as EF.
    EXPECT_EQ(falsch.Eintraege[2].Eintrag.Von, 'F');
    EXPECT_EQ(falsch.Eintraege[2].Eintrag.Nach, 'E');

    // The three entries join up, but B and C are missing and the walk does not return to A. That
    // is a fault of the whole answer, so the number stays 0 and no entry is marked as wrong.
    const Urteil offen = PruefeAntwort(B::Hamilton, *graph, "AD DF FE");
    EXPECT_EQ(offen.ErsterFehler, 0);
    for (const GepruefterEintrag &e : offen.Eintraege)
        EXPECT_EQ(e.Stand, Eintragsstand::Richtig);

    // Two nodes named B: the search tells which one each entry reached.
    const auto zwilling = GraphAusMemos(graphen().at("zwilling"));
    // zwilling lists A, B, B, C as nodes 1 to 4, and the name B alone cannot tell 2 from 3. AB
    // takes the first of them, BC goes on from there to C, and CB can then only mean the B not yet
    // visited.
    const Urteil beide = PruefeAntwort(B::Tiefensuche, *zwilling, "AB BC CB", true);
    // The node numbers below make sense only for an accepted walk, so a wrong verdict ends the
    // test here.
    ASSERT_TRUE(beide.Richtig);
    EXPECT_EQ(beide.Eintraege[0].NachKnoten, 2);
    // BC has to leave from the very B that the entry before it reached, not from its namesake.
    EXPECT_EQ(beide.Eintraege[1].VonKnoten, 2);
    EXPECT_EQ(beide.Eintraege[1].NachKnoten, 4);
    EXPECT_EQ(beide.Eintraege[2].NachKnoten, 3);

    // A word that denies the result is taken as a whole answer and not as an unreadable entry. The
    // list is therefore empty even here, where standard does have a circuit and the denial is
    // wrong.
    const Urteil nein = PruefeAntwort(B::Hamilton, *graph, "Nein");
    EXPECT_TRUE(nein.Eintraege.empty());
}

} // namespace
