#pragma once

// Where the program's windows and boxes go on the screen, and how wide a box must be for its
// caption: small screens and window managers' title bars.

#include <QPoint>
#include <QRect>

class QMessageBox;
class QWidget;

/// `rahmen` moved, and made smaller where it is larger, so that it lies inside `bereich`. A frame
/// that already lies inside stays where it is.
QRect InBereich(QRect rahmen, const QRect &bereich);

/// Where a window with a frame of size `wunsch` goes beside a main window whose frame is `haupt`,
/// so that it covers neither the main window's menu bar `leiste` nor its lists `listen` (frames and
/// parts in screen coordinates, all inside the available area `bereich`). Tried in turn: right of
/// the main window, below it, left of it, right of its lists and below its menu bar, below its
/// lists; the first room that holds `mindest` takes the window, as large as `wunsch` where the room
/// allows, its top (or left) edge level with the main window's where it can be. When no room holds
/// `mindest`, the window keeps `wunsch` (at least `mindest`) and starts at the largest room, moved
/// and made smaller only as far as `bereich` needs (InBereich).
QRect PlatzNeben(const QRect &haupt, const QRect &leiste, const QRect &listen, QSize wunsch, QSize mindest,
    const QRect &bereich);

/// Makes `box` wide enough that a window manager's title bar shows its caption whole beside the
/// window's icon and buttons. Call it when the box is set up, just before it is shown.
void MacheBreitFuerTitel(QMessageBox &box);
