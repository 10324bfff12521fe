#pragma once

// The menu bar of the main window as data: every menu and item with its objectName and caption, in
// the window's order. The commands' menus come from the command table; "Datei", "Zeichnung" and
// "Übung" are the window's own items. Front ends other than the Qt window (the web page) build
// their menus from this; a test holds the window to it.

#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"

#include <string_view>
#include <vector>

namespace befehle {

/// One item of a menu.
struct Menuepunkt
{
    std::string_view Objektname;
    /// The caption (UTF-8); empty for a separator line.
    std::string_view Titel;
    /// The row that the item runs; null for the window's own items.
    const Befehl *Kommando = nullptr;
};

/// One menu of the bar.
struct Menueleistenmenue
{
    std::string_view Objektname;
    std::string_view Titel;
    std::vector<Menuepunkt> Punkte;
};

/// The whole bar, left to right.
const std::vector<Menueleistenmenue> &Menueleiste();

/// The lists a new window starts with: six nodes and ten edge lines, two of them parallel.
Editierpuffer Anfangslisten();

} // namespace befehle
