/*
 * Draws a placed graph with QPainter. Gezeichnet measures the scene rectangle that the drawing
 * takes up, MaleBildEingepasst turns it into an area no larger than a given factor allows, and
 * MaleBild sets the painter's transform and draws. From then on coordinates, font sizes and line
 * widths count in scene units, so they grow and shrink with the picture. Measuring and painting
 * get the text boxes from the same Beischriftfelder and need the same node texts, or a text could
 * fall outside the measured part.
 */
#include "blatt/Bildmaler.h"

#include "blatt/Farbe.h"
#include "blatt/Text.h"
#include "zeichnung/Beischrift.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <string>

namespace blatt {

namespace {

/// The colour of a covered line and its weight.
const QColor Ueberdeckt = AlsQColor(zeichnung::farben::Ueberdeckt);
/// The colour of the texts beside the nodes, as in the window.
const QColor Hinweisfarbe = AlsQColor(zeichnung::farben::Hinweisfarbe);

QPointF AlsQ(zeichnung::Punkt p)
{
    return { p.X, p.Y };
}

QRectF AlsQ(const zeichnung::Rechteck &r)
{
    return { r.Links, r.Oben, r.Breite, r.Hoehe };
}

// The size counts in scene units, since the painter is scaled as a whole. The cast cuts off the
// fraction, so 13.6 gives 13; the lower bound of 1 is there because Qt takes no pixel size of 0 or
// less.
QFont Schrift(double hoehe, bool fett)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(std::max(1, static_cast<int>(hoehe)));
    schrift.setBold(fett);
    return schrift;
}

/// A label box without a border, filled with `grund`, its text centred on it in `farbe`.
void MaleFeld(QPainter &maler, const QRectF &feld, const QColor &grund, const QColor &farbe,
    const QFont &schrift, const std::string &text)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(grund);
    maler.drawRect(feld);
    maler.setPen(farbe);
    maler.setFont(schrift);
    maler.drawText(feld, Qt::AlignCenter, AlsQString(text));
}

/// The boxes of the texts beside the nodes, in scene units; width 0 where there is no text.
std::vector<zeichnung::Rechteck> Beischriftfelder(
    const zeichnung::Bild &bild, const std::vector<std::string> &texte)
{
    if (texte.empty())
        return {};
    // The same size and weight as the font in which MaleBild writes these texts. With another font
    // the boxes would no longer fit them.
    const QFontMetricsF mass(Schrift(bild.Abmessungen.ZeilenHoehe - 3, true));
    // One width per node, in the order of bild.Knoten. Nodes past the end of `texte` keep 0, and
    // texts past the last node are dropped. A text 40 units wide gets a box of 46, which leaves 3
    // on either side once it is centred.
    std::vector<double> breiten(bild.Knoten.size(), 0);
    for (std::size_t k = 0; k < breiten.size() && k < texte.size(); ++k)
        if (!texte[k].empty())
            breiten[k] = mass.horizontalAdvance(AlsQString(texte[k])) + 6;
    return zeichnung::Beischriften(bild, breiten);
}

} // namespace

