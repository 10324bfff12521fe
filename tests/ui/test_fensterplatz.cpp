// Where a window goes on a screen whose available area is too small for it.

#include "ui/Fensterplatz.h"

#include <gtest/gtest.h>

namespace {

struct Fall
{
    const char *name;
    QRect rahmen;
    QRect bereich;
    QRect erwartet;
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
        EXPECT_EQ(InBereich(fall.rahmen, fall.bereich), fall.erwartet) << fall.name;
}

} // namespace
