/*
 * Turns scores and recipes into Ogg files by running outside tools, and caches the results. For a
 * source that isn't cached yet, PerformScore or SynthesiseRecipe renders tracks into a scratch
 * folder and returns a Mix that names them. MixDown then combines them into raw floats, WrapRound
 * folds the tail of a loop back over its start, and Encode hands 16-bit samples to oggenc. Sources
 * bake in parallel, each with its own scratch folder, and the output's plan is filled afterwards
 * on the calling thread.
 */
#include "baker/sound.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace baker {
namespace {

using Words = std::vector<std::string>;

constexpr int SampleRate = 44100;
constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// Sounds that are played together, and what is then done to their sum.
struct Mix {
    Words Tracks;
    Words Effects;
    std::size_t Channels = 1;
    // Set only by a score's %%loop. Without it, the sound keeps its full length.
    std::optional<double> LoopSeconds;
};

void Append(Words& words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
}

/// Calls `read` with the first word and the other words of each line that has any.
void ForEachLine(const std::string& text, const std::function<void(const std::string&, const Words&)>& read) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so that the number in a message matches the
        // file.
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        const Words rest(std::istream_iterator<std::string>(words), {});
        Blaming(fmt::format("line {}", number), [&] { read(first, rest); });
    }
}

/// Writes 32-bit float samples. The noise is the same on every run, and clipping is a failure.
void RunSox(const Words& inputs, const Path& file, std::size_t channels, const Words& effects) {
    Words command{"sox", "-R"};
    Append(command, inputs);
    // To sox, format options belong to the file that follows them, so these describe the output.
    // Effects have to come after it.
    Append(command, {"-c", std::to_string(channels), "-e", "floating-point", "-b", "32", file});
    Append(command, effects);
    const std::string warnings = RunTool(command);
    // RunTool returns only if sox exits with 0, and clipping is no more than a warning to sox, so
    // its messages have to be searched.
    if (warnings.find("clipped") != std::string::npos) throw std::runtime_error(warnings);
}

Mix SynthesiseRecipe(const std::string& recipe, const Path& scratch) {
    Mix mix;
    ForEachLine(recipe, [&](const std::string& keyword, const Words& words) {
        if (keyword == "layer") {
            // With no length of its own, sox would write silence until the disk is full.
            if (words.empty() || std::atof(words[0].c_str()) <= 0) {
                throw std::runtime_error("a layer starts with its length in seconds");
            }
            // The rest of the line goes to synth, length included: "layer 0.5 sine 440" runs synth
            // 0.5 sine 440.
            Words effects{"synth"};
            Append(effects, words);
            mix.Tracks.push_back(scratch / fmt::format("layer{}.wav", mix.Tracks.size()));
            RunSox({"-r", std::to_string(SampleRate), "-n"}, mix.Tracks.back(), mix.Channels, effects);
        } else if (keyword == "mix") {
            // Several mix lines add up to one chain of effects, in the order of the file.
            Append(mix.Effects, words);
        } else if (!keyword.starts_with('#')) {
            throw std::runtime_error(fmt::format("expected layer or mix, not \"{}\"", keyword));
        }
    });
    if (mix.Tracks.empty()) throw std::runtime_error("there is no layer");
    return mix;
}

Mix PerformScore(const std::string& score, const Path& scratch) {
    Mix mix;
    mix.Channels = 2;
    double beatsPerMinute = 0;
    ForEachLine(score, [&](const std::string& keyword, const Words& words) {
        if (keyword.starts_with("Q:")) {
            // "Q:1/4=90" gives 90. Only the first word is looked at, so the tempo is written
            // without spaces. With no "=", npos + 1 wraps to 0 and the whole word is read, which
            // gives 0 and makes a later %%loop throw.
            beatsPerMinute = std::atof(keyword.substr(keyword.find('=') + 1).c_str());
        } else if (keyword == "%%mix") {
            Append(mix.Effects, words);
        } else if (keyword == "%%loop") {
            const double beats = words.empty() ? 0 : std::atof(words[0].c_str());
            if (beats < 1 || beatsPerMinute <= 0) {
                throw std::runtime_error("%%loop takes a number of beats, and comes after a tempo like Q:1/4=90");
            }
            // The latest tempo above this line counts: 32 beats at 90 a minute last 32 * 60 / 90 =
            // 21.33 seconds.
            mix.LoopSeconds = beats * 60 / beatsPerMinute;
        }
    });

    const Path midi = scratch / "score.mid";
    WriteFile(scratch / "score.abc", score);
    // abc2midi exits with 0 whatever it finds, and a bar of the wrong length is only a warning to it.
    const std::string report = RunTool({"abc2midi", scratch / "score.abc", "-o", midi});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi " + report);
    }
    if (!std::filesystem::exists(SoundFont)) throw std::runtime_error(fmt::format("{} is missing", SoundFont));
    mix.Tracks.push_back(scratch / "score.wav");
    // Reverb and chorus are turned off in the synthesiser, which leaves effects to the score's
    // %%mix lines.
    RunTool({"fluidsynth", "--no-midi-in", "--no-shell", "--reverb=0", "--chorus=0", "-o",
             "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "--audio-file-format=float", "-r",
             std::to_string(SampleRate), "--fast-render", mix.Tracks.back(), SoundFont, midi});
    return mix;
}