void MaleBild(QPainter &maler, const zeichnung::Bild &bild, const std::vector<zeichnung::Bogenmarke> &marken,
    const QRectF &ziel, const QRectF &ausschnitt, const std::vector<std::string> &knotentexte)
{
    const QRectF umriss = ausschnitt.isEmpty() ? AlsQ(bild.Umriss) : ausschnitt;
    // Either size being empty would leave a scale of 0 or a division by 0 below.
    if (umriss.isEmpty() || ziel.isEmpty())
        return;
    maler.save();
    // The smaller ratio wins, so that both sides fit: a scene of 800 x 400 in a target of 400 x
    // 300 gives min(0.5, 0.75) = 0.5 and is drawn 400 x 200.
    const double massstab = std::min(ziel.width() / umriss.width(), ziel.height() / umriss.height());
    // QPainter applies the transform set last to a point first: the scene's centre moves to the
    // origin, is scaled there, and then lands on the centre of the target. In another order the
    // picture would be shifted.
    maler.translate(ziel.center());
    maler.scale(massstab, massstab);
    maler.translate(-umriss.center());
    maler.setRenderHint(QPainter::Antialiasing);

    const QFont normal = Schrift(bild.Abmessungen.ZeilenHoehe - 3, false);
    const QFont fett = Schrift(bild.Abmessungen.ZeilenHoehe - 3, true);
    // With no marks at all, each arc gets a default one. Otherwise `marken` is indexed unchecked
    // and must have an entry for every arc.
    const auto markeVon
        = [&](std::size_t b) { return marken.empty() ? zeichnung::Bogenmarke {} : marken[b]; };
    // Every line first, then every label: a later line must not run across an earlier step number.
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = bild.Boegen[b];
        const zeichnung::Bogenmarke marke = markeVon(b);
        QPainterPath pfad(AlsQ(bogen.Bezierkurve[0]));
        pfad.cubicTo(AlsQ(bogen.Bezierkurve[1]), AlsQ(bogen.Bezierkurve[2]), AlsQ(bogen.Bezierkurve[3]));
        // A covered line counts for no algorithm: dashed and grey, its weight too, as in the window.
        const bool ueberdeckt = zeichnung::GezeigtAlsUeberdeckt(bogen, marke);
        maler.setPen(QPen(ueberdeckt ? Ueberdeckt : QColor(Qt::black), marke.Markiert ? 3.5 : 1.2,
            ueberdeckt ? Qt::DashLine : Qt::SolidLine));
        maler.setBrush(Qt::NoBrush);
        maler.drawPath(pfad);
        // Each end has its own switch, so an arc can show no arrowhead, one or both. The pen is
        // set anew because the line's own pen, perhaps dashed, grey or 3.5 wide, would otherwise
        // outline the triangle.
        for (const auto &[zeigen, dreieck] : { std::pair { marke.PfeilZuJ, &bogen.PfeilZuJ },
                 std::pair { marke.PfeilZuI, &bogen.PfeilZuI } }) {
            if (!zeigen)
                continue;
            maler.setPen(QPen(Qt::black, 1));
            maler.setBrush(Qt::black);
            maler.drawPolygon(QPolygonF({ AlsQ((*dreieck)[0]), AlsQ((*dreieck)[1]), AlsQ((*dreieck)[2]) }));
        }
    }
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = bild.Boegen[b];
        const zeichnung::Bogenmarke marke = markeVon(b);
        const bool ueberdeckt = zeichnung::GezeigtAlsUeberdeckt(bogen, marke);
        // The white ground blanks out whatever line runs beneath the weight, which keeps the
        // figures readable.
        MaleFeld(maler, AlsQ(bogen.GewichtFeld), Qt::white, ueberdeckt ? Ueberdeckt : QColor(Qt::black),
            normal, bogen.GewichtText);
        if (marke.Markiert) {
            // A white ring keeps the badge apart from a thick line that passes close by.
            maler.setPen(QPen(Qt::white, 1.5));
            maler.setBrush(Qt::NoBrush);
            // A pen 1.5 wide is centred on its outline. Moved outwards by 0.75, the ring covers
            // the strip from 0 to 1.5 outside the badge and takes nothing from the badge itself.
            maler.drawRect(AlsQ(bogen.SchrittFeld).adjusted(-0.75, -0.75, 0.75, 0.75));
            MaleFeld(maler, AlsQ(bogen.SchrittFeld), Qt::black, Qt::white, fett, marke.Text);
        }
    }
    // The nodes follow the arcs, so that the white disc hides any part of a line that reaches into
    // it.
    for (const zeichnung::KnotenBild &k : bild.Knoten) {
        maler.setPen(QPen(Qt::black, 1.5));
        maler.setBrush(Qt::white);
        maler.drawEllipse(AlsQ(k.Mitte), k.Radius, k.Radius);
        maler.setFont(fett);
        maler.drawText(QRectF(k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, 2 * k.Radius, 2 * k.Radius),
            Qt::AlignCenter, AlsQString(k.NameText));
    }
    const std::vector<zeichnung::Rechteck> felder = Beischriftfelder(bild, knotentexte);
    // Either list can be the shorter one: without texts there are no boxes, and surplus texts have
    // none. Width 0 marks a node without a text.
    for (std::size_t k = 0; k < felder.size() && k < knotentexte.size(); ++k)
        if (felder[k].Breite > 0)
            MaleFeld(maler, AlsQ(felder[k]), Qt::white, Hinweisfarbe, fett, knotentexte[k]);
    maler.restore();
}

