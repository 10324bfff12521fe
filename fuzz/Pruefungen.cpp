#include "fuzz/Pruefungen.h"

#include "befehle/Ablauf.h"
#include "befehle/Befehle.h"
#include "befehle/Texte.h"
#include "befehle/Zeichensatz.h"
#include "graph/Ablauf.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace fuzzpruefung {

void Verletzt(const char *bedingung, const char *datei, int zeile)
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s (%s:%d)\n", bedingung, datei, zeile);
    std::fflush(stderr);
    __builtin_trap();
}

void PruefeFehler(const Fehler &fehler)
{
    PRUEFE(dynamic_cast<const KonvertierungsFehler *>(&fehler) != nullptr
        || dynamic_cast<const DateiFehler *>(&fehler) != nullptr
        || dynamic_cast<const EingabeFehler *>(&fehler) != nullptr);
    PRUEFE(fehler.what()[0] != '\0');
    PRUEFE(!befehle::Fehlertext(fehler).empty());
}

bool MeldungIst(const Fehler &fehler, const std::string &meldung)
{
    // A 0 byte in the text is shown as the symbol for null, so that nothing cuts the message short.
    std::string gezeigt;
    for (char c : meldung)
        gezeigt += c == '\0' ? std::string("\u2400") : std::string(1, c);
    return fehler.what() == gezeigt;
}

std::string KonvertierungsMeldung(const std::string &text)
{
    const std::vector<std::string> zeichen = befehle::Utf8Zeichen(text);
    std::string zitat;
    for (std::size_t i = 0; i < zeichen.size() && i < 40; ++i)
        zitat += zeichen[i];
    if (zeichen.size() > 40)
        zitat += "\u2026";
    return "'" + zitat + "' is not a valid integer value";
}

void PruefeGraph(const TGraph &graph)
{
    PRUEFE(graph.KnotenAnzahl >= 0 && graph.KnotenAnzahl <= MaxKnoten);
    PRUEFE(graph.KantenAnzahl >= 0 && graph.KantenAnzahl <= MaxKanten);
    for (int i = graph.KnotenAnzahl + 1; i <= MaxKnoten; ++i)
        PRUEFE(graph.Knoten[i] == ' ');
    for (int k = graph.KantenAnzahl + 1; k <= MaxKanten; ++k)
        PRUEFE(graph.Kanten[k] == TKante {});
}

bool GleicheGraphen(const TGraph &a, const TGraph &b)
{
    return a.KnotenAnzahl == b.KnotenAnzahl && a.KantenAnzahl == b.KantenAnzahl && a.Knoten == b.Knoten
        && a.Kanten == b.Kanten;
}

std::string AlsUtf8(std::string_view latin1)
{
    std::string utf8;
    for (char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

namespace {

/// A name as the views and boxes show it.
std::string Name(char c)
{
    return AlsUtf8(std::string_view(&c, 1));
}

/// Length of the UTF-8 of one Latin-1 character at `pos`, or 0 when none stands there.
std::size_t Latin1Laenge(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80)
        return 1;
    if ((b == 0xC2 || b == 0xC3) && pos + 1 < text.size()
        && (static_cast<unsigned char>(text[pos + 1]) & 0xC0) == 0x80)
        return 2;
    return 0;
}

} // namespace

int AnzahlEintraege(std::string_view text, std::string_view trenner)
{
    int anzahl = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        for (int zeichen = 0; zeichen < 2; ++zeichen) {
            const std::size_t laenge = Latin1Laenge(text, pos);
            if (laenge == 0)
                return -1;
            pos += laenge;
        }
        if (text.substr(pos, trenner.size()) != trenner)
            return -1;
        pos += trenner.size();
        ++anzahl;
    }
    return anzahl;
}

void PruefeZeilen(std::string_view text, const befehle::Zeilen &zeilen)
{
    std::string normal;
    std::size_t umbrueche = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            normal += '\n';
            ++umbrueche;
        } else {
            normal += text[i];
        }
    }
    const bool endetOffen = !normal.empty() && normal.back() != '\n';
    if (!endetOffen && !normal.empty())
        normal.pop_back();

    PRUEFE(zeilen.size() == umbrueche + (endetOffen ? 1 : 0));
    for (const std::string &zeile : zeilen)
        PRUEFE(zeile.find_first_of("\r\n") == std::string::npos);
    PRUEFE(befehle::TextAusZeilen(zeilen) == normal);
}

