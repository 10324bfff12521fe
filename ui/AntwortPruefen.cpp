/*
 * Collects an answer and its options and displays a verdict, without checking anything itself:
 * PruefenGeklickt goes out, and the receiver reads the public widgets and calls ZeigeUrteil. The
 * answer field limits pasted text and reports through a callback when it had to cut. A change of
 * the text or the command clears the verdict, so a message about a change has to be shown after
 * the change.
 */
#include "ui/AntwortPruefen.h"
#include "ui/Umbruchlabel.h"

#include "befehle/Antwort.h"
#include "befehle/Bedientexte.h"
#include "befehle/Befehlstabelle.h"
#include "blatt/Farbe.h"
#include "blatt/Text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <functional>
#include <string_view>

namespace {

const QColor Richtig = AlsQColor(zeichnung::farben::Richtig);
const QColor Falsch = AlsQColor(zeichnung::farben::Warnung);

/// The answer field: what is pasted or dropped into it is cut so that the answer stays within
/// the bytes that answer checking reads, before the text reaches the field.
class TAntwortfeld : public QPlainTextEdit
{
public:
    // `gekuerzt` is called after a paste of which only a part was inserted. It must be callable,
    // as it is not tested.
    TAntwortfeld(QWidget *parent, std::function<void()> gekuerzt)
        : QPlainTextEdit(parent)
        , m_gekuerzt(std::move(gekuerzt))
    {
        // Covers typing, deleting and text set by the program, and returns to word wrap once the
        // long word is gone.
        connect(this, &QPlainTextEdit::textChanged, this, [this] { Umbruch(toPlainText()); });
    }

protected:
    void insertFromMimeData(const QMimeData *quelle) override
    {
        if (!quelle->hasText())
            return QPlainTextEdit::insertFromMimeData(quelle);
        const QByteArray neu = quelle->text().toUtf8();
        // Sizes are in UTF-8 bytes, where "ü" counts two. The selection is replaced by the paste,
        // so its bytes are free again: 100 bytes with 30 selected count as 70. The selection goes
        // through toPlainText because selectedText() separates lines with a character of three
        // bytes instead of a line feed.
        const std::size_t bisher = static_cast<std::size_t>(
            toPlainText().toUtf8().size() - textCursor().selection().toPlainText().toUtf8().size());
        const std::string_view teil
            = befehle::PasstInAntwort(bisher, { neu.data(), static_cast<std::size_t>(neu.size()) });
        const QString text = AlsQString(teil);
        // Has to come before the insertion, since textChanged would arrive only after the long
        // word was laid out. The new text is simply appended for this estimate, wherever the
        // cursor is; the handler of textChanged then decides by the real text.
        Umbruch(toPlainText() + text);
        insertPlainText(text);
        // The insertion emits textChanged, which clears the verdict. Called any earlier, the note
        // about the cut would vanish at once.
        if (teil.size() < static_cast<std::size_t>(neu.size()))
            m_gekuerzt();
    }

private:
    // Breaking lines at word boundaries takes time that grows far faster than a word's length:
    // a pasted word of a million letters would hold the window for minutes. A text with a word
    // that long breaks anywhere instead, which takes a fraction of a second.
    void Umbruch(const QString &text)
    {
        // A run of 1000 characters still wraps at words, one of 1001 does not. White space starts
        // the count anew, so a long answer of short entries keeps its word wrap.
        constexpr qsizetype LangesWort = 1000;
        qsizetype laenge = 0;
        bool lang = false;
        for (const QChar c : text) {
            laenge = c.isSpace() ? 0 : laenge + 1;
            if (laenge > LangesWort) {
                lang = true;
                break;
            }
        }
        const QTextOption::WrapMode art = lang ? QTextOption::WrapAnywhere : QTextOption::WordWrap;
        if (wordWrapMode() != art)
            setWordWrapMode(art);
    }

    std::function<void()> m_gekuerzt;
};

} // namespace

