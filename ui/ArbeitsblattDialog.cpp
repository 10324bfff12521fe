/*
 * Asks for the command, the start node and the number of worksheets. The accessors read the
 * widgets directly, so they give the present input at any time. The combo box lists the commands
 * unfiltered in the order of Befehle(), and both the preselection and Befehl() rely on equal
 * positions.
 */
#include "ui/ArbeitsblattDialog.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Befehlstabelle.h"
#include "blatt/Text.h"
#include "ui/Formulardialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

TArbeitsblattDialog::TArbeitsblattDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ArbeitsblattDialog"));
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    Befehlswahl = new QComboBox(this);
    Befehlswahl->setObjectName(QStringLiteral("Befehl"));
    for (const befehle::Befehl &befehl : befehle::Befehle())
        Befehlswahl->addItem(AlsQString(befehl.Titel));
    Start = new QLineEdit(QStringLiteral("1"), this);
    Start->setObjectName(QStringLiteral("Start"));
    const auto passeStart = [this] { Start->setEnabled(Befehl().MitStart); };
    connect(Befehlswahl, &QComboBox::currentIndexChanged, this, passeStart);
    // The distance of the entry from the start of the table is its index: the fifth entry gives 4.
    // This needs BefehlMitName to return a pointer into that same table.
    Befehlswahl->setCurrentIndex(
        static_cast<int>(befehle::BefehlMitName("dijkstra") - befehle::Befehle().data()));
    // Called directly too, since setCurrentIndex emits nothing when the index is already the
    // current one.
    passeStart();
    Blaetter = new QSpinBox(this);
    Blaetter->setObjectName(QStringLiteral("Varianten"));
    Blaetter->setRange(1, befehle::MaxVarianten);
    Blaetter->setValue(1);
    Blaetter->setToolTip(
        QStringLiteral("Mehr als ein Blatt: ein Klassensatz mit einem eigenen Übungsgraphen je Blatt"));

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Befehl:"), Befehlswahl);
    formular->addRow(QStringLiteral("Startknoten:"), Start);
    formular->addRow(QStringLiteral("Blätter:"), Blaetter);
    OrdneFormulardialog(*this, formular);
}

// Without a selection the index is -1 and the first command is returned, so the table must not be
// empty.
const befehle::Befehl &TArbeitsblattDialog::Befehl() const
{
    return befehle::Befehle()[static_cast<std::size_t>(std::max(0, Befehlswahl->currentIndex()))];
}

// The text as typed, without any check that such a node exists.
std::string TArbeitsblattDialog::Starttext() const
{
    return Start->text().toStdString();
}

int TArbeitsblattDialog::Varianten() const
{
    return Blaetter->value();
}
