// The drawing as a file (PNG, SVG, TikZ or Graphviz) and on paper, with its marks as shown. The
// pictures and the print carry a title line (the command) and the text of the step shown.

#include "ui/Zeichnungsfenster.h"

#include "befehle/Ablauf.h"
#include "befehle/Bildkopf.h"
#include "befehle/Zeichnen.h"
#include "blatt/Text.h"
#include "datei/Dateizugriff.h"
#include "graph/Fehler.h"
#include "ui/Druckausgabe.h"
#include "zeichnung/Export.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>

namespace {

const QString PngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString SvgFilter = QStringLiteral("SVG-Bild (*.svg)");
const QString TikzFilter = QStringLiteral("TikZ-Bild für LaTeX (*.tex)");
const QString DotFilter = QStringLiteral("Graphviz-Graph (*.dot)");

QString EndungVon(const QString &filter)
{
    return filter == SvgFilter ? QStringLiteral("svg")
        : filter == TikzFilter ? QStringLiteral("tex")
        : filter == DotFilter  ? QStringLiteral("dot")
                               : QStringLiteral("png");
}

TZeichnungsfenster::Bildformat FormatVon(const QString &filter)
{
    using F = TZeichnungsfenster::Bildformat;
    return filter == SvgFilter ? F::Svg
        : filter == TikzFilter ? F::Tikz
        : filter == DotFilter  ? F::Dot
                               : F::Png;
}

/// The PNG has twice the pixels of the drawing on the screen, so that it stays sharp in print.
constexpr int PngFaktor = 2;
/// The margin of the PNG around what is drawn, in scene pixels.
constexpr double PngRand = 8;
constexpr double KopfRand = 6;

// The save dialog of the drawing: a name typed without the extension of the file type chosen
// gets it ("wichtig.txt" becomes "wichtig.txt.png"), before the dialog asks whether to replace an
// existing file of that name, so that the file asked about is the file written.
class TBilddialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        auto *feld = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString endung = u'.' + EndungVon(selectedNameFilter());
        if (feld) {
            const QString name = feld->text().trimmed();
            if (!name.isEmpty() && !name.endsWith(endung, Qt::CaseInsensitive)
                && !QFileInfo(directory(), name).isDir())
                feld->setText(name + endung);
        }
        QFileDialog::accept();
    }
};

/// The whole pixels that hold a part of the scene.
QSize Pixelgroesse(const QRectF &quelle)
{
    return { static_cast<int>(std::ceil(quelle.width())), static_cast<int>(std::ceil(quelle.height())) };
}

} // namespace

void TZeichnungsfenster::BaueDialog()
{
    BildDialog = new TBilddialog(this);
    BildDialog->setObjectName(QStringLiteral("BildDialog"));
    BildDialog->setOption(QFileDialog::DontUseNativeDialog);
    BildDialog->setWindowTitle(QStringLiteral("Bild speichern"));
    BildDialog->setAcceptMode(QFileDialog::AcceptSave);
    BildDialog->setFileMode(QFileDialog::AnyFile);
    BildDialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    BildDialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    BildDialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    BildDialog->setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    BildDialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    BildDialog->setNameFilters({ PngFilter, SvgFilter, TikzFilter, DotFilter });
    BildDialog->selectNameFilter(PngFilter);
    BildDialog->selectFile(QStringLiteral("Graph"));
}

QStringList TZeichnungsfenster::Kopfzeilen() const
{
    QStringList zeilen;
    for (const std::string &zeile : befehle::Bildkopf(*m_graph, m_lauf, m_mitLauf, m_schritt))
        zeilen << AlsQString(zeile);
    return zeilen;
}

double TZeichnungsfenster::Kopfhoehe(double breite) const
{
    const QFontMetricsF masse(Schrift());
    double hoehe = KopfRand;
    for (const QString &zeile : Kopfzeilen())
        hoehe
            += masse.boundingRect(QRectF(0, 0, breite - 2 * KopfRand, 1e6), Qt::TextWordWrap, zeile).height();
    return hoehe + KopfRand;
}

