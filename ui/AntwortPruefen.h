#pragma once

// The dialog of "Antwort prüfen...": its widgets only. The check is befehle/Antwortpruefung.h, run for it
// by Antwortkontrolle.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehl.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The dialog "Antwort prüfen" of the menu "Übung", not modal: the command (Befehl, the commands
/// with a box result), the student's answer (Antwort), "Jede Reihenfolge der Nachbarn zulassen"
/// (JedeReihenfolge, for the three searches only), the start node (Start, for Dijkstra only),
/// "Prüfen" and the verdict (Urteil). The main window does the check when PruefenGeklickt comes and
/// hands the verdict back with ZeigeUrteil. A change of the command or the answer clears the verdict.
class TAntwortPruefen : public QDialog
{
    Q_OBJECT

public:
    TAntwortPruefen(const QFont &schrift, QWidget *parent);

    /// The command chosen.
    befehle::Befehlsart GewaehlterBefehl() const;
    /// Shows the verdict's text, green when the answer is correct, red when it is not.
    void ZeigeUrteil(const befehle::Urteil &urteil);
    void LoescheUrteil();

    QComboBox *Befehl;
    QPlainTextEdit *Antwort;
    QCheckBox *JedeReihenfolge;
    QLineEdit *Start;
    QPushButton *Pruefen;
    QLabel *Urteil;

signals:
    void PruefenGeklickt();

private:
    /// Enables the options that the chosen command knows.
    void BefehlGewaehlt();
};