namespace {

constexpr std::int64_t KeinWeg = std::numeric_limits<std::int64_t>::max();

/// Whether edge k joins the two names, in either direction.
bool Verbindet(const TKante &kante, char a, char b)
{
    return (kante.Von == a && kante.Nach == b) || (kante.Nach == a && kante.Von == b);
}

/// The graph under test with what the checks work out from its fields alone.
struct Bild
{
    explicit Bild(const TGraph &graph)
        : g(graph)
        , n(graph.KnotenAnzahl)
        , m(graph.KantenAnzahl)
    {
        // The weight matrix as the record defines it: every slot, the last matching edge wins.
        for (int i = 1; i <= MaxKnoten; ++i) {
            for (int j = 1; j <= MaxKnoten; ++j) {
                std::int32_t wert = (i == j) ? 0 : Unendlich;
                for (int k = 1; k <= m; ++k)
                    if (Verbindet(g.Kanten[k], g.Knoten[i], g.Knoten[j]))
                        wert = g.Kanten[k].Gewicht;
                M[i][j] = wert;
            }
        }
        for (int i = 1; i <= MaxKnoten; ++i)
            for (int j = 1; j <= MaxKnoten; ++j)
                nachbar[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                    = M[i][j] > 0 && M[i][j] < Unendlich;
        vorkommen.fill(0);
        for (int i = 1; i <= n; ++i)
            ++vorkommen[Platz(g.Knoten[i])];
        namenVerschieden = std::all_of(vorkommen.begin(), vorkommen.end(), [](int v) { return v <= 1; });
    }

    static std::size_t Platz(char c) { return static_cast<unsigned char>(c); }

    /// The neighbour test of the searches: a weight strictly between 0 and Unendlich.
    bool Nachbar(int k, int j) const
    {
        return nachbar[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
    }

    /// The weight of the last edge between the two names, or nothing when no edge joins them.
    std::optional<std::int32_t> Namensgewicht(char a, char b) const
    {
        std::optional<std::int32_t> gewicht;
        for (int k = 1; k <= m; ++k)
            if (Verbindet(g.Kanten[k], a, b))
                gewicht = g.Kanten[k].Gewicht;
        return gewicht;
    }

    /// The neighbour test, by names: two listed nodes with these names are neighbours.
    bool Namensnachbarn(char a, char b) const
    {
        const auto w = Namensgewicht(a, b);
        return w && *w > 0 && *w < Unendlich;
    }

    bool Gelistet(char c) const { return vorkommen[Platz(c)] > 0; }

    /// The node number of a name, when the names are all different.
    int Nummer(char c) const
    {
        for (int i = 1; i <= n; ++i)
            if (g.Knoten[i] == c)
                return i;
        return 0;
    }

    const TGraph &g;
    const int n;
    const int m;
    TAdjazenzmatrix M;
    std::array<std::array<bool, MaxKnoten + 1>, MaxKnoten + 1> nachbar {};
    std::array<int, 256> vorkommen;
    bool namenVerschieden;
};

/// A result record as the caller leaves it: not initialised, here filled with a value that no
/// operation may leave behind.
TKantenfolge Ungesetzt()
{
    TKantenfolge weg;
    weg.Anzahl = -12345;
    weg.Kanten.fill(TKante { '?', '?', -1 });
    return weg;
}

TKante Eintrag(const Bild &b, int von, int nach)
{
    return TKante { b.g.Knoten[von], b.g.Knoten[nach], 0 };
}

bool GleicheEintraege(const TKantenfolge &a, const TKantenfolge &b)
{
    if (a.Anzahl != b.Anzahl)
        return false;
    for (int k = 1; k <= a.Anzahl; ++k)
        if (a.Kanten[k].Von != b.Kanten[k].Von || a.Kanten[k].Nach != b.Kanten[k].Nach)
            return false;
    return true;
}

bool GleicheEintraege(const TKantenfolge &a, const std::vector<TKante> &b)
{
    if (a.Anzahl != static_cast<int>(b.size()))
        return false;
    for (int k = 1; k <= a.Anzahl; ++k) {
        const TKante &e = b[static_cast<std::size_t>(k - 1)];
        if (a.Kanten[k].Von != e.Von || a.Kanten[k].Nach != e.Nach)
            return false;
    }
    return true;
}

std::string Folgentext(const TKantenfolge &weg, std::string_view trenner)
{
    std::string text;
    for (int k = 1; k <= weg.Anzahl; ++k)
        text += Name(weg.Kanten[k].Von) + Name(weg.Kanten[k].Nach) + std::string(trenner);
    return text;
}

void PruefeFolgentext(const std::string &text, std::string_view trenner, const TKantenfolge &weg)
{
    PRUEFE(AnzahlEintraege(text, trenner) == weg.Anzahl);
    PRUEFE(text == Folgentext(weg, trenner));
}

// --- the two views -------------------------------------------------------------------------------

void PruefeMatrixAnsicht(const Bild &b)
{
    TAdjazenzmatrix direkt;
    b.g.Adjazenzmatrix(direkt);
    PRUEFE(direkt == b.M);

    const befehle::Gitter gitter = befehle::MatrixAnsicht(b.g);
    static_assert(befehle::Gitter::Spalten == 11);
    PRUEFE(gitter.Zeilen() >= befehle::Gitter::MindestZeilen);
    PRUEFE(gitter.Zelle(0, 0).empty());
    for (int i = 1; i <= MaxKnoten; ++i) {
        PRUEFE(gitter.Zelle(i, 0) == Name(b.g.Knoten[i]));
        PRUEFE(gitter.Zelle(0, i) == Name(b.g.Knoten[i]));
        for (int j = 1; j <= MaxKnoten; ++j) {
            std::string erwartet;
            if (i <= b.n && j <= b.n)
                erwartet = b.M[i][j] == Unendlich ? "---" : std::to_string(b.M[i][j]);
            PRUEFE(gitter.Zelle(i, j) == erwartet);
        }
    }
    for (int zeile = MaxKnoten + 1; zeile < gitter.Zeilen(); ++zeile)
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
            PRUEFE(gitter.Zelle(spalte, zeile).empty());
}

void PruefeListenAnsicht(const Bild &b)
{
    // The entries of each list as the list rule gives them: by neighbour number, then edge number.
    std::vector<std::vector<std::string>> spalten(static_cast<std::size_t>(b.n));
    std::size_t laengste = 0;
    for (int i = 1; i <= b.n; ++i) {
        auto &spalte = spalten[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= b.n; ++j)
            for (int k = 1; k <= b.m; ++k)
                if (Verbindet(b.g.Kanten[k], b.g.Knoten[i], b.g.Knoten[j]))
                    spalte.push_back(Name(b.g.Knoten[j]) + std::to_string(b.g.Kanten[k].Gewicht));
        laengste = std::max(laengste, spalte.size());
    }

    {
        TAdjazenzlisten listen;
        b.g.Adjazenzlisten(listen);
        for (int i = 1; i <= MaxKnoten; ++i) {
            PRUEFE((listen[i] != nullptr) == (i <= b.n));
            if (i > b.n)
                continue;
            // The cursor rests on the last entry.
            PRUEFE(listen[i]->IsLast());
            PRUEFE(listen[i]->IsEmpty() == spalten[static_cast<std::size_t>(i - 1)].empty());
        }
    }

    const befehle::Gitter gitter = befehle::ListenAnsicht(b.g);
    PRUEFE(gitter.Zeilen() == std::max<int>(befehle::Gitter::MindestZeilen, static_cast<int>(laengste) + 1));
    for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte) {
        for (int zeile = 0; zeile < gitter.Zeilen(); ++zeile) {
            std::string erwartet;
            if (spalte >= 1 && spalte <= b.n) {
                const auto &eintraege = spalten[static_cast<std::size_t>(spalte - 1)];
                if (zeile == 0)
                    erwartet = Name(b.g.Knoten[spalte]);
                else if (static_cast<std::size_t>(zeile) <= eintraege.size())
                    erwartet = eintraege[static_cast<std::size_t>(zeile - 1)];
            }
            PRUEFE(gitter.Zelle(spalte, zeile) == erwartet);
        }
    }
}

// --- Euler circuit -------------------------------------------------------------------------------

/// The edges form one closed trail: every name has an even number of edge ends (a loop gives two)
/// and all edges hang together. True without edges.
bool EulerkreisMoeglich(const Bild &b)
{
    std::array<int, 256> grad {};
    std::array<std::size_t, 256> teil {};
    for (std::size_t i = 0; i < teil.size(); ++i)
        teil[i] = i;
    auto wurzel = [&teil](std::size_t x) {
        while (teil[x] != x)
            x = teil[x];
        return x;
    };
    for (int k = 1; k <= b.m; ++k) {
        const std::size_t von = Bild::Platz(b.g.Kanten[k].Von);
        const std::size_t nach = Bild::Platz(b.g.Kanten[k].Nach);
        ++grad[von];
        ++grad[nach];
        teil[wurzel(von)] = wurzel(nach);
    }
    for (int g : grad)
        if (g % 2 != 0)
            return false;
    for (int k = 2; k <= b.m; ++k)
        if (wurzel(Bild::Platz(b.g.Kanten[k].Von)) != wurzel(Bild::Platz(b.g.Kanten[1].Von)))
            return false;
    return true;
}

std::pair<char, char> Ungeordnet(char a, char b)
{
    return static_cast<unsigned char>(a) <= static_cast<unsigned char>(b) ? std::pair(a, b) : std::pair(b, a);
}

void PruefeEuler(const Bild &b)
{
    const bool existiert = b.g.ExistiertEulerkreis();
    PRUEFE(existiert == EulerkreisMoeglich(b));
    PRUEFE(befehle::ExistenzEulerkreisText(b.g)
        == (existiert ? "Ja, es gibt einen Eulerkreis!" : "Nein, es gibt keinen Eulerkreis!"));

    TKantenfolge weg = Ungesetzt();
    b.g.FindeEulerkreis(weg);
    PRUEFE((weg.Anzahl > 0) == (b.m > 0 && existiert));
    PRUEFE(weg.Anzahl == 0 || weg.Anzahl == b.m);
    if (weg.Anzahl > 0) {
        // A closed trail that uses every edge line exactly once.
        for (int k = 1; k < weg.Anzahl; ++k)
            PRUEFE(weg.Kanten[k].Nach == weg.Kanten[k + 1].Von);
        PRUEFE(weg.Kanten[weg.Anzahl].Nach == weg.Kanten[1].Von);
        std::vector<std::pair<char, char>> gegangen, kanten;
        for (int k = 1; k <= weg.Anzahl; ++k)
            gegangen.push_back(Ungeordnet(weg.Kanten[k].Von, weg.Kanten[k].Nach));
        for (int k = 1; k <= b.m; ++k)
            kanten.push_back(Ungeordnet(b.g.Kanten[k].Von, b.g.Kanten[k].Nach));
        std::sort(gegangen.begin(), gegangen.end());
        std::sort(kanten.begin(), kanten.end());
        PRUEFE(gegangen == kanten);
    }

    const std::string text = befehle::FindeEulerkreisText(b.g);
    if (weg.Anzahl == 0 && b.m > 0)
        PRUEFE(text == "Nein, es gibt keinen Eulerkreis!");
    else
        PruefeFolgentext(text, "-", weg);
}

// --- traversals ----------------------------------------------------------------------------------

/// The depth-first search as the traversal rule gives it, by node numbers.
void Tiefe(const Bild &b, int k, std::array<bool, MaxKnoten + 1> &besucht, std::vector<TKante> &weg)
{
    for (int j = 1; j <= b.n; ++j) {
        if (!besucht[static_cast<std::size_t>(j)] && b.Nachbar(k, j)) {
            weg.push_back(Eintrag(b, k, j));
            besucht[static_cast<std::size_t>(j)] = true;
            Tiefe(b, j, besucht, weg);
        }
    }
}

std::vector<TKante> ErwarteteTiefensuche(const Bild &b)
{
    std::array<bool, MaxKnoten + 1> besucht {};
    std::vector<TKante> weg;
    for (int i = 1; i <= b.n; ++i) {
        if (!besucht[static_cast<std::size_t>(i)]) {
            besucht[static_cast<std::size_t>(i)] = true;
            Tiefe(b, i, besucht, weg);
        }
    }
    return weg;
}

std::vector<TKante> ErwarteteBreitensuche(const Bild &b)
{
    std::array<bool, MaxKnoten + 1> besucht {};
    std::vector<TKante> weg;
    for (int i = 1; i <= b.n; ++i) {
        if (besucht[static_cast<std::size_t>(i)])
            continue;
        besucht[static_cast<std::size_t>(i)] = true;
        std::vector<int> schlange { i };
        for (std::size_t vorn = 0; vorn < schlange.size(); ++vorn) {
            const int k = schlange[vorn];
            for (int j = 1; j <= b.n; ++j) {
                if (!besucht[static_cast<std::size_t>(j)] && b.Nachbar(k, j)) {
                    besucht[static_cast<std::size_t>(j)] = true;
                    weg.push_back(Eintrag(b, k, j));
                    schlange.push_back(j);
                }
            }
        }
    }
    return weg;
}

/// The number of pieces of the graph under the neighbour test.
int Komponenten(const Bild &b)
{
    std::array<int, MaxKnoten + 1> teil {};
    for (int i = 1; i <= b.n; ++i)
        teil[static_cast<std::size_t>(i)] = i;
    auto wurzel = [&teil](int x) {
        while (teil[static_cast<std::size_t>(x)] != x)
            x = teil[static_cast<std::size_t>(x)];
        return x;
    };
    for (int k = 1; k <= b.n; ++k)
        for (int j = 1; j <= b.n; ++j)
            if (b.Nachbar(k, j))
                teil[static_cast<std::size_t>(wurzel(k))] = wurzel(j);
    int anzahl = 0;
    for (int i = 1; i <= b.n; ++i)
        if (wurzel(i) == i)
            ++anzahl;
    return anzahl;
}

void PruefeBaumkanten(const Bild &b, const TKantenfolge &weg)
{
    PRUEFE(weg.Anzahl >= 0 && weg.Anzahl <= std::max(b.n - 1, 0));
    PRUEFE(weg.Anzahl == b.n - Komponenten(b));
    std::array<int, 256> erreicht {};
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const TKante &e = weg.Kanten[k];
        PRUEFE(b.Gelistet(e.Von) && b.Gelistet(e.Nach));
        PRUEFE(b.Namensnachbarn(e.Von, e.Nach));
        // Never a loop; an entry between two names that look alike joins two nodes of that name.
        PRUEFE(e.Von != e.Nach || b.vorkommen[Bild::Platz(e.Von)] >= 2);
        // Every node is reached at most once.
        PRUEFE(++erreicht[Bild::Platz(e.Nach)] <= b.vorkommen[Bild::Platz(e.Nach)]);
    }
}

void PruefeTraversierungen(const Bild &b)
{
    TKantenfolge rekursiv = Ungesetzt();
    TKantenfolge stapel = Ungesetzt();
    TKantenfolge schlange = Ungesetzt();
    b.g.Tiefensuche(rekursiv);
    b.g.TiefensucheMitStack(stapel);
    b.g.BreitensucheMitQueue(schlange);

    PruefeBaumkanten(b, rekursiv);
    PruefeBaumkanten(b, stapel);
    PruefeBaumkanten(b, schlange);
    PRUEFE(GleicheEintraege(rekursiv, stapel));
    PRUEFE(GleicheEintraege(rekursiv, ErwarteteTiefensuche(b)));
    PRUEFE(GleicheEintraege(schlange, ErwarteteBreitensuche(b)));

    PruefeFolgentext(befehle::TiefensucheText(b.g), ", ", rekursiv);
    PruefeFolgentext(befehle::TiefensucheMitStackText(b.g), ", ", stapel);
    PruefeFolgentext(befehle::BreitensucheMitQueueText(b.g), ", ", schlange);
}

// --- Hamilton circuit and round trip -------------------------------------------------------------

/// Up to this many nodes the circuits are also enumerated in full, as the plain search would.
constexpr int VollSucheBis = 8;

struct Kreise
{
    std::vector<int> hamilton; // the last circuit met
    std::vector<int> rundreise; // the first of the lightest
    std::int64_t besteKosten = KeinWeg;
};

void Zaehle(const Bild &b, int k, std::vector<int> &pfad, std::array<bool, MaxKnoten + 1> &besucht,
    std::int64_t kosten, Kreise &kreise)
{
    besucht[static_cast<std::size_t>(k)] = true;
    pfad.push_back(k);
    if (static_cast<int>(pfad.size()) == b.n) {
        if (b.Nachbar(k, 1)) {
            kreise.hamilton = pfad;
            if (kosten + b.M[k][1] < kreise.besteKosten) {
                kreise.besteKosten = kosten + b.M[k][1];
                kreise.rundreise = pfad;
            }
        }
    } else {
        for (int j = 1; j <= b.n; ++j)
            if (!besucht[static_cast<std::size_t>(j)] && b.Nachbar(k, j))
                Zaehle(b, j, pfad, besucht, kosten + b.M[k][j], kreise);
    }
    pfad.pop_back();
    besucht[static_cast<std::size_t>(k)] = false;
}

std::vector<TKante> AlsKreis(const Bild &b, const std::vector<int> &pfad)
{
    std::vector<TKante> kreis;
    for (std::size_t i = 0; i < pfad.size(); ++i)
        kreis.push_back(Eintrag(b, pfad[i], i + 1 < pfad.size() ? pfad[i + 1] : 1));
    return kreis;
}

void PruefeKreis(const Bild &b, const TKantenfolge &weg)
{
    PRUEFE(weg.Anzahl == 0 || weg.Anzahl == b.n);
    if (weg.Anzahl == 0)
        return;
    // A closed walk from node 1 through every node once.
    PRUEFE(weg.Kanten[1].Von == b.g.Knoten[1]);
    for (int k = 1; k < weg.Anzahl; ++k)
        PRUEFE(weg.Kanten[k].Nach == weg.Kanten[k + 1].Von);
    PRUEFE(weg.Kanten[weg.Anzahl].Nach == b.g.Knoten[1]);
    std::array<int, 256> besucht {};
    for (int k = 1; k <= weg.Anzahl; ++k) {
        PRUEFE(b.Namensnachbarn(weg.Kanten[k].Von, weg.Kanten[k].Nach));
        ++besucht[Bild::Platz(weg.Kanten[k].Von)];
    }
    PRUEFE(besucht == b.vorkommen);
}

void PruefeKreise(const Bild &b)
{
    TKantenfolge hamilton = Ungesetzt();
    TKantenfolge rundreise = Ungesetzt();
    b.g.Hamiltonkreis(hamilton);
    b.g.Rundreise(rundreise);
    PruefeKreis(b, hamilton);
    PruefeKreis(b, rundreise);
    PRUEFE((hamilton.Anzahl == 0) == (rundreise.Anzahl == 0));

    if (b.n >= 1 && b.n <= VollSucheBis) {
        Kreise kreise;
        std::vector<int> pfad;
        std::array<bool, MaxKnoten + 1> besucht {};
        Zaehle(b, 1, pfad, besucht, 0, kreise);
        PRUEFE(GleicheEintraege(hamilton, AlsKreis(b, kreise.hamilton)));
        PRUEFE(GleicheEintraege(rundreise, AlsKreis(b, kreise.rundreise)));
    }

    const std::string hText = befehle::HamiltonText(b.g);
    if (hamilton.Anzahl == 0)
        PRUEFE(hText == "Es gibt keinen Hamiltonkreis");
    else
        PruefeFolgentext(hText, "-", hamilton);
    const std::string tText = befehle::TSPText(b.g);
    if (rundreise.Anzahl == 0)
        PRUEFE(tText == "Es gibt keine Rundreise");
    else
        PruefeFolgentext(tText, "-", rundreise);
}

// --- Dijkstra ------------------------------------------------------------------------------------

void PruefeBaum(const Bild &b, int start, const TKantenfolge &weg)
{
    PRUEFE(weg.Anzahl >= 0 && weg.Anzahl <= std::max(b.n - 1, 0));
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const TKante &e = weg.Kanten[k];
        PRUEFE(b.Gelistet(e.Von) && b.Gelistet(e.Nach));
        // Every entry is an edge: no path runs over a missing one.
        const auto gewicht = b.Namensgewicht(e.Von, e.Nach);
        PRUEFE(gewicht && *gewicht < Unendlich);
    }

