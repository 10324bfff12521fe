// graphen-arbeitsblatt: the worksheet subcommand as a program of its own, the one part of
// graphen-cli that needs Qt. graphen-cli arbeitsblatt runs it in its own place with the same
// arguments and standard streams, so that every other command starts without loading Qt.

#include "cli/Standardstroeme.h"
#include "cli/Unterbefehle.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    standardstroeme::Prozessstroeme stroeme;
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return stroeme.Abschluss(
        kommandozeile::Arbeitsblatt(argumente, stroeme.Eingabe(), stroeme.Fehlerausgabe()));
}
