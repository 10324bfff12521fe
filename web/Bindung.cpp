// The C functions that the page calls (through Emscripten's ccall): each hands its arguments to
// the one Sitzung and returns its JSON answer, which stays valid until the next call.

#include "web/Sitzung.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// The session is built at the first call and lives on, so graph, places and run carry over from
// one call to the next.
web::Sitzung &Die()
{
    static web::Sitzung sitzung;
    return sitzung;
}

// Lives outside the functions, since a pointer into a local string would dangle as soon as the
// call returned.
std::string antwort;
std::string bytes; // the bytes of the last file saved

const char *Gib(std::string text)
{
    antwort = std::move(text);
    return antwort.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *gw_oberflaeche()
{
    return Gib(Die().Oberflaeche());
}

EMSCRIPTEN_KEEPALIVE const char *gw_knopftipp(const char *objektname)
{
    return Gib(Die().Knopftipp(objektname));
}

EMSCRIPTEN_KEEPALIVE const char *gw_lauf(
    const char *befehl, const char *knoten, const char *kanten, const char *start)
{
    return Gib(Die().Lauf(befehl, knoten, kanten, start));
}

// `breite` and `hoehe` are the room for the drawing; the session lays out for at least 200 by 150.
EMSCRIPTEN_KEEPALIVE const char *gw_zeichne(
    const char *knoten, const char *kanten, double breite, double hoehe)
{
    return Gib(Die().Zeichne(knoten, kanten, breite, hoehe));
}

EMSCRIPTEN_KEEPALIVE const char *gw_schritt(int schritt)
{
    return Gib(Die().Schritt(schritt));
}

// `knoten` counts from 1; a number outside the graph moves nothing and still returns the scene.
EMSCRIPTEN_KEEPALIVE const char *gw_verschiebe(int knoten, double x, double y)
{
    return Gib(Die().Verschiebe(knoten, x, y));
}

EMSCRIPTEN_KEEPALIVE const char *gw_neu_anordnen()
{
    return Gib(Die().NeuAnordnen());
}

EMSCRIPTEN_KEEPALIVE const char *gw_treffer(double x, double y)
{
    return Gib(Die().Treffer(x, y));
}

// What `a` and `b` mean depends on `art`: node numbers for nodes and new edges, an edge line in
// `a` for "gewicht" and "kante-loeschen".
EMSCRIPTEN_KEEPALIVE const char *gw_bearbeite(const char *art, const char *knoten, const char *kanten, int a,
    int b, const char *text, double x, double y)
{
    return Gib(Die().Bearbeite(art, knoten, kanten, a, b, text, x, y));
}

EMSCRIPTEN_KEEPALIVE const char *gw_pruefe(const char *befehl, const char *knoten, const char *kanten,
    const char *antwortText, int jedeReihenfolge, const char *start)
{
    // Truth values cross the C interface as int; anything but 0 counts as true.
    return Gib(Die().Pruefe(befehl, knoten, kanten, antwortText, jedeReihenfolge != 0, start));
}

EMSCRIPTEN_KEEPALIVE const char *gw_mit_kante(const char *befehl, const char *knoten, const char *kanten,
    const char *antwortText, int kante, const char *start)
{
    return Gib(Die().MitKante(befehl, knoten, kanten, antwortText, kante, start));
}

EMSCRIPTEN_KEEPALIVE const char *gw_standardkanten(int knoten, int schleifen, int parallel)
{
    return Gib(Die().Standardkanten(knoten, schleifen != 0, parallel != 0));
}

EMSCRIPTEN_KEEPALIVE const char *gw_neuer_seed()
{
    return Gib(Die().NeuerSeed());
}

// `art` is a position in the list "eigenschaften" of gw_oberflaeche, counted from 0.
EMSCRIPTEN_KEEPALIVE const char *gw_aufgabe(int knoten, int kantenVon, int kantenBis, int gewichtVon,
    int gewichtBis, int art, int schleifen, int parallel, int eindeutig, const char *seed)
{
    return Gib(Die().Aufgabe(knoten, kantenVon, kantenBis, gewichtVon, gewichtBis, art, schleifen != 0,
        parallel != 0, eindeutig != 0, seed));
}

EMSCRIPTEN_KEEPALIVE const char *gw_arbeitsblatt(
    const char *befehl, const char *knoten, const char *kanten, const char *start)
{
    return Gib(Die().Arbeitsblatt(befehl, knoten, kanten, start));
}

// Exports the drawing as laid out last, so changed lists must go through gw_zeichne first.
EMSCRIPTEN_KEEPALIVE const char *gw_export(const char *format)
{
    return Gib(Die().Export(format));
}

/// `laenge` bytes at `daten`: the file chosen in the browser.
EMSCRIPTEN_KEEPALIVE const char *gw_oeffne(const char *daten, int laenge)
{
    // Built with the length, so that a zero byte in the file does not end it early.
    return Gib(Die().Oeffne(std::string(daten, static_cast<std::size_t>(laenge))));
}

/// Saves the lists; the file's bytes are then at gw_bytes, gw_bytes_laenge long.
EMSCRIPTEN_KEEPALIVE const char *gw_speichere(const char *knoten, const char *kanten)
{
    // The session clears `bytes` before it tries, so after a failed save gw_bytes_laenge gives 0.
    return Gib(Die().Speichere(knoten, kanten, bytes));
}

// The pointer holds until the next gw_speichere changes `bytes`.
EMSCRIPTEN_KEEPALIVE const char *gw_bytes()
{
    return bytes.data();
}

EMSCRIPTEN_KEEPALIVE int gw_bytes_laenge()
{
    return static_cast<int>(bytes.size());
}

} // extern "C"
