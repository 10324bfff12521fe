#pragma once

// A part of the drawing window: the view that shows its scene.

#include <QGraphicsView>
#include <QLineF>

#include <functional>

class QGraphicsScene;
class QPainter;

/// The view "Ansicht" of the drawing. It paints the scene that the window fills and reports the
/// mouse in scene coordinates, so that the window's editing can move the node under it.
class TZeichnungsansicht : public QGraphicsView
{
    Q_OBJECT

public:
    explicit TZeichnungsansicht(QGraphicsScene *szene, QWidget *parent = nullptr);

    /// Decides whether a press at a scene point grabs something; set by the window.
    std::function<bool(QPointF)> Greifbar;
    /// Fits the whole scene into the view, keeping its aspect ratio.
    void Einpassen();
    /// Six pixels of the view in scene units: how near a click must come to a line to hit it.
    double Klicknaehe() const;
    /// The line from where a right or Shift drag began to the mouse, painted while the drag goes
    /// on; a null line when none does.
    QLineF Gummiband() const;

signals:
    /// A double click with the left button.
    void Doppelklick(QPointF szenenPunkt);
    /// A drag with the right button or with Shift from one scene point to another has ended.
    void Verbunden(QPointF von, QPointF nach);
    /// The right button was released without a drag: the context menu is asked for.
    void Kontextmenue(QPointF szenenPunkt, QPoint bildschirmPunkt);
    /// A key for the drawing: Entf, F2, + or -, or Qt::Key_Undo / Qt::Key_Redo for Strg+Z and
    /// Strg+Umschalt+Z.
    void Taste(int taste);
    /// Tab (true) or Umschalt+Tab (false): the next or previous node or edge is to be selected.
    void Tabulator(bool vorwaerts);
    /// The left button went down: on a node (Greifbar) a drag may follow, elsewhere it selects
    /// what lies there, an edge or nothing.
    void Gedrueckt(QPointF szenenPunkt);
    void Gezogen(QPointF szenenPunkt);
    void Losgelassen();
    /// The view was resized; the room for the drawing may have changed.
    void GroesseGeaendert();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawForeground(QPainter *maler, const QRectF &bereich) override;

private:
    bool m_zieht = false;
    bool m_verbindet = false; ///< a right or Shift drag is under way
    QPointF m_verbindetAb; ///< where it began, in scene coordinates
    QPointF m_verbindetBis; ///< where the mouse is now, in scene coordinates
    QPoint m_gedruecktBei; ///< where it began, in view coordinates
};
