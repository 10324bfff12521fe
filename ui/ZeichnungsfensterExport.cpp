// The drawing as a file (PNG or SVG) and on paper, with its marks as shown.

#include "ui/Zeichnungsfenster.h"

#include "graph/Fehler.h"

#include <QBuffer>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace {

const QString PngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString SvgFilter = QStringLiteral("SVG-Bild (*.svg)");

QString EndungVon(const QString &filter)
{
    return filter == SvgFilter ? QStringLiteral("svg") : QStringLiteral("png");
}

// The save dialog of the drawing: a name typed without an extension gets the one of the file
// type chosen, before the dialog asks whether to replace an existing file of that name.
class TBilddialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        setDefaultSuffix(EndungVon(selectedNameFilter()));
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
    BildDialog->setNameFilters({ PngFilter, SvgFilter });
    BildDialog->selectNameFilter(PngFilter);
    BildDialog->selectFile(QStringLiteral("Graph"));
}

QImage TZeichnungsfenster::AlsBild() const
{
    const QRectF quelle = Szene->sceneRect();
    QImage bild(Pixelgroesse(quelle), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Szene->render(&maler, QRectF(QPointF(0, 0), quelle.size()), quelle);
    return bild;
}

void TZeichnungsfenster::SpeichereBild(const QString &dateiname, Bildformat format) const
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (format == Bildformat::Png) {
        AlsBild().save(&puffer, "PNG");
    } else {
        const QRectF quelle = Szene->sceneRect();
        const QSize groesse = Pixelgroesse(quelle);
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(windowTitle());
        QPainter maler(&svg);
        Szene->render(&maler, QRectF(QPointF(0, 0), quelle.size()), quelle);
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
    }
    // Written in full before it takes the place of an existing file.
    QSaveFile datei(dateiname);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit())
        throw DateiFehler(datei.errorString().toStdString());
}

void TZeichnungsfenster::Drucke(QPrinter &drucker) const
{
    QPainter maler;
    if (!maler.begin(&drucker))
        throw DateiFehler("Der Drucker lässt sich nicht öffnen");
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    Szene->render(
        &maler, QRectF(0, 0, seite.width(), seite.height()), Szene->sceneRect(), Qt::KeepAspectRatio);
}

void TZeichnungsfenster::BildSpeichernClick()
{
    if (BildDialog->exec() != QDialog::Accepted)
        return;
    const QString filter = BildDialog->selectedNameFilter();
    const QString endung = u'.' + EndungVon(filter);
    QString name = BildDialog->selectedFiles().value(0);
    if (!name.endsWith(endung, Qt::CaseInsensitive))
        name += endung;
    SpeichereBild(name, filter == SvgFilter ? Bildformat::Svg : Bildformat::Png);
}

void TZeichnungsfenster::DruckenClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    dialog.setObjectName(QStringLiteral("DruckDialog"));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() == QDialog::Accepted)
        Drucke(drucker);
}
