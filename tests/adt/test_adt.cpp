#include "adt/U_adt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The containers are never copied or moved: each owns a raw chain of elements, and a copy of
// its pointers would free them twice.
template <typename T>
constexpr bool WederKopierbarNochVerschiebbar
    = !std::is_copy_constructible_v<
          T> && !std::is_copy_assignable_v<T> && !std::is_move_constructible_v<T> && !std::is_move_assignable_v<T>;
static_assert(WederKopierbarNochVerschiebbar<TElement>);
static_assert(WederKopierbarNochVerschiebbar<TLinList>);
static_assert(WederKopierbarNochVerschiebbar<TQueue>);
static_assert(WederKopierbarNochVerschiebbar<TStack>);
static_assert(std::has_virtual_destructor_v<TElement>);

/// A named element that writes its name into a shared log when it is destroyed, so a test sees
/// which elements a container freed, in which order, and whether through the virtual destructor.
class TProtokollElement : public TElement
{
public:
    TProtokollElement(char name, std::string &protokoll)
        : Name(name)
        , m_protokoll(protokoll)
    { }
    ~TProtokollElement() override { m_protokoll += Name; }

    const char Name;

private:
    std::string &m_protokoll;
};

char NameVon(const TElement *e)
{
    auto *p = dynamic_cast<const TProtokollElement *>(e);
    EXPECT_NE(p, nullptr);
    return p != nullptr ? p->Name : '?';
}

/// A chain from `e` along Next as names, with the element at `markiert` in brackets.
std::string Kette(const TElement *e, const TElement *markiert = nullptr)
{
    std::string text;
    for (; e != nullptr; e = e->Next) {
        if (e == markiert)
            text += std::string("[") + NameVon(e) + "]";
        else
            text += NameVon(e);
    }
    return text;
}

/// The list as "A[B]C" (cursor in brackets). Checks the invariants on the way and leaves the
/// cursor where it was.
std::string Inhalt(TLinList &liste)
{
    TElement *cursor = liste.Current();
    EXPECT_EQ(liste.IsEmpty(), cursor == nullptr);
    EXPECT_EQ(liste.IsLast(), cursor == nullptr || cursor->Next == nullptr);
    liste.GoFirst();
    const std::string text = Kette(liste.Current(), cursor);
    while (liste.Current() != cursor && !liste.IsLast())
        liste.GoNext();
    EXPECT_EQ(liste.Current(), cursor) << "cursor not on an element of the chain";
    return text;
}

std::unique_ptr<TElement> Neu(char name, std::string &protokoll)
{
    return std::make_unique<TProtokollElement>(name, protokoll);
}

struct ListenFall
{
    const char *Schritte; // upper case: InsertBehind of that name; f/n/p/d: GoFirst, GoNext,
                          // GoPrevious, DeleteCurrent
    const char *Inhalt; // list afterwards, cursor in brackets
    const char *Frei; // elements freed by the steps, in order
};

void FuehreAus(TLinList &liste, const char *schritte, std::string &protokoll)
{
    for (const char *s = schritte; *s != '\0'; ++s) {
        switch (*s) {
        case 'f':
            liste.GoFirst();
            break;
        case 'n':
            liste.GoNext();
            break;
        case 'p':
            liste.GoPrevious();
            break;
        case 'd':
            liste.DeleteCurrent();
            break;
        default:
            liste.InsertBehind(Neu(*s, protokoll));
            break;
        }
    }
}

} // namespace

// Cursor movement, insertion and every case of DeleteCurrent: contents, cursor and freed elements.
TEST(LinList, SchritteLassenInhaltUndCursorWieErwartet)
{
    const std::vector<ListenFall> faelle = {
        { "", "", "" },
        { "fnpd", "", "" },
        { "A", "[A]", "" },
        { "ABC", "AB[C]", "" },
        { "ABCfX", "A[X]BC", "" },
        { "ABCn", "AB[C]", "" },
        { "ABCfp", "[A]BC", "" },
        { "ABCp", "A[B]C", "" },
        { "ABCpp", "[A]BC", "" },
        { "ABCfnn", "AB[C]", "" },
        { "Ad", "", "A" },
        { "Adfnpd", "", "A" },
        { "AdB", "[B]", "A" },
        { "ABCfd", "[B]C", "A" },
        { "ABCfnd", "A[C]", "B" },
        { "ABCd", "A[B]", "C" },
        { "ABCDfnnd", "AB[D]", "C" },
        { "ABCdd", "[A]", "CB" },
        { "ABCddd", "", "CBA" },
        { "ABCfddd", "", "ABC" },
        { "ABCfdX", "B[X]C", "A" },
    };
    for (const ListenFall &fall : faelle) {
        SCOPED_TRACE(fall.Schritte);
        std::string protokoll;
        {
            TLinList liste;
            FuehreAus(liste, fall.Schritte, protokoll);
            EXPECT_EQ(Inhalt(liste), fall.Inhalt);
            EXPECT_EQ(protokoll, fall.Frei);
        }
    }
}

// The destructor frees from the cursor to the end, then backwards to the front, each element once.
TEST(LinList, DestruktorGibtVomCursorAnFrei)
{
    const std::vector<ListenFall> faelle = {
        { "", "", "" },
        { "A", "[A]", "A" },
        { "ABCDfn", "A[B]CD", "BCDA" },
        { "ABCD", "ABC[D]", "DCBA" },
        { "ABCDf", "[A]BCD", "ABCD" },
        { "ABCDfnn", "AB[C]D", "CDBA" },
        { "ABCDfnd", "A[C]D", "BCDA" },
    };
    for (const ListenFall &fall : faelle) {
        SCOPED_TRACE(fall.Schritte);
        std::string protokoll;
        auto liste = std::make_unique<TLinList>();
        FuehreAus(*liste, fall.Schritte, protokoll);
        EXPECT_EQ(Inhalt(*liste), fall.Inhalt);
        liste.reset();
        EXPECT_EQ(protokoll, fall.Frei);
    }
}

