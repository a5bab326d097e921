/*
 * Measures the game in three groups, frames, rendering and launch, and prints each figure as a
 * line of name and value. Frame costs come from scripted scenarios repeated with the same options,
 * rendering from a busy fight drawn twice per frame, and launch from starting the game and a bare
 * program in turn. Noise is held down by taking the least of several runs or the median of many
 * frames. Errors logged by a game played in this process turn into exceptions, so a broken run
 * gives no figures for its group.
 */
#include "playtest/bench/bench.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>

#include <fmt/core.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/render/texture.hpp"
#include "game/app/bootstrap.hpp"
#include "playtest/bench/launch.hpp"
#include "playtest/bench/scenarios.hpp"
#include "playtest/bench/timed_game.hpp"
#include "playtest/tutorial_save.hpp"
#include "support/temp_folder.hpp"

namespace test {
namespace {

using Frames = std::vector<FrameCost>;

template <class T>
std::string Line(std::string_view name, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // Keeps two decimals below 100 and none from there on: 3.14159 prints as 3.14 and 250.7 as
        // 251.
        return fmt::format("{}: {:.{}f}\n", name, value, value < 100 ? 2 : 0);
    } else {
        return fmt::format("{}: {}\n", name, value);
    }
}

void RequireNoErrors(Playtest& game) {
    for (const std::string& error : game.TakeErrors()) throw std::runtime_error(error);
}

// Picks a value that was really measured, without interpolation: of 200 values, 99 percent gives
// ceil(198), the 198th smallest, at index 197. The values are taken by copy because they get
// sorted. With no values the index wraps round and at() throws.
double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(size_t(std::ceil(percent / 100 * double(values.size()))) - 1);
}

// The scenario's frames that a player sees, each at the least time that it took in any run.
Frames BestFrames(void (*scenario)(TimedGame&), const game::Options& options, int runs) {
    Frames best;
    for (int run = 0; run < runs; ++run) {
        TimedGame game(options);
        scenario(game);
        RequireNoErrors(game);
        // The first run supplies the whole record. Later runs lower just the two times, so draw
        // calls, allocations and activity stay those of the first run.
        if (run == 0) best = game.Frames();
        // Frames are matched by index, which makes sense only if each run plays the same game; a
        // different count shows that it did not.
        if (best.size() != game.Frames().size()) throw std::logic_error("The same seed played another game");
        for (size_t i = 0; i < best.size(); ++i) {
            for (const auto time : {&FrameCost::CpuMicroseconds, &FrameCost::UploadMicroseconds}) {
                best[i].*time = std::min(best[i].*time, game.Frames()[i].*time);
            }
        }
    }
    // Dropped after the runs are merged, so that the indices matched above are those of complete
    // runs.
    std::erase_if(best, [](const FrameCost& frame) { return frame.IsBehindCurtain; });
    return best;
}

void WriteFrames(const Frames& frames, const std::string& file) {
    std::string table = "cpu_us\tdraw_calls\tallocations\tactivity\n";
    for (const FrameCost& frame : frames) {
        table += fmt::format("{:.0f}\t{}\t{}\t{}\n", frame.CpuMicroseconds, frame.DrawCalls, frame.Allocations,
                             frame.Activity);
    }
    engine::ReplaceFile(file, table);
}

