/*
 * Builds the dialog for an exercise graph and reads its boxes back into a TAufgabenwunsch. The
 * number boxes start with that type's defaults. Once everything is laid out, the node count and
 * the switches for loops and parallel lines are connected to SetzeKanten, which takes the wish as
 * it stands, lets SetzeStandardKanten fit the edge range and writes that range back into its two
 * boxes.
 */
#include "ui/NeueAufgabe.h"

#include "befehle/Aufgabe.h"
#include "blatt/Text.h"
#include "ui/Formulardialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

TNeueAufgabe::TNeueAufgabe(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NeueAufgabe"));
    setWindowTitle(QStringLiteral("Neue Aufgabe"));

    auto zahl = [this](const char *name, int von, int bis, int wert) {
        auto *feld = new QSpinBox(this);
        feld->setObjectName(QLatin1String(name));
        // The range comes before the value: a new QSpinBox allows 0 to 99 and would cut a value
        // outside that, turning -5 into 0.
        feld->setRange(von, bis);
        feld->setValue(wert);
        return feld;
    };
    auto schalter = [this](const char *name, const QString &text) {
        auto *feld = new QCheckBox(text, this);
        feld->setObjectName(QLatin1String(name));
        return feld;
    };
    const TAufgabenwunsch vorgabe;
    Knoten = zahl("Knoten", 2, MaxKnoten, vorgabe.Knoten);
    KantenVon = zahl("KantenVon", 0, MaxKanten, vorgabe.KantenVon);
    KantenBis = zahl("KantenBis", 0, MaxKanten, vorgabe.KantenBis);
    GewichtVon = zahl("GewichtVon", MinGewicht, MaxGewicht, vorgabe.GewichtVon);
    GewichtBis = zahl("GewichtBis", MinGewicht, MaxGewicht, vorgabe.GewichtBis);
    Art = new QComboBox(this);
    Art->setObjectName(QStringLiteral("Art"));
    // The entries keep the order of Eigenschaften(), because Wunsch uses the chosen position as an
    // index into that list.
    for (const befehle::Eigenschaftsname &e : befehle::Eigenschaften())
        Art->addItem(AlsQString(e.Titel));
    Schleifen = schalter("Schleifen", QStringLiteral("Schleifen erlaubt"));
    Parallel = schalter("Parallel", QStringLiteral("Parallele Kanten erlaubt"));
    Eindeutig = schalter("Eindeutig", QStringLiteral("Genau eine leichteste Rundreise"));
    Seed = new QLineEdit(QString::number(befehle::NeuerSeed()), this);
    Seed->setObjectName(QStringLiteral("Seed"));

    // The row is made without a parent; the form layout takes it over in addRow.
    auto paar = [this](QWidget *von, QWidget *bis) {
        auto *zeile = new QHBoxLayout;
        zeile->addWidget(von);
        zeile->addWidget(new QLabel(QStringLiteral("bis"), this));
        zeile->addWidget(bis);
        return zeile;
    };
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Knoten:"), Knoten);
    formular->addRow(QStringLiteral("Kanten:"), paar(KantenVon, KantenBis));
    formular->addRow(QStringLiteral("Gewichte:"), paar(GewichtVon, GewichtBis));
    formular->addRow(QStringLiteral("Eigenschaft:"), Art);
    formular->addRow(QString(), Schleifen);
    formular->addRow(QString(), Parallel);
    formular->addRow(QString(), Eindeutig);
    formular->addRow(QStringLiteral("Seed:"), Seed);

    OrdneFormulardialog(*this, formular);

    // Connected after the starting values are set, so that building the dialog does not replace
    // the default edge range.
    connect(Knoten, &QSpinBox::valueChanged, this, &TNeueAufgabe::SetzeKanten);
    connect(Schleifen, &QCheckBox::toggled, this, &TNeueAufgabe::SetzeKanten);
    connect(Parallel, &QCheckBox::toggled, this, &TNeueAufgabe::SetzeKanten);
}

TAufgabenwunsch TNeueAufgabe::Wunsch() const
{
    TAufgabenwunsch w;
    w.Knoten = Knoten->value();
    w.KantenVon = KantenVon->value();
    w.KantenBis = KantenBis->value();
    w.GewichtVon = GewichtVon->value();
    w.GewichtBis = GewichtBis->value();
    // currentIndex is -1 when nothing is chosen. Raising it to 0 takes the first property, where a
    // direct cast would give a huge index; the list must therefore not be empty.
    w.Art = befehle::Eigenschaften()[static_cast<std::size_t>(std::max(0, Art->currentIndex()))].Art;
    w.Schleifen = Schleifen->isChecked();
    w.Parallel = Parallel->isChecked();
    w.Eindeutig = Eindeutig->isChecked();
    return w;
}

std::string TNeueAufgabe::Seedtext() const
{
    // Only blanks at the ends are removed; whether the text is a valid seed shows when it is read.
    return Seed->text().trimmed().toStdString();
}

// Overwrites an edge range typed by hand. The two edge boxes are not connected to this method
// themselves, so setting them does not call it again.
void TNeueAufgabe::SetzeKanten()
{
    TAufgabenwunsch w = Wunsch();
    SetzeStandardKanten(w);
    KantenVon->setValue(w.KantenVon);
    KantenBis->setValue(w.KantenBis);
}
