#pragma once

// The painting of the cells of the main window's grid.

#include <QStyledItemDelegate>

/// Draws the cells of the grid SG_Matrix: the header row and column raised on the button colour, the other
/// cells on the base colour. The text starts two pixels from the left edge and is never elided.
class TZellenZeichner : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// Whether the cell is one of the header row or column.
    static bool IstFest(int spalte, int zeile) { return spalte == 0 || zeile == 0; }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
