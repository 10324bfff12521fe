#include "blatt/Arbeitsblatt.h"

#include "blatt/Bildmaler.h"
#include "blatt/Satz.h"
#include "blatt/Text.h"
#include "datei/Dateizugriff.h"
#include "graph/Fehler.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

namespace blatt {

namespace {

/// A font of `punkte` points: the painter is scaled so that one unit is one point, so the size is
/// given in units, not in the device's points.
QFont Schrift(int punkte, bool fett = false)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(punkte);
    schrift.setBold(fett);
    return schrift;
}

using Zellen = std::vector<std::vector<std::string>>;

/// How many times the drawing may be enlarged on the sheet: the graph fills its block, but a graph
/// of two nodes keeps node marks and labels of a readable size.
constexpr double Hoechstens = 1.6;
/// The room at the foot of every page for the seed in small print.
constexpr double Fusshoehe = 12;
/// The height of a row to fill in by hand, and the least one when many rows must fit.
constexpr double Zeilenhoehe = 18;
constexpr double KleinsteZeilenhoehe = 11;
/// The least room for working below the blank on page 1.
constexpr double Rechenraum = 60;

/// Writes lines of text from the top of a page down, and begins a new page when one is full. One
/// unit is one point, whatever the resolution of the device.
class TSatz
{
public:
    TSatz(QPagedPaintDevice &geraet, QPainter &maler)
        : m_geraet(geraet)
        , m_maler(maler)
    {
        const double punkt = geraet.logicalDpiY() / 72.0;
        maler.scale(punkt, punkt);
        m_flaeche = QRectF(0, 0, geraet.width() / punkt, geraet.height() / punkt - Fusshoehe);
        m_y = m_flaeche.top();
    }

    const QRectF &Flaeche() const { return m_flaeche; }
    double Y() const { return m_y; }
    double Rest() const { return m_flaeche.bottom() - m_y; }

    /// The height a paragraph takes, wrapped at the page width.
    double Absatzhoehe(const QString &text, const QFont &schrift, double danach = 4) const
    {
        const QFontMetricsF masse(schrift, &m_geraet);
        const QRectF platz(0, 0, m_flaeche.width(), 1e6);
        return masse.boundingRect(platz, Qt::TextWordWrap, text).height() + danach;
    }

    /// A paragraph, wrapped at the page width.
    void Absatz(const QString &text, const QFont &schrift, double danach = 4)
    {
        m_maler.setFont(schrift);
        const QRectF platz(m_flaeche.left(), 0, m_flaeche.width(), 1e6);
        const QRectF noetig = m_maler.boundingRect(platz, Qt::TextWordWrap, text);
        Brauche(noetig.height());
        m_maler.drawText(
            QRectF(m_flaeche.left(), m_y, m_flaeche.width(), noetig.height()), Qt::TextWordWrap, text);
        m_y += noetig.height() + danach;
    }

    double Tabellenhoehe(const Zellen &zeilen, const QFont &schrift) const
    {
        return zeilen.empty()
            ? 0
            : static_cast<double>(zeilen.size()) * (QFontMetricsF(schrift).height() + 4) + 6;
    }

    /// A table with a line under the header row.
    void Tabelle(const Zellen &zeilen, const QFont &schrift)
    {
        if (zeilen.empty())
            return;
        m_maler.setFont(schrift);
        const QFontMetricsF masse(schrift);
        std::vector<double> breiten(zeilen.front().size(), 0);
        for (const auto &zeile : zeilen)
            for (std::size_t s = 0; s < zeile.size() && s < breiten.size(); ++s)
                breiten[s] = std::max(breiten[s], masse.horizontalAdvance(AlsQString(zeile[s])) + 14);
        const double hoehe = masse.height() + 4;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            Brauche(hoehe);
            double x = m_flaeche.left();
            for (std::size_t s = 0; s < zeilen[z].size() && s < breiten.size(); ++s) {
                m_maler.drawText(QRectF(x, m_y, breiten[s], hoehe), Qt::AlignLeft | Qt::AlignVCenter,
                    AlsQString(zeilen[z][s]));
                x += breiten[s];
            }
            m_y += hoehe;
            if (z == 0)
                m_maler.drawLine(QPointF(m_flaeche.left(), m_y), QPointF(x, m_y));
        }
        m_y += 6;
    }

