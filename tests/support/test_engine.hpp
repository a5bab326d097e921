#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/component_types.hpp"
#include "support/simulation.hpp"

namespace test {

// A simulation that fails its test on any logged error that was not expected.
template <class Base>
class Strict : public Base {
public:
    using Base::Base;

    ~Strict() override {
        this->Stop();
        std::vector<std::string> errors = this->TakeErrors();
        for (const std::string& expected : _expected) {
            const auto matches = [&](const std::string& error) { return error.find(expected) != std::string::npos; };
            if (std::erase_if(errors, matches) == 0) ADD_FAILURE() << "No logged error says: " << expected;
        }
        for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
    }

    // By the end of the test, one error or more must have held this text.
    void ExpectError(std::string text) { _expected.push_back(std::move(text)); }

    // Lets templates name a test's own components.
    template <class... T>
    void Register() {
        this->template Use<engine::ComponentTypes>().template Add<T...>();
    }

private:
    std::vector<std::string> _expected;
};

// The engine with an empty scene.
using TestEngine = Strict<Simulation>;

}  // namespace test
