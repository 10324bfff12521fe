/*
 * Loads a whole file into a string and replaces a whole file through a temporary neighbour. Failed
 * system calls go through wirf, which turns the error number into a DateiFehler worded by Meldung.
 * Two guard objects clean up however a function is left: one closes the descriptor, the other
 * unlinks the temporary file until behalte disarms it. A save depends on its order: write, fsync,
 * close, rename, then behalte.
 */
#include "graph/Dateizugriff.h"

#include "graph/Fehler.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dateizugriff {

SchreibFunktion Schreibe = ::write;

namespace {

/// The folder a path names its file in; "." for a bare file name.
std::string ordnerVon(const std::string &pfad)
{
    const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
    return ordner.empty() ? "." : ordner.string();
}

bool istOrdner(const std::string &pfad)
{
    std::error_code fehler;
    return std::filesystem::is_directory(pfad, fehler);
}

// The error number arrives by value, so the close and unlink calls made while the exception
// unwinds cannot change the message.
[[noreturn]] void wirf(int fehlernummer, const std::string &dateiname, bool beimOeffnen)
{
    throw DateiFehler(Meldung(fehlernummer, dateiname, beimOeffnen));
}

/// Closes a descriptor once, whatever way the scope is left.
class Deskriptor
{
public:
    explicit Deskriptor(int fd) : m_fd(fd) {}
    ~Deskriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(const Deskriptor &) = delete;
    Deskriptor &operator=(const Deskriptor &) = delete;

    int fd() const { return m_fd; }
    /// Closes now and reports close's own error number (0 on success).
    int schliesse()
    {
        int ergebnis = ::close(m_fd) == 0 ? 0 : errno;
        // Cleared even when close failed, so that the destructor does not close a number that may
        // by then belong to another file.
        m_fd = -1;
        return ergebnis;
    }

private:
    int m_fd;
};

/// Removes the temporary file unless it has been renamed into place.
class Temporaerdatei
{
public:
    explicit Temporaerdatei(std::string pfad) : m_pfad(std::move(pfad)) {}
    ~Temporaerdatei()
    {
        if (!m_pfad.empty())
            ::unlink(m_pfad.c_str());
    }
    Temporaerdatei(const Temporaerdatei &) = delete;
    Temporaerdatei &operator=(const Temporaerdatei &) = delete;

    const std::string &pfad() const { return m_pfad; }
    void behalte() { m_pfad.clear(); }

private:
    std::string m_pfad;
};

/// The file a save really replaces: the target of a symbolic link, so that the link survives.
std::string zielVon(const std::string &dateiname)
{
    std::error_code fehler;
    if (std::filesystem::is_symlink(dateiname, fehler)) {
        const std::filesystem::path ziel = std::filesystem::canonical(dateiname, fehler);
        if (!fehler)
            return ziel.string();
    }
    return dateiname;
}

mode_t neueRechte()
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives 0666 & ~022 = 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return static_cast<mode_t>(0666 & ~maske);
}

} // namespace

std::string Meldung(int fehlernummer, const std::string &dateiname, bool beimOeffnen)
{
    switch (fehlernummer) {
    case ENOENT:
        if (beimOeffnen && istOrdner(ordnerVon(dateiname)))
            return "File not found";
        return "Invalid filename";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(fehlernummer);
    }
}

std::string LiesDatei(const std::string &dateiname)
{
    Deskriptor datei(::open(dateiname.c_str(), O_RDONLY | O_CLOEXEC));
    if (datei.fd() < 0)
        wirf(errno, dateiname, true);
    std::string inhalt;
    std::vector<char> puffer(64 * 1024);
    for (;;) {
        const ssize_t gelesen = ::read(datei.fd(), puffer.data(), puffer.size());
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            // A folder can be opened read-only and fails only here, with EISDIR, which becomes
            // "File access denied".
            wirf(errno, dateiname, true);
        }
        if (gelesen == 0)
            break;
        inhalt.append(puffer.data(), static_cast<std::size_t>(gelesen));
    }
    if (int fehler = datei.schliesse())
        wirf(fehler, dateiname, true);
    return inhalt;
}

void SchreibeDateiSicher(const std::string &dateiname, const std::string &inhalt)
{
    const std::string ziel = zielVon(dateiname);

    mode_t rechte = neueRechte();
    struct stat info{};
    if (::stat(ziel.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            wirf(EISDIR, ziel, false);
        // Replacing by rename would succeed on a write-protected file; refuse as writing into it would.
        if (::access(ziel.c_str(), W_OK) != 0)
            wirf(errno, ziel, false);
        // Keeps the old file's permission bits and drops the file type bits.
        rechte = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        wirf(errno, ziel, false);
    }

    // Sharing the target's folder lets the rename stay within one file system. mkostemp overwrites
    // the X's in muster, so the guard takes the name only afterwards, once there is a file to
    // remove.
    std::string muster = ordnerVon(ziel) + "/.graphen-XXXXXX";
    Deskriptor datei(::mkostemp(muster.data(), O_CLOEXEC));
    if (datei.fd() < 0)
        wirf(errno, ziel, false);
    Temporaerdatei temporaer(muster);

    // mkostemp creates the file for its owner alone, and fchmod ignores the umask, which is why
    // neueRechte has already applied it.
    if (::fchmod(datei.fd(), rechte) != 0)
        wirf(errno, ziel, false);

    std::size_t geschrieben = 0;
    // A write may take fewer bytes than offered: with 10 bytes and a first result of 4, the next
    // call offers 6 from offset 4. Empty content skips the loop and leaves an empty file.
    while (geschrieben < inhalt.size()) {
        const ssize_t n = Schreibe(datei.fd(), inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            wirf(errno, ziel, false);
        }
        // Without this, a result of 0 would repeat the loop forever.
        if (n == 0)
            wirf(ENOSPC, ziel, false);
        geschrieben += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(datei.fd()) != 0)
        wirf(errno, ziel, false);
    if (int fehler = datei.schliesse())
        wirf(fehler, ziel, false);
    if (::rename(temporaer.pfad().c_str(), ziel.c_str()) != 0)
        wirf(errno, ziel, false);
    temporaer.behalte();
}

} // namespace dateizugriff
