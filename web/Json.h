#pragma once

// A small writer of JSON text for the answers of the web binding: values are appended in order,
// and the writer puts the commas. Strings are UTF-8 and are escaped, so any user text stays text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class Json
{
public:
    /// Opens an object or an array; the matching Ende closes it.
    Json &Objekt();
    Json &Feld(); ///< an array
    Json &Ende();
    /// The key of the next value inside an object.
    Json &Schluessel(std::string_view name);

    Json &Text(std::string_view utf8);
    Json &Zahl(double wert);
    Json &Zahl(std::int64_t wert);
    Json &Zahl(int wert) { return Zahl(static_cast<std::int64_t>(wert)); }
    Json &Wahr(bool wert);
    Json &Nichts();

    /// Key and value in one.
    template <class T> Json &Paar(std::string_view name, const T &wert)
    {
        Schluessel(name);
        return Wert(wert);
    }
    Json &Wert(std::string_view utf8) { return Text(utf8); }
    Json &Wert(const std::string &utf8) { return Text(utf8); }
    Json &Wert(const char *utf8) { return Text(utf8); }
    Json &Wert(double wert) { return Zahl(wert); }
    Json &Wert(int wert) { return Zahl(wert); }
    Json &Wert(std::int64_t wert) { return Zahl(wert); }
    Json &Wert(bool wert) { return Wahr(wert); }
    /// A list of texts as an array.
    Json &Wert(const std::vector<std::string> &texte);

    const std::string &Ergebnis() const { return m_text; }

private:
    void Komma();

    std::string m_text;
    std::vector<char> m_offen; ///< the closing brackets of what is open, innermost last
    bool m_erstes = true;
};

} // namespace web
