// graphen-arbeitsblatt: the worksheet subcommand as a program of its own, the one part of
// graphen-cli that needs Qt. graphen-cli arbeitsblatt runs it in its own place with the same
// arguments and standard streams, so that every other command starts without loading Qt.

#include "cli/Standardstroeme.h"
#include "cli/Unterbefehle.h"

#include <istream>
#include <ostream>
#include <unistd.h>

int main(int argc, char **argv)
{
    standardstroeme::Eingabepuffer einPuffer(STDIN_FILENO);
    standardstroeme::Ausgabepuffer ausPuffer(STDOUT_FILENO);
    standardstroeme::Ausgabepuffer fehlerPuffer(STDERR_FILENO);
    std::istream ein(&einPuffer);
    std::ostream fehler(&fehlerPuffer);
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = kommandozeile::Arbeitsblatt(argumente, ein, fehler);
    return standardstroeme::Abschluss(status, ausPuffer, fehlerPuffer);
}
