#pragma once

// What the web page holds between two calls into the core: the graph drawn, the places of its
// nodes, the last command's run and the trace step shown. Every answer is JSON text (web/Json.h)
// that the page shows as it stands; it decides no rule, text or placement of its own.
//
// The lists travel as their texts (UTF-8, lines as the text areas hold them). An error of the core
// (graph/Fehler.h) gives {"fehler": "the error box's text"} and changes nothing.

#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Laufanzeige.h"
#include "graph/U_Graph.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Knotenschluessel.h"
#include "zeichnung/Markierung.h"

#include <cstdint>
#include <string>
#include <vector>

namespace web {

class Json;

class Sitzung
{
public:
    Sitzung();

    /// The menu bar, the rows of the command table (cli name, caption, grid or box, start,
    /// checkable) and the properties of "Neue Aufgabe".
    std::string Oberflaeche() const;
    /// The tool tip of the control with this objectName, as the windows show it: {"tipp"}, empty
    /// for none.
    std::string Knopftipp(const std::string &objektname) const;

    /// Runs the row named `befehl` (its graphen-cli name) on the lists: {"text"} or {"gitter": rows
    /// of cells}, with "ablauf" (the trace lines) and "schritte"; the drawing then shows its last
    /// step (Szene).
    std::string Lauf(const std::string &befehl, const std::string &knoten, const std::string &kanten,
        const std::string &start);

    /// Draws the lists in a view of `breite` x `hoehe` pixels. While they hold an error the last
    /// good graph stays drawn and "meldung" tells the error. A change of the graph forgets the run.
    std::string Zeichne(const std::string &knoten, const std::string &kanten, double breite, double hoehe);
    /// The drawing and the panel at trace step `schritt` (clamped to 0..number of steps).
    std::string Schritt(int schritt);
    /// The drawing and the panel as they stand.
    std::string Szene() const;
    /// Node `knoten` now stands at x, y (scene pixels).
    std::string Verschiebe(int knoten, double x, double y);
    /// Forgets every place: the next drawing is a fresh placement ("Anordnung neu berechnen").
    std::string NeuAnordnen();
    /// What lies at a scene point: {"knoten": n, "kante": k}, 0 for nothing.
    std::string Treffer(double x, double y) const;

    /// An edit of the drawing (befehle/Zeichenbearbeitung.h) on the lists: "knoten-hier" (at x, y),
    /// "umbenennen" (a, text), "knoten-loeschen" (a), "kante" (a to b, weight text), "gewicht"
    /// (edge line a, text), "kante-loeschen" (a). Gives the lists after it: {"knoten", "kanten"}.
    std::string Bearbeite(const std::string &art, const std::string &knoten, const std::string &kanten, int a,
        int b, const std::string &text, double x, double y);

    /// "Antwort prüfen": the verdict, and the drawing with the answer's marks.
    std::string Pruefe(const std::string &befehl, const std::string &knoten, const std::string &kanten,
        const std::string &antwort, bool jedeReihenfolge, const std::string &start);
    /// The answer with one more entry for the edge line `kante` clicked in the drawing.
    std::string MitKante(const std::string &befehl, const std::string &knoten, const std::string &kanten,
        const std::string &antwort, int kante, const std::string &start);

    /// "Neue Aufgabe": the edge range a wish gets by default.
    std::string Standardkanten(int knoten, bool schleifen, bool parallel) const;
    /// A seed from the system's source of randomness, as the dialog offers it each time it opens.
    std::string NeuerSeed() const;
    /// The exercise graph: its file text (as graphen-cli aufgabe prints it) and the lists.
    std::string Aufgabe(int knoten, int kantenVon, int kantenBis, int gewichtVon, int gewichtBis, int art,
        bool schleifen, bool parallel, bool eindeutig, const std::string &seed);

    /// The texts of the worksheet's two pages and the drawing of each.
    std::string Arbeitsblatt(const std::string &befehl, const std::string &knoten, const std::string &kanten,
        const std::string &start);

    /// The drawing as it stands, with its marks, as TikZ ("tikz") or Graphviz ("dot") text.
    std::string Export(const std::string &format) const;

    /// "Öffnen": the bytes of a graph file read as the window reads a file; the lists that show
    /// it. The places are forgotten, so that the graph gets a fresh placement.
    std::string Oeffne(const std::string &bytes);
    /// "Speichern": the bytes of the graph file of the lists (Latin-1, CR LF) in `bytes`, or the
    /// error as JSON (then `bytes` is empty).
    std::string Speichere(const std::string &knoten, const std::string &kanten, std::string &bytes) const;

private:
    void BaueBild();
    void SchreibeSzene(Json &json) const;

    TGraph m_graph; ///< the graph drawn: the last good one
    zeichnung::FestePositionen m_plaetze;
    bool m_unberuehrt = true; ///< the places come from a fresh placement alone
    double m_breite = 600;
    double m_hoehe = 400;
    zeichnung::Bild m_bild;
    std::string m_meldung; ///< why the lists as they stand are not drawn

    befehle::Laufanzeige m_laufanzeige; ///< the last command's run and the step shown, or an answer's marks
};

} // namespace web
