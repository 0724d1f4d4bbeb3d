/*
 * Parses a text of pieces and sounds into Score objects. ReadScores hands the lines to a Reader,
 * which collects a section's bars as staves of timed words. Notes are made in EndSection, once the
 * section's length and harmony are known: staves are repeated to that length, and words become
 * pitches directly or through the chord sounding at the time. EndSection therefore has to run
 * before a new section or score is appended, and once more at the end.
 */
#include "tools/sounds/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace QuillfenGames::Sounds {
namespace {

constexpr double SoftForce = 0.55;
constexpr double NormalForce = 0.8;
constexpr const char* Harmony = "harmony";

/// A word of a staff with the beats for which it is held.
struct Step {
    std::string Word;
    double Start, End;
};

/// The bars that one voice, or the harmony, has in a section.
struct Staff {
    std::vector<Step> Steps;
    int Bars = 0;

    // Words share the bar evenly: in "C4 - E4 ." each has one beat, and C4 is held for two. Three
    // words get 4/3 beats each.
    void AddBar(const std::string& bar) {
        std::istringstream text(bar);
        const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
        const auto beatOf = [&](size_t index) {
            return BeatsPerBar * (Bars + static_cast<double>(index) / words.size());
        };
        for (size_t i = 0; i < words.size(); ++i) {
            // Steps run on across bars, so a "-" at the start of a bar lengthens the last note of
            // the bar before. After a rest it lengthens the rest.
            if (words[i] == "-" && !Steps.empty())
                Steps.back().End = beatOf(i + 1);
            else
                Steps.push_back({words[i], beatOf(i), beatOf(i + 1)});
        }
        // An empty bar does not count, so the bars of a line may be framed by "|".
        Bars += !words.empty();
    }

    /// Without the rests, and repeated until it fills the section.
    std::vector<Step> Filling(int bars) const {
        // Testing for 0 first protects the division. Two bars fill eight by playing four times;
        // three bars do not fit.
        if (Bars == 0 || bars % Bars != 0)
            throw std::runtime_error(fmt::format("A staff of {} bars does not fill the {} above.", Bars, bars));
        std::vector<Step> steps;
        for (int beat = 0; beat < bars * BeatsPerBar; beat += Bars * BeatsPerBar)
            for (const Step& step : Steps)
                if (step.Word != ".")
                    steps.push_back({step.Word, step.Start + beat, step.End + beat});
        return steps;
    }
};

int PitchOf(const std::string& name) {
    static const std::regex form("([A-G])([#b]?)([0-9])");
    std::smatch parts;
    if (!std::regex_match(name, parts, form))
        throw std::runtime_error(fmt::format("\"{}\" is not a note.", name));
    // The spaces stand for the black keys, so the position is the semitone within the octave: A is
    // 9, and A4 gives 12 * 5 + 9 = 69.
    const auto letter = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    return 12 * (std::stoi(parts[3]) + 1) + letter + (parts[2] == "#") - (parts[2] == "b");
}

template <class T>
T Take(std::istream& words) {
    T value;
    if (!(words >> value))
        throw std::runtime_error("A value is missing.");
    return value;
}

class Reader {
public:
    // The order of the tests matters: section words win over a voice of the same name, and a voice
    // wins over a setting. A voice must be declared before its first staff line, or its name is
    // taken for a setting.
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key.starts_with('#'))
            return;
        if (key == "piece" || key == "sound") {
            EndSection();
            _scores.push_back({.IsPiece = key == "piece", .Name = Take<std::string>(words)});
            // Voices and chords hold for one score, so the next must declare its own.
            _voices.clear();
            _chords.clear();
        } else if (_scores.empty()) {
            throw std::runtime_error("A score begins with \"piece\" or \"sound\".");
        } else if (key == "intro" || key == "loop" || key == "outro" || key == "clip") {
            EndSection();
            _scores.back().Sections.push_back({key});
        } else if (key == Harmony || _voices.contains(key)) {
            for (std::string bar; std::getline(words, bar, '|');)
                _staves[key].AddBar(bar);
        } else {
            ReadSetting(key, words, _scores.back());
        }
    }

    std::vector<Score> Finish() {
        EndSection();
        return std::move(_scores);
    }

