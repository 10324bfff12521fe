#pragma once

// A part of the drawing window: the edits made with the mouse and the keys, which change the lists.

#include "befehle/Editierpuffer.h"
#include "ui/Knotenplaetze.h"
#include "ui/Zeichnungsstand.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

class Meldestelle;
class QUndoStack;
class QWidget;
class TZeichnungsansicht;

/// The edits of the drawing: the mouse and the keys of the view are mapped to the edits of the
/// list lines in befehle/Zeichenbearbeitung.h, each written as one step of the undo stack; nodes
/// are dragged to new places, and a node or an edge line is selected for F2 and Entf. Limits and
/// wrong input end in the window's line "Meldung" (Meldestelle), and the lists stay as they were.
/// It tells the window what is to be shown again through the functions of Folgen.
class TZeichnungsbearbeitung : public QObject
{
    Q_OBJECT

public:
    /// What follows from an edit, done by the window that shows the drawing. They are plain
    /// functions, not signals, since each may end in an error (the lists may not be read), and an
    /// error must not pass through Qt's delivery of a signal.
    struct Folgen
    {
        /// The selection changed: the scene is to show it.
        std::function<void()> AuswahlGeaendert;
        /// The places of the nodes changed: the drawing is to be laid out and shown again.
        std::function<void()> PlaetzeGeaendert;
        /// The lists were written by an edit: they are to be read and drawn at once.
        std::function<void()> ListenGeschrieben;
    };

    /// Yields the lines of the two lists as they stand.
    using Quelle = std::function<befehle::Editierpuffer()>;
    /// Replaces the lines of the two lists.
    using Ziel = std::function<void(const befehle::Editierpuffer &)>;

    /// Edits what `stand` draws through the view `ansicht`; its dialogs and shortcuts belong to
    /// `fenster`, which owns it.
    TZeichnungsbearbeitung(TZeichnungsansicht *ansicht, Zeichnungsstand &stand, Meldestelle &meldestelle,
        Quelle quelle, Folgen folgen, QWidget *fenster);

    /// The edits made; each is one step.
    QUndoStack *Schritte() const { return m_schritte; }
    /// Where the edits write; without it the drawing can be read, not edited.
    void SetzeZiel(Ziel ziel) { m_ziel = std::move(ziel); }
    /// The lists are being changed by an edit of the drawing.
    bool Schreibt() const { return m_schreibt; }
    /// A node is being dragged.
    bool Zieht() const { return m_gezogen != 0; }

    const Zeichnungsauswahl &Gewaehlt() const { return m_auswahl; }
    /// Selects the next node or edge line (nodes first, then edge lines, round again).
    void WaehleNaechstes(bool vorwaerts);

    /// The lists changed: the steps of the undo stack are edits of the lines as the drawing wrote
    /// them, so a change typed into the lists drops them.
    void ListenGeaendert();
    /// Another graph is drawn: the node being dragged, if any, is let go.
    void LasseZiehenFallen() { m_gezogen = 0; }
    /// The node numbers may have changed: nothing is dragged or selected any more.
    void VergissAuswahl();

private:
    /// Makes `neu` the lists as one undoable step named `name`.
    void Bearbeite(const QString &name, const befehle::Editierpuffer &neu);
    /// Writes the lists and has them drawn at once.
    void SchreibeListen(const befehle::Editierpuffer &puffer);
    void Druecke(QPointF punkt);
    void Ziehe(QPointF punkt);
    /// The end of a press on a node: a node moved is one step of the undo stack.
    void LasseLos();
    /// A double click: renames the node or changes the weight of the edge there, else makes a node there.
    void DoppelklickBei(QPointF punkt);
    void Verbinde(QPointF von, QPointF nach);
    void ZeigeKontextmenue(QPointF punkt, QPoint global);
    void KnotenHier(QPointF punkt);
    void Umbenennen(int knoten);
    void GewichtAendern(int kante);
    void LoescheAuswahl();
    void UmbenennenOderGewicht();
    void AnordnungNeu();
    /// The edge line at the scene point, as a click hits it; 0 for none.
    int KanteBei(QPointF punkt) const;

    TZeichnungsansicht *m_ansicht;
    Zeichnungsstand &m_stand;
    Meldestelle &m_meldestelle;
    Quelle m_quelle;
    Folgen m_folgen;
    Ziel m_ziel;
    QWidget *m_fenster;
    QUndoStack *m_schritte;
    Zeichnungsauswahl m_auswahl;
    bool m_schreibt = false; ///< the lists change by an edit of the drawing
    int m_gezogen = 0; ///< the node being dragged, 0 for none
    QPointF m_griff; ///< from the mouse to the dragged node's centre
    Knotenplaetze m_vorDemZiehen; ///< the places when the node being dragged was pressed
};