TAntwortPruefen::TAntwortPruefen(const QFont &schrift, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AntwortPruefen"));
    setWindowTitle(QStringLiteral("Antwort prüfen"));
    setModal(false);
    // Set before the heights below are computed, because fontMetrics() measures this font.
    setFont(schrift);

    Befehl = new QComboBox(this);
    Befehl->setObjectName(QStringLiteral("Befehl"));
    // The list leaves commands out, so a position in it is no index into Befehle(). Each entry
    // carries its kind as data instead, which GewaehlterBefehl reads back.
    for (const befehle::Befehl &b : befehle::Befehle())
        if (befehle::IstPruefbar(b.Art))
            Befehl->addItem(AlsQString(b.Titel), static_cast<int>(b.Art));

    // The callback uses `Urteil`, which is created further down. That works because it runs only
    // on a paste, after the constructor.
    Antwort = new TAntwortfeld(this, [this] {
        befehle::Urteil gekuerzt;
        gekuerzt.Text = befehle::AntwortGekuerzt;
        ZeigeUrteil(gekuerzt);
    });
    Antwort->setObjectName(QStringLiteral("Antwort"));
    // Tab moves on to the next widget instead of writing a tab into the answer.
    Antwort->setTabChangesFocus(true);
    Antwort->setMinimumHeight(4 * fontMetrics().lineSpacing());

    JedeReihenfolge = new QCheckBox(QStringLiteral("Jede Reihenfolge der Nachbarn zulassen"), this);
    JedeReihenfolge->setObjectName(QStringLiteral("JedeReihenfolge"));

    Start = new QLineEdit(QStringLiteral("1"), this);
    Start->setObjectName(QStringLiteral("Start"));

    Pruefen = new QPushButton(QStringLiteral("Prüfen"), this);
    Pruefen->setObjectName(QStringLiteral("Pruefen"));
    Pruefen->setDefault(true);

    // The verdict breaks its lines inside the dialog, also in an entry of any length.
    Urteil = new TUmbruchlabel(this);
    Urteil->setObjectName(QStringLiteral("Urteil"));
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
    // Connected after the list is filled, so no signal reaches BefehlGewaehlt while the widgets it
    // uses are still missing. The first entry is therefore applied by the direct call below.
    connect(Befehl, &QComboBox::currentIndexChanged, this, [this] {
        BefehlGewaehlt();
        LoescheUrteil();
    });
    connect(Antwort, &QPlainTextEdit::textChanged, this, &TAntwortPruefen::LoescheUrteil);
    // Needs the buttons to exist already, and takes in the check box, which is a QAbstractButton
    // too. The object name is the key for the tip, so a renamed widget asks for another one.
    for (QAbstractButton *knopf : findChildren<QAbstractButton *>())
        knopf->setToolTip(AlsQString(befehle::Knopftipp(knopf->objectName().toStdString())));
    BefehlGewaehlt();
    resize(420, 300);
}

// With nothing selected the data is invalid and toInt() yields 0, which is then taken as the kind.
befehle::Befehlsart TAntwortPruefen::GewaehlterBefehl() const
{
    return static_cast<befehle::Befehlsart>(Befehl->currentData().toInt());
}

// Switched-off options keep their values, and Antwortkontrolle still passes them on with the
// answer.
void TAntwortPruefen::BefehlGewaehlt()
{
    Antwort->setPlaceholderText(AlsQString(befehle::BefehlVon(GewaehlterBefehl()).AntwortBeispiel));
    JedeReihenfolge->setEnabled(befehle::KenntJedeReihenfolge(GewaehlterBefehl()));
    Start->setEnabled(befehle::BefehlVon(GewaehlterBefehl()).MitStart);
}

void TAntwortPruefen::ZeigeUrteil(const befehle::Urteil &urteil)
{
    // Starts from the label's present palette, so that only the text colour changes.
    QPalette farben = Urteil->palette();
    farben.setColor(QPalette::WindowText, urteil.Richtig ? Richtig : Falsch);
    Urteil->setPalette(farben);
    Urteil->setText(AlsQString(urteil.Text));
}

void TAntwortPruefen::LoescheUrteil()
{
    Urteil->clear();
}
