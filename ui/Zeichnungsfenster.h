#pragma once

// The drawing window. It holds its parts, a class each in a pair of files of its own: the state
// (Zeichnungsstand), the view, the scene's builder (Szenenbauer), the edits, the clicks on arcs, the panel
// and the export.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Laufanzeige.h"
#include "graph/U_Graph.h"
#include "ui/Ablaufpanel.h"
#include "ui/Knotenplaetze.h"
#include "ui/Meldestelle.h"
#include "ui/Szenenbauer.h"
#include "ui/Zeichnungsansicht.h"
#include "ui/Zeichnungsexport.h"
#include "ui/Zeichnungsstand.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Markierung.h"

#include <QFont>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QGraphicsScene;
class QImage;
class QLabel;
class QMenu;
class QMenuBar;
class QPagedPaintDevice;
class QPushButton;
class QUndoStack;
class TKantenklick;
class TZeichnungsbearbeitung;

/// The window "Graphen – Zeichnung": the graph of the two lists, drawn by the layout of
/// zeichnung/Anordnung.h, with the trace of the last command shown step by step: "Zurück",
/// "Weiter" and "Alle" choose a step of the trace (0 before the first); the drawing marks the
/// entries of the edge sequence found up to that step and rings the node the step is at, and the
/// panel "Ablauf" under it shows the step's text and its data structures. "Ablauf kopieren" puts
/// the whole trace on the clipboard as plain text, one step a line.
///
/// The drawing follows the lists: ListenGeaendert restarts a short timer, after which the lists are
/// read again. While they hold an error the drawing keeps the last good graph and the line "Meldung"
/// shows the error's text. Every node keeps its place (by name and occurrence) while its name
/// stays: an edit of the lists moves no other node, and nodes can be dragged. A fresh placement,
/// fitted into the view, is made for nodes without a place: for a graph none of whose names had
/// one, after the places were cleared, and by "Anordnung neu berechnen". Every slot that Qt calls runs
/// through one place that turns an error (graph/Fehler.h) into the text of "Meldung" (Meldestelle),
/// so no error reaches Qt's event loop.
///
/// The window holds its parts: the state of the drawing (Zeichnungsstand), the view
/// (TZeichnungsansicht), the scene's filling (Szenenbauer), the edits (TZeichnungsbearbeitung), the
/// clicks on arcs that write an answer (TKantenklick), the panel (TAblaufpanel) and the export
/// (TZeichnungsexport). It shows the trace of a run and the marks of an answer itself.
class TZeichnungsfenster : public QWidget
{
    Q_OBJECT

public:
    /// Yields the lines of the two lists as they stand.
    using Quelle = std::function<befehle::Editierpuffer()>;
    /// Replaces the lines of the two lists; the edits of the drawing write through it.
    using Ziel = std::function<void(const befehle::Editierpuffer &)>;

    /// A top-level window (child of `parent` only for its lifetime) that draws the lists that
    /// `quelle` yields; reads them at once. Its texts take the family of `grundschrift`.
    TZeichnungsfenster(Quelle quelle, const QFont &grundschrift, QWidget *parent = nullptr);
    ~TZeichnungsfenster() override;

    /// The font of the drawing: the family of the font handed in, 13 pixels high.
    const QFont &Schrift() const { return m_schrift; }
    /// The pause after a change of the lists before the drawing follows.
    static constexpr int Verzoegerung = 150;

    using Bildformat = ::Bildformat;

    /// The lists changed: the drawing follows once they rest for Verzoegerung ms.
    void ListenGeaendert();
    /// Shows the result and trace `lauf` of a command run on `graph` (built from the lists as they
    /// stand now) at its last step, with every entry marked. A command without a trace (the views)
    /// leaves no marks and the panel says so. `graph` becomes the graph drawn; a change of the
    /// lists still waiting for the timer is dropped, since the command read them already.
    void ZeigeLauf(const TGraph &graph, const befehle::Befehlslauf &lauf);

    /// Lays out the graph drawn for the view's size again and paints it with its marks.
    void Zeichne();

    /// Keeps the places of the nodes in `plaetze`, which may outlive the window: a window opened
    /// again draws the nodes whose names have places there where they stood. When no node of the
    /// graph drawn has a place there, the places of this window are copied into it. Clearing it
    /// (the lists were replaced, a file opened) makes the next drawing a fresh placement.
    void TeilePlaetze(std::shared_ptr<Knotenplaetze> plaetze);

    /// Puts menus with the actions of `menues` (the main window's) into the window's menu bar, so
    /// that every command runs from here as well.
    void SetzeMenues(const QList<QMenu *> &menues);

    /// The lists were replaced as a whole (a file opened, a new exercise, a list pasted over
    /// another): the next graph drawn stands where `plaetze` says, a fresh placement when it holds
    /// none, fitted into the view; whatever places the nodes had before are dropped.
    void ListenErsetzt(Knotenplaetze plaetze = {});
    /// The places of the nodes of the graph drawn, and whether the user placed any by hand.
    const Knotenplaetze &Plaetze() const { return m_stand.Plaetze(); }

    /// Where the edits of the drawing write; without it the drawing can be read, not edited.
    void SetzeZiel(Ziel ziel);
    /// What is selected for F2 and Entf: a node (node number) or an edge line, or nothing.
    using Auswahl = Zeichnungsauswahl;
    const Auswahl &Gewaehlt() const;
    /// Selects the next node or edge line (nodes first, then edge lines, round again).
    void WaehleNaechstes(bool vorwaerts = true);
    /// The edits of the drawing; each is one step of the undo stack.
    QUndoStack *Schritte = nullptr;

