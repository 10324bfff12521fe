#include "ui/Unit1.h"

#include "befehle/Bedientexte.h"
#include "befehle/Menueleiste.h"
#include "blatt/Text.h"
#include "ui/Fensterplatz.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// The frame of the window, title bar and border included.
constexpr int FensterLinks = 192;
constexpr int FensterOben = 114;
constexpr int FensterBreite = 536;
constexpr int FensterHoehe = 393;

constexpr int Zellengroesse = 20;

QString Titel()
{
    return QStringLiteral("Graphen");
}

bool IstFesteZelle(int spalte, int zeile)
{
    return spalte == 0 || zeile == 0;
}

// Draws the cells of the grid: the header row and column raised on the button colour, the other
// cells on the base colour. The text starts two pixels from the left edge and is never elided.
class TZellenZeichner : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const QPalette &farben = option.palette;
        QPalette::ColorRole schrift = QPalette::Text;
        painter->save();
        if (IstFesteZelle(index.column(), index.row())) {
            painter->fillRect(r, farben.button());
            painter->setPen(farben.color(QPalette::Light));
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(farben.color(QPalette::Mid));
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            schrift = QPalette::ButtonText;
        } else if (option.state & QStyle::State_Selected) {
            painter->fillRect(r, farben.highlight());
            schrift = QPalette::HighlightedText;
        } else {
            painter->fillRect(r, farben.base());
        }
        painter->setClipRect(r);
        painter->setFont(option.font);
        painter->setPen(farben.color(schrift));
        // A text a little too wide for the cell, such as "E10", is narrowed to fit; a much
        // wider one is cut at the cell's edge.
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRectF platz = QRectF(r).adjusted(2, 0, 0, 0);
        const qreal breite = QFontMetricsF(option.font).horizontalAdvance(text);
        if (breite > platz.width() && breite * 0.8 <= platz.width()) {
            const qreal faktor = platz.width() / breite;
            painter->translate(platz.left(), 0);
            painter->scale(faktor, 1);
            painter->drawText(QRectF(0, platz.top(), breite, platz.height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        } else {
            painter->drawText(platz, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
        painter->restore();
    }
};

// The file dialogs OD and SD. As in the system's own dialogs, a name with a wildcard, such as
// the "*.txt" shown at first, is a pattern and not a file name: confirming it selects the file
// type of that pattern, if there is one, and keeps the dialog open, rather than opening or saving
// a file named "*.txt". The open dialog adds its default extension only to a name that does not
// exist as typed, so that a file without an extension can be opened.
class TDateidialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const auto *feld = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString name = feld ? feld->text().trimmed() : QString();
        if (!name.contains(u'*') && !name.contains(u'?')) {
            if (acceptMode() == AcceptOpen)
                WaehleEndung(name);
            QFileDialog::accept();
            return;
        }
        QString muster = name.mid(name.lastIndexOf(u'/') + 1);
        if (muster == QLatin1String("*.*"))
            muster = QStringLiteral("*");
        for (const QString &filter : nameFilters()) {
            if (filter.endsWith(u'(' + muster + u')'))
                selectNameFilter(filter);
        }
    }

private:
    // The dialog adds its default extension when it reads the chosen name, and while the name is
    // typed it selects the file of that name with the extension. For a name that exists as typed,
    // both are undone for this one choice.
    void WaehleEndung(const QString &name)
    {
        if (m_endung.isNull())
            m_endung = defaultSuffix();
        const QFileInfo getippt(QDir(directory()), name);
        const bool vorhanden = !name.isEmpty() && getippt.exists();
        setDefaultSuffix(vorhanden ? QString() : m_endung);
        if (vorhanden)
            selectFile(getippt.absoluteFilePath());
    }

    QString m_endung; // the default extension as set up, null until the first choice
};

QTableWidgetItem *NeueZelle(int spalte, int zeile)
{
    auto *zelle = new QTableWidgetItem();
    zelle->setFlags(
        IstFesteZelle(spalte, zeile) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return zelle;
}

// The text of a list exactly as typed: toPlainText() would turn a no-break space into a blank and
// so change a node name.
std::string ListenText(const QPlainTextEdit *liste)
{
    QString text = liste->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0)
            || c == QChar(0xFDD1))
            c = QLatin1Char('\n');
    }
    return text.toStdString();
}

void SchreibeListe(QPlainTextEdit *liste, const befehle::Zeilen &zeilen)
{
    liste->setPlainText(AlsQString(befehle::TextAusZeilen(zeilen)));
}

void ZeigeBox(QWidget *fenster, QMessageBox::Icon symbol, const std::string &text)
{
    QMessageBox box(symbol, Titel(), AlsQString(text), QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    MacheBreitFuerTitel(box);
    box.exec();
}

} // namespace

