#pragma once

// The panel "Ablauf" of the drawing window: it lays out what befehle::Tafel describes for the
// step shown, the heading, the step line, the rows of boxes, the values and Dijkstra's table.

#include "befehle/Ablauftafel.h"

#include <QGroupBox>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

class TAblaufpanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit TAblaufpanel(QWidget *parent = nullptr);

    /// Shows the panel of one step.
    void Zeige(const befehle::Ablauftafel &tafel);
    /// The step line shown.
    QString Schrittzeile() const;

signals:
    /// "Ablauf kopieren" was clicked.
    void Kopieren();

private:
    QLabel *AblaufBefehl; ///< the command's name
    QLabel *AblaufSchritt; ///< "Schritt k von n: " and the step's text, or why there is none
    QWidget *AblaufDaten; ///< the data structures of the step
    QLabel *AblaufBehaelterTitel;
    QWidget *AblaufBehaelter; ///< one QLabel per box of the first row, in order
    QLabel *AblaufBesuchtTitel;
    QWidget *AblaufBesucht; ///< one QLabel per box of the second row
    QLabel *AblaufKantenTitel;
    QWidget *AblaufKanten; ///< one QLabel per box of the third row
    QLabel *AblaufWerte; ///< the values of the step: degree, weights, costs, the path merged
    QTableWidget *DijkstraTabelle; ///< one column per node; rows Distanz, Vorgänger, Fertig
    QPushButton *AblaufKopieren;
};