    /// Shows the entries of an answer to `befehl` checked on `graph` (built from the lists as they
    /// stand now) in place of a trace: each entry that names nodes is marked with its number in the
    /// answer, a distance on its node; the first wrong entry, its arc and its nodes, in red. A
    /// command or a change of the lists clears the marks, as a trace's.
    void ZeigeAntwort(const TGraph &graph, befehle::Befehlsart befehl, const befehle::Urteil &urteil);
    /// Whether a left click on an arc (not on a node) is reported with KanteGeklickt.
    void MeldeKanten(bool an);
    /// The entry of the answer shown that is marked in red, 0 for none (also when no answer is shown).
    int FalscherEintrag() const { return m_laufanzeige.FalscherEintrag(); }

    /// The drawing as painted now (the last good graph).
    const zeichnung::Bild &Bild() const { return m_stand.Bild(); }
    /// The marks shown: the entries found up to the step shown, in the order found, all visible.
    const zeichnung::Markenanzeige &Anzeige() const { return m_laufanzeige.Anzeige(); }
    /// The step of the trace shown, 0..number of steps.
    int AblaufSchritt() const { return m_laufanzeige.Schritt(); }

    /// The title line (the command, with its start node) and the text of the step shown; for a
    /// graph without a command, a line that counts its nodes and edges.
    QStringList Kopfzeilen() const;
    /// The drawing with its marks as shown under the Kopfzeilen, at twice the size of the scene,
    /// on white.
    QImage AlsBild() const;
    /// Writes the drawing with its marks as shown: PNG (cropped to what is drawn) and SVG under the
    /// Kopfzeilen, TikZ and Graphviz with the places as they stand. Writes as "Speichern..." does
    /// (dateizugriff::SchreibeDateiSicher): only a regular file or a link to one, links, owner and
    /// mode kept, the old file whole on any failure. Throws DateiFehler.
    void SpeichereBild(const QString &dateiname, Bildformat format) const;
    /// Prints the Kopfzeilen and, as large as fits the rest of the page, the drawing with its marks.
    void Drucke(QPagedPaintDevice &drucker) const;

    QMenuBar *Menueleiste;
    QGraphicsScene *Szene;
    TZeichnungsansicht *Ansicht;
    QLabel *NichtGezeichnet;
    QLabel *Meldung;
    QLabel *Schrittstand;
    QPushButton *Zurueck;
    QPushButton *Weiter;
    QPushButton *Alle;
    QPushButton *BildSpeichern;
    QPushButton *Drucken;
    QPushButton *Rueckgaengig;
    QPushButton *Wiederholen;
    QPushButton *Einpassen;
    TBilddialog *BildDialog;

    /// The panel "Ablauf" under the drawing.
    TAblaufpanel *Ablauf;

    /// The keys of the data that every item of the scene carries (Szenenbauer::Rolle).
    static constexpr int Rolle = Szenenbauer::Rolle;
    static constexpr int Index = Szenenbauer::Index;

signals:
    /// An arc was clicked while MeldeKanten is on: the names of its edge line, as written.
    void KanteGeklickt(char von, char nach);

protected:
    /// The drawing is fitted into the view whenever the window is shown, also when it opens again.
    void showEvent(QShowEvent *event) override;
    /// A low window gives the panel "Ablauf" less of its height, so that the drawing keeps room.
    void resizeEvent(QResizeEvent *event) override;

private:
    // The handlers of the buttons; they run through Sicher.
    void ZurueckClick();
    void WeiterClick();
    void AlleClick();
    void BildSpeichernClick();
    void DruckenClick();
    void EinpassenClick();
    /// The drawing as shown now, with its Kopfzeilen, for a file or the printer.
    TZeichnungsexport Export() const;
    void AblaufKopierenClick();

    /// Runs one step started by Qt; an error that ends it is shown in "Meldung".
    void Sicher(const std::function<void()> &schritt);
    /// Reads the lists and draws their graph, or keeps the last one when they hold an error.
    void LiesListen();
    /// Lays out the graph drawn for the view's size and keeps the places it gives, without
    /// painting; true when every node was placed afresh (the view is then fitted to the drawing).
    bool Lege();
    /// Fills the scene from the drawing and the marks.
    void Male();
    void ZeigeStand();
    /// Shows trace step `schritt` (0..number of steps): its marks, its node and the panel.
    void ZeigeSchritt(int schritt);
    /// Paints the step that m_laufanzeige holds, with the step buttons and the panel.
    void MaleSchritt();
    /// Fills the panel for the step shown.
    void ZeigeAblauf();
    /// Forgets the trace: no marks, the panel says "Kein Ablauf".
    void LoescheAblauf();

    static QFont SchriftVon(const QFont &grundschrift);

    Quelle m_quelle;
    QFont m_schrift;
    QTimer m_warten;
    /// The graph drawn, the places of its nodes and its drawing.
    Zeichnungsstand m_stand;
    std::unique_ptr<Meldestelle> m_meldestelle;
    std::unique_ptr<Szenenbauer> m_szenenbauer;
    TZeichnungsbearbeitung *m_bearbeitung = nullptr;
    /// The result and trace of the last command on the graph drawn, and the step shown; or the
    /// marks of a checked answer.
    befehle::Laufanzeige m_laufanzeige;
    QSizeF m_groesse;
    TKantenklick *m_kantenklick = nullptr; ///< watches the view for clicks on arcs while MeldeKanten is on
};