QFont TForm1::Schrift()
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(11);
    return schrift;
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Titel());
    setWindowIcon(QIcon(QStringLiteral(":/graphen.svg")));
    setFont(Schrift());
    setCentralWidget(new QWidget(this));

    BaueListen();
    BaueGitter();
    BaueMenue();
    BaueKnoepfe();
    m_gespeichert = Puffer();
    BeobachteErsatz(M_Knoten);
    BeobachteErsatz(M_Kanten);

    move(FensterLinks, FensterOben);
    resize(FensterBreite, FensterHoehe);
}

TForm1::~TForm1() = default;

void TForm1::BaueListen()
{
    QWidget *flaeche = centralWidget();

    // The labels keep their designed 80 x 13. Where the font sets the caption a few pixels wider
    // than that, the letters move closer together so that the whole caption stays readable.
    auto neuesLabel = [flaeche](const char *name, const QString &text, int links) {
        auto *label = new QLabel(text, flaeche);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(links, 16, 80, 13);
        const int zuviel = label->fontMetrics().horizontalAdvance(text) - label->contentsRect().width();
        if (zuviel > 0) {
            QFont enger = label->font();
            enger.setLetterSpacing(
                QFont::AbsoluteSpacing, -(zuviel + 1.0) / static_cast<double>(text.size()));
            label->setFont(enger);
        }
        return label;
    };
    Label1 = neuesLabel("Label1", QStringLiteral("Liste der Knoten:"), 24);
    Label2 = neuesLabel("Label2", QStringLiteral("Liste der Kanten:"), 136);

    auto neueListe = [flaeche](const char *name, int links, const befehle::Zeilen &zeilen) {
        auto *liste = new QPlainTextEdit(flaeche);
        liste->setObjectName(QLatin1String(name));
        liste->setGeometry(links, 32, 81, 185);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setLineWrapMode(QPlainTextEdit::NoWrap);
        liste->setTabChangesFocus(true);
        SchreibeListe(liste, zeilen);
        return liste;
    };
    const befehle::Editierpuffer anfang = befehle::Anfangslisten();
    M_Knoten = neueListe("M_Knoten", 24, anfang.Knoten);
    M_Kanten = neueListe("M_Kanten", 136, anfang.Kanten);
}