void TZeichnungsfenster::MaleMitKopf(QPainter &maler, const QRectF &ziel, const QRectF &quelle) const
{
    const double kopf = Kopfhoehe(ziel.width());
    QFont fett = Schrift();
    fett.setBold(true);
    double y = ziel.top() + KopfRand;
    const QStringList zeilen = Kopfzeilen();
    maler.setPen(Qt::black);
    for (int k = 0; k < zeilen.size(); ++k) {
        maler.setFont(k == 0 ? fett : Schrift());
        const QRectF platz(ziel.left() + KopfRand, y, ziel.width() - 2 * KopfRand, 1e6);
        const QRectF noetig = maler.boundingRect(platz, Qt::TextWordWrap, zeilen[k]);
        maler.drawText(
            QRectF(platz.topLeft(), QSizeF(platz.width(), noetig.height())), Qt::TextWordWrap, zeilen[k]);
        y += noetig.height();
    }
    const QRectF bild(ziel.left(), ziel.top() + kopf, ziel.width(), std::max(1.0, ziel.height() - kopf));
    Szene->render(&maler, bild, quelle, Qt::KeepAspectRatio);
}

QImage TZeichnungsfenster::AlsBild() const
{
    // What is drawn with a narrow margin, not the room the placement centred it in.
    QRectF quelle = Szene->itemsBoundingRect().adjusted(-PngRand, -PngRand, PngRand, PngRand);
    if (quelle.width() <= 2 * PngRand || quelle.height() <= 2 * PngRand)
        quelle = Szene->sceneRect();
    const QSizeF groesse(quelle.width(), quelle.height() + Kopfhoehe(quelle.width()));
    QImage bild(Pixelgroesse(QRectF(QPointF(), groesse * PngFaktor)), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    maler.scale(PngFaktor, PngFaktor);
    MaleMitKopf(maler, QRectF(QPointF(0, 0), groesse), quelle);
    return bild;
}

void TZeichnungsfenster::SpeichereBild(const QString &dateiname, Bildformat format) const
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (format == Bildformat::Png) {
        AlsBild().save(&puffer, "PNG");
    } else if (format == Bildformat::Svg) {
        const QRectF quelle = Szene->sceneRect();
        const QSize groesse
            = Pixelgroesse(QRectF(0, 0, quelle.width(), quelle.height() + Kopfhoehe(quelle.width())));
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(Kopfzeilen().value(0));
        QPainter maler(&svg);
        MaleMitKopf(maler, QRectF(QPointF(0, 0), groesse), quelle);
        maler.end();
        // The generator states the size in millimetres at its own resolution, which viewers turn
        // back into pixels at theirs: the size is stated in pixels instead. The header is ASCII.
        static const QRegularExpression Angabe(QStringLiteral(R"( width="[^"]*mm" height="[^"]*mm")"));
        const QRegularExpressionMatch treffer = Angabe.match(QString::fromLatin1(daten.left(1024)));
        if (treffer.hasMatch())
            daten.replace(treffer.capturedStart(), treffer.capturedLength(),
                QStringLiteral(" width=\"%1\" height=\"%2\"")
                    .arg(groesse.width())
                    .arg(groesse.height())
                    .toLatin1());
    } else {
        // The places as they stand, dragged nodes included, and the marks of the step shown.
        daten = QByteArray::fromStdString(befehle::Zeichnungstext(
            format == Bildformat::Tikz ? befehle::Zeichenformat::Tikz : befehle::Zeichenformat::Dot, m_bild,
            zeichnung::Marken(m_bild, m_anzeige), Kopfzeilen().value(0).toStdString()));
    }
    // As "Speichern..." writes: only a regular file, links, owner and mode kept, the old file
    // whole until the new one is.
    dateizugriff::SchreibeDateiSicher(Dateibytes(dateiname), daten.toStdString());
}

void TZeichnungsfenster::Drucke(QPagedPaintDevice &drucker) const
{
    QPainter maler;
    if (!maler.begin(&drucker))
        throw DateiFehler("Der Drucker lässt sich nicht öffnen");
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The page in the drawing's units, so that the title has the size it has on the screen and
    // the drawing fills the rest of the page.
    const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.logicalDpiX());
    const double massstab = drucker.logicalDpiX() / 96.0;
    maler.scale(massstab, massstab);
    MaleMitKopf(maler, QRectF(0, 0, seite.width() / massstab, seite.height() / massstab), Szene->sceneRect());
}

void TZeichnungsfenster::BildSpeichernClick()
{
    if (BildDialog->exec() != QDialog::Accepted)
        return;
    // The dialog has added the extension before it asked about replacing the file.
    SpeichereBild(BildDialog->selectedFiles().value(0), FormatVon(BildDialog->selectedNameFilter()));
}

void TZeichnungsfenster::DruckenClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    dialog.setObjectName(QStringLiteral("DruckDialog"));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() == QDialog::Accepted)
        DruckeSicher(drucker, [this](QPagedPaintDevice &geraet) { Drucke(geraet); });
}
