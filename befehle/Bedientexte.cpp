/*
 * Finds the tool tip of a button by its object name in a table fixed at compile time.
 */
#include "befehle/Bedientexte.h"

#include <array>
#include <utility>

namespace befehle {

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> Tipps{{
    // The main window.
    {"TB_Zeichnung",   "Zeichnet den Graphen der Listen in einem eigenen Fenster; dort lässt er sich auch mit der Maus bearbeiten"},
    {"TB_Weitere",     "Eulerweg und minimale Spannbäume (Kruskal, Prim)"},
    {"TB_Uebung",      "Übungsaufgaben erzeugen, Arbeitsblätter drucken und Antworten prüfen"},
    // The drawing window.
    {"Zurueck",        "Einen Schritt des Ablaufs zurück"},
    {"Weiter",         "Den nächsten Schritt des Ablaufs zeigen"},
    {"Alle",           "Den ganzen Ablauf zeigen: alle Kanten des Ergebnisses markiert"},
    {"Rueckgaengig",   "Die letzte Änderung in der Zeichnung zurücknehmen (Strg+Z)"},
    {"Wiederholen",    "Die zurückgenommene Änderung wiederholen (Strg+Umschalt+Z)"},
    {"Einpassen",      "Die ganze Zeichnung ins Fenster einpassen"},
    {"BildSpeichern",  "Die Zeichnung als PNG, SVG, TikZ oder Graphviz-Datei speichern"},
    {"Drucken",        "Die Zeichnung mit dem Ablaufschritt drucken"},
    // The dialog "Antwort prüfen".
    {"Pruefen",        "Die Antwort mit dem Ergebnis des Programms vergleichen"},
    {"JedeReihenfolge","Bei den Suchen darf die Antwort die Nachbarn eines Knotens in jeder Reihenfolge nehmen"},
}};
// clang-format on

} // namespace

std::string_view Knopftipp(std::string_view objektname)
{
    // The comparison is exact, including case, so renaming a button in a window means renaming its
    // row here too. The array's size is written out as 13 and has to grow with each new row. The
    // views returned point at string literals and stay valid for the whole run of the program.
    for (const auto &[name, tipp] : Tipps)
        if (name == objektname)
            return tipp;
    // An unknown name is no error: the caller gets an empty view and has no tip to show.
    return {};
}

} // namespace befehle
