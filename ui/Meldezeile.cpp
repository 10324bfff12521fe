/*
 * Answers the layout's three size queries with zero while the text is empty, and with QLabel's own
 * values otherwise.
 */
#include "ui/Meldezeile.h"

TMeldezeile::TMeldezeile(QWidget *parent)
    : QLabel(parent)
{ }

QSize TMeldezeile::sizeHint() const
{
    return text().isEmpty() ? QSize(0, 0) : QLabel::sizeHint();
}

QSize TMeldezeile::minimumSizeHint() const
{
    return text().isEmpty() ? QSize(0, 0) : QLabel::minimumSizeHint();
}

int TMeldezeile::heightForWidth(int breite) const
{
    return text().isEmpty() ? 0 : QLabel::heightForWidth(breite);
}