    /// A ruled table to fill in: the cells in a grid, the header row and the first column written,
    /// the rows `zeilenhoehe` high. The first column is as wide as its texts, the others share the
    /// page width, each at most `hoechstens` wide.
    void Vordruck(const Zellen &zeilen, const QFont &schrift, double zeilenhoehe, double hoechstens)
    {
        if (zeilen.empty())
            return;
        m_maler.setFont(schrift);
        const QFontMetricsF masse(schrift);
        const std::size_t spalten = zeilen.front().size();
        double erste = 0;
        for (const auto &zeile : zeilen)
            erste = std::max(erste, masse.horizontalAdvance(AlsQString(zeile.front())) + 12);
        std::vector<double> breiten(spalten, 0);
        breiten[0] = erste;
        for (std::size_t s = 1; s < spalten; ++s)
            breiten[s] = std::min(hoechstens,
                std::max((m_flaeche.width() - erste) / static_cast<double>(spalten - 1),
                    masse.horizontalAdvance(AlsQString(zeilen.front()[s])) + 12));
        const double kopfhoehe = std::max(zeilenhoehe, masse.height() + 4);
        double breite = 0;
        for (double b : breiten)
            breite += b;
        const double oben = m_y;
        m_maler.setPen(QPen(Qt::gray, 0.6));
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            const double hoehe = z == 0 ? kopfhoehe : zeilenhoehe;
            double x = m_flaeche.left();
            for (std::size_t s = 0; s < spalten; ++s) {
                const std::string &zelle = s < zeilen[z].size() ? zeilen[z][s] : std::string();
                m_maler.setPen(Qt::black);
                m_maler.setFont(z == 0 || s == 0 ? Schrift(schrift.pixelSize(), true) : schrift);
                m_maler.drawText(QRectF(x + 5, m_y, breiten[s] - 6, hoehe), Qt::AlignLeft | Qt::AlignVCenter,
                    AlsQString(zelle));
                x += breiten[s];
            }
            m_y += hoehe;
            m_maler.setPen(QPen(Qt::gray, 0.6));
            m_maler.drawLine(QPointF(m_flaeche.left(), m_y), QPointF(m_flaeche.left() + breite, m_y));
        }
        double x = m_flaeche.left();
        m_maler.drawLine(QPointF(x, oben), QPointF(x + breite, oben));
        for (double b : breiten) {
            m_maler.drawLine(QPointF(x, oben), QPointF(x, m_y));
            x += b;
        }
        m_maler.drawLine(QPointF(x, oben), QPointF(x, m_y));
        m_maler.setPen(Qt::black);
        m_y += 10;
    }

    /// A drawing in a block of at most this height; the block takes only the height the drawing
    /// needs.
    void Bild(const zeichnung::Bild &bild, const std::vector<zeichnung::Bogenmarke> &marken,
        const std::vector<std::string> &knotentexte, double hoehe)
    {
        Brauche(hoehe);
        const QRectF block(m_flaeche.left(), m_y, m_flaeche.width(), hoehe);
        m_y += MaleBildEingepasst(m_maler, bild, marken, block, Hoechstens, knotentexte).height() + 8;
    }

    /// The seed in small print at the foot of the page.
    void Fuss(const std::string &text)
    {
        if (text.empty())
            return;
        m_maler.setFont(Schrift(7));
        m_maler.setPen(Qt::darkGray);
        m_maler.drawText(QRectF(m_flaeche.left(), m_flaeche.bottom(), m_flaeche.width(), Fusshoehe),
            Qt::AlignRight | Qt::AlignBottom, AlsQString(text));
        m_maler.setPen(Qt::black);
    }

    void NeueSeite()
    {
        m_geraet.newPage();
        m_y = m_flaeche.top();
        ++m_seiten;
    }
    int Seiten() const { return m_seiten; }

