#pragma once

// The unit U_adt: the linked containers of the foundation (TLinList, TQueue, TStack) and the element base
// class TElement that they hold. They know nothing of graphs: the adjacency lists and the searches in
// graph/ chain elements of their own in them.

#include <memory>

/// Base class of everything a container holds. A container chains its elements through Next and
/// frees them through the virtual destructor, so a derived element is destroyed as what it is.
class TElement
{
public:
    TElement() = default;
    virtual ~TElement() = default;

    TElement(const TElement &) = delete;
    TElement &operator=(const TElement &) = delete;

    /// The element that follows this one in its container; null at the end of a chain and in
    /// every newly created element.
    TElement *Next = nullptr;
};

/// A singly linked list with one cursor. The list owns every element linked into it: InsertBehind
/// takes an element over, DeleteCurrent and the destructor free elements. Current only lends.
/// No operation reports an error; each is harmless on an empty list.
/// Invariant: Pos is null exactly when First is null; otherwise Pos is one of the chained elements.
class TLinList
{
public:
    TLinList() = default;
    /// Frees every element: DeleteCurrent until empty, so from the cursor to the end of the
    /// chain, then from the end backwards to the first element.
    virtual ~TLinList();

    TLinList(const TLinList &) = delete;
    TLinList &operator=(const TLinList &) = delete;

    void GoFirst();
    /// Moves to the successor; on the last element (or an empty list) nothing changes.
    void GoNext();
    /// Moves to the predecessor, found by walking from First; on the first element nothing changes.
    void GoPrevious();
    /// Links E (a new element whose Next is null) behind the current element and makes it current;
    /// on an empty list E becomes the first and the current element.
    void InsertBehind(std::unique_ptr<TElement> E);
    /// Removes and frees the current element. The cursor lands on the removed element's
    /// successor if it had one, otherwise on its predecessor (null when the list became empty).
    void DeleteCurrent();
    /// The current element, still owned by the list; null on an empty list.
    TElement *Current() const;
    bool IsEmpty() const;
    /// True on an empty list and when the current element has no successor.
    bool IsLast() const;

private:
    TElement *First = nullptr;
    TElement *Pos = nullptr;
};

/// A first-in first-out queue. Owns its elements: Enqueue takes one over, Dequeue frees the front,
/// the destructor frees the rest front to back. Front only lends.
class TQueue
{
public:
    TQueue() = default;
    virtual ~TQueue();

    TQueue(const TQueue &) = delete;
    TQueue &operator=(const TQueue &) = delete;

    /// Appends E (a new element whose Next is null) at the back.
    void Enqueue(std::unique_ptr<TElement> E);
    /// Removes and frees the front element; nothing on an empty queue.
    void Dequeue();
    /// The front element, left in the queue; null when empty.
    TElement *Front() const;
    bool IsEmpty() const;

private:
    TElement *First = nullptr;
    TElement *Last = nullptr;
};

/// A last-in first-out stack. Owns its elements: Push takes one over, Pop frees the top, the
/// destructor frees the rest top to bottom. Top only lends.
class TStack
{
public:
    TStack() = default;
    virtual ~TStack();

    TStack(const TStack &) = delete;
    TStack &operator=(const TStack &) = delete;

    /// Puts E on top (E's Next becomes the former top).
    void Push(std::unique_ptr<TElement> E);
    /// Removes and frees the top element; nothing on an empty stack.
    void Pop();
    /// The top element, left on the stack; null when empty.
    TElement *Top() const;
    bool IsEmpty() const;

private:
    TElement *TopElement = nullptr;
};
