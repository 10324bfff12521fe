// Where a window goes on a screen whose available area is too small for it.

#include "ui/Fensterplatz.h"

#include <gtest/gtest.h>

namespace {

struct Fall
{
    const char *Name;
    QRect Rahmen;
    QRect Bereich;
    QRect Erwartet;
};

// A frame inside the area stays; one reaching beyond an edge moves back in; one larger than the
// area becomes as large as the area.
TEST(Fensterplatz, InBereich)
{
    const QRect bildschirm(0, 0, 1024, 768);
    const QRect unterLeiste(0, 30, 1024, 738);
    const Fall faelle[] = {
        { "innen", QRect(10, 20, 300, 200), bildschirm, QRect(10, 20, 300, 200) },
        { "rechts hinaus", QRect(740, 114, 644, 664), bildschirm, QRect(380, 104, 644, 664) },
        { "links und oben hinaus", QRect(-50, -10, 300, 200), bildschirm, QRect(0, 0, 300, 200) },
        { "über die Leiste", QRect(100, 0, 300, 200), unterLeiste, QRect(100, 30, 300, 200) },
        { "größer als der Bereich", QRect(100, 100, 2000, 1000), unterLeiste, unterLeiste },
        { "genau passend", bildschirm, bildschirm, bildschirm },
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(InBereich(fall.Rahmen, fall.Bereich), fall.Erwartet) << fall.Name;
}

struct Platzfall
{
    const char *Name;
    QRect Bereich;
    QRect Erwartet;
    bool Frei; // the menu bar and the lists stay uncovered
};

// The drawing window beside the main window of the default place and size (frame 536 x 393 at
// 192, 114, menu bar and lists as a window manager with a 23-pixel title bar puts them): right of
// it where the screen is wide enough, else right of the lists and below the menu bar, else as
// large as asked on the whole screen; never over the menu bar or the lists when there is room.
TEST(Fensterplatz, PlatzNeben)
{
    const QRect haupt(192, 114, 536, 393);
    const QRect leiste(193, 137, 534, 18);
    const QRect listen(217, 171, 193, 202);
    const QSize wunsch(902, 845);
    const QSize mindest(453, 416);
    const Platzfall faelle[] = {
        { "1920 x 1080", QRect(0, 0, 1920, 1080), QRect(740, 114, 902, 845), true },
        { "1280 x 900", QRect(0, 0, 1280, 900), QRect(740, 55, 540, 845), true },
        { "1280 x 900 unter einer Leiste", QRect(0, 30, 1280, 870), QRect(740, 55, 540, 845), true },
        { "1024 x 600", QRect(0, 0, 1024, 600), QRect(422, 167, 602, 433), true },
        { "1024 x 768", QRect(0, 0, 1024, 768), QRect(422, 167, 602, 601), true },
        { "1280 x 1024, Leiste unten", QRect(0, 0, 1280, 994), QRect(740, 114, 540, 845), true },
        { "800 x 600", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), false },
    };
    for (const Platzfall &fall : faelle) {
        const QRect platz = PlatzNeben(haupt, leiste, listen, wunsch, mindest, fall.Bereich);
        EXPECT_EQ(platz, fall.Erwartet) << fall.Name;
        EXPECT_TRUE(fall.Bereich.contains(platz)) << fall.Name;
        EXPECT_EQ(!platz.intersects(leiste) && !platz.intersects(listen), fall.Frei) << fall.Name;
    }
}

} // namespace
