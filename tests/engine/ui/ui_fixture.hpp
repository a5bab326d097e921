#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "support/test_engine.hpp"

namespace test {

inline constexpr engine::Vec2 Middle{540, 960};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.5f;
}

// An engine with one overlay canvas, on which a test names objects by their paths.
class UiTest : public testing::Test, public engine::Tracked {
protected:
    // Builds the canvas with these children, given as the entries of a JSON object.
    void Show(const std::string& children) {
        _canvas = Game.Build(R"({"components": {"Canvas": {}}, "children": {)" + children + "}}");
        Game.Step();
        RecordClicks(*_canvas);
    }

    engine::Object& At(const std::string& path) const {
        engine::Object* object = _canvas->Find(path);
        if (!object) throw std::out_of_range("No object " + path);
        return *object;
    }

    template <class T>
    T& The(const std::string& path) const {
        return At(path).GetComponent<T>();
    }

    // The names of the buttons clicked since the last call, run together.
    std::string TakeClicks() { return std::exchange(_clicks, {}); }
    std::string Tap(engine::Vec2 position) {
        Game.Tap(position);
        return TakeClicks();
    }

    TestEngine Game;

private:
    void RecordClicks(engine::Object& object) {
        if (auto* button = object.FindComponent<engine::Button>()) {
            button->OnClick.Add(this, [this, name = object.Name()] { _clicks += name; });
        }
        for (const auto& child : object.Children()) RecordClicks(*child);
    }

    engine::Ref<engine::Object> _canvas;
    std::string _clicks;
};

}  // namespace test
