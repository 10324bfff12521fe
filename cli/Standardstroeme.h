#pragma once

// The streams that main of graphen-cli wraps around standard input, output and error, kept apart from what
// the tool does with them (cli/Kommandozeile.h).

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

/// The standard streams of graphen-cli, read and written through their file descriptors, so that
/// a failure of either is known with its error number instead of being lost in std::cin or
/// std::cout.
namespace standardstroeme {

/// Reads a file descriptor. A failed read throws DateiFehler "I/O error N" (a closed descriptor,
/// a folder as standard input, ...), so that the command ends with that message.
class Eingabepuffer : public std::streambuf
{
public:
    explicit Eingabepuffer(int fd);

protected:
    int_type underflow() override;

private:
    int m_fd;
    std::unique_ptr<char[]> m_puffer;
};

/// Writes a file descriptor. The first failed write is remembered with its error number, and
/// whatever is written after it is dropped.
class Ausgabepuffer : public std::streambuf
{
public:
    explicit Ausgabepuffer(int fd);
    ~Ausgabepuffer() override;

    /// 0 while every write has worked, else the error number of the first that failed.
    int Fehlernummer() const { return m_fehlernummer; }

protected:
    int_type overflow(int_type zeichen) override;
    int sync() override;

private:
    bool leere();

    int m_fd;
    int m_fehlernummer = 0;
    std::unique_ptr<char[]> m_puffer;
};

/// The exit status of graphen-cli once the command has returned `status`: when its result or
/// message could not be written completely, 1, and the failure of standard output is told on
/// standard error ("Disk full.", "I/O error 9.") as far as that works.
int Abschluss(int status, Ausgabepuffer &aus, Ausgabepuffer &fehler);

/// Standard input, output and error of the process as streams through the buffers above: what
/// the main of each program of graphen-cli hands to its command.
class Prozessstroeme
{
public:
    Prozessstroeme();
    Prozessstroeme(const Prozessstroeme &) = delete;
    Prozessstroeme &operator=(const Prozessstroeme &) = delete;

    std::istream &Eingabe() { return m_ein; }
    std::ostream &Ausgabe() { return m_aus; }
    std::ostream &Fehlerausgabe() { return m_fehler; }
    /// The exit status of the process once its command has returned `status` (see Abschluss).
    int Abschluss(int status) { return standardstroeme::Abschluss(status, m_ausPuffer, m_fehlerPuffer); }

private:
    Eingabepuffer m_einPuffer;
    Ausgabepuffer m_ausPuffer;
    Ausgabepuffer m_fehlerPuffer;
    std::istream m_ein;
    std::ostream m_aus;
    std::ostream m_fehler;
};

} // namespace standardstroeme
