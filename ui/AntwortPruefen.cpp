#include "ui/AntwortPruefen.h"

#include "befehle/Bedientexte.h"
#include "befehle/Befehlstabelle.h"
#include "blatt/Farbe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor Richtig = AlsQColor(zeichnung::farben::Richtig);
const QColor Falsch = AlsQColor(zeichnung::farben::Warnung);

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

TAntwortPruefen::TAntwortPruefen(const QFont &schrift, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AntwortPruefen"));
    setWindowTitle(QStringLiteral("Antwort prüfen"));
    setModal(false);
    setFont(schrift);

    Befehl = new QComboBox(this);
    Befehl->setObjectName(QStringLiteral("Befehl"));
    for (const befehle::Befehl &b : befehle::Befehle())
        if (befehle::IstPruefbar(b.art))
            Befehl->addItem(Text(b.titel), static_cast<int>(b.art));

    Antwort = new QPlainTextEdit(this);
    Antwort->setObjectName(QStringLiteral("Antwort"));
    Antwort->setTabChangesFocus(true);
    Antwort->setPlaceholderText(QStringLiteral("etwa AB, BC, CE"));
    Antwort->setMinimumHeight(4 * fontMetrics().lineSpacing());

    JedeReihenfolge = new QCheckBox(QStringLiteral("Jede Reihenfolge der Nachbarn zulassen"), this);
    JedeReihenfolge->setObjectName(QStringLiteral("JedeReihenfolge"));

    Start = new QLineEdit(QStringLiteral("1"), this);
    Start->setObjectName(QStringLiteral("Start"));

    Pruefen = new QPushButton(QStringLiteral("Prüfen"), this);
    Pruefen->setObjectName(QStringLiteral("Pruefen"));
    Pruefen->setDefault(true);

    Urteil = new QLabel(this);
    Urteil->setObjectName(QStringLiteral("Urteil"));
    Urteil->setTextFormat(Qt::PlainText);
    Urteil->setWordWrap(true);
    Urteil->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Urteil->setMinimumHeight(3 * fontMetrics().lineSpacing());
    Urteil->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *hinweis = new QLabel(
        QStringLiteral("Ist die Zeichnung offen, schreibt ein Klick auf eine Kante sie in die Antwort."),
        this);
    hinweis->setObjectName(QStringLiteral("Hinweis"));
    hinweis->setWordWrap(true);

    auto *felder = new QFormLayout;
    felder->addRow(QStringLiteral("Befehl:"), Befehl);
    felder->addRow(QStringLiteral("Antwort:"), Antwort);
    felder->addRow(QString(), JedeReihenfolge);
    felder->addRow(QStringLiteral("Startknoten:"), Start);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addWidget(hinweis);
    spalte->addWidget(Pruefen, 0, Qt::AlignRight);
    spalte->addWidget(Urteil, 1);

    connect(Pruefen, &QPushButton::clicked, this, &TAntwortPruefen::PruefenGeklickt);
    connect(Befehl, &QComboBox::currentIndexChanged, this, [this] {
        BefehlGewaehlt();
        LoescheUrteil();
    });
    connect(Antwort, &QPlainTextEdit::textChanged, this, &TAntwortPruefen::LoescheUrteil);
    for (QAbstractButton *knopf : findChildren<QAbstractButton *>())
        knopf->setToolTip(Text(befehle::Knopftipp(knopf->objectName().toStdString())));
    BefehlGewaehlt();
    resize(420, 300);
}

befehle::Befehlsart TAntwortPruefen::befehl() const
{
    return static_cast<befehle::Befehlsart>(Befehl->currentData().toInt());
}

void TAntwortPruefen::BefehlGewaehlt()
{
    JedeReihenfolge->setEnabled(befehle::KenntJedeReihenfolge(befehl()));
    Start->setEnabled(befehle::BefehlVon(befehl()).mitStart);
}

void TAntwortPruefen::ZeigeUrteil(const befehle::Urteil &urteil)
{
    QPalette farben = Urteil->palette();
    farben.setColor(QPalette::WindowText, urteil.Richtig ? Richtig : Falsch);
    Urteil->setPalette(farben);
    Urteil->setText(Text(urteil.Text));
}

void TAntwortPruefen::LoescheUrteil()
{
    Urteil->clear();
}
