/*
 * Stream buffers that work directly on file descriptors with read and write. Output gathers in
 * memory until the buffer is full or flushed, and the first write error is kept as a number.
 * Abschluss has to run at the end of the program, since only there does a failed write change the
 * exit status.
 */
#include "cli/Standardstroeme.h"

#include "befehle/Texte.h"
#include "datei/Dateizugriff.h"
#include "graph/Fehler.h"

#include <cerrno>
#include <memory>
#include <string>
#include <unistd.h>

namespace standardstroeme {

namespace {

constexpr std::size_t Puffergroesse = 64 * 1024;

/// A buffer left uncleared: only the bytes that are read or written touch its memory, so that a
/// short run does not pay for three cleared buffers at its start.
std::unique_ptr<char[]> NeuerPuffer()
{
    return std::make_unique_for_overwrite<char[]>(Puffergroesse);
}

} // namespace

Eingabepuffer::Eingabepuffer(int fd)
    : m_fd(fd)
    , m_puffer(NeuerPuffer())
{ }

// Hands over whatever a single read returns, even a few bytes, so typed input does not wait for a
// full buffer. An interrupted read is repeated; any other failure throws, so that it is not
// mistaken for the end of the input.
Eingabepuffer::int_type Eingabepuffer::underflow()
{
    for (;;) {
        const ssize_t n = ::read(m_fd, m_puffer.get(), Puffergroesse);
        if (n > 0) {
            setg(m_puffer.get(), m_puffer.get(), m_puffer.get() + n);
            return traits_type::to_int_type(m_puffer[0]);
        }
        if (n == 0)
            return traits_type::eof();
        if (errno != EINTR)
            throw DateiFehler(dateizugriff::Stromfehler(errno));
    }
}

Ausgabepuffer::Ausgabepuffer(int fd)
    : m_fd(fd)
    , m_puffer(NeuerPuffer())
{
    setp(m_puffer.get(), m_puffer.get() + Puffergroesse);
}

// Writes what is still pending. After Abschluss the buffer is empty and this does nothing.
Ausgabepuffer::~Ausgabepuffer()
{
    leere();
}

// Repeats after partial writes: if 600 of 1000 bytes are taken, the next round starts at byte 600
// with 400 left. The first error sticks: from then on nothing more is written, pending bytes are
// dropped and each call returns false.
bool Ausgabepuffer::leere()
{
    const char *daten = pbase();
    std::size_t offen = static_cast<std::size_t>(pptr() - pbase());
    while (offen > 0 && m_fehlernummer == 0) {
        const ssize_t n = ::write(m_fd, daten, offen);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as EIO, or the loop could run forever.
        if (n <= 0) {
            m_fehlernummer = n < 0 ? errno : EIO;
            break;
        }
        daten += n;
        offen -= static_cast<std::size_t>(n);
    }
    setp(m_puffer.get(), m_puffer.get() + Puffergroesse);
    return m_fehlernummer == 0;
}

Ausgabepuffer::int_type Ausgabepuffer::overflow(int_type zeichen)
{
    if (!leere())
        return traits_type::eof();
    // The buffer has just been emptied, so sputc finds room and does not come back here. Called
    // with eof, the function only flushes, and not_eof still reports success.
    if (!traits_type::eq_int_type(zeichen, traits_type::eof()))
        sputc(traits_type::to_char_type(zeichen));
    return traits_type::not_eof(zeichen);
}

int Ausgabepuffer::sync()
{
    return leere() ? 0 : -1;
}

int Abschluss(int status, Ausgabepuffer &aus, Ausgabepuffer &fehler)
{
    // `aus` is flushed first, so that its error can still be put into `fehler` before that is
    // flushed in turn. A failed write replaces any status, so a verdict of 3 becomes 1 as well.
    aus.pubsync();
    if (const int nummer = aus.Fehlernummer()) {
        const std::string meldung = befehle::MitPunkt(dateizugriff::Stromfehler(nummer)) + "\n";
        fehler.sputn(meldung.data(), static_cast<std::streamsize>(meldung.size()));
    }
    fehler.pubsync();
    return aus.Fehlernummer() != 0 || fehler.Fehlernummer() != 0 ? 1 : status;
}

Prozessstroeme::Prozessstroeme()
    : m_einPuffer(STDIN_FILENO)
    , m_ausPuffer(STDOUT_FILENO)
    , m_fehlerPuffer(STDERR_FILENO)
    , m_ein(&m_einPuffer)
    , m_aus(&m_ausPuffer)
    , m_fehler(&m_fehlerPuffer)
{ }

} // namespace standardstroeme