private:
    void Brauche(double hoehe)
    {
        if (m_y + hoehe > m_flaeche.bottom() && m_y > m_flaeche.top())
            NeueSeite();
    }

    QPagedPaintDevice &m_geraet;
    QPainter &m_maler;
    QRectF m_flaeche;
    double m_y = 0;
    int m_seiten = 1;
};

/// The lines of the grid of a view as table rows, without the empty rows at the end.
Zellen Zeilen(const befehle::Gitter &gitter)
{
    Zellen zeilen;
    for (int z = 0; z < gitter.Zeilen(); ++z) {
        std::vector<std::string> zeile;
        bool leer = true;
        for (int s = 0; s < befehle::Gitter::Spalten; ++s) {
            zeile.push_back(gitter.Zelle(s, z));
            leer = leer && (gitter.Zelle(s, z).empty() || gitter.Zelle(s, z) == " ");
        }
        if (!leer)
            zeilen.push_back(zeile);
    }
    return zeilen;
}

QString Kantenzeile(const befehle::Arbeitsblatt &inhalt)
{
    if (inhalt.Kanten.empty())
        return QStringLiteral("Kanten: keine");
    QString kanten = QStringLiteral("Kanten: ");
    for (std::size_t k = 0; k < inhalt.Kanten.size(); ++k)
        kanten += (k == 0 ? QString() : QStringLiteral("    ")) + AlsQString(inhalt.Kanten[k]);
    return kanten;
}

/// Page 1: the pupil's line, the task, the graph, the edge list, the blank and room to work.
void SetzeAufgabe(TSatz &satz, QPainter &maler, const befehle::Arbeitsblatt &inhalt)
{
    const double seite = satz.Flaeche().height();
    satz.Absatz(AlsQString(befehle::Namenszeile), Schrift(10), 14);
    satz.Absatz(AlsQString(inhalt.Aufgabe), Schrift(14, true), 10);
    const QString kanten = Kantenzeile(inhalt);
    const bool matrix = !inhalt.Vordruck.empty() && inhalt.Vordruck.front().size() > 4;
    // The blank gets rows of a hand's height where the page has room, narrower ones where not.
    const double zeilen = static_cast<double>(inhalt.Vordruck.size());
    const double bildHoechstens = seite * 0.45;
    const double bildMindestens = seite * 0.28;
    const double ohneBild = satz.Rest() - satz.Absatzhoehe(kanten, Schrift(10), 14) - Rechenraum - 10;
    double zeilenhoehe = Zeilenhoehe;
    if (zeilen > 0)
        zeilenhoehe = std::clamp((ohneBild - bildMindestens) / zeilen, KleinsteZeilenhoehe, Zeilenhoehe);
    const double bild = std::clamp(ohneBild - zeilen * zeilenhoehe, bildMindestens, bildHoechstens);
    satz.Bild(inhalt.Bild, {}, {}, bild);
    satz.Absatz(kanten, Schrift(10), 14);
    satz.Vordruck(inhalt.Vordruck, Schrift(10), zeilenhoehe, matrix ? 40 : 170);
    if (satz.Rest() > 30) {
        satz.Absatz(QStringLiteral("Lösungsweg:"), Schrift(10, true), 6);
        maler.setPen(QPen(Qt::lightGray, 0.5));
        for (double y = satz.Y() + 20; y < satz.Flaeche().bottom(); y += 20)
            maler.drawLine(QPointF(satz.Flaeche().left(), y), QPointF(satz.Flaeche().right(), y));
        maler.setPen(Qt::black);
    }
    satz.Fuss(inhalt.Seedzeile);
}

