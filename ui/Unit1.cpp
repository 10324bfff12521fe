#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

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
// cells on the base colour. The text starts two pixels from the left edge and is cut at the cell's
// edge rather than elided, so that short entries such as "E10" stay whole.
class TZellenZeichner : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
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
        painter->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

QTableWidgetItem *NeueZelle(int spalte, int zeile)
{
    auto *zelle = new QTableWidgetItem();
    zelle->setFlags(IstFesteZelle(spalte, zeile) ? Qt::ItemIsEnabled
                                                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
    liste->setPlainText(QString::fromStdString(befehle::TextAusZeilen(zeilen)));
}

void ZeigeBox(QWidget *fenster, QMessageBox::Icon symbol, const std::string &text)
{
    QMessageBox box(symbol, Titel(), QString::fromStdString(text), QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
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
    setFont(Schrift());
    setCentralWidget(new QWidget(this));

    BaueListen();
    BaueGitter();
    BaueMenue();
    BaueDialoge();

    move(FensterLinks, FensterOben);
    resize(FensterBreite, FensterHoehe);
}

TForm1::~TForm1() = default;

void TForm1::BaueListen()
{
    QWidget *flaeche = centralWidget();

    Label1 = new QLabel(QStringLiteral("Liste der Knoten:"), flaeche);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 16, 80, 13);
    Label2 = new QLabel(QStringLiteral("Liste der Kanten:"), flaeche);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(136, 16, 80, 13);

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
    M_Knoten = neueListe("M_Knoten", 24, {"A", "B", "C", "D", "E", "F"});
    M_Kanten = neueListe("M_Kanten", 136,
                         {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9",
                          "EF,10"});
}

void TForm1::BaueGitter()
{
    SG_Matrix = new QTableWidget(centralWidget());
    SG_Matrix->setObjectName(QStringLiteral("SG_Matrix"));
    SG_Matrix->setGeometry(240, 16, 235, 235);
    SG_Matrix->horizontalHeader()->hide();
    SG_Matrix->verticalHeader()->hide();
    for (QHeaderView *kopf : {SG_Matrix->horizontalHeader(), SG_Matrix->verticalHeader()}) {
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

void TForm1::BaueDialoge()
{
    auto neuerDialog = [this](const char *name, const QString &titel,
                              QFileDialog::AcceptMode modus) {
        auto *dialog = new QFileDialog(this);
        dialog->setObjectName(QLatin1String(name));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setFont(Schrift());
        dialog->setWindowTitle(titel);
        dialog->setAcceptMode(modus);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(QStringLiteral("txt"));
        dialog->setNameFilters(
            {QStringLiteral("Textdateien (*.txt)"), QStringLiteral("(Alle Dateien) (*)")});
        dialog->selectNameFilter(dialog->nameFilters().constFirst());
        dialog->selectFile(QStringLiteral("*.txt"));
        return dialog;
    };
    OD = neuerDialog("OD", QStringLiteral("Öffnen"), QFileDialog::AcceptOpen);
    SD = neuerDialog("SD", QStringLiteral("Speichern unter"), QFileDialog::AcceptSave);
    SD->setOption(QFileDialog::DontConfirmOverwrite);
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
    SG_Matrix->setVerticalScrollBarPolicy(zeilen > befehle::Gitter::MindestZeilen
                                              ? Qt::ScrollBarAsNeeded
                                              : Qt::ScrollBarAlwaysOff);
    for (int zeile = 0; zeile < zeilen; ++zeile)
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
            SG_Matrix->item(zeile, spalte)
                ->setText(QString::fromStdString(gitter.Zelle(spalte, zeile)));
}

befehle::Editierpuffer TForm1::puffer() const
{
    return {befehle::ZeilenAusText(ListenText(M_Knoten)),
            befehle::ZeilenAusText(ListenText(M_Kanten))};
}

void TForm1::SchreibePuffer(const befehle::Editierpuffer &puffer)
{
    SchreibeListe(M_Kanten, puffer.Kanten);
    SchreibeListe(M_Knoten, puffer.Knoten);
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