    // With different names and no negative weight the tree is a true shortest-path tree, in
    // node order, with one entry for each node that the start reaches.
    if (!b.namenVerschieden)
        return;
    auto kante = [&b](int i, int j) { return i != j && b.M[i][j] < Unendlich; };
    for (int i = 1; i <= b.n; ++i)
        for (int j = 1; j <= b.n; ++j)
            if (kante(i, j) && b.M[i][j] < 0)
                return;

    std::array<std::int64_t, MaxKnoten + 1> distanz;
    distanz.fill(KeinWeg);
    distanz[static_cast<std::size_t>(start)] = 0;
    for (int runde = 1; runde < b.n; ++runde)
        for (int i = 1; i <= b.n; ++i)
            for (int j = 1; j <= b.n; ++j)
                if (kante(i, j) && distanz[static_cast<std::size_t>(i)] != KeinWeg)
                    distanz[static_cast<std::size_t>(j)] = std::min(distanz[static_cast<std::size_t>(j)],
                        distanz[static_cast<std::size_t>(i)] + b.M[i][j]);

    std::array<int, MaxKnoten + 1> vorgaenger {};
    int zuletzt = 0;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const int i = b.Nummer(weg.Kanten[k].Von);
        const int p = b.Nummer(weg.Kanten[k].Nach);
        PRUEFE(i > zuletzt && i != start && p != i);
        zuletzt = i;
        vorgaenger[static_cast<std::size_t>(i)] = p;
    }
    for (int i = 1; i <= b.n; ++i) {
        if (i == start)
            continue;
        const int p = vorgaenger[static_cast<std::size_t>(i)];
        // A distance is never raised above its start value Unendlich, so only nodes nearer than
        // that are reached.
        PRUEFE((p != 0) == (distanz[static_cast<std::size_t>(i)] < Unendlich));
        if (p == 0)
            continue;
        PRUEFE(distanz[static_cast<std::size_t>(p)] + b.M[p][i] == distanz[static_cast<std::size_t>(i)]);
        int schritte = 0;
        for (int v = i; v != start; v = vorgaenger[static_cast<std::size_t>(v)]) {
            PRUEFE(v != 0);
            PRUEFE(++schritte <= b.n);
        }
    }
}

