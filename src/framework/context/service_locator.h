#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/component.h"

namespace quenvald {

// The one instance of each process-wide service, under the type that was named when it was registered. The project
// context fills it and owns the services; scene contexts resolve what their views need.
class ServiceLocator final : public Component {
public:
    template <class T>
    void Register(T& service) {
        if (!_services.emplace(typeid(T), &service).second) {
            throw std::logic_error(std::string("a service is already registered as ") + typeid(T).name());
        }
    }

    // Null when nothing was registered under exactly this type.
    template <class T>
    T* Resolve() const {
        const auto found = _services.find(typeid(T));
        return found == _services.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<std::type_index, void*> _services;
};

}  // namespace quenvald
