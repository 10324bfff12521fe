#pragma once

// The items of a scene kept from one painting to the next. A redraw after an edit paints nearly the
// same items again: taking the items of the last painting and setting them anew spares the making of
// every item, and above all the shaping of every text, which a new text item does at once and a
// plain one again at each paint.

#include <QGraphicsSimpleTextItem>
#include <QStaticText>

#include <unordered_map>
#include <vector>

class QGraphicsScene;

/// A text item that keeps its text shaped: it paints the same glyphs as QGraphicsSimpleTextItem,
/// with the item's brush as the colour of the text, and shapes them again only when the text or
/// the font changes.
class TFesterText : public QGraphicsSimpleTextItem
{
public:
    enum { Type = UserType + 1 };
    int type() const override { return Type; }

    /// Sets text and font; shapes again only what changed.
    void Setze(const QString &text, const QFont &schrift);

    void paint(QPainter *maler, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QStaticText m_geformt;
};

/// Hands out the items that were in `szene` when it was made, kind by kind, before it makes new
/// ones; its destructor deletes the items not handed out again. Every item handed out has no tool
/// tip and lies in the scene with its last geometry, pen, brush, level and data: the caller sets
/// everything it shows.
class Szenenvorrat
{
public:
    explicit Szenenvorrat(QGraphicsScene *szene);
    ~Szenenvorrat();
    Szenenvorrat(const Szenenvorrat &) = delete;
    Szenenvorrat &operator=(const Szenenvorrat &) = delete;

    template <class Element> Element *Nimm()
    {
        std::vector<QGraphicsItem *> &frei = m_frei[Element::Type];
        if (frei.empty())
            return Neu<Element>();
        auto *element = static_cast<Element *>(frei.back());
        frei.pop_back();
        return element;
    }

private:
    template <class Element> Element *Neu()
    {
        auto *element = new Element;
        Fuege(element);
        return element;
    }
    void Fuege(QGraphicsItem *element);

    QGraphicsScene *m_szene;
    std::unordered_map<int, std::vector<QGraphicsItem *>> m_frei; ///< by item type, the last at the back
};
