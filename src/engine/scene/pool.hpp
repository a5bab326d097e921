#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

// Keeps idle scene objects or components for reuse.
template <class T>
class Pool {
public:
    struct Settings {
        std::function<T&()> Create;
        // Called for what is returned while MaxIdle are idle already.
        std::function<void(T&)> OnDiscard;
        // Whether returning what is already in the pool is an error.
        bool CollectionCheck = true;
        size_t Capacity = 10;
        size_t MaxIdle = 100;
    };

    explicit Pool(Settings settings) : _settings(std::move(settings)) { _idle.reserve(_settings.Capacity); }

    T& Take() {
        std::erase_if(_idle, [](const Ref<T>& item) { return !item; });
        if (_idle.empty()) return _settings.Create();
        T& item = *_idle.back();
        _idle.pop_back();
        return item;
    }

    void Return(T& item) {
        if (_settings.CollectionCheck && Contains(item)) {
            throw std::logic_error(std::string(TypeName<T>()) + " is already in its pool");
        }
        if (_idle.size() < _settings.MaxIdle) {
            _idle.emplace_back(item);
        } else if (_settings.OnDiscard) {
            _settings.OnDiscard(item);
        }
    }

    bool Contains(T& item) const { return std::find(_idle.begin(), _idle.end(), Ref<T>(item)) != _idle.end(); }

private:
    Settings _settings;
    std::vector<Ref<T>> _idle;
};

}  // namespace engine
