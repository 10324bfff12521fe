#pragma once

// The drawing as a file (PNG, SVG, TikZ or Graphviz) and on paper, with its marks as shown: the
// pictures and the print carry title lines above the drawing. The save dialog that asks for the
// file and its type.

#include <QFileDialog>
#include <QFont>
#include <QStringList>

class QGraphicsScene;
class QImage;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace zeichnung {
struct Bild;
class Markenanzeige;
} // namespace zeichnung

enum class Bildformat { Png, Svg, Tikz, Dot };

/// A picture of the drawing as it is shown now: the scene as painted and, above it in the
/// drawing's font, the title lines (the first bold); TikZ and Graphviz are written from the
/// drawing and its marks. It borrows the scene, the drawing and the marks, which must outlive it.
class TZeichnungsexport
{
public:
    TZeichnungsexport(QGraphicsScene &szene, QStringList kopfzeilen, QFont schrift,
        const zeichnung::Bild &bild, const zeichnung::Markenanzeige &anzeige);

    /// The title lines and what is drawn, with a narrow margin, at twice the size of the scene,
    /// on white.
    QImage AlsBild() const;
    /// Writes PNG (as AlsBild) and SVG under the title lines, TikZ and Graphviz with the places as
    /// they stand. Writes as "Speichern..." does (dateizugriff::SchreibeDateiSicher): only a regular
    /// file or a link to one, links, owner and mode kept, the old file whole on any failure. Throws
    /// DateiFehler.
    void SpeichereBild(const QString &dateiname, Bildformat format) const;
    /// Prints the title lines and, as large as fits the rest of the page, the drawing. Throws
    /// DateiFehler when the printer does not open.
    void Drucke(QPagedPaintDevice &drucker) const;

private:
    /// The height of the title lines over a drawing `breite` wide.
    double Kopfhoehe(double breite) const;
    /// The title lines at the top of `ziel` and the part `quelle` of the scene fitted into the rest.
    void MaleMitKopf(QPainter &maler, const QRectF &ziel, const QRectF &quelle) const;

    QGraphicsScene &m_szene;
    QStringList m_kopfzeilen;
    QFont m_schrift;
    const zeichnung::Bild &m_bild;
    const zeichnung::Markenanzeige &m_anzeige;
};

/// The save dialog of the drawing ("BildDialog", "Bild speichern"): a name typed without the
/// extension of the file type chosen gets it ("wichtig.txt" becomes "wichtig.txt.png"), before the
/// dialog asks whether to replace an existing file of that name, so that the file asked about is
/// the file written.
class TBilddialog : public QFileDialog
{
public:
    explicit TBilddialog(QWidget *eltern);

    void accept() override;
    /// The file type chosen.
    Bildformat Format() const;
};
