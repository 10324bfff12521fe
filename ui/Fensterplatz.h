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

/// Places `fenster`, a window not shown yet, with its frame at `wunsch`, or as near to it as the
/// available area of the screen of `neben` allows (see InBereich). The frame of `neben`, a window
/// already shown, stands in for the frame that the window manager will give `fenster`.
void PlatziereImBildschirm(QWidget *fenster, const QWidget *neben, QPoint wunsch);

/// Makes `box` wide enough that a window manager's title bar shows its caption whole beside the
/// window's icon and buttons. Call it when the box is set up, just before it is shown.
void MacheBreitFuerTitel(QMessageBox &box);
