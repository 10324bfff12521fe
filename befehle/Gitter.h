#pragma once

// The cells of the main window's grid as text: the views of the graph (befehle/Gitteransichten.h) fill it
// without a widget, and the window and graphen-cli show it.

#include <string>
#include <vector>

namespace befehle {

/// The cells of the grid SG_Matrix: 11 columns and at least 11 rows; row 0 and column 0 are the
/// header cells. Texts are UTF-8.
class Gitter
{
public:
    static constexpr int Spalten = 11;
    static constexpr int MindestZeilen = 11;

    explicit Gitter(int zeilen = MindestZeilen);

    int Zeilen() const { return m_zeilen; }
    const std::string &Zelle(int spalte, int zeile) const;
    std::string &Zelle(int spalte, int zeile);

private:
    int m_zeilen;
    std::vector<std::string> m_zellen;
};

} // namespace befehle
