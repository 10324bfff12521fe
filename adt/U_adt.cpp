#include "adt/U_adt.h"
// Placeholder; replaced by the container implementation.
TLinList::~TLinList() {}
void TLinList::GoFirst() {}
void TLinList::GoNext() {}
void TLinList::GoPrevious() {}
void TLinList::InsertBehind(std::unique_ptr<TElement>) {}
void TLinList::DeleteCurrent() {}
TElement *TLinList::Current() const { return nullptr; }
bool TLinList::IsEmpty() const { return true; }
bool TLinList::IsLast() const { return true; }
TQueue::~TQueue() {}
void TQueue::Enqueue(std::unique_ptr<TElement>) {}
void TQueue::Dequeue() {}
TElement *TQueue::Front() const { return nullptr; }
bool TQueue::IsEmpty() const { return true; }
TStack::~TStack() {}
void TStack::Push(std::unique_ptr<TElement>) {}
void TStack::Pop() {}
TElement *TStack::Top() const { return nullptr; }
bool TStack::IsEmpty() const { return true; }
