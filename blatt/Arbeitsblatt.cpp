#include "blatt/Arbeitsblatt.h"

#include "befehle/Zeichnen.h"
#include "blatt/Bildmaler.h"
#include "graph/Fehler.h"
#include "zeichnung/Anordnung.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace blatt {

namespace {

QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QFont Schrift(int punkte, bool fett = false)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSize(punkte);
    schrift.setBold(fett);
    return schrift;
}

/// Writes lines of text from the top of a page down, and begins a new page when one is full.
/// The writer's resolution is 72 dots per inch, so one unit is one point.
class TSatz
{
public:
    TSatz(QPdfWriter &schreiber, QPainter &maler)
        : m_schreiber(schreiber)
        , m_maler(maler)
        , m_flaeche(QRectF(QPointF(0, 0), QSizeF(schreiber.width(), schreiber.height())))
        , m_y(m_flaeche.top())
    { }

    const QRectF &Flaeche() const { return m_flaeche; }
    double Y() const { return m_y; }
    double Rest() const { return m_flaeche.bottom() - m_y; }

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

    /// A table with a line under the header row.
    void Tabelle(const std::vector<std::vector<std::string>> &zeilen, const QFont &schrift)
    {
        if (zeilen.empty())
            return;
        m_maler.setFont(schrift);
        const QFontMetricsF masse(schrift);
        std::vector<double> breiten(zeilen.front().size(), 0);
        for (const auto &zeile : zeilen)
            for (std::size_t s = 0; s < zeile.size() && s < breiten.size(); ++s)
                breiten[s] = std::max(breiten[s], masse.horizontalAdvance(Text(zeile[s])) + 14);
        const double hoehe = masse.height() + 4;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            Brauche(hoehe);
            double x = m_flaeche.left();
            for (std::size_t s = 0; s < zeilen[z].size() && s < breiten.size(); ++s) {
                m_maler.drawText(
                    QRectF(x, m_y, breiten[s], hoehe), Qt::AlignLeft | Qt::AlignVCenter, Text(zeilen[z][s]));
                x += breiten[s];
            }
            m_y += hoehe;
            if (z == 0)
                m_maler.drawLine(QPointF(m_flaeche.left(), m_y), QPointF(x, m_y));
        }
        m_y += 6;
    }

    /// A rectangle of this height for a drawing, on a new page when it does not fit.
    QRectF Block(double hoehe)
    {
        Brauche(hoehe);
        const QRectF block(m_flaeche.left(), m_y, m_flaeche.width(), hoehe);
        m_y += hoehe + 8;
        return block;
    }

    void NeueSeite()
    {
        m_schreiber.newPage();
        m_y = m_flaeche.top();
    }

private:
    void Brauche(double hoehe)
    {
        if (m_y + hoehe > m_flaeche.bottom() && m_y > m_flaeche.top())
            NeueSeite();
    }

    QPdfWriter &m_schreiber;
    QPainter &m_maler;
    QRectF m_flaeche;
    double m_y;
};

/// The lines of the grid of a view as table rows, without the empty rows at the end.
std::vector<std::vector<std::string>> Zeilen(const befehle::Gitter &gitter)
{
    std::vector<std::vector<std::string>> zeilen;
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

/// How many times the drawing may be enlarged on the sheet: the graph fills its block, but a graph
/// of two nodes keeps node marks and labels of a readable size.
constexpr double Hoechstens = 1.6;

void Setze(QPdfWriter &schreiber, const befehle::Arbeitsblatt &inhalt, const TGraph &graph)
{
    QPainter maler;
    if (!maler.begin(&schreiber))
        throw DateiFehler("Das Arbeitsblatt lässt sich nicht anlegen");
    TSatz satz(schreiber, maler);
    const zeichnung::Bild bild = zeichnung::BaueBild(graph, befehle::Dateibreite, befehle::Dateihoehe);

    // Page 1: the task, the graph and room to work.
    satz.Absatz(Text(inhalt.aufgabe), Schrift(14, true), 10);
    MaleBildEingepasst(maler, bild, {}, satz.Block(satz.Flaeche().height() * 0.45), Hoechstens);
    QString kanten = QStringLiteral("Kanten: ");
    for (std::size_t k = 0; k < inhalt.kanten.size(); ++k)
        kanten += (k == 0 ? QString() : QStringLiteral("    ")) + Text(inhalt.kanten[k]);
    satz.Absatz(inhalt.kanten.empty() ? QStringLiteral("Kanten: keine") : kanten, Schrift(10), 14);
    satz.Absatz(QStringLiteral("Lösungsweg:"), Schrift(10, true), 6);
    maler.setPen(QPen(Qt::lightGray, 0.5));
    for (double y = satz.Y() + 20; y < satz.Flaeche().bottom(); y += 20)
        maler.drawLine(QPointF(satz.Flaeche().left(), y), QPointF(satz.Flaeche().right(), y));
    maler.setPen(Qt::black);

    // Page 2: the answer key.
    satz.NeueSeite();
    satz.Absatz(Text(std::string(befehle::Loesungstitel)), Schrift(16, true), 4);
    satz.Absatz(Text(inhalt.aufgabe), Schrift(10), 8);
    MaleBildEingepasst(maler, bild, befehle::MarkenDesLaufs(bild, inhalt.lauf),
        satz.Block(satz.Flaeche().height() * 0.4), Hoechstens);
    if (!inhalt.ergebnis.empty())
        satz.Absatz(QStringLiteral("Ergebnis: ") + Text(inhalt.ergebnis), Schrift(11), 6);
    if (inhalt.gitter)
        satz.Tabelle(Zeilen(*inhalt.gitter), Schrift(10));
    if (!inhalt.gesamtgewicht.empty())
        satz.Absatz(Text(inhalt.gesamtgewicht), Schrift(11, true), 6);
    satz.Tabelle(inhalt.tabelle, Schrift(10));
    for (const std::string &zeile : inhalt.zustaende)
        satz.Absatz(Text(zeile), Schrift(8), 1);
    maler.end();
}

} // namespace

void SchreibePdf(const befehle::Arbeitsblatt &inhalt, const TGraph &graph, const std::string &dateiname)
{
    // The command-line tool has no application: fonts and painting need one, without a display.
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

    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(72);
        schreiber.setTitle(Text(inhalt.aufgabe));
        schreiber.setCreator(QStringLiteral("Graphen"));
        schreiber.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(50, 50, 50, 50), QPageLayout::Point));
        Setze(schreiber, inhalt, graph);
    }
    if (anwendung)
        qInstallMessageHandler(vorher);
    // Written in full before it takes the place of an existing file.
    QSaveFile datei(QString::fromLocal8Bit(dateiname.c_str()));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit())
        throw DateiFehler(datei.errorString().toStdString());
}

} // namespace blatt
