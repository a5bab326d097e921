/*
 * Turns a test's function into a component that paints whenever the engine draws it. Whatever the
 * function captures by reference has to outlive the object that Add returns, or at least the last
 * time it is drawn.
 */
#pragma once

#include <functional>

#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprites.hpp"
#include "support/test_engine.hpp"

namespace test {

// Draws on the screen whatever a test tells it to.
class Sketch : public engine::Drawable {
public:
    using Strokes = std::function<void(engine::Painter&)>;

    static engine::Object& Add(Simulation& simulation, Strokes strokes) {
        engine::Object& object = simulation.Build("{}");
        object.AddComponent<Sketch>()._strokes = std::move(strokes);
        return object;
    }

    engine::DrawSpace Space() const override { return engine::DrawSpace::Screen; }
    void Draw(engine::Painter& painter) override { _strokes(painter); }

private:
    Strokes _strokes;
};

}  // namespace test
