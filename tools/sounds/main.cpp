/*
 * Command line tool that reads score files and writes their audio into the data folder. A piece
 * becomes one looping .ogg under "music", and any other score one .ogg per section under "sounds".
 * Next to the clips goes a .yaml that lists them by name, without the extension. Errors thrown on
 * the way end up in main, which prints the message and returns 1.
 */
#include "tools/sounds/Mixdown.h"
#include "tools/sounds/VorbisEncoder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

using namespace QuillfenGames::Sounds;
namespace fs = std::filesystem;

namespace {

// Starts with #, so it is a comment to a YAML reader.
constexpr const char* Notice = "# Made by veltrimplok-sounds: change the score in tools/sounds/scores, not this file.";

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The flush brings out a late failure, such as a full disk, while the stream can still be
    // tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error(path.string() + " cannot be written.");
    fmt::print("{} ({} bytes)\n", path.string(), bytes.size());
}

void WritePiece(const Score& score, const fs::path& folder) {
    const MixedPiece piece = MixPiece(score);
    const std::string& name = score.Name;
    // The loop points are counted in samples but written in seconds.
    const auto seconds = [](size_t samples) { return static_cast<double>(samples) / SampleRate; };
    // The clip is written before its description, so a failed encoding leaves no new .yaml without
    // a clip.
    WriteFile(folder / (name + ".ogg"), EncodeVorbis(piece.Stereo));
    WriteFile(folder / (name + ".yaml"),
              fmt::format("{}\ndisplayName: {}\nclips: [{}]\nloopStart: {:.6f}\nloopEnd: {:.6f}\nbeatsPerMinute: {}\n"
                          "loopMode: LoopPoints\n",
                          Notice, score.Title, name, seconds(piece.LoopStart), seconds(piece.LoopEnd), score.Tempo));
}

void WriteSound(const Score& score, const fs::path& folder) {
    const std::string& name = score.Name;
    std::vector<std::string> clips;
    for (const Section& clip : score.Sections) {
        // A single section takes the plain name. Three sections of "hit" become hit1, hit2 and
        // hit3, as the list's size is read before the new name is added.
        clips.push_back(score.Sections.size() == 1 ? name : name + std::to_string(clips.size() + 1));
        WriteFile(folder / (clips.back() + ".ogg"), EncodeVorbis(MixSound(score, clip)));
    }
    std::string yaml = fmt::format("{}\nclips: [{}]\n", Notice, fmt::join(clips, ", "));
    if (score.PitchRange > 0)
        yaml += fmt::format("pitchRange: {}\n", score.PitchRange);
    WriteFile(folder / (name + ".yaml"), yaml);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns scores into the game's sounds and music.");
    std::vector<std::string> files;
    std::string data = "data";
    app.add_option("scores", files, "Score files")->required()->check(CLI::ExistingFile);
    app.add_option("--data", data, "The data folder to write into")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Scores are written one by one, so those finished before an error stay on disk.
    for (const std::string& file : files)
        for (const Score& score : ReadScores(file))
            score.IsPiece ? WritePiece(score, fs::path(data) / "music") : WriteSound(score, fs::path(data) / "sounds");
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