// The walking pattern visits every element once in chain order, a single element after the loop.
TEST(LinList, DurchlaufBesuchtJedesElementEinmal)
{
    for (const char *n : { "A", "AB", "ABCDE" }) {
        const std::string namen = n;
        SCOPED_TRACE(namen);
        std::string protokoll;
        TLinList liste;
        FuehreAus(liste, namen.c_str(), protokoll);
        std::string besucht;
        int schleife = 0;
        liste.GoFirst();
        while (!liste.IsLast()) {
            besucht += NameVon(liste.Current());
            ++schleife;
            liste.GoNext();
        }
        besucht += NameVon(liste.Current());
        EXPECT_EQ(besucht, namen);
        EXPECT_EQ(schleife, static_cast<int>(namen.size()) - 1);
    }
}

// Enqueue and Dequeue keep first-in first-out order, also after the queue ran empty.
TEST(Queue, SchritteLassenInhaltWieErwartet)
{
    struct Fall
    {
        const char *Schritte; // upper case: Enqueue of that name; d: Dequeue
        const char *Inhalt; // front to back
        const char *Frei; // freed by Dequeue, in order
    };
    const std::vector<Fall> faelle = {
        { "", "", "" },
        { "d", "", "" },
        { "A", "A", "" },
        { "ABC", "ABC", "" },
        { "ABCd", "BC", "A" },
        { "ABCdd", "C", "AB" },
        { "ABCddd", "", "ABC" },
        { "ABCdddd", "", "ABC" },
        { "ABCdddD", "D", "ABC" },
        { "ABCdddDE", "DE", "ABC" },
        { "ABdC", "BC", "A" },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Schritte);
        std::string protokoll;
        TQueue queue;
        for (const char *s = fall.Schritte; *s != '\0'; ++s) {
            if (*s == 'd')
                queue.Dequeue();
            else
                queue.Enqueue(Neu(*s, protokoll));
        }
        EXPECT_EQ(queue.IsEmpty(), queue.Front() == nullptr);
        EXPECT_EQ(Kette(queue.Front()), fall.Inhalt);
        EXPECT_EQ(protokoll, fall.Frei);
    }
}

// Push and Pop keep last-in first-out order, also after the stack ran empty.
TEST(Stack, SchritteLassenInhaltWieErwartet)
{
    struct Fall
    {
        const char *Schritte; // upper case: Push of that name; p: Pop
        const char *Inhalt; // top to bottom
        const char *Frei; // freed by Pop, in order
    };
    const std::vector<Fall> faelle = {
        { "", "", "" },
        { "p", "", "" },
        { "A", "A", "" },
        { "ABC", "CBA", "" },
        { "ABCp", "BA", "C" },
        { "ABCpp", "A", "CB" },
        { "ABCppp", "", "CBA" },
        { "ABCpppp", "", "CBA" },
        { "ABCpppD", "D", "CBA" },
        { "ABpC", "CA", "B" },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Schritte);
        std::string protokoll;
        TStack stack;
        for (const char *s = fall.Schritte; *s != '\0'; ++s) {
            if (*s == 'p')
                stack.Pop();
            else
                stack.Push(Neu(*s, protokoll));
        }
        EXPECT_EQ(stack.IsEmpty(), stack.Top() == nullptr);
        EXPECT_EQ(Kette(stack.Top()), fall.Inhalt);
        EXPECT_EQ(protokoll, fall.Frei);
    }
}

// Destroying a queue frees the remaining elements front to back, a stack top to bottom.
TEST(QueueUndStack, DestruktorGibtRestInReihenfolgeFrei)
{
    const std::vector<std::string> namen = { "", "A", "ABCD" };
    for (const std::string &n : namen) {
        SCOPED_TRACE(n);
        std::string queueProtokoll;
        std::string stackProtokoll;
        {
            TQueue queue;
            TStack stack;
            for (char c : n) {
                queue.Enqueue(Neu(c, queueProtokoll));
                stack.Push(Neu(c, stackProtokoll));
            }
            EXPECT_EQ(queueProtokoll, "");
            EXPECT_EQ(stackProtokoll, "");
        }
        EXPECT_EQ(queueProtokoll, n);
        EXPECT_EQ(stackProtokoll, std::string(n.rbegin(), n.rend()));
    }
}

// What Dequeue and Pop leave after a partial drain is freed once by the destructor, in order.
TEST(QueueUndStack, DestruktorNachEntnehmenGibtJedesElementEinmalFrei)
{
    std::string queueProtokoll;
    std::string stackProtokoll;
    {
        TQueue queue;
        TStack stack;
        for (char c : std::string("ABCD")) {
            queue.Enqueue(Neu(c, queueProtokoll));
            stack.Push(Neu(c, stackProtokoll));
        }
        queue.Dequeue();
        stack.Pop();
        queue.Enqueue(Neu('E', queueProtokoll));
        stack.Push(Neu('E', stackProtokoll));
    }
    EXPECT_EQ(queueProtokoll, "ABCDE");
    EXPECT_EQ(stackProtokoll, "DECBA");
}
