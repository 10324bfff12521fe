// The marks of a checked answer on the drawing, and the clicks on arcs that write an answer.

#include "ui/Zeichnungsfenster.h"

#include "befehle/Befehlstabelle.h"
#include "zeichnung/Treffer.h"

#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

/// Watches the view's viewport and hands on every left press; it lets every event through, so that
/// dragging a node works as before.
class TKantenklick : public QObject
{
public:
    TKantenklick(std::function<void(QPointF)> gedrueckt, QObject *parent)
        : QObject(parent)
        , m_gedrueckt(std::move(gedrueckt))
    { }

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *maus = static_cast<QMouseEvent *>(event);
            if (maus->button() == Qt::LeftButton)
                m_gedrueckt(maus->position());
        }
        return QObject::eventFilter(objekt, event);
    }

private:
    std::function<void(QPointF)> m_gedrueckt;
};

/// The number of the first node named `name`, 0 when there is none.
int ersterKnoten(const TGraph &graph, char name)
{
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (graph.Knoten[i] == name)
            return i;
    return 0;
}

} // namespace

void TZeichnungsfenster::ZeigeAntwort(
    const TGraph &graph, befehle::Befehlsart befehl, const befehle::Urteil &urteil)
{
    // As for a command: the answer was checked on the lists as they stand, which is the graph to draw.
    m_warten.stop();
    m_gezogen = 0;
    *m_graph = graph;
    Meldung->clear();
    LoescheAblauf();
    const bool ersetzt = NimmErsetztePlaetze();
    // Laid out here and painted once, below, with the marks of the answer.
    const bool frisch = Lege();

    // The entries of two names are marked as the command's own sequence would be, helped by what
    // the check found out about them; a distance marks its node. Each keeps its number in the answer.
    std::vector<zeichnung::Eintragsmarke> marken;
    TKantenfolge weg;
    std::vector<zeichnung::Angabe> angaben;
    std::vector<int> nummern;
    for (std::size_t i = 0; i < urteil.Eintraege.size(); ++i) {
        const befehle::GepruefterEintrag &e = urteil.Eintraege[i];
        const int nummer = static_cast<int>(i) + 1;
        if (e.Eintrag.Art == befehle::Antworteintrag::Form::Distanz) {
            const int knoten = e.VonKnoten != 0 ? e.VonKnoten : ersterKnoten(graph, e.Eintrag.Von);
            marken.push_back({ nummer, -1, knoten, knoten, true });
        } else if (e.Eintrag.Art == befehle::Antworteintrag::Form::Kante && weg.Anzahl < MaxKanten) {
            TKante &kante = weg.Kanten[++weg.Anzahl];
            kante.Von = e.Eintrag.Von;
            kante.Nach = e.Eintrag.Nach;
            angaben.push_back({ e.Kante, e.VonKnoten, e.NachKnoten });
            nummern.push_back(nummer);
        }
    }
    if (const befehle::Spurlesung *lesung = befehle::BefehlVon(befehl).Lesung) {
        std::vector<zeichnung::Eintragsmarke> kanten
            = zeichnung::Markiere(m_bild, weg, lesung->Deutung, angaben);
        for (std::size_t k = 0; k < kanten.size(); ++k)
            kanten[k].Nummer = nummern[k];
        marken.insert(marken.end(), kanten.begin(), kanten.end());
    }
    std::sort(marken.begin(), marken.end(), [](const auto &a, const auto &b) { return a.Nummer < b.Nummer; });

    m_anzeige.Setze(m_bild, std::move(marken));
    m_antwort = true;
    m_falscherEintrag = urteil.ErsterFehler;
    Male();
    if (frisch || ersetzt)
        EinpassenClick();
}

void TZeichnungsfenster::MeldeKanten(bool an)
{
    if (an == (m_kantenklick != nullptr))
        return;
    if (!an) {
        delete m_kantenklick;
        m_kantenklick = nullptr;
        return;
    }
    m_kantenklick = new TKantenklick(
        [this](QPointF punkt) { KlickeBogen(Ansicht->mapToScene(punkt.toPoint())); }, this);
    Ansicht->viewport()->installEventFilter(m_kantenklick);
}

void TZeichnungsfenster::KlickeBogen(QPointF punkt)
{
    // A press on a node drags the node.
    if (KnotenBei(punkt) > 0)
        return;
    const int bogen = zeichnung::BogenBei(m_bild, { punkt.x(), punkt.y() }, Klicknaehe());
    if (bogen < 0)
        return;
    const TKante &kante = m_graph->Kanten[m_bild.Boegen[static_cast<std::size_t>(bogen)].Kante];
    emit KanteGeklickt(kante.Von, kante.Nach);
}
