#pragma once

// A part of the drawing window: the clicks on arcs that write an answer while "Antwort prüfen" is open.

#include <QObject>
#include <QPointF>

class TZeichnungsansicht;
class Zeichnungsstand;

/// Watches the view of the drawing for left presses on arcs while an answer is written by clicking
/// them: a press on an arc, not on a node, is reported with the names of its edge line. It lets
/// every event through, so that dragging a node works as before.
class TKantenklick : public QObject
{
    Q_OBJECT

public:
    /// Watches `ansicht`, which shows `stand`, until it is deleted.
    TKantenklick(TZeichnungsansicht *ansicht, const Zeichnungsstand &stand, QObject *parent);

signals:
    /// An arc was clicked: the names of its edge line, as written.
    void KanteGeklickt(char von, char nach);

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    /// Reports the arc at a pressed scene point, if there is one and no node lies there.
    void KlickeBogen(QPointF punkt);

    TZeichnungsansicht *m_ansicht;
    const Zeichnungsstand &m_stand;
};
