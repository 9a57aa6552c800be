#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quenvald {

// Keeps what is put back for the next taker, and makes more when it has none. It neither checks nor resets anything.
// For things that a scene owns, T is a pointer.
template <class T>
class ObjectPool final {
public:
    explicit ObjectPool(std::function<T()> objectGenerator) : _objectGenerator(std::move(objectGenerator)) {
        if (!_objectGenerator) throw std::invalid_argument("ObjectPool: objectGenerator missing");
    }

    T GetObject() {
        if (_objects.empty()) return _objectGenerator();
        T item = std::move(_objects.back());
        _objects.pop_back();
        return item;
    }

    void PutObject(T item) { _objects.push_back(std::move(item)); }

private:
    std::vector<T> _objects;
    std::function<T()> _objectGenerator;
};

}  // namespace quenvald
