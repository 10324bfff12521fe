#include "ui/Zeichnungsexport.h"

#include "befehle/Zeichnen.h"
#include "datei/Dateizugriff.h"
#include "graph/Fehler.h"
#include "ui/Druckausgabe.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Export.h"
#include "zeichnung/Markierung.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>
#include <utility>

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

Bildformat FormatVon(const QString &filter)
{
    using F = Bildformat;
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

/// The whole pixels that hold a part of the scene.
QSize Pixelgroesse(const QRectF &quelle)
{
    return { static_cast<int>(std::ceil(quelle.width())), static_cast<int>(std::ceil(quelle.height())) };
}

} // namespace

TZeichnungsexport::TZeichnungsexport(QGraphicsScene &szene, QStringList kopfzeilen, QFont schrift,
    const zeichnung::Bild &bild, const zeichnung::Markenanzeige &anzeige)
    : m_szene(szene)
    , m_kopfzeilen(std::move(kopfzeilen))
    , m_schrift(std::move(schrift))
    , m_bild(bild)
    , m_anzeige(anzeige)
{ }

double TZeichnungsexport::Kopfhoehe(double breite) const
{
    const QFontMetricsF masse(m_schrift);
    double hoehe = KopfRand;
    for (const QString &zeile : m_kopfzeilen)
        hoehe
            += masse.boundingRect(QRectF(0, 0, breite - 2 * KopfRand, 1e6), Qt::TextWordWrap, zeile).height();
    return hoehe + KopfRand;
}

void TZeichnungsexport::MaleMitKopf(QPainter &maler, const QRectF &ziel, const QRectF &quelle) const
{
    const double kopf = Kopfhoehe(ziel.width());
    QFont fett = m_schrift;
    fett.setBold(true);
    double y = ziel.top() + KopfRand;
    const QStringList &zeilen = m_kopfzeilen;
    maler.setPen(Qt::black);
    for (int k = 0; k < zeilen.size(); ++k) {
        maler.setFont(k == 0 ? fett : m_schrift);
        const QRectF platz(ziel.left() + KopfRand, y, ziel.width() - 2 * KopfRand, 1e6);
        const QRectF noetig = maler.boundingRect(platz, Qt::TextWordWrap, zeilen[k]);
        maler.drawText(
            QRectF(platz.topLeft(), QSizeF(platz.width(), noetig.height())), Qt::TextWordWrap, zeilen[k]);
        y += noetig.height();
    }
    const QRectF bild(ziel.left(), ziel.top() + kopf, ziel.width(), std::max(1.0, ziel.height() - kopf));
    m_szene.render(&maler, bild, quelle, Qt::KeepAspectRatio);
}

QImage TZeichnungsexport::AlsBild() const
{
    // What is drawn with a narrow margin, not the room the placement centred it in.
    QRectF quelle = m_szene.itemsBoundingRect().adjusted(-PngRand, -PngRand, PngRand, PngRand);
    if (quelle.width() <= 2 * PngRand || quelle.height() <= 2 * PngRand)
        quelle = m_szene.sceneRect();
    const QSizeF groesse(quelle.width(), quelle.height() + Kopfhoehe(quelle.width()));
    QImage bild(Pixelgroesse(QRectF(QPointF(), groesse * PngFaktor)), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    maler.scale(PngFaktor, PngFaktor);
    MaleMitKopf(maler, QRectF(QPointF(0, 0), groesse), quelle);
    return bild;
}

void TZeichnungsexport::SpeichereBild(const QString &dateiname, Bildformat format) const
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (format == Bildformat::Png) {
        AlsBild().save(&puffer, "PNG");
    } else if (format == Bildformat::Svg) {
        const QRectF quelle = m_szene.sceneRect();
        const QSize groesse
            = Pixelgroesse(QRectF(0, 0, quelle.width(), quelle.height() + Kopfhoehe(quelle.width())));
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(m_kopfzeilen.value(0));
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
            zeichnung::Marken(m_bild, m_anzeige), m_kopfzeilen.value(0).toStdString()));
    }
    // As "Speichern..." writes: only a regular file, links, owner and mode kept, the old file
    // whole until the new one is.
    dateizugriff::SchreibeDateiSicher(Dateibytes(dateiname), daten.toStdString());
}

void TZeichnungsexport::Drucke(QPagedPaintDevice &drucker) const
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
    MaleMitKopf(
        maler, QRectF(0, 0, seite.width() / massstab, seite.height() / massstab), m_szene.sceneRect());
}

TBilddialog::TBilddialog(QWidget *eltern)
    : QFileDialog(eltern)
{
    setObjectName(QStringLiteral("BildDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Bild speichern"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    setNameFilters({ PngFilter, SvgFilter, TikzFilter, DotFilter });
    selectNameFilter(PngFilter);
    selectFile(QStringLiteral("Graph"));
}

void TBilddialog::accept()
{
    auto *feld = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString endung = u'.' + EndungVon(selectedNameFilter());
    if (feld) {
        const QString name = feld->text().trimmed();
        if (!name.isEmpty() && !name.endsWith(endung, Qt::CaseInsensitive)
            && !QFileInfo(directory(), name).isDir()) {
            // The dialog reads a file selected in its list before the name in the field, and while
            // the name was typed its list selected the file of that name. Unless the focus is still
            // in the field, the new name leaves that file selected: it is let go first.
            if (auto *liste = findChild<QAbstractItemView *>(QStringLiteral("listView")))
                liste->clearSelection();
            feld->setText(name + endung);
        }
    }
    QFileDialog::accept();
}

Bildformat TBilddialog::Format() const
{
    return FormatVon(selectedNameFilter());
}
