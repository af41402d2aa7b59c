/*
 * Keeps waits in a ring closed by head_, so linking and unlinking need no special case at either
 * end. An empty list is head_ pointing at itself, and a node outside any list has null links.
 */
#include "engine/tasks/WaitList.h"

namespace engine {

WaitList::WaitList() {
    head_.prev_ = head_.next_ = &head_;
}

WaitList::~WaitList() {
    // Nodes are unlinked so that none keeps pointers into the dead head_.
    while (PopFront()) {
    }
}

std::size_t WaitList::Size() const {
    std::size_t n = 0;
    for (const WaitNode* p = head_.next_; p != &head_; p = p->next_) ++n;
    return n;
}

void WaitList::PushBack(WaitNode* node) {
    // A node still linked elsewhere leaves that list first.
    node->Unlink();
    node->prev_ = head_.prev_;
    node->next_ = &head_;
    head_.prev_->next_ = node;
    head_.prev_ = node;
}

WaitNode* WaitList::PopFront() {
    if (Empty()) return nullptr;
    WaitNode* node = head_.next_;
    node->Unlink();
    return node;
}

void WaitList::AppendAll(WaitList& other) {
    if (other.Empty() || &other == this) return;
    WaitNode* first = other.head_.next_;
    WaitNode* last = other.head_.prev_;
    // The ends are saved above, so other can be emptied before its chain is spliced in.
    other.head_.prev_ = other.head_.next_ = &other.head_;
    first->prev_ = head_.prev_;
    head_.prev_->next_ = first;
    last->next_ = &head_;
    head_.prev_ = last;
}

void WaitList::PrependAll(WaitList& other) {
    if (other.Empty() || &other == this) return;
    WaitNode* first = other.head_.next_;
    WaitNode* last = other.head_.prev_;
    other.head_.prev_ = other.head_.next_ = &other.head_;
    // Prepending a, b to c gives a, b, c.
    last->next_ = head_.next_;
    head_.next_->prev_ = last;
    first->prev_ = &head_;
    head_.next_ = first;
}

}  // namespace engine
