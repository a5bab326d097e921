/*
 * Shared helpers for delayed calls, curves, number texts, random points and camera or pointer
 * queries. The four wait functions differ only in the wait they hand to CallAfter, which does the
 * waiting and the call.
 */
#include "game/toolkit/helper.hpp"

#include <cmath>

#include <fmt/core.h>

#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "game/toolkit/qel_extensions.hpp"

namespace game::Helper {

using engine::Vec3;

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the caller has returned.
engine::Routine CallAfter(engine::Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

}  // namespace

engine::Routine WaitCoroutine(float duration, std::function<void()> action) {
    return CallAfter(engine::Delay(duration), std::move(action));
}

engine::Routine WaitScaledTime(float duration, std::function<void()> finished) {
    return WaitCoroutine(duration, std::move(finished));
}

engine::Routine WaitRealTime(float duration, std::function<void()> finished) {
    return CallAfter(engine::UnscaledDelay(duration), std::move(finished));
}

engine::Routine WaitFrame(std::function<void()> finished) {
    return CallAfter(engine::NextFrame(), std::move(finished));
}

Vec3 CalculateBezierPoint(float t, Vec3 origin, Vec3 control, Vec3 target) {
    const float u = 1 - t;
    // The weights add up to 1: t = 0 gives the origin, t = 1 the target, and t = 0.5 a quarter of
    // each end plus half the control point. t isn't clamped.
    return u * u * origin + 2 * u * t * control + t * t * target;
}

std::string FloatText(float value) {
    // From ten million on, this format switches to an exponent: 10000000 reads "1e+07".
    return fmt::format("{:.7g}", value);
}

std::string MoneyString(int amount) {
    return QelExtensions::ToShortString(std::max(amount, 0));
}

Vec3 GetRandomPointOnPlane(const engine::Object& target, float radius, engine::Random& random) {
    // The circle's y becomes z, so the point keeps the target's height.
    return target.Position() + QelExtensions::ToXZVector3(random.InsideUnitCircle() * radius);
}

float GeometricProgression(float start, float coeff, int degree) {
    return start * std::pow(coeff, float(degree));
}

float NiceGeometricProgression(float start, float coeff, int degree, float shift) {
    // Shifted so that degree 0 gives exactly `shift`: start 10, coeff 2, degree 3 and shift 5 give
    // 80 + 5 - 10 = 75.
    return GeometricProgression(start, coeff, degree) + shift - start;
}

engine::Camera& Camera(engine::Context& context) {
    return *engine::Ref<engine::Camera>(engine::Camera::Main(context));
}

Vec3 CalculateWorldPosition(engine::Context& context, Vec3 position) {
    const engine::Object& camera = Camera(context).GetObject();
    const Vec3 forward = camera.Rotation() * Vec3(0, 0, 1);
    const Vec3 way = position - camera.Position();
    const float depth = glm::dot(forward, way);
    // The factor just above 1 carries a point from behind the camera slightly past its plane
    // instead of onto it.
    return !engine::IsZero(way) && depth > 0 ? position : position - forward * depth * 1.01f;
}

bool IsPointerOverUI(engine::Context& context) {
    std::vector<engine::Ref<engine::Object>> hits;
    context.Use<engine::PointerDispatcher>().RaycastAll(context.Use<engine::Input>().PointerPosition(), hits);
    return !hits.empty();
}

void SetSize(engine::Object& rect, engine::Vec2 size) {
    rect.SetSize(size);
}

}  // namespace game::Helper
