#pragma once

#include "befehle/Befehl.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

/// The dialog "Arbeitsblatt": which command the worksheet asks for and, for a command with a
/// start node, the start as typed (read as the input box "Startknoten" is).
class TArbeitsblattDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TArbeitsblattDialog(QWidget *parent = nullptr);

    /// The row of the command chosen.
    const befehle::Befehl &Befehl() const;
    std::string Starttext() const;

    QComboBox *Befehlswahl;
    QLineEdit *Start;
};
