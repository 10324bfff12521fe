/*
 * Builds the message texts: edge lists, error sentences with an optional place in front, and
 * quotations of foreign text. The error functions build on each other, from MitPunkt up to
 * AbgelehnteBearbeitung, while Zitat shortens its text and passes it through Lesbar.
 */
#include "befehle/Texte.h"

#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"
#include "graph/Utf8.h"
#include "zeichnung/Dezimal.h"

namespace befehle {

// The separator follows the last edge too: AB and BC with ", " give "AB, BC, ".
std::string Kantenfolgentext(const TKantenfolge &weg, std::string_view trenner)
{
    std::string text;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        text += Latin1NachUtf8(weg.Kanten[k].Von);
        text += Latin1NachUtf8(weg.Kanten[k].Nach);
        text += trenner;
    }
    return text;
}

std::string MitPunkt(const std::string &meldung)
{
    // Bytes up to '.' in ASCII order, among them '!' and ')', end the text as they are. The
    // unsigned cast makes the last byte of a non-ASCII character count as large, so a period
    // follows it.
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.')
        return meldung + ".";
    return meldung;
}

std::string Fehlertext(const Fehler &fehler)
{
    return MitPunkt(fehler.what());
}

std::string FehlertextMitOrt(const Fehler &fehler)
{
    return fehler.Ort().empty() ? Fehlertext(fehler) : fehler.Ort() + ": " + Fehlertext(fehler);
}

std::string AbgelehnteBearbeitung(std::string_view bearbeitung, const Fehler &fehler)
{
    return std::string(bearbeitung) + " nicht möglich: " + FehlertextMitOrt(fehler);
}

std::string Lesbar(std::string_view text)
{
    std::string lesbar;
    while (!text.empty()) {
        const std::size_t laenge = Utf8Laenge(text);
        const auto erstes = static_cast<unsigned char>(text[0]);
        const auto zweites = laenge == 2 ? static_cast<unsigned char>(text[1]) : 0;
        if (laenge == 0)
            lesbar += zeichnung::text::Code(text[0]);
        else if (laenge == 1 && zeichnung::text::IstSteuerzeichen(text[0]))
            lesbar += zeichnung::text::Code(text[0]);
        else if (erstes == 0xC2 && zweites < 0xA0) // U+0080 to U+009F
            lesbar += zeichnung::text::Code(static_cast<char>(zweites));
        else
            lesbar += text.substr(0, laenge);
        // A length of 0 marks a byte that starts no valid character; it still has to be consumed,
        // or the loop would never end.
        text.remove_prefix(std::max<std::size_t>(laenge, 1));
    }
    return lesbar;
}

std::string Zitat(std::string_view text)
{
    constexpr std::size_t hoechstens = 40;
    const std::string_view anfang = Utf8Anfang(text, hoechstens);
    // Cutting before Lesbar keeps a written-out code from being split, so the result may be longer
    // than the limit.
    return Lesbar(anfang) + (anfang.size() < text.size() ? "\u2026" : "");
}

} // namespace befehle
