#pragma once

#include <cstdint>

namespace engine {

// The frame clock, in seconds. Game time is scaled and stands still in a pause; unscaled time goes on.
class Clock {
public:
    // After a stall, a frame counts as no longer than this many seconds.
    static constexpr float LongestFrame = 0.1f;

    void Advance(float seconds) {
        ++_frame;
        _unscaledDelta = seconds;
        _delta = seconds * _scale;
        _unscaledTime += _unscaledDelta;
        _time += _delta;
    }

    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    uint64_t Frame() const { return _frame; }

    float Scale() const { return _scale; }
    // Takes effect from the next frame.
    void SetScale(float scale) { _scale = scale; }

    // The frames a second that the host keeps to.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    uint64_t _frame = 0;
    double _time = 0;
    double _unscaledTime = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    int _targetFrameRate = 60;
};

}  // namespace engine