// Unites the boxes of everything that may be drawn. The marks are no parameter, and the step boxes
// count even where no mark is shown, so a drawing has the same extent, and in the same target the
// same scale, with and without its result.
QRectF Gezeichnet(const zeichnung::Bild &bild, const std::vector<std::string> &knotentexte)
{
    QRectF teile;
    for (const zeichnung::KnotenBild &k : bild.Knoten)
        teile |= QRectF(k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, 2 * k.Radius, 2 * k.Radius);
    for (const zeichnung::BogenBild &bogen : bild.Boegen) {
        QPainterPath pfad(AlsQ(bogen.Bezierkurve[0]));
        pfad.cubicTo(AlsQ(bogen.Bezierkurve[1]), AlsQ(bogen.Bezierkurve[2]), AlsQ(bogen.Bezierkurve[3]));
        teile |= pfad.boundingRect();
        // A box without width or height is left out, because uniting with it could still stretch
        // the rectangle to its position.
        for (const zeichnung::Rechteck *feld : { &bogen.GewichtFeld, &bogen.SchrittFeld })
            if (feld->Breite > 0 && feld->Hoehe > 0)
                teile |= AlsQ(*feld);
    }
    for (const zeichnung::Rechteck &feld : Beischriftfelder(bild, knotentexte))
        if (feld.Breite > 0)
            teile |= AlsQ(feld);
    // Wide enough for the line widths and the arrowheads at the rim.
    constexpr double Rand = 6;
    // An empty result stays empty. With the margin it would become up to 12 units wide and high,
    // and MaleBildEingepasst would no longer notice that there is nothing to draw.
    return teile.isEmpty() ? teile : teile.adjusted(-Rand, -Rand, Rand, Rand);
}

// Takes the smallest of the two fitting ratios and `hoechstens`. For a part of 200 x 100, a target
// of 500 x 400 and at most 1.5, the ratios are 2.5 and 4, so 1.5 holds: the drawing covers 300 x
// 150, and the returned rectangle is 500 x 150.
QRectF MaleBildEingepasst(QPainter &maler, const zeichnung::Bild &bild,
    const std::vector<zeichnung::Bogenmarke> &marken, const QRectF &ziel, double hoechstens,
    const std::vector<std::string> &knotentexte)
{
    const QRectF teile = Gezeichnet(bild, knotentexte);
    // Height 0 tells the caller that no room was used.
    if (teile.isEmpty() || ziel.isEmpty())
        return { ziel.topLeft(), QSizeF(ziel.width(), 0) };
    const double massstab
        = std::min({ ziel.width() / teile.width(), ziel.height() / teile.height(), hoechstens });
    QRectF flaeche(0, 0, teile.width() * massstab, teile.height() * massstab);
    flaeche.moveCenter(QPointF(ziel.center().x(), ziel.top() + flaeche.height() / 2));
    // `flaeche` has the proportions of `teile`, so MaleBild arrives at the same scale again and
    // fills it exactly.
    MaleBild(maler, bild, marken, flaeche, teile, knotentexte);
    return { ziel.topLeft(), QSizeF(ziel.width(), flaeche.height()) };
}

} // namespace blatt