private:
    void ReadSetting(const std::string& key, std::istream& words, Score& score) {
        const std::map<std::string, double*> numbers = {
            {"swing", &score.Swing}, {"room", &score.Room}, {"peak", &score.Peak}, {"vary", &score.PitchRange}};
        if (numbers.contains(key)) {
            *numbers.at(key) = Take<double>(words);
        } else if (key == "title") {
            std::getline(words >> std::ws, score.Title);
        } else if (key == "tempo") {
            score.Tempo = Take<int>(words);
            // Bar lengths are counted in whole samples, so a fractional beat would let a piece's
            // notes drift from its bars. A tempo of 120 gives 22050 samples and passes; 110 gives
            // 24054.5 and throws. Sounds have no such limit.
            if (score.Tempo <= 0 || (score.IsPiece && SampleRate * 60 % score.Tempo != 0))
                throw std::runtime_error("A beat must be a whole number of samples.");
        } else if (key == "voice") {
            Voice& voice = _voices[Take<std::string>(words)];
            // Braces evaluate from left to right, so the words are read as instrument, decibels,
            // pan and reverb send.
            voice = {&FindInstrument(Take<std::string>(words)), Take<double>(words), Take<double>(words),
                     Take<double>(words)};
        } else if (key == "chord") {
            std::vector<int>& chord = _chords[Take<std::string>(words)];
            for (std::string note; words >> note;)
                chord.push_back(PitchOf(note));
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is neither a setting nor a voice.", key));
        }
    }

    void EndSection() {
        if (_staves.empty())
            return;
        // A score may omit the section line; its staves then form one "clip".
        if (_scores.back().Sections.empty())
            _scores.back().Sections.push_back({"clip"});
        Section& section = _scores.back().Sections.back();
        for (const auto& [name, staff] : _staves)
            section.Bars = std::max(section.Bars, staff.Bars);
        // The harmony is taken out of the map because it is no voice, and the lookup in _voices
        // below would throw on it.
        const auto harmony = _staves.extract(Harmony);
        const std::vector<Step> chords = harmony ? harmony.mapped().Filling(section.Bars) : std::vector<Step>();
        for (const auto& [name, staff] : _staves)
            for (const Step& step : staff.Filling(section.Bars))
                AddNotes(section, _voices.at(name), step, chords);
        _staves.clear();
    }

    void AddNotes(Section& section, const Voice& voice, Step step, const std::vector<Step>& chords) const {
        const double force = step.Word.ends_with('!') ? 1 : step.Word.ends_with('?') ? SoftForce : NormalForce;
        std::istringstream names(step.Word.substr(0, step.Word.find_first_of("!?")));
        for (std::string name; std::getline(names, name, '+');) {
            // A single character is a chord digit; longer names are a pitch, or two for a glide
            // such as "C4>G4".
            if (name.size() != 1) {
                const size_t glide = name.find('>');
                const int pitch = PitchOf(name.substr(0, glide));
                const int endPitch = glide == std::string::npos ? pitch : PitchOf(name.substr(glide + 1));
                section.Notes.push_back({voice, step.Start, step.End, pitch, endPitch, force});
                continue;
            }
            if (chords.empty())
                throw std::runtime_error(fmt::format("\"{}\" needs a harmony.", name));
            // A digit follows the harmony: held for 8 beats over two chords of 4, it becomes two
            // notes. Where the harmony rests, it is silent.
            for (const Step& chord : chords) {
                const double start = std::max(step.Start, chord.Start), end = std::min(step.End, chord.End);
                if (start >= end)
                    continue;
                const int pitch = ChordNote(chord.Word, name[0]);
                section.Notes.push_back({voice, start, end, pitch, pitch, force});
            }
        }
    }

    int ChordNote(const std::string& name, char digit) const {
        const auto chord = _chords.find(name);
        // Characters below "1" wrap round to a huge index, which the range check rejects.
        const auto index = static_cast<size_t>(digit - '1');
        if (chord == _chords.end() || index >= chord->second.size())
            throw std::runtime_error(fmt::format("There is no chord \"{}\" with a note {}.", name, digit));
        return chord->second[index];
    }

    std::vector<Score> _scores;
    std::map<std::string, Voice> _voices;
    std::map<std::string, std::vector<int>> _chords;
    std::map<std::string, Staff> _staves;
};

} // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text)
        throw std::runtime_error(fmt::format("{} cannot be read.", file.string()));
    Reader reader;
    int number = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++number;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const std::exception& error) {
        // Errors found while closing a section carry the number of the line that closed it, or of
        // the last line, not that of the staff.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
}

} // namespace QuillfenGames::Sounds
