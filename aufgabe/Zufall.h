#pragma once

// Pseudo-random numbers that depend on the seed alone: the same seed gives the same sequence on
// every machine, with every compiler and standard library. The standard distributions and
// std::shuffle leave their algorithms to the library, so this generator reduces to a range and
// shuffles itself.

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

/// splitmix64: a 64-bit state advanced by a fixed odd constant and mixed into each output.
class TZufall
{
public:
    explicit TZufall(std::uint64_t seed)
        : m_zustand(seed)
    { }

    /// The next 64 bits.
    std::uint64_t Naechste()
    {
        std::uint64_t z = (m_zustand += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    /// A number from `von` to `bis`, both included, every one equally likely. Expects von <= bis.
    int Zahl(int von, int bis)
    {
        assert(von <= bis);
        const std::uint64_t anzahl = static_cast<std::uint64_t>(static_cast<std::int64_t>(bis) - von) + 1;
        // Outputs from the last incomplete block of `anzahl` values are drawn again, so that no
        // value is favoured.
        const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % anzahl;
        std::uint64_t wert = Naechste();
        while (wert >= grenze)
            wert = Naechste();
        return static_cast<int>(von + static_cast<std::int64_t>(wert % anzahl));
    }

    /// A position 0..anzahl-1. Expects anzahl > 0.
    std::size_t Stelle(std::size_t anzahl)
    {
        assert(anzahl > 0);
        return static_cast<std::size_t>(Zahl(0, static_cast<int>(anzahl - 1)));
    }

    /// Puts the elements in a random order (Fisher-Yates).
    template <typename T> void Mische(std::vector<T> &folge)
    {
        for (std::size_t i = folge.size(); i > 1; --i)
            std::swap(folge[i - 1], folge[Stelle(i)]);
    }

private:
    std::uint64_t m_zustand;
};
