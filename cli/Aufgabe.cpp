/*
 * Runs the subcommand that generates an exercise graph: it reads the options, settles the seed,
 * makes the whole text and prints it. The work happens in a lambda handed to SchreibeErgebnis,
 * which turns errors into status 1; bad usage has to be carried out of it by a flag.
 */
#include "cli/Unterbefehle.h"

#include "befehle/Aufgabe.h"

#include <iostream>

namespace kommandozeile {

namespace {

constexpr const char *Aufruf
    = "Aufruf: graphen-cli aufgabe [--knoten N] [--kanten MIN-MAX] [--gewichte MIN-MAX] [--art ART]\n"
      "                            [--schleifen] [--parallel] [--eindeutig] [--seed S]\n"
      "  --knoten N          2 bis 10 Knoten A, B, C, ... (ohne Angabe 6)\n"
      "  --kanten MIN-MAX    die Zahl der Kanten (ohne Angabe N-1 bis 2N, höchstens so viele, wie es\n"
      "                      Knotenpaare gibt)\n"
      "  --gewichte MIN-MAX  die Gewichte, 1 bis 999 (ohne Angabe 1-9)\n"
      "  --art ART           keine, zusammenhaengend, eulersch, nicht-eulersch, hamiltonsch oder\n"
      "                      nicht-hamiltonsch\n"
      "  --schleifen         Schleifen erlaubt\n"
      "  --parallel          parallele Kanten erlaubt\n"
      "  --eindeutig         genau eine leichteste Rundreise\n"
      "  --seed S            derselbe Seed ergibt denselben Graphen; ohne Angabe wird einer gewählt\n"
      "                      und als \"Seed: S\" auf der Standardfehlerausgabe genannt\n";

} // namespace

int Aufgabe(const std::vector<std::string> &argumente, std::ostream &aus, std::ostream &fehler)
{
    // The options are read inside the run: a value they refuse is an error, an option unknown,
    // missing or twice is bad usage.
    bool ohneAufruf = false;
    const int status = SchreibeErgebnis(
        [&] {
            // Two kinds of refusal come back differently: an empty result means bad usage, while
            // an exception passes through to SchreibeErgebnis and becomes an error text.
            const auto aufruf = befehle::LiesAufgabenaufruf(argumente);
            if (!aufruf) {
                ohneAufruf = true;
                return;
            }
            const std::uint64_t seed = aufruf->Seed ? *aufruf->Seed : befehle::NeuerSeed();
            // Made in full first: an impossible wish writes nothing on standard output.
            const std::string text = befehle::Aufgabentext(aufruf->Wunsch, seed);
            // On the error stream, so that standard output holds the graph alone and can be
            // redirected to a file.
            if (!aufruf->Seed)
                fehler << "Seed: " << seed << '\n';
            aus << text;
        },
        aus, fehler);
    // The lambda can only return early, which SchreibeErgebnis takes for success. The flag
    // therefore overrules `status`, or bad usage would end with 0.
    if (ohneAufruf) {
        fehler << Aufruf;
        return 2;
    }
    return status;
}

} // namespace kommandozeile