std::vector<float> MixDown(const Mix& mix, const Path& scratch) {
    Words inputs = mix.Tracks;
    // sox refuses to combine fewer than two inputs, so a single track goes in without the option.
    if (inputs.size() > 1) inputs.insert(inputs.begin(), "--combine=mix");
    RunSox(inputs, scratch / "mix.raw", mix.Channels, mix.Effects);
    const std::string bytes = ReadFile(scratch / "mix.raw");
    // A raw file has no header, so its size alone gives the number of samples. Effects may have
    // trimmed all of them away.
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw std::runtime_error("nothing is left of the sound");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// Lays what rings on past the loop's end over its start, where a listener would hear it.
void WrapRound(std::vector<float>& samples, std::size_t length) {
    // With a length of 4, samples 4 to 7 land on 0 to 3, and sample 8 on 0 again, so a tail longer
    // than the loop wraps more than once. A sound shorter than the loop is filled up with silence
    // by resize.
    for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void Encode(const std::vector<float>& samples, std::size_t channels, const Path& scratch, const Path& ogg) {
    std::string bytes;
    for (const float sample : samples) {
        // RunSox has already checked for clipping, but adding the tail to the start can carry a
        // sample past 1 afterwards.
        if (std::abs(sample) > 1) throw std::runtime_error("the sound clips where it wraps round");
        const long level = std::lround(sample * std::numeric_limits<std::int16_t>::max());
        // The low byte goes first, as oggenc expects of raw input by default: 0.5 becomes 16384,
        // written as 0x00 and 0x40.
        bytes += {static_cast<char>(level), static_cast<char>(level >> 8)};
    }
    WriteFile(scratch / "final.raw", bytes);
    // oggenc would otherwise pick a random serial number, and the same samples would give a
    // different file each time.
    RunTool({"oggenc", "--quiet", "--quality=6", "--serial=1", "--raw", fmt::format("--raw-chan={}", channels),
             fmt::format("--raw-rate={}", SampleRate), "--output", ogg, scratch / "final.raw"});
}

Path BakeOne(const Path& source, Cache& cache) {
    const std::string text = ReadFile(source);
    // The extension is part of the key because it decides how the text is read.
    const Path entry = cache.Get(cache.Key(source.extension().string() + text), [&](const Path& folder) {
        const Path scratch = folder / "scratch";
        std::filesystem::create_directory(scratch);
        const Mix mix = source.extension() == ".abc" ? PerformScore(text, scratch) : SynthesiseRecipe(text, scratch);
        std::vector<float> samples = MixDown(mix, scratch);
        if (mix.LoopSeconds) {
            // Rounding comes before the multiplication, so the length is a whole number of frames
            // and left wraps on to left. The loop of 32 beats at 90 has 940800 frames, or 1881600
            // samples in stereo.
            WrapRound(samples, static_cast<std::size_t>(std::lround(*mix.LoopSeconds * SampleRate)) * mix.Channels);
        }
        Encode(samples, mix.Channels, scratch, folder / "sound.ogg");
        // The entry keeps whatever is in the folder when this function returns, so the
        // intermediate files have to go now.
        std::filesystem::remove_all(scratch);
    });
    return entry / "sound.ogg";
}

}  // namespace

void BakeSound(const Path& sound, Cache& cache, Output& output) {
    std::vector<Path> sources = ListFolder(sound);
    std::erase_if(sources, [](const Path& file) { return file.extension() != ".abc" && file.extension() != ".sox"; });
    // door.abc and door.sox would both become sound/door.ogg. Only neighbours are compared, which
    // relies on the sorted order from ListFolder.
    if (const auto twin = std::ranges::adjacent_find(sources, {}, &Path::stem); twin != sources.end()) {
        throw std::runtime_error(twin->string() + ": a recipe has the same name");
    }

    // Sized beforehand, so that each thread writes to a slot of its own without a lock. Output has
    // no lock either, so files are added to it after the threads are done.
    std::vector<Path> baked(sources.size());
    ParallelFor(sources.size(), [&](std::size_t index) {
        baked[index] = Blaming(sources[index], [&] { return BakeOne(sources[index], cache); });
    });
    for (std::size_t index = 0; index < sources.size(); ++index) {
        output.AddFile(fmt::format("sound/{}.ogg", sources[index].stem().string()), baked[index]);
    }
}

}  // namespace baker
