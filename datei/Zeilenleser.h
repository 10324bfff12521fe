#pragma once

// The line reader under the graph file's reader (datei/Datei.cpp): it bounds what a line may cost,
// whatever the file holds.

#include "datei/Dateizugriff.h"
#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Reads a graph text file from a byte source, only as far as it is asked to: a line ends at a
/// line feed, and carriage returns are never part of a line's text. Memory stays bounded whatever
/// the source delivers, an endless one included:
/// - a line longer than Zeilengrenze bytes, not counting its line end ("\n" or "\r\n"), is the
///   DateiFehler "Zeile N der Datei ist länger als 1 MiB", raised as soon as the first byte beyond
///   the bound is read;
/// - a UTF-8 byte-order mark at the start is skipped;
/// - every other byte read is judged by a Utf8Pruefung, which tells how the lines are to be read.
/// Errors of the source pass through unchanged.
class Zeilenleser
{
public:
    static constexpr std::size_t Zeilengrenze = 1024 * 1024;

    explicit Zeilenleser(dateizugriff::Quelle quelle);

    /// Runs before the reader raises an error of its own, so that the caller can raise an error
    /// found earlier in the file instead.
    void VorEigenenFehlern(std::function<void()> pruefung) { m_vorFehlern = std::move(pruefung); }

    /// Skips bytes of codes 0 to 32 across lines, then returns the bytes up to the next such byte
    /// and skips the rest of that line. Nothing when the input ends before such a word.
    std::optional<std::string> Wort();
    /// The next line's text, or nothing at the end of the input.
    std::optional<std::string> Zeile();
    /// Reads the next line without keeping it; false at the end of the input.
    bool UeberspringeZeile();

    /// Number of the line that the next byte belongs to, counted from 1.
    int ZeilenNummer() const { return m_zeile; }
    /// How the bytes read so far are judged (see Utf8Pruefung).
    const Utf8Pruefung &Kodierung() const { return m_kodierung; }

private:
    /// The next byte without taking it, or -1 at the end of the input.
    int sieh();
    /// Takes the byte that sieh() returned: counts lines, bounds their length, judges it.
    void nimm(unsigned char byte);
    bool fuelle();
    void ueberspringeBom();
    /// Reads the rest of the current line, keeping its text in `text` when it is given.
    void leseZeile(std::string *text);

    dateizugriff::Quelle m_quelle;
    std::function<void()> m_vorFehlern;
    std::vector<char> m_puffer;
    std::size_t m_pos = 0;
    std::size_t m_ende = 0;
    bool m_quelleLeer = false;
    bool m_angefangen = false;
    int m_zeile = 1;
    std::size_t m_laenge = 0; ///< bytes of the current line so far
    Utf8Pruefung m_kodierung;
};
