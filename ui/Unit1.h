#pragma once

#include "befehle/Ablauf.h"
#include "befehle/Befehle.h"
#include "befehle/Editierpuffer.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <string>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTableWidget;
class TZeichnung;

/// The main window "Graphen": the node list M_Knoten and the edge list M_Kanten (together the edit
/// buffer), the grid SG_Matrix for the matrix and list views, the main menu and the file dialogs
/// OD and SD. The components sit at fixed places in the central widget and are found by their
/// object names. "Zeichnung" opens a second window (TZeichnung) that draws the lists and, while
/// it is open, shows the trace of each command that runs on the graph, with its edge sequence
/// marked (the views have no trace).
///
/// Every menu command goes through Ausfuehren, the one place that turns an error of a command
/// (graph/Fehler.h) into the error box. The handlers themselves catch nothing: they move text
/// between the widgets and the command layer (befehle/) and show its results.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    /// The font of the window and all its components: Liberation Sans, 11 pixels high.
    static QFont Schrift();

    /// The lines of both lists as they stand now (UTF-8).
    befehle::Editierpuffer puffer() const;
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
    QFileDialog *OD;
    QFileDialog *SD;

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

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void BaueListen();
    void BaueGitter();
    void BaueMenue();
    void BaueDialoge();
    QMenu *NeuesMenue(const char *name, const QString &titel);
    QAction *NeuerPunkt(QMenu *menue, const char *name, const QString &text, void (TForm1::*handler)());

    /// Runs one menu command; an error that ends it is shown in the error box.
    void Ausfuehren(void (TForm1::*handler)());
    /// The result box of a command: the text with one "OK" button.
    void ZeigeText(const std::string &text);
    /// The error box: the message with an error icon and one "OK" button.
    void ZeigeFehler(const std::string &text);
    /// Hands the trace and the edge sequence of `befehl` on `graph` to the drawing window, if it is
    /// open. `start` is the start node of Dijkstra, already checked by its command. A command calls
    /// it once its result is made, so that an error ends it before anything is marked, and before
    /// its box opens, so that the drawing shows the marks while the text is read.
    void ZeigeFolge(const TGraph &graph, befehle::Befehlsart befehl, std::int32_t start = 1);
    /// Sets the size once the window frame is known, so that the frame is 536 x 393 at 192, 114.
    void RahmenEinpassen();

    bool m_rahmenEingepasst = false;
    QPointer<TZeichnung> m_zeichnung; ///< the drawing window while it is open
};
