#pragma once

#include <string>
#include <vector>

#include "playtest/playtest.hpp"

namespace test {

// What one frame took, up to its finished draw list.
struct FrameCost {
    // What the player was doing.
    std::string Activity;
    bool IsBehindCurtain = false;
    double CpuMicroseconds = 0;
    // Apart from that: handing new sprites and glyphs to the graphics driver.
    double UploadMicroseconds = 0;
    size_t Allocations = 0;
    size_t DrawCalls = 0;
};

// The real game at the frame rate it asks for, building its picture in every frame and noting each frame's cost.
class TimedGame : public Playtest {
public:
    static constexpr int FrameRate = 144;

    explicit TimedGame(const game::Options& options);

    // Names the frames from here on.
    void Begin(std::string activity) { _activity = std::move(activity); }
    const std::vector<FrameCost>& Frames() const { return _frames; }

private:
    void Frame(float seconds) override;
    bool IsCurtainClosed() const;

    std::string _activity;
    std::vector<FrameCost> _frames;
};

}  // namespace test
