#include "cli/Kommandozeile.h"
#include "cli/Standardstroeme.h"

#include <istream>
#include <ostream>
#include <unistd.h>

int main(int argc, char **argv)
{
    standardstroeme::Eingabepuffer einPuffer(STDIN_FILENO);
    standardstroeme::Ausgabepuffer ausPuffer(STDOUT_FILENO);
    standardstroeme::Ausgabepuffer fehlerPuffer(STDERR_FILENO);
    std::istream ein(&einPuffer);
    std::ostream aus(&ausPuffer);
    std::ostream fehler(&fehlerPuffer);
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = kommandozeile::Ausfuehren(argumente, ein, aus, fehler);
    return standardstroeme::Abschluss(status, ausPuffer, fehlerPuffer);
}
