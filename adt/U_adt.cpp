#include "adt/U_adt.h"

#include <cassert>

// The containers hold their elements as a raw chain through Next and own every element in it:
// an element handed over as std::unique_ptr is released into the chain, and removing it deletes
// it through the virtual destructor of TElement.

// ---------------------------------------------------------------------------------------------
// TLinList

TLinList::~TLinList()
{
    // Frees from the cursor to the end of the chain, then from the end back to the first element.
    while (!IsEmpty())
        DeleteCurrent();
}

void TLinList::GoFirst()
{
    Pos = First;
}

void TLinList::GoNext()
{
    if (Pos != nullptr && Pos->Next != nullptr)
        Pos = Pos->Next;
}

void TLinList::GoPrevious()
{
    if (Pos == nullptr || Pos == First)
        return;
    // No back links: walk from the front to the element whose successor is the cursor.
    TElement *vorgaenger = First;
    while (vorgaenger->Next != Pos)
        vorgaenger = vorgaenger->Next;
    Pos = vorgaenger;
}

void TLinList::InsertBehind(std::unique_ptr<TElement> E)
{
    assert(E != nullptr);
    assert(E->Next == nullptr && "InsertBehind expects an element that no container holds");
    TElement *neu = E.release();
    if (First == nullptr) {
        First = neu;
        Pos = neu;
        return;
    }
    neu->Next = Pos->Next;
    Pos->Next = neu;
    Pos = neu;
}

void TLinList::DeleteCurrent()
{
    if (First == nullptr)
        return;
    if (Pos == First) {
        First = Pos->Next;
        delete Pos;
        Pos = First;
        return;
    }
    TElement *entfernt = Pos;
    GoPrevious();
    Pos->Next = entfernt->Next;
    delete entfernt;
    // The cursor goes on to the removed element's successor when there was one, and otherwise
    // stays on its predecessor, now the last element.
    if (Pos->Next != nullptr)
        GoNext();
}

TElement *TLinList::Current() const
{
    return Pos;
}

bool TLinList::IsEmpty() const
{
    return First == nullptr;
}

bool TLinList::IsLast() const
{
    return Pos == nullptr || Pos->Next == nullptr;
}

// ---------------------------------------------------------------------------------------------
// TQueue

TQueue::~TQueue()
{
    while (!IsEmpty())
        Dequeue();
}

void TQueue::Enqueue(std::unique_ptr<TElement> E)
{
    assert(E != nullptr);
    assert(E->Next == nullptr && "Enqueue expects an element that no container holds");
    TElement *neu = E.release();
    if (First == nullptr)
        First = neu;
    else
        Last->Next = neu;
    Last = neu;
}

void TQueue::Dequeue()
{
    if (First == nullptr)
        return;
    TElement *vorne = First;
    First = vorne->Next;
    delete vorne;
    if (First == nullptr)
        Last = nullptr;
}

TElement *TQueue::Front() const
{
    return First;
}

bool TQueue::IsEmpty() const
{
    return First == nullptr;
}

// ---------------------------------------------------------------------------------------------
// TStack

TStack::~TStack()
{
    while (!IsEmpty())
        Pop();
}

void TStack::Push(std::unique_ptr<TElement> E)
{
    assert(E != nullptr);
    TElement *neu = E.release();
    neu->Next = TopElement;
    TopElement = neu;
}

void TStack::Pop()
{
    if (TopElement == nullptr)
        return;
    TElement *oben = TopElement;
    TopElement = oben->Next;
    delete oben;
}

TElement *TStack::Top() const
{
    return TopElement;
}

bool TStack::IsEmpty() const
{
    return TopElement == nullptr;
}