void PruefeDijkstra(const Bild &b, const std::vector<std::string> &starttexte)
{
    for (int start = 1; start <= b.n; ++start) {
        TKantenfolge weg = Ungesetzt();
        b.g.Dijkstra(start, weg);
        PruefeBaum(b, start, weg);
    }

    for (const std::string &starttext : starttexte) {
        const std::optional<std::int32_t> start = LiesGanzzahl(starttext);
        std::string text;
        try {
            text = befehle::DijkstraText(b.g, starttext);
        } catch (const Fehler &fehler) {
            PruefeFehler(fehler);
            if (!start)
                PRUEFE(MeldungIst(fehler, KonvertierungsMeldung(starttext)));
            else
                PRUEFE(b.n > 0 && (*start < 1 || *start > b.n));
            continue;
        }
        PRUEFE(start.has_value());
        if (b.n == 0) {
            PRUEFE(text.empty());
            continue;
        }
        PRUEFE(*start >= 1 && *start <= b.n);
        TKantenfolge weg = Ungesetzt();
        b.g.Dijkstra(*start, weg);
        PruefeFolgentext(text, "-", weg);
    }
}

// --- traces ------------------------------------------------------------------------------------

/// Whether the text is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IstUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 0;
        std::uint32_t wert = 0;
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            laenge = 2;
            wert = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            laenge = 3;
            wert = b0 & 0x0Fu;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            laenge = 4;
            wert = b0 & 0x07u;
        } else {
            return false;
        }
        if (i + laenge > text.size())
            return false;
        for (std::size_t f = 1; f < laenge; ++f) {
            const auto b = static_cast<unsigned char>(text[i + f]);
            if ((b & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (b & 0x3Fu);
        }
        if ((laenge == 3 && (wert < 0x800 || (wert >= 0xD800 && wert <= 0xDFFF)))
            || (laenge == 4 && (wert < 0x10000 || wert > 0x10FFFF)))
            return false;
        i += laenge;
    }
    return true;
}

