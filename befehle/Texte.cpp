#include "befehle/Texte.h"

#include "befehle/Zeichensatz.h"

namespace befehle {

std::string Kantenfolgentext(const TKantenfolge &weg, std::string_view trenner)
{
    std::string text;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        text += Latin1NachUtf8(std::string_view(&weg.Kanten[k].Von, 1));
        text += Latin1NachUtf8(std::string_view(&weg.Kanten[k].Nach, 1));
        text += trenner;
    }
    return text;
}

std::string TeileText(const TGraph &graph, const TFeld<std::int32_t, MaxKnoten> &teil)
{
    std::string text;
    TFeld<bool, MaxKnoten> genannt {};
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        if (genannt[i])
            continue;
        text += text.empty() ? "{" : ", {";
        for (int j = i; j <= graph.KnotenAnzahl; ++j) {
            if (teil[j] != teil[i])
                continue;
            genannt[j] = true;
            text += (j == i ? "" : ", ") + Latin1NachUtf8(std::string_view(&graph.Knoten[j], 1));
        }
        text += "}";
    }
    return text;
}

std::string MitPunkt(const std::string &meldung)
{
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.')
        return meldung + ".";
    return meldung;
}

std::string Fehlertext(const Fehler &fehler)
{
    return MitPunkt(fehler.what());
}

} // namespace befehle
