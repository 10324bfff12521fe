#include "datei/Dateizugriff.h"

#include "graph/Fehler.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <istream>
#include <string>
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

[[noreturn]] void wirf(int fehlernummer, const std::string &dateiname, bool beimOeffnen)
{
    throw DateiFehler(Meldung(fehlernummer, dateiname, beimOeffnen));
}

/// Closes a descriptor once, whatever way the scope is left.
class Deskriptor
{
public:
    explicit Deskriptor(int fd)
        : m_fd(fd)
    { }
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
        m_fd = -1;
        return ergebnis;
    }

private:
    int m_fd;
};

/// Removes a file of the save's own unless it is kept.
class Hilfsdatei
{
public:
    explicit Hilfsdatei(std::string pfad)
        : m_pfad(std::move(pfad))
    { }
    ~Hilfsdatei()
    {
        if (!m_pfad.empty())
            ::unlink(m_pfad.c_str());
    }
    Hilfsdatei(const Hilfsdatei &) = delete;
    Hilfsdatei &operator=(const Hilfsdatei &) = delete;

    const std::string &pfad() const { return m_pfad; }
    void behalte() { m_pfad.clear(); }

private:
    std::string m_pfad;
};

mode_t neueRechte()
{
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return static_cast<mode_t>(0666 & ~maske);
}

