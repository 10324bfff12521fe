/*
 * Reads lines and words from a byte source through one buffer of fixed size. A byte is first
 * looked at with sieh(), which refills a used-up buffer, and then taken with nimm(), which moves
 * on, counts lines, bounds their length and feeds the encoding check. The byte-order mark bypasses
 * nimm(), so it counts towards neither the line length nor the encoding.
 */
#include "datei/Zeilenleser.h"

#include "graph/Fehler.h"

namespace {

constexpr std::size_t Puffergroesse = 64 * 1024;

bool trennt(int byte)
{
    // The -1 for the end of the input would pass as a separator, so callers test byte >= 0 first.
    return byte <= 32;
}

} // namespace

Zeilenleser::Zeilenleser(dateizugriff::Quelle quelle)
    : m_quelle(std::move(quelle))
    , m_puffer(Puffergroesse)
{ }

bool Zeilenleser::fuelle()
{
    // A source that has returned 0 is not asked again.
    if (m_quelleLeer)
        return false;
    m_pos = 0;
    m_ende = m_quelle(m_puffer.data(), m_puffer.size());
    m_quelleLeer = m_ende == 0;
    return !m_quelleLeer;
}

void Zeilenleser::ueberspringeBom()
{
    m_angefangen = true;
    static constexpr char bom[] = "\xEF\xBB\xBF";
    // The source may deliver the first three bytes in several parts.
    while (m_ende < 3 && !m_quelleLeer) {
        // Appends behind the bytes already held; fuelle() would overwrite them from the start of
        // the buffer.
        const std::size_t n = m_quelle(m_puffer.data() + m_ende, m_puffer.size() - m_ende);
        m_quelleLeer = n == 0;
        m_ende += n;
    }
    if (m_ende >= 3 && std::string_view(m_puffer.data(), 3) == bom)
        m_pos = 3;
}

int Zeilenleser::sieh()
{
    if (!m_angefangen)
        ueberspringeBom();
    if (m_pos == m_ende && !fuelle())
        return -1;
    // Without the cast, byte FF could become -1 where char is signed and pass for the end of the
    // input.
    return static_cast<unsigned char>(m_puffer[m_pos]);
}

void Zeilenleser::nimm(unsigned char byte)
{
    ++m_pos;
    m_kodierung.Weiter(byte);
    if (byte == '\n') {
        ++m_zeile;
        m_laenge = 0;
        return;
    }
    ++m_laenge;
    // A carriage return may still turn out to be part of the line end.
    if (m_laenge - (byte == '\r' ? 1 : 0) > Zeilengrenze) {
        // After 1048576 bytes of text a carriage return still passes (1048577 - 1), but any byte
        // after it other than a line feed ends here.
        if (m_vorFehlern)
            m_vorFehlern();
        throw DateiFehler("Zeile " + std::to_string(m_zeile) + " der Datei ist länger als 1 MiB");
    }
}

void Zeilenleser::leseZeile(std::string *text)
{
    for (int byte = sieh(); byte >= 0; byte = sieh()) {
        nimm(static_cast<unsigned char>(byte));
        if (byte == '\n')
            return;
        if (text && byte != '\r')
            *text += static_cast<char>(byte);
    }
}

std::optional<std::string> Zeilenleser::Wort()
{
    int byte = sieh();
    while (byte >= 0 && trennt(byte)) {
        nimm(static_cast<unsigned char>(byte));
        byte = sieh();
    }
    if (byte < 0)
        return std::nullopt;
    std::string wort;
    while (byte >= 0 && !trennt(byte)) {
        nimm(static_cast<unsigned char>(byte));
        wort += static_cast<char>(byte);
        byte = sieh();
    }
    // The byte that ended the word is not yet taken. If it is the line feed, only that is
    // consumed, so the following line is not lost.
    leseZeile(nullptr);
    return wort;
}

std::optional<std::string> Zeilenleser::Zeile()
{
    // Tells the end of the input from an empty line, which gives an empty string.
    if (sieh() < 0)
        return std::nullopt;
    std::string text;
    leseZeile(&text);
    return text;
}

bool Zeilenleser::UeberspringeZeile()
{
    if (sieh() < 0)
        return false;
    leseZeile(nullptr);
    return true;
}
