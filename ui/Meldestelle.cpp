/*
 * Runs steps and turns a Fehler they throw into text in a label, worded by whether the step has
 * named itself as an edit.
 */
#include "ui/Meldestelle.h"

#include "befehle/Texte.h"
#include "blatt/Text.h"
#include "graph/Fehler.h"

#include <QLabel>

#include <utility>

Meldestelle::Meldestelle(QLabel *meldung)
    : m_meldung(meldung)
{ }

void Meldestelle::Sicher(const std::function<void()> &schritt)
{
    // A step may run another through Sicher: each names its own edit.
    const QString aussen = std::exchange(m_bearbeitung, QString());
    try {
        schritt();
    } catch (const Fehler &fehler) {
        m_meldung->setText(AlsQString(m_bearbeitung.isEmpty()
                ? befehle::FehlertextMitOrt(fehler)
                : befehle::AbgelehnteBearbeitung(m_bearbeitung.toStdString(), fehler)));
    }
    // Reached after success and after a caught Fehler alike, so an outer step has its own name
    // back when it goes on.
    m_bearbeitung = aussen;
}

void Meldestelle::Loesche()
{
    m_meldung->clear();
}
