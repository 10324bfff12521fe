#pragma once

// The dialog of "Neue Aufgabe": its widgets only; the exercise graph is made in aufgabe/.

#include "aufgabe/Aufgabe.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

/// The dialog "Neue Aufgabe": the wish for an exercise graph and its seed, a new one at random
/// each time the dialog is made, which can be typed over. A change of the node count or of the
/// loops and parallel lines sets the edge range to the one graphen-cli takes without --kanten.
class TNeueAufgabe : public QDialog
{
    Q_OBJECT

public:
    explicit TNeueAufgabe(QWidget *parent = nullptr);

    /// The wish as the boxes hold it.
    TAufgabenwunsch Wunsch() const;
    /// The seed as typed (read by befehle::LiesSeed).
    std::string Seedtext() const;

    QSpinBox *Knoten;
    QSpinBox *KantenVon;
    QSpinBox *KantenBis;
    QSpinBox *GewichtVon;
    QSpinBox *GewichtBis;
    QComboBox *Art;
    QCheckBox *Schleifen;
    QCheckBox *Parallel;
    QCheckBox *Eindeutig;
    QLineEdit *Seed;

private:
    void SetzeKanten();
};
