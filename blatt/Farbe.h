#pragma once

// The palette of the drawing (zeichnung/Farben.h) as Qt colours.

#include "zeichnung/Farben.h"

#include <QColor>

inline QColor AlsQColor(zeichnung::Farbe farbe)
{
    return QColor(farbe.Rot, farbe.Gruen, farbe.Blau, farbe.Deckung);
}
