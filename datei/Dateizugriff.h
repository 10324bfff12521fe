#pragma once

// The file access under the graph file, the exports, the worksheets and graphen-cli's standard input, so
// that every failure to read or write reaches the user as the same DateiFehler.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <sys/types.h>

/// Reading and writing files with the error messages that the program shows. Every function
/// throws DateiFehler.
namespace dateizugriff {

/// A source of bytes: reads up to `laenge` bytes into `daten` and returns how many, 0 only at the
/// end of the input.
using Quelle = std::function<std::size_t(char *daten, std::size_t laenge)>;

/// A file opened for reading. Only a regular file, or a symbolic link to one, is opened: any other
/// kind (FIFO, device, socket, folder) is "File access denied", found out before the file is
/// opened and again on the open file, which is opened so that it cannot block.
class Lesedatei
{
public:
    explicit Lesedatei(const std::string &dateiname);
    ~Lesedatei();
    Lesedatei(const Lesedatei &) = delete;
    Lesedatei &operator=(const Lesedatei &) = delete;

    /// As a Quelle.
    std::size_t Lies(char *daten, std::size_t laenge);
    /// Closes the file and reports an error of closing it.
    void Schliesse();

private:
    std::string m_name;
    int m_fd;
};

/// Reads a stream as a Quelle: at most what its buffer delivers at once, so that a reader that has
/// all it needs does not wait for more. A failure that the stream reports without a reason of its
/// own is "I/O error 5"; its buffer may instead throw a Fehler.
std::size_t LiesStrom(std::istream &ein, char *daten, std::size_t laenge);

/// Writes `inhalt` as the whole content of the file, creating it when it does not exist. Follows
/// symbolic links, a dangling one included: the file it names is created (its folder must exist).
/// Anything but a regular file is "File access denied" and stays as it is.
/// - Normally the new content goes to a temporary file beside the target, which is synced and then
///   renamed over it: on any failure the old file stays as it was and the temporary file is
///   removed. Owner, group and rights of an old file are kept.
/// - A file with several hard links, one whose owner or group the saving user cannot give a new
///   file, or a writable file in a folder that takes no new file from the user, is written in place
///   instead, so that it stays the same file. A complete copy of its old content is first written
///   and synced beside it (in the user's temporary folder when its own folder takes no new file)
///   and removed once the new content is synced. A failure before the file is touched leaves it as
///   it was and removes the copy; a failure after that keeps the copy, and the message names it.
void SchreibeDateiSicher(const std::string &dateiname, const std::string &inhalt);

/// The message for a system error number: "File not found", "Disk full", "I/O error 5", ...
/// `beimOeffnen` tells that a missing file is being opened for reading; then ENOENT is "File not
/// found" when the named folder exists and "Invalid filename" when it does not.
std::string Meldung(int fehlernummer, const std::string &dateiname, bool beimOeffnen);

/// The message for a failed read or write of a stream that is already open, such as standard
/// input or output: "Disk full" when the disk is full, else "I/O error N".
std::string Stromfehler(int fehlernummer);

/// The function that writes bytes, ::write unless a test puts a failing one in its place.
using SchreibFunktion = ssize_t (*)(int fd, const void *daten, std::size_t laenge);
extern SchreibFunktion Schreibe;

} // namespace dateizugriff
