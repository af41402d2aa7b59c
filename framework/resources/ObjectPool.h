#pragma once
// Reuse of short-lived objects, in one of two modes chosen by the constructor. Generator mode: Get takes
// any pooled object (or makes one with the generator) and Return puts one back; safe from several
// threads. Index mode: Create hands out the pool's own objects in order until ResetAll starts over, and
// grows the list only when more are needed than ever before. Objects are shared, like the engine objects
// and records the game pools.
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Halvoran {

template <typename T>
class ObjectPool {
public:
    using Ptr = std::shared_ptr<T>;

    explicit ObjectPool(std::function<Ptr()> objectGenerator) : _objectGenerator(std::move(objectGenerator)) {
        if (!_objectGenerator) throw std::invalid_argument("objectGenerator must not be empty");
    }

    ObjectPool(int initSize, std::function<void(T&)> resetAction, std::function<void(T&)> firstInitAc)
        : m_resetAction(std::move(resetAction)), m_firstInitAction(std::move(firstInitAc)) {
        if (initSize > 0) m_objectList.reserve(static_cast<std::size_t>(initSize));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    Ptr Get() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (!_objects.empty()) {
                Ptr item = std::move(_objects.back());
                _objects.pop_back();
                return item;
            }
        }
        return _objectGenerator();
    }

    // No checks: returning an object twice, or one the pool never gave, is the caller's fault.
    void Return(Ptr item) {
        std::lock_guard<std::mutex> lock(_mutex);
        _objects.push_back(std::move(item));
    }

    Ptr Create() {
        Ptr item;
        if (m_nextAvailableIndex < static_cast<int>(m_objectList.size())) {
            item = m_objectList[static_cast<std::size_t>(m_nextAvailableIndex)];
            if (m_resetAction) m_resetAction(*item);
        } else {
            item = std::make_shared<T>();
            m_objectList.push_back(item);
            if (m_firstInitAction) m_firstInitAction(*item);
        }
        ++m_nextAvailableIndex;
        return item;
    }

    void ResetAll() { m_nextAvailableIndex = 0; }

private:
    std::mutex _mutex;
    std::vector<Ptr> _objects;
    std::function<Ptr()> _objectGenerator;
    std::vector<Ptr> m_objectList;
    int m_nextAvailableIndex = 0;
    std::function<void(T&)> m_resetAction;
    std::function<void(T&)> m_firstInitAction;
};

}  // namespace Halvoran
