#pragma once

// The checked array behind the node and edge fields of the graph record, numbered from 1 as the graph
// numbers them.

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

/// A fixed array of N elements indexed from 1 to N, as the graph record numbers its nodes and
/// edges. Every index is checked in every build: an index outside 1..N is a programming error and
/// ends the program at once instead of reading or writing a neighbouring slot.
template <typename T, int N> class TFeld
{
public:
    static constexpr int Groesse = N;

    constexpr T &operator[](int i)
    {
        pruefe(i);
        return m_daten[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T &operator[](int i) const
    {
        pruefe(i);
        return m_daten[static_cast<std::size_t>(i - 1)];
    }

    constexpr void fill(const T &wert) { m_daten.fill(wert); }

    friend constexpr bool operator==(const TFeld &, const TFeld &) = default;

private:
    static constexpr void pruefe(int i)
    {
        if (i < 1 || i > N) {
            std::fprintf(stderr, "TFeld: Index %d außerhalb von 1..%d\n", i, N);
            std::abort();
        }
    }

    std::array<T, static_cast<std::size_t>(N)> m_daten {};
};
