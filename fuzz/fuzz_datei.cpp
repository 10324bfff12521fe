// Arbitrary bytes as a graph text file. Read as a stream in small pieces, they give the same as read
// at once. A file that reads shows in the lists, the lists build the same graph, every command
// runs on it, and the file written for it reads back to the same bytes, unless those bytes happen
// to read as UTF-8.

#include "befehle/Editierpuffer.h"
#include "datei/Zeichensatz.h"
#include "fuzz/Pruefungen.h"
#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

using namespace fuzzpruefung;

namespace {

/// The graph read from `inhalt`, or the message of the error that reading raised.
struct Gelesen
{
    std::optional<TGraph> Graph;
    std::string Meldung;
};

/// What `lade` reads into an empty graph.
template <typename Laden> Gelesen LiesMit(Laden lade)
{
    Gelesen gelesen;
    TGraph graph;
    try {
        lade(graph);
    } catch (const Fehler &fehler) {
        PruefeFehler(fehler);
        gelesen.Meldung = fehler.what();
        return gelesen;
    }
    gelesen.Graph = graph;
    return gelesen;
}

Gelesen Lies(std::string_view inhalt)
{
    return LiesMit([inhalt](TGraph &graph) { graph.LadeAusText(inhalt); });
}

/// Delivers the bytes in pieces of 1 to 7 bytes, in a pattern taken from the bytes themselves.
class Stueckweise : public std::streambuf
{
public:
    explicit Stueckweise(std::string_view inhalt)
        : m_inhalt(inhalt)
    { }

protected:
    int_type underflow() override
    {
        if (m_pos == m_inhalt.size())
            return traits_type::eof();
        const std::size_t laenge = std::min<std::size_t>(
            1 + static_cast<unsigned char>(m_inhalt[m_pos]) % 7, m_inhalt.size() - m_pos);
        m_stueck.assign(m_inhalt.substr(m_pos, laenge));
        m_pos += laenge;
        setg(m_stueck.data(), m_stueck.data(), m_stueck.data() + m_stueck.size());
        return traits_type::to_int_type(m_stueck[0]);
    }

private:
    std::string_view m_inhalt;
    std::size_t m_pos = 0;
    std::string m_stueck;
};

Gelesen LiesStueckweise(std::string_view inhalt)
{
    Stueckweise puffer(inhalt);
    std::istream ein(&puffer);
    return LiesMit([&ein](TGraph &graph) { graph.LadeAusStrom(ein); });
}

/// The same bytes with every carriage return and line feed pair written as a line feed alone.
std::string NurZeilenvorschub(std::string_view inhalt)
{
    std::string text;
    for (std::size_t i = 0; i < inhalt.size(); ++i)
        if (!(inhalt[i] == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n'))
            text += inhalt[i];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char *>(daten), groesse);
    const Gelesen gelesen = Lies(inhalt);

    // Line feeds alone read exactly like carriage return and line feed.
    const Gelesen ohneCr = Lies(NurZeilenvorschub(inhalt));
    PRUEFE(gelesen.Graph.has_value() == ohneCr.Graph.has_value());
    PRUEFE(gelesen.Meldung == ohneCr.Meldung);
    const Gelesen stueckweise = LiesStueckweise(inhalt);
    PRUEFE(gelesen.Graph.has_value() == stueckweise.Graph.has_value());
    PRUEFE(gelesen.Meldung == stueckweise.Meldung);
    if (!gelesen.Graph)
        return 0;
    const TGraph &graph = *gelesen.Graph;
    PRUEFE(GleicheGraphen(graph, *ohneCr.Graph));
    PRUEFE(GleicheGraphen(graph, *stueckweise.Graph));
    PruefeGraph(graph);

    // The file written for the graph reads back to the same graph and the same bytes. It is
    // written in Latin-1; end names such as "Ã" and "¤" side by side can make it valid UTF-8,
    // which then reads differently.
    const std::string text = graph.AlsText();
    if (!IstUtf8MitLatin1Zeichen(text)) {
        TGraph nochmal;
        nochmal.LadeAusText(text);
        PRUEFE(GleicheGraphen(graph, nochmal));
        PRUEFE(nochmal.AlsText() == text);
    }

    // "Öffnen..." shows the graph in the lists; every command then builds it from there.
    const befehle::Editierpuffer puffer = befehle::GraphInMemos(graph);
    const std::unique_ptr<TGraph> ausListen = befehle::GraphAusMemos(puffer);
    PRUEFE(GleicheGraphen(graph, *ausListen));
    PRUEFE(befehle::GraphInMemos(*ausListen) == puffer);

    PruefeAlleBefehle(
        *ausListen, { "1", std::to_string(graph.KnotenAnzahl), std::to_string(graph.KnotenAnzahl + 1) });
    return 0;
}
