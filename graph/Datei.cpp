#include "graph/Dateizugriff.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"
#include "graph/Umwandlung.h"

#include <optional>

namespace {

/// Reads the graph text file: lines end at a line feed, carriage returns are never part of a
/// line's text, and counts are words between characters of codes 0 to 32.
class Leser
{
public:
    explicit Leser(std::string_view inhalt) : m_inhalt(inhalt) {}

    /// The next count: skips codes 0..32, converts the word up to the next such character and
    /// skips the rest of its line. 0 when the file ends before any word.
    std::int32_t Zahl()
    {
        while (m_pos < m_inhalt.size() && trennt(m_inhalt[m_pos]))
            weiter();
        if (m_pos == m_inhalt.size())
            return 0;
        const std::size_t anfang = m_pos;
        while (m_pos < m_inhalt.size() && !trennt(m_inhalt[m_pos]))
            ++m_pos;
        const auto wert = LiesGanzzahl(m_inhalt.substr(anfang, m_pos - anfang));
        if (!wert)
            throw DateiFehler("Invalid numeric input");
        Zeile();
        return *wert;
    }

    /// The next line without its line end, or nothing at the end of the file.
    std::optional<std::string> Zeile()
    {
        if (m_pos == m_inhalt.size())
            return std::nullopt;
        std::string zeile;
        while (m_pos < m_inhalt.size() && m_inhalt[m_pos] != '\n') {
            if (m_inhalt[m_pos] != '\r')
                zeile += m_inhalt[m_pos];
            ++m_pos;
        }
        if (m_pos < m_inhalt.size())
            weiter();
        return zeile;
    }

    /// Number of the line that the next character belongs to, counted from 1.
    int ZeilenNummer() const { return m_zeile; }

private:
    static bool trennt(char c) { return static_cast<unsigned char>(c) <= 32; }

    void weiter()
    {
        if (m_inhalt[m_pos] == '\n')
            ++m_zeile;
        ++m_pos;
    }

    std::string_view m_inhalt;
    std::size_t m_pos = 0;
    int m_zeile = 1;
};

std::int32_t begrenzt(std::int32_t anzahl, std::int32_t hoechstens, const char *was)
{
    if (anzahl > hoechstens)
        throw DateiFehler(std::string("Zu viele ") + was + ": Die Datei nennt " + std::to_string(anzahl)
                          + ", erlaubt sind höchstens " + std::to_string(hoechstens));
    // A negative count reads no lines for its section, as a count of 0 does.
    return anzahl < 0 ? 0 : anzahl;
}

} // namespace

void TGraph::LadeAusDatei(const std::string &dateiname)
{
    LadeAusText(dateizugriff::LiesDatei(dateiname));
}

void TGraph::LadeAusText(std::string_view inhalt)
{
    Leser leser(inhalt);

    KnotenAnzahl = begrenzt(leser.Zahl(), MaxKnoten, "Knoten");
    for (int i = 1; i <= KnotenAnzahl; ++i) {
        const int nummer = leser.ZeilenNummer();
        const auto zeile = leser.Zeile();
        if (!zeile)
            throw DateiFehler("Die Datei endet vorzeitig: Es fehlen Knotenzeilen, erwartet waren "
                              + std::to_string(KnotenAnzahl));
        if (zeile->empty())
            throw DateiFehler("Zeile " + std::to_string(nummer)
                              + " der Datei ist leer, dort wird der Name eines Knotens erwartet");
        Knoten[i] = (*zeile)[0];
    }

    leser.Zeile(); // the separator line, whatever it holds

    KantenAnzahl = begrenzt(leser.Zahl(), MaxKanten, "Kanten");
    for (int k = 1; k <= KantenAnzahl; ++k) {
        const auto zeile = leser.Zeile();
        if (!zeile)
            throw DateiFehler("Die Datei endet vorzeitig: Es fehlen Kantenzeilen, erwartet waren "
                              + std::to_string(KantenAnzahl));
        TKante &kante = Kanten[k];
        if (zeile->size() >= 1)
            kante.Von = (*zeile)[0];
        if (zeile->size() >= 2)
            kante.Nach = (*zeile)[1];
        // The weight text runs from the fourth character to the end of the line; the message of
        // a bad weight shows it as UTF-8 like every other message.
        kante.Gewicht = StrToInt(Latin1NachUtf8(zeile->size() > 3 ? zeile->substr(3) : std::string()));
    }
}

std::string TGraph::AlsText() const
{
    std::string text;
    auto zeile = [&text](const std::string &inhalt) { text += inhalt + "\r\n"; };
    zeile(IntToStr(KnotenAnzahl));
    for (int i = 1; i <= KnotenAnzahl; ++i)
        zeile(std::string(1, Knoten[i]));
    zeile(std::string(21, '-'));
    zeile(IntToStr(KantenAnzahl));
    for (int k = 1; k <= KantenAnzahl; ++k)
        zeile(Kanten[k].Zeile());
    return text;
}

void TGraph::SpeichereInDatei(const std::string &dateiname) const
{
    dateizugriff::SchreibeDateiSicher(dateiname, AlsText());
}