void MeasureFrames(const game::Options& options, const BenchSettings& settings, std::ostream& output) {
    Frames frames;
    for (const auto scenario : {PlayFirstMinutes, TourMenu, TourBattle}) {
        std::ranges::move(BestFrames(scenario, options, settings.Runs), std::back_inserter(frames));
    }
    std::vector<double> fight, scroll;
    double idleFrames = 0, idleAllocations = 0;
    for (const FrameCost& frame : frames) {
        if (frame.Activity == Fighting) fight.push_back(frame.CpuMicroseconds);
        if (frame.Activity == Scrolling) scroll.push_back(frame.CpuMicroseconds);
        // Compares the beginning alone, so that activities whose names continue after the idle
        // prefix count too.
        if (frame.Activity.starts_with(Idle)) ++idleFrames, idleAllocations += double(frame.Allocations);
    }

    for (const int percent : {50, 99}) {
        const double fighting = Percentile(fight, percent), scrolling = Percentile(scroll, percent);
        // The headline figure is the worse of the two activities. A percentile over all frames
        // would let cheap idle ones hide a slow fight.
        output << Line(fmt::format("frame_cpu_us_p{}", percent), std::max(fighting, scrolling))
               << Line(fmt::format("fight_cpu_us_p{}", percent), fighting)
               << Line(fmt::format("scroll_cpu_us_p{}", percent), scrolling);
    }
    // The maxima look at all the visible frames, not just fights and scrolling, and name the
    // activity to tell where the peak was.
    const FrameCost slowest = std::ranges::max(frames, {}, &FrameCost::CpuMicroseconds);
    const FrameCost fullest = std::ranges::max(frames, {}, &FrameCost::DrawCalls);
    output << Line("frame_cpu_us_max", slowest.CpuMicroseconds) << Line("slowest_frame", slowest.Activity)
           << Line("upload_us_max", std::ranges::max(frames, {}, &FrameCost::UploadMicroseconds).UploadMicroseconds)
           << Line("draw_calls_max", fullest.DrawCalls) << Line("fullest_frame", fullest.Activity)
           << Line("allocations_per_idle_frame", fmt::format("{:.2g}", idleAllocations / idleFrames))
           << Line("frames", frames.size()) << std::flush;
    if (!settings.FramesFile.empty()) WriteFrames(frames, settings.FramesFile);
}

