/*
 * Paints a grid cell in full: its ground by kind and state, then the text on top, squeezed
 * sideways when it is slightly too wide. The painter is saved first and restored last, so clip,
 * pen, font and scale do not reach the next cell.
 */
#include "ui/Zellenzeichner.h"

#include <QFontMetricsF>
#include <QPainter>

void TZellenZeichner::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const QPalette &farben = option.palette;
    QPalette::ColorRole schrift = QPalette::Text;
    painter->save();
    // Asked before the selection, so that a selected header cell keeps its raised look.
    if (IstFest(index.column(), index.row())) {
        painter->fillRect(r, farben.button());
        painter->setPen(farben.color(QPalette::Light));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(farben.color(QPalette::Mid));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        schrift = QPalette::ButtonText;
    } else if (option.state & QStyle::State_Selected) {
        painter->fillRect(r, farben.highlight());
        schrift = QPalette::HighlightedText;
    } else {
        painter->fillRect(r, farben.base());
    }
    painter->setClipRect(r);
    painter->setFont(option.font);
    painter->setPen(farben.color(schrift));
    // A text a little too wide for the cell, such as "E10", is narrowed to fit; a much
    // wider one is cut at the cell's edge.
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRectF platz = QRectF(r).adjusted(2, 0, 0, 0);
    const qreal breite = QFontMetricsF(option.font).horizontalAdvance(text);
    // With 20 pixels of room a text of 24 is squeezed, since 24 * 0.8 = 19.2 fits; one of 26 would
    // need 20.8 and is cut by the clip.
    if (breite > platz.width() && breite * 0.8 <= platz.width()) {
        const qreal faktor = platz.width() / breite;
        painter->translate(platz.left(), 0);
        painter->scale(faktor, 1);
        // Measured in scaled units: the full `breite` times `faktor` fills the room exactly.
        painter->drawText(QRectF(0, platz.top(), breite, platz.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    } else {
        painter->drawText(platz, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}