void TForm1::BaueGitter()
{
    SG_Matrix = new QTableWidget(centralWidget());
    SG_Matrix->setObjectName(QStringLiteral("SG_Matrix"));
    SG_Matrix->setGeometry(240, 16, 235, 235);
    SG_Matrix->horizontalHeader()->hide();
    SG_Matrix->verticalHeader()->hide();
    for (QHeaderView *kopf : { SG_Matrix->horizontalHeader(), SG_Matrix->verticalHeader() }) {
        kopf->setMinimumSectionSize(1);
        kopf->setDefaultSectionSize(Zellengroesse);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    SG_Matrix->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG_Matrix->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG_Matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_Matrix->setSelectionMode(QAbstractItemView::SingleSelection);
    SG_Matrix->setTabKeyNavigation(false);
    SG_Matrix->setCornerButtonEnabled(false);
    SG_Matrix->setWordWrap(false);
    SG_Matrix->setTextElideMode(Qt::ElideNone);
    SG_Matrix->setItemDelegate(new TZellenZeichner(SG_Matrix));
    SG_Matrix->setColumnCount(befehle::Gitter::Spalten);
    ZeigeGitter(befehle::LeeresGitter());

    setTabOrder(M_Knoten, M_Kanten);
    setTabOrder(M_Kanten, SG_Matrix);
    M_Knoten->setFocus();
}

QFileDialog *TForm1::NeuerDateidialog(const char *name, const QString &titel, int modus)
{
    auto *dialog = new TDateidialog(this);
    dialog->setObjectName(QLatin1String(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFont(Schrift());
    dialog->setWindowTitle(titel);
    dialog->setAcceptMode(static_cast<QFileDialog::AcceptMode>(modus));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept,
        modus == QFileDialog::AcceptOpen ? QStringLiteral("Öffnen") : QStringLiteral("Speichern"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setNameFilters({ QStringLiteral("Textdateien (*.txt)"), QStringLiteral("(Alle Dateien) (*)") });
    dialog->selectNameFilter(dialog->nameFilters().constFirst());
    dialog->selectFile(QStringLiteral("*.txt"));
    // Opens next time with the name chosen, its extension added, in its folder.
    connect(dialog, &QDialog::accepted, dialog,
        [dialog] { dialog->selectFile(dialog->selectedFiles().value(0)); });
    if (modus == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // No action of the window has a shortcut key, the dialogs' own context actions included.
    for (QAction *aktion : dialog->findChildren<QAction *>())
        aktion->setShortcut(QKeySequence());
    return dialog;
}

QFileDialog *TForm1::OD()
{
    if (!m_od)
        m_od = NeuerDateidialog("OD", QStringLiteral("Öffnen"), QFileDialog::AcceptOpen);
    return m_od;
}

QFileDialog *TForm1::SD()
{
    if (!m_sd)
        m_sd = NeuerDateidialog("SD", QStringLiteral("Speichern unter"), QFileDialog::AcceptSave);
    return m_sd;
}

void TForm1::ZeigeGitter(const befehle::Gitter &gitter)
{
    const int zeilen = gitter.Zeilen();
    const int vorher = SG_Matrix->rowCount();
    if (zeilen != vorher) {
        SG_Matrix->setRowCount(zeilen);
        for (int zeile = vorher; zeile < zeilen; ++zeile)
            for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
                SG_Matrix->setItem(zeile, spalte, NeueZelle(spalte, zeile));
    }
    // Parallel edges can give a list view more rows than fit; only then can the grid scroll.
    SG_Matrix->setVerticalScrollBarPolicy(
        zeilen > befehle::Gitter::MindestZeilen ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    for (int zeile = 0; zeile < zeilen; ++zeile)
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
            SG_Matrix->item(zeile, spalte)->setText(AlsQString(gitter.Zelle(spalte, zeile)));
}

befehle::Editierpuffer TForm1::Puffer() const
{
    return { befehle::ZeilenAusText(ListenText(M_Knoten)), befehle::ZeilenAusText(ListenText(M_Kanten)) };
}

void TForm1::SchreibePuffer(const befehle::Editierpuffer &puffer)
{
    m_schreibtListen = true;
    SchreibeListe(M_Kanten, puffer.Kanten);
    SchreibeListe(M_Knoten, puffer.Knoten);
    m_schreibtListen = false;
}

void TForm1::BeobachteErsatz(QPlainTextEdit *liste)
{
    QTextDocument *text = liste->document();
    connect(text, &QTextDocument::contentsChange, this, [this, text](int stelle, int weg, int dazu) {
        // The text before the edit had this many characters, its final paragraph end included.
        const int vorher = text->characterCount() - dazu + weg;
        if (!m_schreibtListen && stelle == 0 && vorher > 1 && weg >= vorher - 1 && dazu > 0
            && !text->isEmpty())
            ListenErsetzt();
    });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (Puffer() == m_gespeichert) {
        QMainWindow::closeEvent(event);
        return;
    }
    QMessageBox frage(QMessageBox::Question, Titel(), AlsQString(befehle::SpeichernFrage),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.setObjectName(QStringLiteral("SpeichernFrage"));
    frage.setTextFormat(Qt::PlainText);
    frage.button(QMessageBox::Save)->setText(AlsQString(befehle::SpeichernJa));
    frage.button(QMessageBox::Discard)->setText(AlsQString(befehle::SpeichernNein));
    frage.button(QMessageBox::Cancel)->setText(AlsQString(befehle::SpeichernAbbrechen));
    frage.setDefaultButton(QMessageBox::Save);
    frage.setEscapeButton(QMessageBox::Cancel);
    MacheBreitFuerTitel(frage);
    const int antwort = frage.exec();
    bool schliessen = antwort == QMessageBox::Discard;
    if (antwort == QMessageBox::Save)
        Ausfuehren([this, &schliessen] { schliessen = Speichere(); });
    if (schliessen)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TForm1::ZeigeText(const std::string &text)
{
    ZeigeBox(this, QMessageBox::NoIcon, text);
}

void TForm1::ZeigeFehler(const std::string &text)
{
    ZeigeBox(this, QMessageBox::Critical, text);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame is known only once the window system has shown the window.
    if (!m_rahmenEingepasst)
        QTimer::singleShot(0, this, &TForm1::RahmenEinpassen);
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // A window manager that adds its frame late moves the window when it does.
    if (!m_rahmenEingepasst && isVisible())
        RahmenEinpassen();
}

void TForm1::RahmenEinpassen()
{
    const int rahmenBreite = frameGeometry().width() - width();
    const int rahmenHoehe = frameGeometry().height() - height();
    if (m_rahmenEingepasst || (rahmenBreite == 0 && rahmenHoehe == 0))
        return;
    m_rahmenEingepasst = true;
    resize(FensterBreite - rahmenBreite, FensterHoehe - rahmenHoehe);
    move(FensterLinks, FensterOben);
}
