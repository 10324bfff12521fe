/*
 * Builds the menu bar as data and supplies the lists a new window starts with. The command menus
 * come from the command tables and stand between the fixed menus "Datei" and "Übung".
 */
#include "befehle/Menueleiste.h"

#include "befehle/Befehlstabelle.h"

namespace befehle {

namespace {

std::vector<Menueleistenmenue> baueLeiste()
{
    std::vector<Menueleistenmenue> leiste;
    leiste.push_back({ "MI_Datei", "Datei",
        { { "MI_Oeffnen", "Öffnen..." }, { "MI_Speichern", "Speichern..." }, { "N1", "" },
            { "MI_Beenden", "Beenden" } } });
    for (const Menue &m : Befehlsmenues()) {
        // Commands join the menu whose Objektname they carry, in table order. Each item keeps a
        // pointer to its table row, so the rows must outlive the bar.
        Menueleistenmenue menue { m.Objektname, m.Titel, {} };
        for (const Befehl &befehl : Befehle())
            if (befehl.Menue == m.Objektname)
                menue.Punkte.push_back({ befehl.Objektname, befehl.Titel, &befehl });
        // "Zeichnung" closes the menu of the views.
        if (m.Objektname == "MI_Darstellung")
            menue.Punkte.push_back({ "MI_Zeichnung", "Zeichnung" });
        leiste.push_back(std::move(menue));
    }
    leiste.push_back({ "MI_Uebung", "Übung",
        { { "MI_NeueAufgabe", "Neue Aufgabe..." }, { "MI_Arbeitsblatt", "Arbeitsblatt drucken..." },
            { "MI_AntwortPruefen", "Antwort prüfen..." } } });
    return leiste;
}

} // namespace

const std::vector<Menueleistenmenue> &Menueleiste()
{
    // Built on the first call only; later calls return the same object, so references to it stay
    // valid.
    static const std::vector<Menueleistenmenue> leiste = baueLeiste();
    return leiste;
}

Editierpuffer Anfangslisten()
{
    return { { "A", "B", "C", "D", "E", "F" },
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };
}

} // namespace befehle
