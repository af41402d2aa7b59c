#pragma once
// An intrusive, ordered list of waits. Nodes unlink themselves in O(1), so a wait may be
// cancelled or a routine stopped while the list is being stepped.
#include <cstddef>

#include "engine/tasks/WaitNode.h"

namespace engine {

class WaitList {
public:
    WaitList();
    ~WaitList();
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;

    bool Empty() const { return head_.next_ == &head_; }
    WaitNode* Front() const { return Empty() ? nullptr : head_.next_; }
    std::size_t Size() const;
    void PushBack(WaitNode* node);
    WaitNode* PopFront();
    // Moves every node of `other` to the end (or the front) of this list, keeping their order.
    void AppendAll(WaitList& other);
    void PrependAll(WaitList& other);

private:
    class Head : public WaitNode {};
    Head head_;
};

}  // namespace engine