template <class Work>
double Milliseconds(const Work& work) {
    // A steady clock never jumps when the system time is set, so a duration cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// How many times the picture's triangles, over all of its passes, would cover the window.
double Overdraw(const engine::DrawList& picture, engine::PixelSize window) {
    const auto corner = [&](size_t index) { return picture.Vertices()[picture.Indices()[index]].Position; };
    double area = 0;
    for (size_t i = 0; i < picture.Indices().size(); i += 3) {
        const engine::Vec2 a = corner(i + 1) - corner(i), b = corner(i + 2) - corner(i);
        // Half the cross product of two edges is the triangle's area, and abs makes the winding
        // irrelevant. Two triangles that fill a 100 by 100 window give 5000 + 5000, so an overdraw
        // of 1; a second layer makes it 2.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area / window.Width / window.Height;
}

void MeasureRendering(const game::Options& options, int runs, std::ostream& output) {
    TimedGame game(options);
    EnterMenu(game);
    // The fight is started from the menu, so EnterMenu has to come first.
    BusiestFight fight(game);
    engine::HeadlessHost& host = game.Host();
    const engine::Texture window(host, host.WindowSize(), engine::Texture::Use::Target);

    // Each replay follows its own frame, so that both meet the same picture and the same load.
    std::vector<double> ratios, wholes, overdraws;
    const int warmUp = 2 * TimedGame::FrameRate;
    // The first two seconds' worth of frames are played but not recorded. After them come 50
    // frames per run, so 3 runs record 150.
    for (int frame = 0; frame < warmUp + runs * 50; ++frame) {
        // Stays outside the timed part, so keeping the fight busy is not charged to the frame.
        fight.Stoke();
        const double update = Milliseconds([&] { game.Step(); });
        if (frame < warmUp) continue;
        const double whole = update + Milliseconds([&] { host.DrawInto(window.Id()); });
        // Draws the same picture once more as the yardstick. With a step of 1 ms and draws of 4
        // ms, the ratio is 5 / 4 = 1.25, so what lies above 1 is roughly the game's own work.
        ratios.push_back(whole / Milliseconds([&] { host.DrawInto(window.Id()); }));
        wholes.push_back(whole);
        overdraws.push_back(Overdraw(host.LastPresented(), host.WindowSize()));
    }
    RequireNoErrors(game);
    output << Line("frame_over_replay", Percentile(ratios, 50)) << Line("rendered_frame_ms", Percentile(wholes, 50))
           << Line("overdraw", Percentile(overdraws, 50)) << std::flush;
}

// Leaves a save that is past the tutorial, and makes sure that the log's word can be taken for a menu that
// takes touches. Returns for how many milliseconds more the first page fades in, deaf to them.
double PrepareLaunch(const game::Options& options) {
    TimedGame game(options);
    SaveStepsDone(game);
    bool isReady = false;
    game.Log().AddSink([&](engine::LogLevel, std::string_view text) { isReady |= text == game::Bootstrap::ReadyText; });
    // The tab is looked up as soon as the ready text has been logged, without running on, so a
    // menu that becomes usable later fails here.
    const bool takesTouches = game.RunUntil([&] { return isReady; }) && game.FindControl("ShopTab");
    RequireNoErrors(game);

    const auto& clock = game.Use<engine::Clock>();
    const double readyTime = clock.UnscaledTime();
    if (!takesTouches || !game.RunUntil([&] { return game.FindControl("Play").has_value(); })) {
        throw std::runtime_error("The menu does not take touches");
    }
    // Measured on the game's clock, not the wall clock: ready at 2.0 and Play reachable at 2.3
    // seconds gives 300.
    const double milliseconds = (clock.UnscaledTime() - readyTime) * 1000;
    game.Stop();
    return milliseconds;
}

void MeasureLaunch(game::Options options, int runs, std::ostream& output) {
    const TempFolder data;
    // The options are a copy, so the caller's data folder stays empty. The launched games find the
    // prepared save here, and the folder lives until this function ends.
    options.DataFolder = data.Path();
    const double fadeIn = PrepareLaunch(options);
    // Both programs are given the same size, falling back to the simulation's default, so that
    // their windows cost the same.
    const auto [width, height] = options.Size.value_or(SimulationSettings().Size);
    const std::string size = fmt::format("{}x{}", width, height), log = data / "game.log";

    const Launcher launcher;
    // Infinity loses to any real cost, so the first launch needs no special case.
    LaunchCost game{INFINITY, INFINITY}, bare = game;
    const auto measure = [&](LaunchCost& best, const std::vector<std::string>& command, const char* readyText) {
        const LaunchCost cost = launcher.Launch(command, log, readyText);
        // Time and memory are minimised separately, so the two best figures may come from
        // different launches.
        best = {std::min(best.Milliseconds, cost.Milliseconds), std::min(best.Megabytes, cost.Megabytes)};
    };
    // The two programs take turns, so a slow spell of the machine is likely to touch both and not
    // just one side of the ratio.
    for (int run = 0; run < runs; ++run) {
        measure(game, {"runewalk", "--size", size, "--data-dir", data.Path()}, game::Bootstrap::ReadyText);
        measure(bare, {"runewalk-bare", size, log}, "Ready");
    }
    output << Line("startup_over_bare", game.Milliseconds / bare.Milliseconds) << Line("startup_ms", game.Milliseconds)
           << Line("page_fade_in_ms", fadeIn) << Line("bare_startup_ms", bare.Milliseconds)
           << Line("memory_over_bare", game.Megabytes / bare.Megabytes) << Line("memory_mb", game.Megabytes)
           << Line("bare_memory_mb", bare.Megabytes) << std::flush;
}

}  // namespace

void Bench(const game::Options& options, const BenchSettings& settings, std::ostream& output) {
    // A save supplied from outside would change what the scenarios meet, so it is refused before
    // anything is measured.
    if (!options.DataFolder.empty()) throw std::invalid_argument("The benchmark makes its own saves: drop --data-dir");
    // An empty choice runs all the groups; otherwise the name must match exactly.
    const auto isWanted = [&](const char* group) { return settings.Only.empty() || settings.Only == group; };
    if (isWanted("frames")) MeasureFrames(options, settings, output);
    if (isWanted("rendering")) MeasureRendering(options, settings.Runs, output);
    if (isWanted("launch")) MeasureLaunch(options, settings.Runs, output);
    // Printed last whichever groups ran, as a hint of how busy the machine was. getloadavg returns
    // the number of samples it got, so the line is left out when there is none.
    if (double load = 0; getloadavg(&load, 1) == 1) output << Line("load_average", load);
}

}  // namespace test
