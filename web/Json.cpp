/*
 * Appends JSON text value by value; the flag m_erstes tells whether the next value needs a comma
 * before it. The stack m_offen holds the bracket that Ende must write, so Ende may be called only
 * while an object or array is open.
 */
#include "web/Json.h"

#include <cmath>
#include <cstdio>

namespace web {

void Json::Komma()
{
    if (!m_erstes)
        m_text += ',';
    m_erstes = false;
}

Json &Json::Objekt()
{
    Komma();
    m_text += '{';
    m_offen.push_back('}');
    m_erstes = true;
    return *this;
}

Json &Json::Feld()
{
    Komma();
    m_text += '[';
    m_offen.push_back(']');
    m_erstes = true;
    return *this;
}

Json &Json::Ende()
{
    m_text += m_offen.back();
    m_offen.pop_back();
    // The closed object or array is itself a value, so its next sibling gets a comma.
    m_erstes = false;
    return *this;
}

Json &Json::Schluessel(std::string_view name)
{
    Text(name);
    m_text += ':';
    // Text has set the comma before the key; raising the flag keeps one from following the colon.
    m_erstes = true;
    return *this;
}

Json &Json::Text(std::string_view utf8)
{
    Komma();
    m_text += '"';
    for (const char c : utf8) {
        // As unsigned, UTF-8 bytes from 0x80 up stay out of the control branch.
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (b < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(b));
            m_text += puffer;
        } else {
            m_text += c;
        }
    }
    m_text += '"';
    return *this;
}

Json &Json::Zahl(double wert)
{
    Komma();
    // JSON has no infinity or NaN.
    if (!std::isfinite(wert)) {
        m_text += "null";
        return *this;
    }
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.3f", wert);
    m_text += puffer;
    return *this;
}

Json &Json::Zahl(std::int64_t wert)
{
    Komma();
    m_text += std::to_string(wert);
    return *this;
}

Json &Json::Wahr(bool wert)
{
    Komma();
    m_text += wert ? "true" : "false";
    return *this;
}

Json &Json::Nichts()
{
    Komma();
    m_text += "null";
    return *this;
}

Json &Json::Wert(const std::vector<std::string> &texte)
{
    Feld();
    for (const std::string &t : texte)
        Text(t);
    return Ende();
}

} // namespace web
