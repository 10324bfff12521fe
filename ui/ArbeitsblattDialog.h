#pragma once

// The dialog that asks which worksheets to make; Arbeitsblattdruck makes and prints them.

#include "befehle/Befehl.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

/// The dialog "Arbeitsblatt": which command the worksheet asks for, for a command with a start
/// node the start as typed (read as the input box "Startknoten" is), and how many sheets: one on
/// the lists' graph, or a class set of 2 to 40 on exercise graphs.
class TArbeitsblattDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TArbeitsblattDialog(QWidget *parent = nullptr);

    /// The row of the command chosen.
    const befehle::Befehl &Befehl() const;
    std::string Starttext() const;
    int Varianten() const;

    QComboBox *Befehlswahl;
    QLineEdit *Start;
    QSpinBox *Blaetter;
};