/// The trace lines of a command: numbered from 1, each with a text in UTF-8.
void PruefeAblaufText(const std::vector<std::string> &zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string anfang = "Schritt " + std::to_string(i + 1) + ": ";
        PRUEFE(zeilen[i].starts_with(anfang) && zeilen[i].size() > anfang.size());
        PRUEFE(IstUtf8(zeilen[i]));
    }
}

/// An operation gives the same result with an observer as without one, and the trace of every
/// command reads as text.
void PruefeAblaeufe(const Bild &b, const std::vector<std::string> &starttexte)
{
    const auto gleich = [](auto operation) {
        TKantenfolge ohne = Ungesetzt();
        TKantenfolge mit = Ungesetzt();
        TAblaufAufzeichnung aufzeichnung;
        operation(ohne, nullptr);
        operation(mit, &aufzeichnung);
        PRUEFE(GleicheEintraege(ohne, mit));
    };
    {
        TAblaufAufzeichnung aufzeichnung;
        PRUEFE(b.g.ExistiertEulerkreis(&aufzeichnung) == b.g.ExistiertEulerkreis());
    }
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.FindeEulerkreis(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.Tiefensuche(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.TiefensucheMitStack(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.BreitensucheMitQueue(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.Hamiltonkreis(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.Rundreise(weg, x); });
    for (int start = 1; start <= b.n; ++start)
        gleich([&b, start](TKantenfolge &weg, TAblaufBeobachter *x) { b.g.Dijkstra(start, weg, x); });

    using befehle::Befehlsart;
    for (Befehlsart befehl :
        { Befehlsart::ExistenzEulerkreis, Befehlsart::FindeEulerkreis, Befehlsart::Adjazenzmatrix,
            Befehlsart::Adjazenzliste, Befehlsart::Tiefensuche, Befehlsart::TiefensucheMitStack,
            Befehlsart::BreitensucheMitQueue, Befehlsart::Hamilton, Befehlsart::TSP }) {
        const std::vector<std::string> zeilen = befehle::AblaufText(befehl, b.g);
        PRUEFE(befehle::HatAblauf(befehl) || zeilen.empty());
        PruefeAblaufText(zeilen);
    }
    // Dijkstra's trace fails exactly where its message box does.
    for (const std::string &starttext : starttexte) {
        bool textGeht = true;
        try {
            (void)befehle::DijkstraText(b.g, starttext);
        } catch (const Fehler &) {
            textGeht = false;
        }
        try {
            PruefeAblaufText(befehle::AblaufText(Befehlsart::Dijkstra, b.g, starttext));
            PRUEFE(textGeht);
        } catch (const Fehler &fehler) {
            PruefeFehler(fehler);
            PRUEFE(!textGeht);
        }
    }
}

} // namespace

void PruefeAlleBefehle(const TGraph &graph, const std::vector<std::string> &starttexte)
{
    PruefeGraph(graph);
    const TGraph vorher = graph;
    const Bild b(graph);

    PruefeMatrixAnsicht(b);
    PruefeListenAnsicht(b);
    PruefeEuler(b);
    PruefeTraversierungen(b);
    PruefeKreise(b);
    PruefeDijkstra(b, starttexte);
    PruefeAblaeufe(b, starttexte);

    PRUEFE(GleicheGraphen(graph, vorher));
}

} // namespace fuzzpruefung
