// The items kept from one painting of the drawing to the next: a kept-shaped text paints as a plain
// text item, and the pool hands out the old items before it makes new ones.

#include "ui/Szenenvorrat.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

QImage Gemalt(QGraphicsScene &szene)
{
    QImage bild(120, 40, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    szene.render(&maler, QRectF(0, 0, 120, 40), QRectF(0, 0, 120, 40));
    return bild;
}

} // namespace

class TestSzenenvorrat : public QObject
{
    Q_OBJECT

private slots:
    void gleichWieEinfacherText_data();
    void gleichWieEinfacherText();
    void altesZuerstRestWeg();
};

void TestSzenenvorrat::gleichWieEinfacherText_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fett");
    QTest::newRow("Gewicht") << QString() << QStringLiteral("-2147483648") << false;
    QTest::newRow("Name fett") << QString() << QStringLiteral("Æ") << true;
    QTest::newRow("neuer Text") << QStringLiteral("12") << QStringLiteral("W@ 7") << false;
}

// A kept-shaped text paints the same pixels as QGraphicsSimpleTextItem, also after its text changed.
void TestSzenenvorrat::gleichWieEinfacherText()
{
    QFETCH(QString, vorher);
    QFETCH(QString, text);
    QFETCH(bool, fett);
    QFont schrift;
    schrift.setPixelSize(13);
    schrift.setBold(fett);

    QGraphicsScene einfach;
    QGraphicsSimpleTextItem *muster = einfach.addSimpleText(text, schrift);
    muster->setBrush(QColor(0x21, 0x66, 0xac));
    muster->setPos(10.5, 8.25);

    QGraphicsScene fest;
    auto *t = new TFesterText;
    fest.addItem(t);
    if (!vorher.isEmpty()) {
        t->Setze(vorher, schrift);
        Gemalt(fest);
    }
    t->Setze(text, schrift);
    t->setBrush(QColor(0x21, 0x66, 0xac));
    t->setPos(10.5, 8.25);

    QCOMPARE(t->text(), text);
    QCOMPARE(t->boundingRect(), muster->boundingRect());
    QCOMPARE(Gemalt(fest), Gemalt(einfach));
}

// The pool hands out the items of the scene of their kind before new ones, clears their tool
// tips, and takes the items not handed out again out of the scene.
void TestSzenenvorrat::altesZuerstRestWeg()
{
    QGraphicsScene szene;
    QGraphicsRectItem *a = szene.addRect(0, 0, 5, 5);
    QGraphicsRectItem *b = szene.addRect(10, 0, 5, 5);
    a->setToolTip(QStringLiteral("überdeckt"));
    b->setToolTip(QStringLiteral("überdeckt"));
    szene.addRect(20, 0, 5, 5);
    szene.addSimpleText(QStringLiteral("x"));
    QList<QGraphicsItem *> genommen;
    {
        Szenenvorrat vorrat(&szene);
        genommen << vorrat.Nimm<QGraphicsRectItem>() << vorrat.Nimm<QGraphicsRectItem>()
                 << vorrat.Nimm<TFesterText>();
    }
    QCOMPARE(szene.items().size(), 3);
    QVERIFY(genommen[0] == a || genommen[0] == b);
    QVERIFY(genommen[1] == a || genommen[1] == b);
    QVERIFY(genommen[0] != genommen[1]);
    QVERIFY(a->toolTip().isEmpty() && b->toolTip().isEmpty());
    // A plain text item is no kept-shaped text: a new one was made for it.
    QCOMPARE(genommen[2]->type(), int(TFesterText::Type));
    for (QGraphicsItem *element : szene.items())
        QVERIFY(genommen.contains(element));
}

QTEST_MAIN(TestSzenenvorrat)
#include "test_szenenvorrat.moc"
