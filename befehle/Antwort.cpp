/*
 * Turns a typed or piped UTF-8 answer into entries and compares it with a command's own message.
 * LiesAntwort splits the text into pieces at blanks, commas, hyphens, semicolons and line ends,
 * and eintragAus makes each piece an edge of two names, a distance such as "C=5", or an entry
 * carrying an error text, so one bad piece does not stop the rest. TrenneGewicht separates a
 * trailing weight from the entries before it. SagtKeinErgebnis combines LiesAntwort and
 * Antwortkern to recognise an answer that states no result. No state is kept between calls.
 */
#include "befehle/Antwort.h"

#include "datei/Dateizugriff.h"
#include "datei/Zeichensatz.h"
#include "graph/Fehler.h"

#include <algorithm>

namespace befehle {

namespace {

using Zeichenfolge = std::vector<std::string>;

bool istLeerzeichen(const std::string &z)
{
    return z == " " || z == "\t";
}

// The hyphen separates entries ("AB-BC" is two), so LiesAntwort has to pick up the sign of a
// distance itself. Line ends count here but not in istLeerzeichen, which keeps a value from being
// fetched from the next line.
bool istTrenner(const std::string &z)
{
    return istLeerzeichen(z) || z == "," || z == "-" || z == ";" || z == "\n" || z == "\r";
}

std::string verbunden(Zeichenfolge::const_iterator anfang, Zeichenfolge::const_iterator ende)
{
    std::string text;
    for (auto it = anfang; it != ende; ++it)
        text += *it;
    return text;
}

/// "+5", "-3", "12": an optional sign and at most 18 decimal digits; "∞" gives nothing.
std::optional<std::optional<std::int64_t>> distanzwert(const std::string &text)
{
    if (text == "∞")
        return std::optional<std::int64_t>();
    std::size_t stelle = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        stelle = 1;
    const std::size_t ziffern = text.size() - stelle;
    // Eighteen digits stay below 10^18 and fit into 64 bits, so the loop needs no overflow check.
    // A lone sign leaves no digits and is rejected too.
    if (ziffern == 0 || ziffern > 18)
        return std::nullopt;
    std::int64_t wert = 0;
    for (std::size_t i = stelle; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
    }
    return std::optional<std::int64_t>(negativ ? -wert : wert);
}

Antworteintrag unlesbar(std::string text, std::string fehler)
{
    Antworteintrag eintrag;
    eintrag.Text = std::move(text);
    eintrag.Fehler = std::move(fehler);
    return eintrag;
}

/// The entry of the characters of one piece of the answer.
Antworteintrag eintragAus(const Zeichenfolge &teil)
{
    std::string text = verbunden(teil.begin(), teil.end());
    // Holds text by reference, so it may only be called before text is moved into an entry.
    const auto keinName = [&](const std::string &zeichen) {
        return unlesbar(text, zeichen + " ist kein Knoten des Graphen.");
    };

    const auto gleich = std::find(teil.begin(), teil.end(), "=");
    if (gleich != teil.end()) {
        const auto wert = distanzwert(verbunden(gleich + 1, teil.end()));
        // Exactly one character must precede the first "=": "AB=5" and "=5" fail here. "C==5"
        // fails as well, because its value reads "=5".
        if (gleich - teil.begin() != 1 || !wert)
            return unlesbar(text, "Eine Distanz wird als Knoten=Zahl geschrieben.");
        const auto name = Utf8ZeichenNachLatin1(teil[0]);
        if (!name)
            return keinName(teil[0]);
        Antworteintrag eintrag;
        eintrag.Art = Antworteintrag::Form::Distanz;
        eintrag.Text = std::move(text);
        eintrag.Von = *name;
        eintrag.Nach = *name;
        eintrag.Distanz = *wert;
        return eintrag;
    }

    // Counts characters, not bytes: "ÄB" passes although it is three bytes long.
    if (teil.size() != 2)
        return unlesbar(text, "Ein Eintrag braucht zwei Knotennamen.");
    const auto von = Utf8ZeichenNachLatin1(teil[0]);
    if (!von)
        return keinName(teil[0]);
    const auto nach = Utf8ZeichenNachLatin1(teil[1]);
    if (!nach)
        return keinName(teil[1]);
    Antworteintrag eintrag;
    eintrag.Art = Antworteintrag::Form::Kante;
    eintrag.Text = std::move(text);
    eintrag.Von = *von;
    eintrag.Nach = *nach;
    return eintrag;
}

} // namespace

// Entries come back in the order written, duplicates included; an answer of separators alone gives
// an empty list.
std::vector<Antworteintrag> LiesAntwort(std::string_view antwort)
{
    const Zeichenfolge zeichen = Utf8Zeichen(antwort);
    const std::size_t n = zeichen.size();
    std::size_t i = 0;

    // Appends to the piece instead of replacing it, so a distance can be gathered in several runs:
    // "C = -3" grows from "C" to "C=", takes the "-" and then "3".
    const auto lauf = [&](Zeichenfolge &teil) {
        while (i < n && !istTrenner(zeichen[i]))
            teil.push_back(zeichen[i++]);
    };
    const auto nachLeerzeichen = [&](std::size_t k) {
        while (k < n && istLeerzeichen(zeichen[k]))
            ++k;
        return k;
    };

    std::vector<Antworteintrag> eintraege;
    for (;;) {
        while (i < n && istTrenner(zeichen[i]))
            ++i;
        if (i == n)
            break;
        Zeichenfolge teil;
        lauf(teil);
        bool mitGleich = std::find(teil.begin(), teil.end(), "=") != teil.end();
        // "C = 5": the "=" after blanks still belongs to the name before it.
        if (!mitGleich) {
            const std::size_t k = nachLeerzeichen(i);
            if (k < n && zeichen[k] == "=") {
                i = k;
                lauf(teil);
                mitGleich = true;
            }
        }
        // "C=-3", "C= 5": the value after "=", its sign included.
        if (mitGleich && teil.back() == "=") {
            // If neither a sign nor a value follows on the same line, the piece stays "C=" and
            // eintragAus reports it as unreadable.
            const std::size_t k = nachLeerzeichen(i);
            if (k < n && (zeichen[k] == "-" || zeichen[k] == "+")) {
                teil.push_back(zeichen[k]);
                i = k + 1;
                lauf(teil);
            } else if (k < n && !istTrenner(zeichen[k])) {
                i = k;
                lauf(teil);
            }
        }
        eintraege.push_back(eintragAus(teil));
    }
    return eintraege;
}

Gewichtsangabe TrenneGewicht(std::string_view antwort)
{
    Gewichtsangabe angabe;
    std::string text(antwort);
    // Lowering only ASCII letters keeps every byte in place, so a position found in text also
    // holds in antwort.
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const std::size_t wort = text.find("gewicht");
    angabe.Eintraege = antwort.substr(0, wort);
    if (wort == std::string::npos)
        return angabe;
    angabe.Angegeben = true;
    std::size_t i = wort + std::string_view("gewicht").size();
    const auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    blanks();
    if (i < text.size() && text[i] == ':')
        ++i;
    blanks();
    std::size_t ende = i;
    if (ende < text.size() && (text[ende] == '-' || text[ende] == '+'))
        ++ende;
    while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9')
        ++ende;
    // With no digits or more than 18, Angegeben stays true while Wert is not set. In "Gewicht: 12
    // km" the value is 12 and the rest is ignored.
    if (const auto wert = distanzwert(text.substr(i, ende - i)); wert && *wert)
        angabe.Wert = **wert;
    return angabe;
}

std::string_view PasstInAntwort(std::size_t bisher, std::string_view eingefuegt)
{
    const std::size_t frei = bisher < MaxAntwortLaenge ? MaxAntwortLaenge - bisher : 0;
    if (eingefuegt.size() <= frei)
        return eingefuegt;
    // Back to the start of the character that would be cut: UTF-8 continuation bytes are 10xxxxxx.
    std::size_t ende = frei;
    // With 4 bytes free and "abcß" (5 bytes), byte 4 continues the "ß", so the cut moves back to 3
    // and leaves "abc".
    while (ende > 0 && (static_cast<unsigned char>(eingefuegt[ende]) & 0xC0) == 0x80)
        --ende;
    return eingefuegt.substr(0, ende);
}

std::string AntwortAusStrom(std::istream &ein)
{
    std::string antwort;
    char puffer[4096];
    for (std::size_t n; (n = dateizugriff::LiesStrom(ein, puffer, sizeof puffer)) > 0;) {
        antwort.append(puffer, n);
        // Checked after every block, so an endless stream is abandoned at most one buffer beyond
        // the limit.
        if (antwort.size() > MaxAntwortLaenge)
            throw EingabeFehler("Die Antwort ist länger als 1 MiB");
    }
    return antwort;
}

// Drops one closing mark at most: "Nein !" becomes "nein", but "nein!!" keeps a "!". Umlauts keep
// their case.
std::string Antwortkern(std::string_view antwort)
{
    const auto istRand = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto beschneide = [&](std::string_view &text) {
        while (!text.empty() && istRand(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && istRand(text.back()))
            text.remove_suffix(1);
    };
    beschneide(antwort);
    if (!antwort.empty() && (antwort.back() == '.' || antwort.back() == '!')) {
        antwort.remove_suffix(1);
        beschneide(antwort);
    }
    std::string kern(antwort);
    for (char &c : kern)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return kern;
}

bool SagtKeinErgebnis(std::string_view antwort, std::string_view eigeneMeldung)
{
    if (LiesAntwort(antwort).empty())
        return true;
    const std::string kern = Antwortkern(antwort);
    // An answer of just "." has an empty core yet yields an entry; without the emptiness test it
    // would match an empty message.
    return kern == "nein" || kern == "keiner"
        || (!Antwortkern(eigeneMeldung).empty() && kern == Antwortkern(eigeneMeldung));
}

} // namespace befehle
