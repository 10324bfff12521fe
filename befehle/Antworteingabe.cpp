/*
 * Turns a click on an edge into the next entry of a typed answer. MitKante reads the entries
 * already there from the back to find where the walk stands, falls back on the name from
 * ersterKnoten, and appends the two names in the order the command expects. The graph serves only
 * that fallback.
 */
#include "befehle/Antworteingabe.h"
#include "datei/Zeichensatz.h"

#include "befehle/Antwort.h"
#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Startknoten.h"
#include "graph/Umwandlung.h"

#include <array>

namespace befehle {

namespace {

/// The name the walk starts from when the answer names no end of the edge yet.
char ersterKnoten(const Befehl &befehl, const TGraph &graph, const std::string &starttext)
{
    std::int32_t nummer = 1;
    if (befehl.MitStart)
        nummer = StartAusText(graph, starttext).value_or(1);
    // A start outside 1 to KnotenAnzahl becomes node 1, which keeps the 1-based access below
    // inside the list; an empty graph yields a blank instead.
    if (nummer < 1 || nummer > graph.KnotenAnzahl)
        nummer = 1;
    return graph.KnotenAnzahl > 0 ? graph.Knoten[nummer] : ' ';
}

} // namespace

std::string MitKante(Befehlsart befehl, const TGraph &graph, std::string_view antwort, char a, char b,
    const std::string &starttext)
{
    const Befehl &zeile = BefehlVon(befehl);
    if (zeile.Familie == Familie::Eulertest)
        return std::string(antwort);
    const bool dijkstra = zeile.Familie == Familie::Dijkstra;

    // Dijkstra's entries name the node reached first and its predecessor second.
    char von = a;
    bool gefunden = false;
    const auto eintraege = LiesAntwort(antwort);
    for (auto e = eintraege.rbegin(); e != eintraege.rend() && !gefunden; ++e) {
        if (e->Art != Antworteintrag::Form::Kante)
            continue;
        // The name tested first wins, so it must be the end the walk has reached. For Dijkstra
        // that is Von: after "BA" the edge B–C matches B and gives "CB".
        const std::array<char, 2> namen
            = dijkstra ? std::array { e->Von, e->Nach } : std::array { e->Nach, e->Von };
        for (char name : namen) {
            if (!gefunden && (name == a || name == b)) {
                von = name;
                gefunden = true;
            }
        }
    }
    // von already holds a, so b alone needs the test.
    if (!gefunden && ersterKnoten(zeile, graph, starttext) == b)
        von = b;
    const char nach = von == a ? b : a;

    const std::string trenner = KenntJedeReihenfolge(befehl) ? ", " : "-";
    std::string text(antwort);
    if (!text.empty() && std::string_view(",-; \t\r\n").find(text.back()) == std::string_view::npos)
        text += trenner;
    text
        += dijkstra ? Latin1NachUtf8(nach) + Latin1NachUtf8(von) : Latin1NachUtf8(von) + Latin1NachUtf8(nach);
    return text + trenner;
}

} // namespace befehle
