/*
 * Stores the cell texts in one flat vector, row after row, and raises a smaller row count to 11.
 */
#include "befehle/Gitter.h"

#include <algorithm>
#include <cassert>

namespace befehle {

// The row count must be initialised first, because the vector's size is computed from it.
Gitter::Gitter(int zeilen)
    : m_zeilen(std::max(zeilen, MindestZeilen))
    , m_zellen(static_cast<std::size_t>(Spalten * m_zeilen))
{ }

const std::string &Gitter::Zelle(int spalte, int zeile) const
{
    assert(spalte >= 0 && spalte < Spalten && zeile >= 0 && zeile < m_zeilen);
    // Column 3 of row 2 is element 2 * 11 + 3 = 25.
    return m_zellen.at(static_cast<std::size_t>(zeile * Spalten + spalte));
}

std::string &Gitter::Zelle(int spalte, int zeile)
{
    assert(spalte >= 0 && spalte < Spalten && zeile >= 0 && zeile < m_zeilen);
    return m_zellen.at(static_cast<std::size_t>(zeile * Spalten + spalte));
}

} // namespace befehle
