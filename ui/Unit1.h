#pragma once

// The unit Unit1: the main window TForm1. It holds its parts (the drawing window as Zeichnungshalter,
// Antwortkontrolle, Arbeitsblattdruck) and moves text between its widgets and the command layer.

#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Gitter.h"
#include "ui/Knotenplaetze.h"

#include <QFont>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class Antwortkontrolle;
class Arbeitsblattdruck;
class TZeichnungsfenster;
class Zeichnungshalter;

/// The main window "Graphen": the node list M_Knoten and the edge list M_Kanten (together the edit
/// buffer), the grid SG_Matrix for the matrix and list views, the main menu and the file dialogs
/// OD and SD. The components sit at fixed places in the central widget and are found by their
/// object names. "Zeichnung" opens a second window (TZeichnungsfenster) that draws the lists and, while
/// it is open, shows the trace of each command that runs on the graph, with its edge sequence
/// marked (the views have no trace).
///
/// Every menu command goes through Ausfuehren, the one place that turns an error of a command
/// (graph/Fehler.h) into the error box. The handlers themselves catch nothing: they move text
/// between the widgets and the command layer (befehle/) and show its results, or hand them to
/// the window's parts: the drawing window as it holds it (Zeichnungshalter), the checking of
/// answers (Antwortkontrolle) and the printing of worksheets (Arbeitsblattdruck).
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    /// The font of the window and all its components: Liberation Sans, 11 pixels high.
    static QFont Schrift();

    /// The lines of both lists as they stand now (UTF-8).
    befehle::Editierpuffer Puffer() const;
    /// Replaces the lines of both lists.
    void SchreibePuffer(const befehle::Editierpuffer &puffer);
    /// Writes every cell of the grid; the grid takes the row count of `gitter` and can scroll
    /// vertically only when that is more than 11.
    void ZeigeGitter(const befehle::Gitter &gitter);

    QLabel *Label1;
    QLabel *Label2;
    QPlainTextEdit *M_Knoten;
    QPlainTextEdit *M_Kanten;
    QTableWidget *SG_Matrix;
    /// The buttons in the band under the lists and the grid: "Zeichnung" opens the drawing, the
    /// other two open the menus "Weitere Algorithmen" and "Übung" of the menu bar, which a window
    /// of the default size shows only behind its overflow arrow.
    QToolButton *TB_Zeichnung;
    QToolButton *TB_Weitere;
    QToolButton *TB_Uebung;
    /// The file dialogs "Öffnen" and "Speichern unter", made when first used: the window's first
    /// frame does not wait for them. Each keeps the last name chosen for the window's life.
    QFileDialog *OD();
    QFileDialog *SD();

public slots:
    void MI_OeffnenClick();
    void MI_SpeichernClick();
    void MI_ExistenzEulerkreisClick();
    void MI_FindeEulerkreisClick();
    void MI_AdjazenzmatrixClick();
    void MI_AdjanzenzlisteClick();
    void MI_ZeichnungClick();
    void MI_TiefensucheClick();
    void MI_Tiefensuche_mit_StackClick();
    void MI_Breitensuche_mit_QueueClick();
    void MI_HamiltonClick();
    void MI_TSPClick();
    void MI_DijkstraClick();
    void MI_EulerwegClick();
    void MI_KruskalClick();
    void MI_PrimClick();
    void MI_NeueAufgabeClick();
    void MI_ArbeitsblattClick();
    void MI_AntwortPruefenClick();

protected:
    void showEvent(QShowEvent *event) override;
    /// Asks "Die Listen wurden geändert. Änderungen speichern?" when the lists differ from those
    /// the window started with, opened or saved last: "Speichern" saves first (and keeps the
    /// window open when that is cancelled or fails), "Verwerfen" closes, "Abbrechen" keeps it open.
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void BaueListen();
    void BaueGitter();
    /// The menu bar of befehle::Menueleiste, each item connected to its handler.
    void BaueMenue();
    void BaueKnoepfe();
    QMenu *NeuesMenue(const char *name, const QString &titel);
    QAction *NeuerPunkt(QMenu *menue, const char *name, const QString &text, void (TForm1::*handler)());

    /// Runs one menu command; an error that ends it is shown in the error box.
    void Ausfuehren(const std::function<void()> &befehl);
    /// Runs a row of the command table on the lists and shows its result in the box or the grid,
    /// and in the drawing when it is open.
    void FuehreBefehlAus(const befehle::Befehl &befehl);
    /// The same for the row whose menu item has the objectName `objektname`.
    void FuehreBefehlAus(std::string_view objektname);
    /// The handler of the command item with the objectName `objektname` (MI_TiefensucheClick for
    /// "MI_Tiefensuche"); null for a row that has none, whose item runs its row directly.
    using Handler = void (TForm1::*)();
    static Handler Befehlshandler(std::string_view objektname);
    /// The start node as typed into the input box "Startknoten"; "1" when it is cancelled.
    std::string FrageStart();
    /// The result box of a command: the text with one "OK" button.
    void ZeigeText(const std::string &text);
    /// The error box: the message with an error icon and one "OK" button.
    void ZeigeFehler(const std::string &text);
    /// Places the drawing window, not shown yet, beside the main window (ui/Fensterplatz.h).
    void PlatziereZeichnung(TZeichnungsfenster *zeichnung);
    /// Sets the size once the window frame is known, so that the frame is 536 x 393 at 192, 114.
    void RahmenEinpassen();
    /// "Speichern...": false when the dialog was cancelled.
    bool Speichere();
    /// The lists were replaced as a whole: the drawing places their graph afresh, or at `plaetze`.
    void ListenErsetzt(Knotenplaetze plaetze = {});
    /// Watches a list for an edit that replaces its whole text, such as a paste over all of it.
    void BeobachteErsatz(QPlainTextEdit *liste);

    bool m_rahmenEingepasst = false;
    /// The lists as the window started with them, or as they were last opened or saved.
    befehle::Editierpuffer m_gespeichert;
    bool m_schreibtListen = false; ///< SchreibePuffer is replacing the lists
    QFileDialog *m_od = nullptr;
    QFileDialog *m_sd = nullptr;
    std::unique_ptr<Zeichnungshalter> m_zeichnungen;
    std::unique_ptr<Arbeitsblattdruck> m_arbeitsblatt;
    Antwortkontrolle *m_antworten = nullptr;
};