/// Page 2: the answer key, the drawing with the result filling what the texts leave.
void SetzeLoesung(TSatz &satz, const befehle::Arbeitsblatt &inhalt)
{
    const double seite = satz.Flaeche().height();
    satz.Absatz(AlsQString(befehle::Loesungstitel), Schrift(16, true), 4);
    satz.Absatz(AlsQString(inhalt.Aufgabe), Schrift(10), 8);

    const QString ergebnis = QStringLiteral("Ergebnis: ") + AlsQString(inhalt.Ergebnis);
    double texte = 0;
    if (!inhalt.Ergebnis.empty())
        texte += satz.Absatzhoehe(ergebnis, Schrift(11), 6);
    if (inhalt.Ausgabegitter)
        texte += satz.Tabellenhoehe(Zeilen(*inhalt.Ausgabegitter), Schrift(10));
    if (!inhalt.Gesamtgewicht.empty())
        texte += satz.Absatzhoehe(AlsQString(inhalt.Gesamtgewicht), Schrift(11, true), 6);
    texte += satz.Tabellenhoehe(inhalt.Tabelle, Schrift(10));
    for (const std::string &satzText : inhalt.Ueberdeckt)
        texte += satz.Absatzhoehe(AlsQString(satzText), Schrift(10), 3);
    for (const std::string &zeile : inhalt.Zustaende)
        texte += satz.Absatzhoehe(AlsQString(zeile), Schrift(8), 1);
    satz.Bild(inhalt.Bild, inhalt.Marken, inhalt.Knotentexte,
        std::clamp(satz.Rest() - texte - 12, seite * 0.3, seite * 0.6));

    if (!inhalt.Ergebnis.empty())
        satz.Absatz(ergebnis, Schrift(11), 6);
    if (inhalt.Ausgabegitter)
        satz.Tabelle(Zeilen(*inhalt.Ausgabegitter), Schrift(10));
    if (!inhalt.Gesamtgewicht.empty())
        satz.Absatz(AlsQString(inhalt.Gesamtgewicht), Schrift(11, true), 6);
    satz.Tabelle(inhalt.Tabelle, Schrift(10));
    for (const std::string &satzText : inhalt.Ueberdeckt)
        satz.Absatz(AlsQString(satzText), Schrift(10), 3);
    for (const std::string &zeile : inhalt.Zustaende)
        satz.Absatz(AlsQString(zeile), Schrift(8), 1);
    satz.Fuss(inhalt.Seedzeile);
}

/// Runs `schreibe` with a Qt application: the command-line tool has none, and fonts and painting
/// need one, without a display.
template <typename F> void MitAnwendung(F schreibe)
{
    std::unique_ptr<QGuiApplication> anwendung;
    const QtMessageHandler vorher = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(vorher);
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "graphen-cli";
        static char *argv[] = { name, nullptr };
        // Qt's notes about the missing display session are not the tool's messages.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        anwendung = std::make_unique<QGuiApplication>(argc, argv);
    }
    schreibe();
    if (anwendung)
        qInstallMessageHandler(vorher);
}

} // namespace

void SetzeBlaetter(QPagedPaintDevice &geraet, const std::vector<befehle::Arbeitsblatt> &blaetter)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        throw DateiFehler("Das Arbeitsblatt lässt sich nicht anlegen");
    TSatz satz(geraet, maler);
    bool erste = true;
    for (const bool loesung : { false, true })
        for (const befehle::Arbeitsblatt &inhalt : blaetter) {
            if (!erste)
                satz.NeueSeite();
            erste = false;
            if (loesung)
                SetzeLoesung(satz, inhalt);
            else
                SetzeAufgabe(satz, maler, inhalt);
        }
    maler.end();
}

QPageLayout Blattseiten()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(50, 50, 50, 50), QPageLayout::Point);
}

QByteArray PdfVon(const std::vector<befehle::Arbeitsblatt> &blaetter, const QPageLayout &seiten)
{
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(72);
        if (!blaetter.empty())
            schreiber.setTitle(AlsQString(blaetter.front().Aufgabe));
        schreiber.setCreator(QStringLiteral("Graphen"));
        schreiber.setPageLayout(seiten);
        SetzeBlaetter(schreiber, blaetter);
    }
    return daten;
}

void SchreibePdf(const std::vector<befehle::Arbeitsblatt> &blaetter, const std::string &dateiname)
{
    QByteArray daten;
    MitAnwendung([&] { daten = PdfVon(blaetter, Blattseiten()); });
    dateizugriff::SchreibeDateiSicher(dateiname, daten.toStdString());
}

} // namespace blatt
