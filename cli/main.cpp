/*
 * Hands the arguments after the program name to Ausfuehren, whose writes come before Abschluss
 * settles the exit status.
 */
#include "cli/Kommandozeile.h"
#include "cli/Standardstroeme.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    standardstroeme::Prozessstroeme stroeme;
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return stroeme.Abschluss(
        kommandozeile::Ausfuehren(argumente, stroeme.Eingabe(), stroeme.Ausgabe(), stroeme.Fehlerausgabe()));
}
