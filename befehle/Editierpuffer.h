#pragma once

// The two lists as lines of text, the form in which every front end hands the graph to the command layer,
// and the conversion between them and a TGraph.

#include "graph/U_Graph.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// The lines of a list, UTF-8, without line ends.
using Zeilen = std::vector<std::string>;

/// The edit buffer: the lines of the node list and of the edge list.
struct Editierpuffer
{
    Zeilen Knoten;
    Zeilen Kanten;

    friend bool operator==(const Editierpuffer &, const Editierpuffer &) = default;
};

/// The lines of a list's text. Lines end at "\n", "\r\n" or "\r"; a final line break adds no
/// empty line, and an empty text has no lines.
Zeilen ZeilenAusText(std::string_view text);
/// The text of a list with these lines, joined by "\n" (no final line break).
std::string TextAusZeilen(const Zeilen &zeilen);

/// Builds a new graph from the two lists: a node is the first character of its line, an edge line
/// is Von (character 1), Nach (character 2), an unread character 3 and the weight text (character
/// 4 to the end, converted by StrToInt).
/// Throws, in reading order: EingabeFehler for more than MaxKnoten node lines or MaxKanten edge
/// lines, an empty node line, or a name outside Latin-1; KonvertierungsFehler for a weight text.
std::unique_ptr<TGraph> GraphAusMemos(const Editierpuffer &puffer);

/// The lines that show a graph: one name per node line, "VN,w" per edge line.
Editierpuffer GraphInMemos(const TGraph &graph);

} // namespace befehle