/// Writes all bytes through Schreibe; 0, or the error number of the write that failed.
int schreibeAlles(int fd, const char *daten, std::size_t laenge)
{
    std::size_t geschrieben = 0;
    while (geschrieben < laenge) {
        const ssize_t n = Schreibe(fd, daten + geschrieben, laenge - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

/// Makes a new name in the folder as durable as the content: some file systems need it.
void synchronisiereOrdner(const std::string &ordner)
{
    Deskriptor fd(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() >= 0)
        ::fsync(fd.fd());
}

/// The file that a save writes and what it is now.
struct Ziel
{
    std::string Pfad;
    bool Vorhanden = false;
    struct stat info
    {
    };
};

std::string linkZiel(const std::string &link)
{
    std::vector<char> puffer(PATH_MAX);
    const ssize_t n = ::readlink(link.c_str(), puffer.data(), puffer.size());
    if (n < 0)
        wirf(errno, link, false);
    if (static_cast<std::size_t>(n) == puffer.size())
        wirf(ENAMETOOLONG, link, false);
    const std::string ziel(puffer.data(), static_cast<std::size_t>(n));
    return ziel.starts_with('/') ? ziel : ordnerVon(link) + "/" + ziel;
}

/// Follows symbolic links, so that a link survives a save; a dangling one names a file to create.
Ziel zielVon(const std::string &dateiname)
{
    Ziel ziel { dateiname };
    // As many links as the system itself follows in one path.
    for (int schritt = 0; schritt <= 40; ++schritt) {
        if (::lstat(ziel.Pfad.c_str(), &ziel.info) != 0) {
            // A loop of links names no file at all: refused like any target that is no regular file.
            if (errno == ELOOP)
                wirf(EACCES, ziel.Pfad, false);
            if (errno != ENOENT)
                wirf(errno, ziel.Pfad, false);
            return ziel;
        }
        if (!S_ISLNK(ziel.info.st_mode)) {
            ziel.Vorhanden = true;
            return ziel;
        }
        ziel.Pfad = linkZiel(ziel.Pfad);
    }
    wirf(EACCES, dateiname, false);
}

/// Writes a new file beside the target and renames it over the target. False, with nothing
/// changed, when the folder takes no new file from the saving user or the new file cannot get the
/// owner and group of the old one.
bool ersetze(const Ziel &ziel, const std::string &inhalt)
{
    std::string muster = ordnerVon(ziel.Pfad) + "/.graphen-XXXXXX";
    Deskriptor datei(::mkostemp(muster.data(), O_CLOEXEC));
    if (datei.fd() < 0 && (errno == EACCES || errno == EPERM))
        return false;
    if (datei.fd() < 0)
        wirf(errno, ziel.Pfad, false);
    Hilfsdatei temporaer(muster);

    mode_t rechte = neueRechte();
    if (ziel.Vorhanden) {
        rechte = ziel.info.st_mode & 07777;
        struct stat neu
        {
        };
        if (::fstat(datei.fd(), &neu) != 0)
            wirf(errno, ziel.Pfad, false);
        if (neu.st_uid != ziel.info.st_uid || neu.st_gid != ziel.info.st_gid) {
            if (::fchown(datei.fd(), ziel.info.st_uid, ziel.info.st_gid) != 0) {
                if (errno == EPERM)
                    return false;
                wirf(errno, ziel.Pfad, false);
            }
        }
    }
    // After fchown, which may clear the set-user-ID and set-group-ID bits.
    if (::fchmod(datei.fd(), rechte) != 0)
        wirf(errno, ziel.Pfad, false);

    if (int fehler = schreibeAlles(datei.fd(), inhalt.data(), inhalt.size()))
        wirf(fehler, ziel.Pfad, false);
    if (::fsync(datei.fd()) != 0)
        wirf(errno, ziel.Pfad, false);
    if (int fehler = datei.schliesse())
        wirf(fehler, ziel.Pfad, false);
    if (::rename(temporaer.pfad().c_str(), ziel.Pfad.c_str()) != 0)
        wirf(errno, ziel.Pfad, false);
    temporaer.behalte();
    return true;
}

/// A copy of the old content beside the target: "graph.txt.alt-XXXXXX", or a short name when that
/// one is too long for the folder. In a folder that takes no new file from the saving user, the
/// copy goes to the user's temporary folder ($TMPDIR, else /tmp) instead.
Deskriptor neueKopie(const std::string &ziel, std::string &pfad)
{
    pfad = ziel + ".alt-XXXXXX";
    int fd = ::mkostemp(pfad.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENAMETOOLONG) {
        pfad = ordnerVon(ziel) + "/.graphen-alt-XXXXXX";
        fd = ::mkostemp(pfad.data(), O_CLOEXEC);
    }
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        std::error_code fehler;
        const std::filesystem::path temporaer = std::filesystem::temp_directory_path(fehler);
        pfad = (fehler ? std::filesystem::path("/tmp") : temporaer).string() + "/graphen-alt-"
            + std::filesystem::path(ziel).filename().string().substr(0, 100) + "-XXXXXX";
        fd = ::mkostemp(pfad.data(), O_CLOEXEC);
    }
    if (fd < 0)
        wirf(errno, ziel, false);
    return Deskriptor(fd);
}

/// Overwrites the target itself, so that its hard links, owner and group stay, after a synced
/// copy of the old content.
void schreibeAnOrt(const Ziel &ziel, const std::string &inhalt)
{
    // Not blocking and not following a link: the name may have been replaced since it was checked.
    Deskriptor datei(::open(ziel.Pfad.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (datei.fd() < 0)
        wirf(errno, ziel.Pfad, false);
    struct stat info
    {
    };
    if (::fstat(datei.fd(), &info) != 0)
        wirf(errno, ziel.Pfad, false);
    if (!S_ISREG(info.st_mode))
        wirf(EACCES, ziel.Pfad, false);

    std::string kopiePfad;
    Deskriptor kopie = neueKopie(ziel.Pfad, kopiePfad);
    Hilfsdatei kopieDatei(kopiePfad);
    std::vector<char> puffer(64 * 1024);
    for (off_t stelle = 0;;) {
        const ssize_t n = ::pread(datei.fd(), puffer.data(), puffer.size(), stelle);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            wirf(errno, ziel.Pfad, false);
        if (n == 0)
            break;
        if (int fehler = schreibeAlles(kopie.fd(), puffer.data(), static_cast<std::size_t>(n)))
            wirf(fehler, ziel.Pfad, false);
        stelle += n;
    }
    if (::fsync(kopie.fd()) != 0)
        wirf(errno, ziel.Pfad, false);
    if (int fehler = kopie.schliesse())
        wirf(fehler, ziel.Pfad, false);
    synchronisiereOrdner(ordnerVon(kopiePfad));

    // From here on the old content is only in the copy until the new content is synced. The file
    // is written from its start: pread has left the offset where open put it.
    auto scheitere = [&](int fehler) {
        kopieDatei.behalte();
        throw DateiFehler(
            Meldung(fehler, ziel.Pfad, false) + ": Der alte Inhalt der Datei steht in „" + kopiePfad + "“");
    };
    if (int fehler = schreibeAlles(datei.fd(), inhalt.data(), inhalt.size()))
        scheitere(fehler);
    if (::ftruncate(datei.fd(), static_cast<off_t>(inhalt.size())) != 0)
        scheitere(errno);
    if (::fsync(datei.fd()) != 0)
        scheitere(errno);
    if (int fehler = datei.schliesse())
        scheitere(fehler);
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

std::string Stromfehler(int fehlernummer)
{
    if (fehlernummer == ENOSPC || fehlernummer == EDQUOT)
        return "Disk full";
    return "I/O error " + std::to_string(fehlernummer);
}

Lesedatei::Lesedatei(const std::string &dateiname)
    : m_name(dateiname)
    , m_fd(-1)
{
    // Opening a FIFO waits for a writer, and opening a device can do something of its own.
    struct stat info
    {
    };
    if (::stat(dateiname.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        wirf(EACCES, dateiname, true);
    m_fd = ::open(dateiname.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        wirf(errno, dateiname, true);
    // The name may have been replaced since. O_NONBLOCK changes nothing for a regular file.
    const bool regulaer = ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regulaer) {
        ::close(m_fd);
        wirf(EACCES, dateiname, true);
    }
}

Lesedatei::~Lesedatei()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t Lesedatei::Lies(char *daten, std::size_t laenge)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, daten, laenge);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            wirf(errno, m_name, true);
    }
}

void Lesedatei::Schliesse()
{
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        wirf(errno, m_name, true);
}

std::size_t LiesStrom(std::istream &ein, char *daten, std::size_t laenge)
{
    std::streambuf *puffer = ein.rdbuf();
    using Zeichen = std::char_traits<char>;
    // Waits for the first byte only; the rest is what the buffer holds already.
    if (!puffer || Zeichen::eq_int_type(puffer->sgetc(), Zeichen::eof()))
        return 0;
    const std::streamsize vorhanden = std::max<std::streamsize>(puffer->in_avail(), 1);
    const std::streamsize n = puffer->sgetn(daten, std::min(vorhanden, static_cast<std::streamsize>(laenge)));
    return static_cast<std::size_t>(n);
}

void SchreibeDateiSicher(const std::string &dateiname, const std::string &inhalt)
{
    const Ziel ziel = zielVon(dateiname);
    if (!ziel.Vorhanden) {
        if (!ersetze(ziel, inhalt))
            wirf(EACCES, ziel.Pfad, false);
        return;
    }
    // A FIFO, a device or a socket would be replaced by a regular file, a folder not at all.
    if (!S_ISREG(ziel.info.st_mode))
        wirf(EACCES, ziel.Pfad, false);
    // Replacing by rename would succeed on a write-protected file; refuse as writing into it would.
    if (::access(ziel.Pfad.c_str(), W_OK) != 0)
        wirf(errno, ziel.Pfad, false);
    if (ziel.info.st_nlink > 1 || !ersetze(ziel, inhalt))
        schreibeAnOrt(ziel, inhalt);
}

} // namespace dateizugriff
