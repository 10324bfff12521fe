#include "befehle/Antwortpruefung.h"
#include "datei/Zeichensatz.h"

#include "befehle/Befehlstabelle.h"
#include "befehle/Pruefbefund.h"
#include "befehle/Startknoten.h"
#include "befehle/Texte.h"
#include "graph/Ablauf.h"
#include "graph/Umwandlung.h"

#include <cassert>

namespace befehle {

using namespace pruefung;

namespace {

/// "Ja" or "Nein", as the program answers "Prüfe Existenz".
Urteil pruefeExistenz(const TGraph &graph, std::string_view antwort)
{
    const std::string kern = Antwortkern(antwort);
    const bool ja = kern == "ja" || kern == Antwortkern("Ja, es gibt einen Eulerkreis!");
    const bool nein = kern == "nein" || kern == Antwortkern("Nein, es gibt keinen Eulerkreis!");
    Urteil urteil;
    if (!ja && !nein) {
        urteil.Text = "Falsch: Erwartet wird Ja oder Nein.";
        return urteil;
    }
    TAblaufAufzeichnung aufzeichnung;
    graph.ExistiertEulerkreis(&aufzeichnung);
    const auto &antwortSchritt = std::get<TEulerkreisschritt>(aufzeichnung.Schritte.back());
    assert(antwortSchritt.Art == TEulerkreisart::EulerAntwort);
    urteil.Richtig = ja == antwortSchritt.Ja;
    if (urteil.Richtig) {
        urteil.Text = "Richtig.";
    } else if (nein) {
        urteil.Text
            = "Falsch: Es gibt einen Eulerkreis: alle Grade sind gerade, und alle Kanten hängen zusammen.";
    } else {
        std::string grund;
        if (!antwortSchritt.Namen.empty())
            grund = "ungerader Grad bei " + Namensliste(antwortSchritt.Namen);
        if (!antwortSchritt.Zusammen)
            grund += std::string(grund.empty() ? "" : "; ") + "nicht alle Kanten hängen zusammen";
        urteil.Text = "Falsch: Es gibt keinen Eulerkreis: " + grund + ".";
    }
    return urteil;
}

/// Why entry `eintrag` cannot be read for this command, or nothing. `form` is the form of the
/// answer's first entry.
std::optional<std::string> unlesbar(
    const Befehl &befehl, const TGraph &graph, const Antworteintrag &eintrag, Antworteintrag::Form form)
{
    using Form = Antworteintrag::Form;
    if (eintrag.Art == Form::Unlesbar)
        return eintrag.Fehler;
    if (eintrag.Art == Form::Distanz && befehl.Familie != Familie::Dijkstra)
        return "Ein Eintrag braucht zwei Knotennamen.";
    if (eintrag.Art != form)
        return "Distanzen und Vorgänger lassen sich nicht mischen.";

    // The Euler walk meets edges by name, so the ends of edge lines are names too.
    const auto bekannt = [&](char name) {
        if (ErsteNummer(graph, name) != 0)
            return true;
        if (befehl.Familie != Familie::Eulerkreis && befehl.Familie != Familie::Eulerweg)
            return false;
        for (std::int32_t k = 1; k <= graph.KantenAnzahl; ++k)
            if (graph.Kanten[k].Von == name || graph.Kanten[k].Nach == name)
                return true;
        return false;
    };
    for (char name : { eintrag.Von, eintrag.Nach })
        if (!bekannt(name))
            return Latin1NachUtf8(name) + " ist kein Knoten des Graphen.";
    return std::nullopt;
}

std::string eintragText(std::size_t nummer, const Antworteintrag &eintrag)
{
    return "Eintrag " + std::to_string(nummer) + " (" + Zitat(eintrag.Text) + "): ";
}

/// The program's own result, and for Dijkstra its distances too, from the table of its last pass
/// (Unendlich elsewhere), which the answer is checked against.
struct Programmergebnis
{
    Befehlslauf Lauf;
    std::vector<std::int64_t> Distanz;
};

Programmergebnis Programm(const Befehl &zeile, const TGraph &graph, std::int32_t start)
{
    Programmergebnis ergebnis;
    ergebnis.Distanz.assign(static_cast<std::size_t>(graph.KnotenAnzahl) + 1, Unendlich);
    if (zeile.Familie == Familie::Dijkstra) {
        TAblaufAufzeichnung aufzeichnung;
        zeile.Operation(graph, start, &aufzeichnung, ergebnis.Lauf);
        if (!aufzeichnung.Schritte.empty())
            for (std::int32_t i = 1; i <= graph.KnotenAnzahl; ++i)
                ergebnis.Distanz[static_cast<std::size_t>(i)]
                    = std::get<TDijkstraschritt>(aufzeichnung.Schritte.back()).Distanz[i];
    } else {
        zeile.Operation(graph, start, nullptr, ergebnis.Lauf);
    }
    return ergebnis;
}

/// The verdict on an answer that says there is no result: right when the program found none and
/// a weight stated after it fits.
Urteil UrteilOhneErgebnis(const Befehl &zeile, const TKantenfolge &programm, const Gewichtsangabe &gewicht)
{
    Urteil urteil;
    urteil.Richtig = programm.Anzahl == 0;
    const std::string gewichtGrund = GewichtGrund(gewicht, 0);
    urteil.Richtig = urteil.Richtig && gewichtGrund.empty();
    urteil.Text = urteil.Richtig ? "Richtig."
        : programm.Anzahl > 0    ? "Falsch: " + std::string(zeile.EsGibtEins)
                                 : "Falsch: " + gewichtGrund;
    return urteil;
}

/// How many entries from the front can be read; `lesefehler`: why the next one cannot, if any.
std::size_t LesbareEintraege(const Befehl &zeile, const TGraph &graph,
    const std::vector<Antworteintrag> &eintraege, std::optional<std::string> &lesefehler)
{
    std::size_t lesbar = 0;
    for (; lesbar < eintraege.size(); ++lesbar) {
        lesefehler = unlesbar(zeile, graph, eintraege[lesbar], eintraege.front().Art);
        if (lesefehler)
            break;
    }
    return lesbar;
}

/// Writes into `urteil`, whose entries stand as written, what `befund` found: the state of each
/// entry, the nodes and edge lines of the right ones (`zuordnung`), and the text.
void SchreibeBefund(const Befund &befund, const std::vector<Zuordnung> &zuordnung, Urteil &urteil)
{
    urteil.Richtig = befund.Richtig();
    urteil.ErsterFehler = befund.Eintrag;
    for (std::size_t i = 0; i < urteil.Eintraege.size(); ++i) {
        GepruefterEintrag &eintrag = urteil.Eintraege[i];
        const auto nummer = static_cast<std::int32_t>(i) + 1;
        eintrag.Stand = befund.Eintrag == 0 || nummer < befund.Eintrag ? Eintragsstand::Richtig
            : nummer == befund.Eintrag                                 ? Eintragsstand::Falsch
                                                                       : Eintragsstand::Ungeprueft;
        if (i < zuordnung.size() && eintrag.Stand == Eintragsstand::Richtig) {
            eintrag.Kante = zuordnung[i].Kante;
            eintrag.VonKnoten = zuordnung[i].VonKnoten;
            eintrag.NachKnoten = zuordnung[i].NachKnoten;
        }
    }
    if (urteil.Richtig) {
        urteil.Text = "Richtig." + (befund.Zusatz.empty() ? "" : " " + befund.Zusatz);
    } else {
        urteil.Text = "Falsch: ";
        if (befund.Eintrag > 0)
            urteil.Text += eintragText(static_cast<std::size_t>(befund.Eintrag),
                urteil.Eintraege[static_cast<std::size_t>(befund.Eintrag) - 1].Eintrag);
        urteil.Text += befund.Grund;
    }
}

} // namespace

bool IstPruefbar(Befehlsart befehl)
{
    // The commands whose rows name a rule for the entries, and the Euler test's yes or no.
    const Befehl &zeile = BefehlVon(befehl);
    return zeile.Pruefe != nullptr || zeile.Familie == Familie::Eulertest;
}

bool KenntJedeReihenfolge(Befehlsart befehl)
{
    return BefehlVon(befehl).Familie == Familie::Traversierung;
}

Urteil PruefeAntwort(Befehlsart befehl, const TGraph &graph, std::string_view antwort, bool jedeReihenfolge,
    const std::string &starttext)
{
    assert(IstPruefbar(befehl));
    const Befehl &zeile = BefehlVon(befehl);
    if (zeile.Familie == Familie::Eulertest)
        return pruefeExistenz(graph, antwort);

    // The start is read and tested here, before any verdict, as the command does.
    const std::int32_t start = zeile.MitStart ? LiesStart(graph, starttext) : 1;
    const Programmergebnis ergebnis = Programm(zeile, graph, start);
    const Befehlslauf &lauf = ergebnis.Lauf;
    const TKantenfolge &programm = lauf.Weg;

    // A spanning tree's answer may end with its weight, as the box does; the entries stand before.
    const bool mitGewicht = zeile.Familie == Familie::Spannbaum;
    const Gewichtsangabe gewicht
        = mitGewicht ? TrenneGewicht(antwort) : Gewichtsangabe { antwort, false, std::nullopt };
    antwort = gewicht.Eintraege;

    // Where there is none, the program's whole box text says so too (the Euler path adds why).
    const bool keins = SagtKeinErgebnis(antwort, zeile.KeinErgebnis)
        || (programm.Anzahl == 0 && SagtKeinErgebnis(antwort, lauf.Text));
    if (keins)
        return UrteilOhneErgebnis(zeile, programm, gewicht);

    Urteil urteil;
    std::vector<Antworteintrag> eintraege = LiesAntwort(antwort);
    for (const Antworteintrag &eintrag : eintraege)
        urteil.Eintraege.push_back({ eintrag, Eintragsstand::Ungeprueft, 0, 0, 0 });

    // The entries before the first one that cannot be read are checked; a rule that one of them
    // breaks comes first, else the entry that cannot be read.
    std::optional<std::string> lesefehler;
    const std::size_t lesbar = LesbareEintraege(zeile, graph, eintraege, lesefehler);
    eintraege.resize(lesbar);

    Befund befund;
    std::vector<Zuordnung> zuordnung(eintraege.size());
    if (!eintraege.empty()) {
        const Pruefling pruefling { graph, eintraege, zuordnung };
        befund = zeile.Pruefe({ pruefling, programm, start, ergebnis.Distanz, gewicht, jedeReihenfolge });
    }
    if (lesefehler && befund.Eintrag == 0)
        befund = FalschBei(lesbar + 1, *lesefehler);

    SchreibeBefund(befund, zuordnung, urteil);
    // Reasons name the nodes of the answer as written, control characters included.
    urteil.Text = Lesbar(urteil.Text);
    return urteil;
}

} // namespace befehle
