#pragma once

#include "core/save/WriteReadPersistentData.h"
#include "fuzz/Fuzzing.h"

/// The promise of every save file: whatever loads, saves, and loads again as the same record.
namespace QuillfenGames::Fuzzing {

template <class T>
void ExpectSavedAgainWhole(const T& record) {
    namespace Save = VeltrimPlok::WriteReadPersistentData;
    std::string text;
    try {
        text = Save::GetDataAsJSON(record);
    } catch (const std::exception& error) {
        Broken("A record that loaded cannot be saved.", error.what());
    }
    std::optional<T> again;
    try {
        again = Save::GetDataFromJSON<T>(text);
    } catch (const std::exception& error) {
        Broken("A saved record does not load.", std::string(error.what()) + "\n" + text);
    }
    if (!again)
        Broken("A saved record loads as nothing.", text);
    if (const std::string second = Save::GetDataAsJSON(*again); second != text)
        Broken("A record changes when it is saved and loaded again.", text + "\n" + second);
}

/// Loads a save file's text as the game does, and checks the round trip of what loaded.
template <class T>
std::optional<T> LoadLikeTheGame(std::string_view text) {
    std::optional<T> record;
    try {
        record = VeltrimPlok::WriteReadPersistentData::GetDataFromJSON<T>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (record)
        ExpectSavedAgainWhole(*record);
    return record;
}

} // namespace QuillfenGames::Fuzzing
