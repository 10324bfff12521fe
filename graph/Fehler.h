#pragma once

// The errors a user can cause, one small hierarchy for every folder: each front end catches Fehler in one
// place and shows what() as it stands.

#include <stdexcept>
#include <string>
#include <utility>

/// The errors that end a command. what() is exactly the message that the error box shows, before
/// the full stop that the box may add (see befehle::Fehlertext). Messages are UTF-8.
class Fehler : public std::runtime_error
{
public:
    explicit Fehler(const std::string &meldung);

    /// Where in the input the error lies, such as "Kantenliste, Zeile 3", for the front ends that
    /// show it beside the message; empty when no one place is known. The message does not name it,
    /// so the error box shows exactly the message.
    const std::string &Ort() const { return m_ort; }
    void SetzeOrt(std::string ort) { m_ort = std::move(ort); }

private:
    std::string m_ort;
};

/// A text that is not a valid integer: "'%s' is not a valid integer value". The message quotes
/// the first 40 characters of the text (UTF-8), followed by "…" when the text is longer.
class KonvertierungsFehler : public Fehler
{
public:
    explicit KonvertierungsFehler(const std::string &text);
};

/// A failure of the file system or a malformed graph file ("File not found", "Disk full", ...).
class DateiFehler : public Fehler
{
public:
    using Fehler::Fehler;
};

/// Input that the graph record cannot hold or that names no node: too many lines, an empty node
/// line, a name outside Latin-1, a start node outside the node list.
class EingabeFehler : public Fehler
{
public:
    using Fehler::Fehler;
};
