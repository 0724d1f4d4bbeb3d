#pragma once

#include "tools/sounds/Instruments.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace QuillfenGames::Sounds {

inline constexpr int BeatsPerBar = 4;

/// An instrument's place in the mix.
struct Voice {
    const Instrument* Plays;
    double Decibels;
    /// -1 is left, 1 right.
    double Pan;
    double ReverbSend;
};

struct Note {
    Voice PlayedBy;
    /// In beats from the start of the section.
    double Start, End;
    /// In semitones; middle C is 60.
    int Pitch, EndPitch;
    double Force;
};

struct Section {
    std::string Name;
    int Bars = 0;
    std::vector<Note> Notes;
};

/// A piece of music or a sound. README.md describes the notation.
struct Score {
    bool IsPiece = false;
    std::string Name;
    std::string Title;
    int Tempo = 120;
    /// Where in a beat its second half starts.
    double Swing = 0.5;
    /// Seconds in which the reverb falls by 60 dB.
    double Room = 0.6;
    /// Sounds only: the loudest sample in dB below full scale, and the random change of pitch when played.
    double Peak = -12;
    double PitchRange = 0;
    std::vector<Section> Sections;
};

/// Every score in a file. Errors name the file and line.
std::vector<Score> ReadScores(const std::filesystem::path& file);

} // namespace QuillfenGames::Sounds
