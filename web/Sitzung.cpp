/*
 * Answers the page's calls in JSON and keeps between them one graph, the places of its nodes, the
 * drawing laid out from both and the run or checked answer shown on it. Lauf and Pruefe go the
 * same way: read the lists into a graph, replace m_graph, drop the old run, lay out with BaueBild,
 * then write the scene. Bearbeite, Aufgabe and Oeffne only return new lists and adjust the places;
 * the drawing follows once the page sends those lists back with Zeichne.
 */
#include "web/Sitzung.h"

#include "befehle/Ablauf.h"
#include "befehle/Ablauftafel.h"
#include "befehle/Antworteingabe.h"
#include "befehle/Antwortpruefung.h"
#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "befehle/Bedientexte.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Bildinhalt.h"
#include "befehle/Bildkopf.h"
#include "befehle/Bildrollen.h"
#include "befehle/Eintragsmarken.h"
#include "befehle/Fundstellen.h"
#include "befehle/Menueleiste.h"
#include "befehle/Texte.h"
#include "befehle/Zeichenbearbeitung.h"
#include "befehle/Zeichnen.h"
#include "datei/Zeichensatz.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "web/Json.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Beischrift.h"
#include "zeichnung/Export.h"
#include "zeichnung/Treffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

namespace web {

namespace {

// The smallest room the drawing is laid out for, as in the window.
constexpr double MindestBreite = 200;
constexpr double MindestHoehe = 150;
// The width of one character of the bold label font (13 px) and the padding of a text box, for
// the boxes beside nodes and arcs.
constexpr double FettZeichen = 8;
constexpr double Polster = 6;

// Estimates the width without measuring a font: eight pixels for each character, so five
// characters give 40, and with the padding a box of 46.
double Textbreite(const std::string &utf8)
{
    return FettZeichen * static_cast<double>(Utf8Zeichen(utf8).size());
}

befehle::Editierpuffer Puffer(const std::string &knoten, const std::string &kanten)
{
    return { befehle::ZeilenAusText(knoten), befehle::ZeilenAusText(kanten) };
}

// Looks up the command by the name the page sent. An unknown name throws, so the callers run this
// inside Sicher.
const befehle::Befehl &Zeile(const std::string &name)
{
    const befehle::Befehl *befehl = befehle::BefehlMitName(name);
    if (!befehl)
        throw EingabeFehler("Unbekannter Befehl: " + name);
    return *befehl;
}

// A command whose answers can be checked: only the page offers the others no check, so a call from
// elsewhere finds them unknown, as graphen-cli pruefe does.
const befehle::Befehl &PruefbareZeile(const std::string &name)
{
    const befehle::Befehl &befehl = Zeile(name);
    if (!befehle::IstPruefbar(befehl.Art))
        throw EingabeFehler("Unbekannter Befehl: " + name);
    return befehl;
}

// Runs `schritt`; an error of the core becomes the answer {"fehler": text}.
std::string Sicher(const std::function<std::string()> &schritt)
{
    // Only Fehler is caught here; other exceptions pass through. Members changed before the throw
    // stay changed, which is why Lauf, Pruefe and Oeffne read their input first and assign members
    // afterwards.
    try {
        return schritt();
    } catch (const Fehler &fehler) {
        Json json;
        json.Objekt().Paar("fehler", befehle::Fehlertext(fehler)).Ende();
        return json.Ergebnis();
    }
}

// Writes a key and its object, so the caller must have an object open.
void Rechteck(Json &json, std::string_view name, const zeichnung::Rechteck &r)
{
    json.Schluessel(name).Objekt();
    json.Paar("x", r.Links).Paar("y", r.Oben).Paar("b", r.Breite).Paar("h", r.Hoehe);
    json.Ende();
}

// One cubic curve as SVG path data: M moves to k[0], C takes the control points k[1] and k[2] and
// ends at k[3].
std::string Pfad(const zeichnung::Kurve &k)
{
    char puffer[200];
    std::snprintf(puffer, sizeof puffer, "M%.2f %.2fC%.2f %.2f %.2f %.2f %.2f %.2f", k[0].X, k[0].Y, k[1].X,
        k[1].Y, k[2].X, k[2].Y, k[3].X, k[3].Y);
    return puffer;
}

// The three corners as an SVG `points` list, x and y joined by a comma and the corners parted by
// spaces.
std::string Dreieck(const zeichnung::Dreieck &d)
{
    char puffer[120];
    std::snprintf(puffer, sizeof puffer, "%.2f,%.2f %.2f,%.2f %.2f,%.2f", d[0].X, d[0].Y, d[1].X, d[1].Y,
        d[2].X, d[2].Y);
    return puffer;
}

// The session keeps a graph but not the text of the lists; the page holds that and sends it with
// each call that needs it.
void SchreibeListen(Json &json, const befehle::Editierpuffer &puffer)
{
    json.Paar("knoten", befehle::TextAusZeilen(puffer.Knoten));
    json.Paar("kanten", befehle::TextAusZeilen(puffer.Kanten));
}

// The drawing as the view paints it: per arc its curve, its kind of line and its labels; per node
// its mark, its ring and the text beside it.
/// The class of an arc's colour on the page.
const char *Farbname(befehle::Bogenfarbe farbe)
{
    // Without a default case the compiler can warn when a colour is added. Where asserts are off,
    // an unknown value is drawn as a plain line.
    switch (farbe) {
    case befehle::Bogenfarbe::Falsch:
        return "falsch";
    case befehle::Bogenfarbe::Antwort:
        return "antwort";
    case befehle::Bogenfarbe::Aktuell:
        return "aktuell";
    case befehle::Bogenfarbe::Markiert:
        return "markiert";
    case befehle::Bogenfarbe::Neben:
        return "neben";
    case befehle::Bogenfarbe::Linie:
        return "linie";
    }
    assert(false && "unknown colour");
    return "linie";
}

/// The class of a node rim's colour on the page.
const char *Randname(befehle::Randfarbe farbe)
{
    switch (farbe) {
    case befehle::Randfarbe::Falsch:
        return "falsch";
    case befehle::Randfarbe::Linie:
        return "linie";
    case befehle::Randfarbe::Antwort:
        return "antwort";
    case befehle::Randfarbe::Markiert:
        return "markiert";
    }
    assert(false && "unknown colour");
    return "linie";
}

/// One arc of the drawing with its marks, as `rolle` says.
void SchreibeBogen(
    Json &json, const TGraph &graph, const zeichnung::BogenBild &bogen, const befehle::Bogenrolle &rolle)
{
    const zeichnung::Bogenmarke &marke = rolle.Marke;
    json.Objekt();
    // An edge line counts from 1 and indexes Kanten directly, whereas a node number is reduced by
    // one before it indexes a vector. The name joins the two ends: an edge from A to B is "AB".
    const TKante &linie = graph.Kanten[bogen.Kante];
    json.Paar("kante", bogen.Kante).Paar("name", Latin1NachUtf8(std::string { linie.Von, linie.Nach }));
    json.Paar("farbe", Farbname(rolle.Farbe)).Paar("markiert", marke.Markiert);
    json.Paar("ueberdeckt", rolle.Ueberdeckt).Paar("abgelehnt", rolle.Abgelehnt);
    json.Paar("pfad", Pfad(bogen.Bezierkurve));
    json.Paar("tipp", rolle.Tipp);
    // The array holds no, one or two triangles, one for each direction the mark sets, and is
    // written even when empty.
    json.Schluessel("pfeile").Feld();
    if (marke.PfeilZuJ)
        json.Text(Dreieck(bogen.PfeilZuJ));
    if (marke.PfeilZuI)
        json.Text(Dreieck(bogen.PfeilZuI));
    json.Ende();
    json.Paar("gewicht", bogen.GewichtText);
    Rechteck(json, "gewichtFeld", bogen.GewichtFeld);
    if (marke.Markiert) {
        // The step numbers in a round badge left of the weight box, as wide as they need.
        const zeichnung::Rechteck &feld = bogen.SchrittFeld;
        // The width lies between a circle and the field less one pixel. With a field 60 wide and
        // 16 high, "3" gives 8 + 8 = 16, five characters give 48, and ten would give 88 but are
        // held at 59. The inner max keeps the upper bound from falling below the lower one, as
        // std::clamp demands.
        const double breite = std::clamp(
            Textbreite(marke.Text) + feld.Hoehe / 2, feld.Hoehe, std::max(feld.Hoehe, feld.Breite - 1));
        json.Paar("abzeichen", marke.Text);
        // Set against the right end with one pixel to spare: in a field from 0 to 60 a badge 16
        // wide runs from 43 to 59.
        Rechteck(json, "abzeichenFeld", { feld.Rechts() - 1 - breite, feld.Oben, breite, feld.Hoehe });
    }
    json.Ende();
}

/// One node with its marks and the text beside it (its box in `beischriften`), as the roles say.
void SchreibeKnoten(Json &json, const zeichnung::KnotenBild &k, const befehle::Knotenrolle &rolle,
    const befehle::Bildrollen &rollen, const std::vector<zeichnung::Rechteck> &beischriften)
{
    const auto stelle = static_cast<std::size_t>(k.Nummer - 1);
    json.Objekt();
    json.Paar("nummer", k.Nummer).Paar("name", k.NameText).Paar("x", k.Mitte.X).Paar("y", k.Mitte.Y);
    json.Paar("r", k.Radius);
    json.Paar("rand", Randname(rolle.Rand));
    json.Paar("markiert", rolle.Markiert).Paar("aktuell", rolle.Aktuell).Paar("sackgasse", rolle.Sackgasse);
    // A box without width means there is no text beside the node; its three keys are then left out
    // altogether.
    if (stelle < beischriften.size() && beischriften[stelle].Breite > 0) {
        json.Paar("beischrift", rollen.Beischriften[stelle])
            .Paar("beischriftArt", rollen.AlsHinweis[stelle] ? "hinweis" : "sackgasse");
        Rechteck(json, "beischriftFeld", beischriften[stelle]);
    }
    json.Ende();
}

// Writes the key "bild" with its object into an object the caller has open. The boxes beside the
// nodes are worked out before the note on a rejected arc, because that note is placed with regard
// to them, and before the nodes, which write them.
void SchreibeBild(Json &json, const befehle::Bildinhalt &s)
{
    const zeichnung::Bild &bild = s.Bild;
    json.Schluessel("bild").Objekt();
    Rechteck(json, "umriss", bild.Umriss);
    json.Paar("nichtGezeichnet", bild.NichtGezeichnetZeile);

    const befehle::Bildrollen rollen = befehle::Rollen(s);
    const int abgelehnt = rollen.Abgelehnt;

    json.Schluessel("boegen").Feld();
    // The roles run parallel to the arcs of the drawing: `b` is a position there, not an edge
    // line, which the arc carries itself in Kante.
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
        SchreibeBogen(json, s.Graph, bild.Boegen[b], rollen.Boegen[b]);
    json.Ende();

    // The texts beside the nodes: what the step tells there, or its dead end.
    std::vector<double> breiten(bild.Knoten.size(), 0);
    // An empty text keeps the width 0.
    for (std::size_t k = 0; k < breiten.size(); ++k)
        if (const std::string &text = rollen.Beischriften[k]; !text.empty())
            breiten[k] = Textbreite(text) + Polster;
    const std::vector<zeichnung::Rechteck> beischriften = zeichnung::Beischriften(bild, breiten);
    // A position among the arcs, so 0 is a valid arc and a negative value means none was rejected.
    if (abgelehnt >= 0) {
        const std::string &kurz = s.SchrittHinweis.AbgelehntKurz;
        json.Schluessel("abgelehnt").Objekt();
        json.Paar("text", kurz).Paar("tipp", s.SchrittHinweis.AbgelehntText);
        Rechteck(json, "feld",
            zeichnung::Bogenbeischrift(bild, abgelehnt, Textbreite(kurz) + Polster, beischriften));
        json.Ende();
    }

    json.Schluessel("knoten").Feld();
    for (std::size_t i = 0; i < bild.Knoten.size(); ++i)
        SchreibeKnoten(json, bild.Knoten[i], rollen.Knoten[i], rollen, beischriften);
    json.Ende();
    json.Ende();
}

} // namespace

// Lays out at once, so that a call before the first Zeichne finds a drawing that belongs to
// m_graph.
Sitzung::Sitzung()
{
    BaueBild();
}

std::string Sitzung::Knopftipp(const std::string &objektname) const
{
    Json json;
    json.Objekt().Paar("tipp", befehle::Knopftipp(objektname)).Ende();
    return json.Ergebnis();
}

// Gathers what the page needs to build itself: menus, commands, properties, limits, defaults and
// the first lists. The entries come from the core's tables, so a command added there appears here
// without a change.
std::string Sitzung::Oberflaeche() const
{
    Json json;
    json.Objekt();
    json.Schluessel("menues").Feld();
    for (const befehle::Menueleistenmenue &m : befehle::Menueleiste()) {
        json.Objekt().Paar("name", m.Objektname).Paar("titel", m.Titel);
        json.Schluessel("punkte").Feld();
        for (const befehle::Menuepunkt &p : m.Punkte) {
            json.Objekt().Paar("name", p.Objektname).Paar("titel", p.Titel);
            // Items that run no command lack the key "befehl", which tells them from the others.
            if (p.Kommando)
                json.Paar("befehl", p.Kommando->CliName);
            json.Ende();
        }
        // The inner array "punkte" closes first, then the object of the menu.
        json.Ende().Ende();
    }
    json.Ende();
    json.Schluessel("befehle").Feld();
    for (const befehle::Befehl &b : befehle::Befehle()) {
        json.Objekt().Paar("name", b.CliName).Paar("titel", b.Titel).Paar("objektname", b.Objektname);
        json.Paar("gitter", b.Ergebnis == befehle::Ergebnisart::Gitter).Paar("mitStart", b.MitStart);
        json.Paar("gitterZuerstLeeren", b.GitterZuerstLeeren);
        json.Paar("pruefbar", befehle::IstPruefbar(b.Art));
        json.Paar("jedeReihenfolge", befehle::KenntJedeReihenfolge(b.Art));
        json.Ende();
    }
    json.Ende();
    json.Schluessel("eigenschaften").Feld();
    for (const befehle::Eigenschaftsname &e : befehle::Eigenschaften())
        json.Objekt().Paar("name", e.CliName).Paar("titel", e.Titel).Ende();
    json.Ende();
    // A wish left as constructed supplies the defaults, so the page's fields and the core cannot
    // drift apart.
    const TAufgabenwunsch vorgabe;
    json.Schluessel("aufgabe").Objekt();
    json.Paar("knoten", vorgabe.Knoten)
        .Paar("kantenVon", vorgabe.KantenVon)
        .Paar("kantenBis", vorgabe.KantenBis);
    // The cast selects the int overload whatever type the field has.
    json.Paar("gewichtVon", static_cast<int>(vorgabe.GewichtVon))
        .Paar("gewichtBis", static_cast<int>(vorgabe.GewichtBis));
    json.Paar("maxKnoten", static_cast<int>(MaxKnoten)).Paar("maxKanten", static_cast<int>(MaxKanten));
    json.Paar("minGewicht", static_cast<int>(MinGewicht)).Paar("maxGewicht", static_cast<int>(MaxGewicht));
    // Sent as text, because a JavaScript number is exact only up to 2^53 and a seed is read back
    // as 64 bits.
    json.Paar("seed", std::to_string(befehle::NeuerSeed()));
    json.Ende();
    json.Schluessel("anfang").Objekt();
    SchreibeListen(json, befehle::Anfangslisten());
    json.Ende();
    json.Ende();
    return json.Ergebnis();
}

// Must follow a change of graph, places or room before the scene is written, since Szene, Treffer
// and Export read m_bild as it stands. The kept places go in as fixed ones and every resulting
// place is stored again, so a later call moves nothing: a fresh placement needs m_plaetze cleared
// first.
void Sitzung::BaueBild()
{
    // The room is raised side by side, not in proportion: 120 by 400 is laid out as 200 by 400.
    m_bild = zeichnung::BaueBild(
        m_graph, std::max(m_breite, MindestBreite), std::max(m_hoehe, MindestHoehe), m_plaetze);
    // Every node keeps the place it got, so that an edit that keeps its name does not move it.
    for (const zeichnung::KnotenBild &k : m_bild.Knoten)
        m_plaetze[zeichnung::SchluesselVon(m_graph, k.Nummer)] = k.Mitte;
    // Comes last, since the display of the run has to match the arcs just made.
    m_laufanzeige.Passe(m_bild);
}

// Writes into an object the caller has opened, so that Lauf and Pruefe can put their own keys
// beside those of the scene.
void Sitzung::SchreibeSzene(Json &json) const
{
    SchreibeBild(json, m_laufanzeige.Inhalt(m_graph, m_bild));
    json.Paar("meldung", m_meldung);
    const befehle::Befehlslauf &lauf = m_laufanzeige.Lauf();
    // A checked answer is drawn too but is not a run to step through, so heading and panel are
    // then made as if there were none. Schritt makes the same test.
    const bool mitLauf = m_laufanzeige.MitLauf() && !m_laufanzeige.Antwort();
    const int schritt = m_laufanzeige.Schritt();
    json.Paar("kopf", befehle::Bildkopf(m_graph, lauf, mitLauf, schritt));
    // The panel "Ablauf" as the core describes it, and where the stepping stands.
    const befehle::Ablauftafel tafel = befehle::Tafel(m_graph, lauf, mitLauf, schritt);
    const int anzahl = m_laufanzeige.Schritte();
    // Stepping is offered only for commands whose result is a text. With a grid "stand" is empty
    // and "schritte" is 0, though "schritt" is still written.
    const bool mitAblauf = mitLauf && lauf.Kommando && lauf.Kommando->Ergebnis == befehle::Ergebnisart::Text;
    json.Schluessel("ablauf").Objekt();
    json.Paar("ueberschrift", tafel.Ueberschrift).Paar("zeile", tafel.Schrittzeile);
    json.Paar("ablaufzeile", tafel.Ablaufzeile).Paar("kopierbar", tafel.Kopierbar);
    json.Paar("stand", mitAblauf ? befehle::Schrittstand(schritt, anzahl) : std::string());
    json.Paar("schritt", schritt).Paar("schritte", mitAblauf ? anzahl : 0);
    json.Schluessel("reihen").Feld();
    // Pairs the name for the page with a pointer to the row, which spares a copy. A row the panel
    // does not have is skipped, so "reihen" may hold none to three entries.
    for (const auto &[art, reihe] : { std::pair { "behaelter", &tafel.Behaelter },
             std::pair { "mitte", &tafel.Mitte }, std::pair { "unten", &tafel.Unten } }) {
        if (!*reihe)
            continue;
        json.Objekt().Paar("art", art).Paar("titel", (*reihe)->Titel).Paar("leer", (*reihe)->Leer);
        json.Schluessel("kaesten").Feld();
        for (const befehle::Tafelkasten &k : (*reihe)->Kaesten)
            json.Objekt().Paar("text", k.Text).Paar("aktuell", k.Aktuell).Paar("hinweis", k.Hinweis).Ende();
        json.Ende().Ende();
    }
    json.Ende();
    // Left out when absent, as is "tabelle", so the page has to test for the key.
    if (tafel.Werte)
        json.Paar("werte", *tafel.Werte);
    if (tafel.Tabelle) {
        json.Schluessel("tabelle").Objekt();
        json.Paar("knoten", tafel.Tabelle->Knoten).Paar("markiert", tafel.Tabelle->Markiert);
        // The table lies on its side: the names in DijkstraSpalten head its rows, and each entry
        // of Spalten goes out as one array. Both are copied into vectors because Json takes lists
        // of texts only in that form.
        json.Schluessel("zeilen").Wert(
            std::vector<std::string>(befehle::DijkstraSpalten.begin(), befehle::DijkstraSpalten.end()));
        json.Schluessel("spalten").Feld();
        for (const auto &spalte : tafel.Tabelle->Spalten)
            json.Wert(std::vector<std::string>(spalte.begin(), spalte.end()));
        json.Ende();
        json.Ende();
    }
    json.Ende();
}

std::string Sitzung::Szene() const
{
    Json json;
    json.Objekt();
    SchreibeSzene(json);
    json.Ende();
    return json.Ergebnis();
}

// Reading the lists and running the command come before m_graph is replaced, so a faulty list or
// an unknown command leaves the drawing and the earlier run as they were.
std::string Sitzung::Lauf(
    const std::string &befehl, const std::string &knoten, const std::string &kanten, const std::string &start)
{
    return Sicher([&] {
        const befehle::Befehl &zeile = Zeile(befehl);
        const auto graph = befehle::GraphAusMemos(Puffer(knoten, kanten));
        befehle::Befehlslauf lauf = befehle::FuehreAus(zeile, *graph, start);
        // The command built its graph from the lists as they stand: it is the graph to draw.
        m_graph = *graph;
        m_meldung.clear();
        // Dropped before BaueBild, which would otherwise fit the old run to a graph it was not
        // made for.
        m_laufanzeige.Loesche();
        BaueBild();
        // Needs the new drawing, hence after BaueBild. `lauf` is moved away here, so the answer
        // below reads the run back through `gezeigt`.
        m_laufanzeige.ZeigeLauf(std::move(lauf), m_graph, m_bild);
        const befehle::Befehlslauf &gezeigt = m_laufanzeige.Lauf();

        Json json;
        json.Objekt();
        // The answer has either "gitter", an array of rows, or "text"; the page can tell which to
        // expect from the flag "gitter" in Oberflaeche.
        if (zeile.Ergebnis == befehle::Ergebnisart::Gitter) {
            json.Schluessel("gitter").Feld();
            for (int z = 0; z < gezeigt.Ausgabegitter.Zeilen(); ++z) {
                json.Feld();
                for (int sp = 0; sp < befehle::Gitter::Spalten; ++sp)
                    json.Text(gezeigt.Ausgabegitter.Zelle(sp, z));
                json.Ende();
            }
            json.Ende();
        } else {
            json.Paar("text", gezeigt.Text);
        }
        json.Paar("zeilen", befehle::AblaufText(m_graph, gezeigt.Schritte));
        SchreibeSzene(json);
        json.Ende();
        return json.Ergebnis();
    });
}

// Does not answer with "fehler" as the other calls do: lists that cannot be read only set
// m_meldung, while the last good graph stays drawn. A half-typed line thus does not wipe the
// drawing.
std::string Sitzung::Zeichne(
    const std::string &knoten, const std::string &kanten, double breite, double hoehe)
{
    // Compared before the new size is stored. Places made by the layout alone are dropped, so
    // going from 600 to 800 in width fills the new room; once a node was placed by hand they all
    // stay.
    if ((breite != m_breite || hoehe != m_hoehe) && m_unberuehrt)
        m_plaetze.clear();
    m_breite = breite;
    m_hoehe = hoehe;
    try {
        const auto graph = befehle::GraphAusMemos(Puffer(knoten, kanten));
        // Compares the graphs, not the lists: a mere change of size, or an edit that leads to the
        // same graph, keeps the run on show, and any other edit drops it.
        const bool anders = graph->AlsText() != m_graph.AlsText();
        m_graph = *graph;
        m_meldung.clear();
        if (anders)
            m_laufanzeige.Loesche();
    } catch (const Fehler &fehler) {
        m_meldung = befehle::Fehlertext(fehler);
    }
    BaueBild();
    return Szene();
}

// Without a run, or while a checked answer is shown, the number is ignored and the scene comes
// back as it was.
std::string Sitzung::Schritt(int schritt)
{
    if (m_laufanzeige.MitLauf() && !m_laufanzeige.Antwort())
        m_laufanzeige.ZeigeSchritt(schritt, m_graph, m_bild);
    return Szene();
}

std::string Sitzung::Verschiebe(int knoten, double x, double y)
{
    if (knoten >= 1 && knoten <= m_graph.KnotenAnzahl) {
        // The place is stored under the node's key and not its number, and BaueBild then treats it
        // as fixed.
        m_plaetze[zeichnung::SchluesselVon(m_graph, knoten)] = { x, y };
        // From here on the places survive a change of room, until NeuAnordnen, Aufgabe or Oeffne
        // sets the flag again.
        m_unberuehrt = false;
        BaueBild();
    }
    return Szene();
}

std::string Sitzung::NeuAnordnen()
{
    // Clearing makes this one layout fresh; the flag also lets the drawing follow the room again
    // afterwards.
    m_plaetze.clear();
    m_unberuehrt = true;
    BaueBild();
    return Szene();
}

std::string Sitzung::Treffer(double x, double y) const
{
    int knoten = 0;
    // Runs on after a hit, so of overlapping marks the last one in the drawing wins.
    for (const zeichnung::KnotenBild &k : m_bild.Knoten)
        if (std::hypot(k.Mitte.X - x, k.Mitte.Y - y) <= k.Radius)
            knoten = k.Nummer;
    int kante = 0;
    // Edges count only where no node was hit, so at most one of the two numbers in the answer
    // differs from 0.
    if (knoten == 0) {
        // The weight boxes first, then the line nearest within a few pixels.
        for (const zeichnung::BogenBild &b : m_bild.Boegen) {
            const zeichnung::Rechteck &r = b.GewichtFeld;
            if (x >= r.Links && x <= r.Rechts() && y >= r.Oben && y <= r.Unten())
                kante = b.Kante;
        }
        if (kante == 0) {
            // Yields a position among the arcs, negative for none, which must be turned into the
            // edge line that the page works with.
            const int bogen = zeichnung::BogenBei(m_bild, { x, y }, 6);
            if (bogen >= 0)
                kante = m_bild.Boegen[static_cast<std::size_t>(bogen)].Kante;
        }
    }
    Json json;
    json.Objekt().Paar("knoten", knoten).Paar("kante", kante).Ende();
    return json.Ergebnis();
}

// Edits the lists as text and hands them back; m_graph and m_bild stay as they are until the page
// calls Zeichne. Only the places may change here, so that a new or renamed node is found where it
// belongs at that next layout. The other edits leave the places alone.
std::string Sitzung::Bearbeite(const std::string &art, const std::string &knoten, const std::string &kanten,
    int a, int b, const std::string &text, double x, double y)
{
    return Sicher([&] {
        const befehle::Editierpuffer vorher = Puffer(knoten, kanten);
        befehle::Editierpuffer neu;
        if (art == "knoten-hier") {
            neu = befehle::KnotenEinfuegen(vorher);
            // The new node stands where it was asked for.
            const auto graph = befehle::GraphAusMemos(neu);
            // The inserted node is taken to be the last of the new graph, hence KnotenAnzahl as
            // its number. Nothing is stored when the new lists cannot be read, since GraphAusMemos
            // throws before.
            m_plaetze[zeichnung::SchluesselVon(*graph, graph->KnotenAnzahl)] = { x, y };
            m_unberuehrt = false;
        } else if (art == "umbenennen") {
            neu = befehle::KnotenUmbenennen(vorher, a, text);
            // The node keeps its place under its new name.
            const auto alt = befehle::GraphAusMemos(vorher);
            // A key is formed from a graph and a number, so the old place is looked up with the
            // graph before the edit and stored with the one after it. A node without a stored
            // place gets none here.
            const auto graph = befehle::GraphAusMemos(neu);
            const auto platz = m_plaetze.find(zeichnung::SchluesselVon(*alt, a));
            if (platz != m_plaetze.end())
                m_plaetze[zeichnung::SchluesselVon(*graph, a)] = platz->second;
        } else if (art == "knoten-loeschen") {
            neu = befehle::KnotenLoeschen(vorher, a);
        } else if (art == "kante") {
            neu = befehle::KanteEinfuegen(vorher, a, b, text);
        } else if (art == "kante-pruefen") {
            // The limit is told before the weight is asked for.
            befehle::KanteEinfuegen(vorher, a, b, "1");
            // The trial edge of weight 1 is thrown away. If it was refused, the exception has
            // already become the answer; otherwise the lists go back unchanged.
            neu = vorher;
        } else if (art == "gewicht") {
            neu = befehle::GewichtSetzen(vorher, a, text);
        } else if (art == "kante-loeschen") {
            neu = befehle::KanteLoeschen(vorher, a);
        } else {
            throw EingabeFehler("Unbekannte Bearbeitung: " + art);
        }
        Json json;
        json.Objekt();
        SchreibeListen(json, neu);
        json.Ende();
        return json.Ergebnis();
    });
}

std::string Sitzung::Pruefe(const std::string &befehl, const std::string &knoten, const std::string &kanten,
    const std::string &antwort, bool jedeReihenfolge, const std::string &start)
{
    return Sicher([&] {
        // Also refuses known commands whose answers cannot be checked.
        const befehle::Befehl &zeile = PruefbareZeile(befehl);
        const auto graph = befehle::GraphAusMemos(Puffer(knoten, kanten));
        const befehle::Urteil urteil
            = befehle::PruefeAntwort(zeile.Art, *graph, antwort, jedeReihenfolge, start);
        // Reached only once the answer has been judged. A wrong answer is a verdict like a right
        // one and is drawn as well; only a Fehler keeps the old scene.
        m_graph = *graph;
        m_meldung.clear();
        m_laufanzeige.Loesche();
        BaueBild();

        // Takes the place of a run, so the scene below is written without steps.
        m_laufanzeige.ZeigeAntwort(zeile, urteil, m_graph, m_bild);

        Json json;
        json.Objekt();
        json.Paar("richtig", urteil.Richtig)
            .Paar("urteil", urteil.Text)
            .Paar("ersterFehler", urteil.ErsterFehler);
        SchreibeSzene(json);
        json.Ende();
        return json.Ergebnis();
    });
}

// Works out how the answer reads with an edge taken in, without touching graph, drawing or run.
std::string Sitzung::MitKante(const std::string &befehl, const std::string &knoten, const std::string &kanten,
    const std::string &antwort, int kante, const std::string &start)
{
    return Sicher([&] {
        const befehle::Befehl &zeile = PruefbareZeile(befehl);
        const auto graph = befehle::GraphAusMemos(Puffer(knoten, kanten));
        std::string text = antwort;
        // Keeps the index into Kanten valid. Any other number, such as the 0 that Treffer gives
        // for no edge, returns the answer as it came.
        if (kante >= 1 && kante <= graph->KantenAnzahl)
            text = befehle::MitKante(
                zeile.Art, *graph, antwort, graph->Kanten[kante].Von, graph->Kanten[kante].Nach, start);
        Json json;
        json.Objekt().Paar("antwort", text).Ende();
        return json.Ergebnis();
    });
}

// Only these three fields are set, the rest of the wish stays at its defaults; the core then fills
// in the range of edges.
std::string Sitzung::Standardkanten(int knoten, bool schleifen, bool parallel) const
{
    TAufgabenwunsch w;
    w.Knoten = knoten;
    w.Schleifen = schleifen;
    w.Parallel = parallel;
    SetzeStandardKanten(w);
    Json json;
    json.Objekt().Paar("kantenVon", w.KantenVon).Paar("kantenBis", w.KantenBis).Ende();
    return json.Ergebnis();
}

std::string Sitzung::NeuerSeed() const
{
    Json json;
    json.Objekt().Paar("seed", std::to_string(befehle::NeuerSeed())).Ende();
    return json.Ergebnis();
}

std::string Sitzung::Aufgabe(int knoten, int kantenVon, int kantenBis, int gewichtVon, int gewichtBis,
    int art, bool schleifen, bool parallel, bool eindeutig, const std::string &seed)
{
    return Sicher([&] {
        TAufgabenwunsch w;
        w.Knoten = knoten;
        w.KantenVon = kantenVon;
        w.KantenBis = kantenBis;
        w.GewichtVon = gewichtVon;
        w.GewichtBis = gewichtBis;
        const auto &eigenschaften = befehle::Eigenschaften();
        // A position outside the list is moved to its nearest end: with four properties 7 becomes
        // 3 and -1 becomes 0.
        w.Art = eigenschaften[static_cast<std::size_t>(
                                  std::clamp(art, 0, static_cast<int>(eigenschaften.size()) - 1))]
                    .Art;
        w.Schleifen = schleifen;
        w.Parallel = parallel;
        w.Eindeutig = eindeutig;
        const std::uint64_t s = befehle::LiesSeed(seed);
        const std::string text = befehle::Aufgabentext(w, s);
        Json json;
        json.Objekt();
        json.Paar("datei", Latin1NachUtf8(text));
        // Made from the same wish and seed as the text above; the agreement of file and lists
        // rests on that.
        SchreibeListen(json, befehle::Aufgabenpuffer(w, s));
        json.Ende();
        // As "Öffnen..." does: a new graph gets a fresh placement.
        m_plaetze.clear();
        // m_graph still holds the earlier graph here; the new one arrives with the next Zeichne.
        m_unberuehrt = true;
        return json.Ergebnis();
    });
}

std::string Sitzung::Arbeitsblatt(
    const std::string &befehl, const std::string &knoten, const std::string &kanten, const std::string &start)
{
    return Sicher([&] {
        const befehle::Befehl &zeile = Zeile(befehl);
        const auto graph = befehle::GraphAusMemos(Puffer(knoten, kanten));
        const befehle::Arbeitsblatt blatt = befehle::ArbeitsblattVon(zeile, *graph, start);
        // Laid out for the fixed file size and without m_plaetze, so the sheet does not depend on
        // the window or on nodes moved by hand, and the session stays unchanged.
        const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
        Json json;
        json.Objekt();
        json.Paar("aufgabe", blatt.Aufgabe).Paar("kanten", blatt.Kanten);
        json.Paar("loesung", befehle::Loesungstitel).Paar("ergebnis", blatt.Ergebnis);
        json.Paar("gesamtgewicht", blatt.Gesamtgewicht).Paar("zustaende", blatt.Zustaende);
        json.Schluessel("tabelle").Feld();
        for (const auto &reihe : blatt.Tabelle)
            json.Wert(reihe);
        json.Ende();
        if (blatt.Ausgabegitter) {
            json.Schluessel("gitter").Feld();
            for (int z = 0; z < blatt.Ausgabegitter->Zeilen(); ++z) {
                json.Feld();
                for (int sp = 0; sp < befehle::Gitter::Spalten; ++sp)
                    json.Text(blatt.Ausgabegitter->Zelle(sp, z));
                json.Ende();
            }
            json.Ende();
        }
        const std::vector<befehle::Knotenhinweis> keine;
        const befehle::Schritthinweis nichts;
        const zeichnung::Markenanzeige ohne;
        json.Schluessel("seite1").Objekt();
        // The first page shows the bare drawing. The second reuses the same `bild` with marks and
        // hints, so the nodes stand at the same spots on both.
        SchreibeBild(json, { *graph, bild, ohne, false, 0, 0, keine, nichts });
        json.Ende();
        zeichnung::Markenanzeige marken;
        marken.Setze(bild, befehle::Laufmarken(bild, blatt.Lauf));
        // The full number of steps asks for the hints as they stand at the end of the run.
        const auto hinweise = befehle::Knotenhinweise(
            blatt.Lauf, graph->KnotenAnzahl, static_cast<int>(blatt.Lauf.Schritte.size()));
        json.Schluessel("seite2").Objekt();
        SchreibeBild(json, { *graph, bild, marken, false, 0, 0, hinweise, nichts });
        json.Ende();
        json.Ende();
        return json.Ergebnis();
    });
}

// Uses m_bild and the marks on show instead of reading the lists, so the text matches what the
// last layout gave, including nodes moved by hand.
std::string Sitzung::Export(const std::string &format) const
{
    return Sicher([&] {
        const auto f = befehle::ZeichenformatMitName(format);
        if (!f)
            throw EingabeFehler("Unbekanntes Format: " + format);
        Json json;
        json.Objekt()
            .Paar("text",
                befehle::Zeichnungstext(*f, m_bild, zeichnung::Marken(m_bild, m_laufanzeige.Anzeige())))
            .Ende();
        return json.Ergebnis();
    });
}

std::string Sitzung::Oeffne(const std::string &bytes)
{
    return Sicher([&] {
        TGraph graph;
        // Loaded into a local graph first: if the file cannot be read, the throw comes before the
        // places are dropped.
        graph.LadeAusText(bytes);
        m_plaetze.clear();
        m_unberuehrt = true;
        Json json;
        json.Objekt();
        SchreibeListen(json, befehle::GraphInMemos(graph));
        json.Ende();
        return json.Ergebnis();
    });
}

std::string Sitzung::Speichere(const std::string &knoten, const std::string &kanten, std::string &bytes) const
{
    // Stands outside Sicher, so that a failed save does not leave the bytes of an earlier one
    // behind.
    bytes.clear();
    return Sicher([&] {
        // Goes through the graph, so lists that the core rejects give an error and no file.
        bytes = befehle::GraphAusMemos(Puffer(knoten, kanten))->AlsText();
        Json json;
        // The cast is needed: std::size_t fits several overloads of Wert equally well, and the
        // call would be ambiguous.
        json.Objekt().Paar("laenge", static_cast<std::int64_t>(bytes.size())).Ende();
        return json.Ergebnis();
    });
}

} // namespace web
