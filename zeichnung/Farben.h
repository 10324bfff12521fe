#pragma once

// The colours of the drawing, one palette for the window, its panel and the worksheet.

#include <cstdint>

namespace zeichnung {

/// A colour as red, green and blue (0 to 255) and its opacity (255: opaque).
struct Farbe
{
    std::uint8_t Rot;
    std::uint8_t Gruen;
    std::uint8_t Blau;
    std::uint8_t Deckung = 255;
};

namespace farben {

/// The lines of the graph, and those beside marked ones.
inline constexpr Farbe Linie { 0x44, 0x44, 0x44 };
inline constexpr Farbe LinieNebenMarken { 0x99, 0x99, 0x99 };
/// The entries found, and the node the trace step shown is at (its ring, its box in the panel).
inline constexpr Farbe Marke { 0xe6, 0x55, 0x0d };
inline constexpr Farbe AktuelleMarke { 0xa5, 0x0f, 0x15 };
/// The entries of a checked answer, and its first wrong entry (also the edge a step refuses).
inline constexpr Farbe AntwortMarke { 0x76, 0x2a, 0x83 };
inline constexpr Farbe FalscheMarke { 0xe0, 0x10, 0x10 };
/// The inside of a node's mark (also the boxes of the panel), and the names.
inline constexpr Farbe Knotenfuellung { 0xff, 0xf7, 0xdc };
inline constexpr Farbe Textfarbe { 0x11, 0x11, 0x11 };
/// The ground behind a label on the lines.
inline constexpr Farbe Beschriftungsgrund { 255, 255, 255, 235 };
/// What is selected for editing, and the texts beside the nodes.
inline constexpr Farbe Auswahlfarbe { 0x21, 0x66, 0xac };
inline constexpr Farbe Hinweisfarbe { 0x21, 0x66, 0xac };
/// A covered line and its weight.
inline constexpr Farbe Ueberdeckt { 0xaa, 0xaa, 0xaa };
/// The frame of a weight's box.
inline constexpr Farbe Rahmenfarbe { 0x88, 0x88, 0x88 };
/// A message in red, and a correct verdict in green.
inline constexpr Farbe Warnung { 0xa5, 0x0f, 0x15 };
inline constexpr Farbe Richtig { 0x1a, 0x7f, 0x37 };

} // namespace farben

} // namespace zeichnung
