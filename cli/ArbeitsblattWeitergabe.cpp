// graphen-cli's worksheet subcommand: it hands the call to graphen-arbeitsblatt, which holds the
// Qt part. The program is looked up relative to graphen-cli itself, at the same relative place in
// the build tree and in the installed tree, so that neither depends on PATH.

#include "cli/Unterbefehle.h"

#include "befehle/Texte.h"
#include "graph/Fehler.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <unistd.h>

namespace kommandozeile {

namespace {

std::filesystem::path Blattprogramm()
{
    std::error_code fehler;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return (fehler ? std::filesystem::path() : selbst.parent_path()) / GRAPHEN_BLATTPROGRAMM;
}

} // namespace

int Arbeitsblatt(const std::vector<std::string> &argumente, std::istream &, std::ostream &fehler)
{
    // Nothing has been read from standard input or written yet: the program takes the streams
    // over as they are.
    const std::string programm = Blattprogramm().lexically_normal().string();
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(programm.c_str()));
    for (const std::string &argument : argumente)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(programm.c_str(), argv.data());
    const int nummer = errno;
    fehler << befehle::Fehlertext(DateiFehler("Das Programm für Arbeitsblätter lässt sich nicht starten: "
        + programm + " (" + std::strerror(nummer) + ")"))
           << '\n';
    return 1;
}

} // namespace kommandozeile
