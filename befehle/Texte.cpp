#include "befehle/Texte.h"

#include "datei/Zeichensatz.h"

namespace befehle {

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
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.')
        return meldung + ".";
    return meldung;
}

std::string Fehlertext(const Fehler &fehler)
{
    return MitPunkt(fehler.what());
}

} // namespace befehle
