#pragma once

#include "online/leaderboards/IPlayFabHelper.h"
#include "platform/backend/PlayFab.h"
#include "runs/api/IHighscoreController.h"

namespace QuillfenGames::VeltrimPlok {

enum class HighscoreRange {
    WorldRecord,
    GlobalAroundPlayer,
    GlobalTop10,
    GlobalTop3,
    FriendsAroundPlayer,
    FriendsTop3
};

/// Reads some rows of a leaderboard. A failure goes to the shared error policy, and then looks like an empty list.
class PlayFabGetHighscore final : public PlayFabHelper {
public:
    /// `listLength` is that of the list which the rows are read for.
    PlayFabGetHighscore(int levelNr, HighscoreCategory sorting, HighscoreRange range,
                        IHighscoreController::ListCallback callback, int listLength);

private:
    Routine _Perform() override;
    PlayFab::Call<PlayFab::LeaderboardResult> Read() const;

    HighscoreRange m_highscoreRange;
    HighscoreCategory m_sorting;
    /// The leaderboard's name.
    std::string m_levelId;
    int m_levelNr;
    IHighscoreController::ListCallback m_callback;
    PlayFab::Context m_authenticationContextPlayer;
    int m_listLength;
};

/// Reads the own row, if there is one, of a player who has logged in.
class PlayFabGetPlayerHighscore final : public PlayFabHelper {
public:
    using PlayerHighscoreCallback = Callback<Result, std::optional<RunResultPersistentData>>;

    PlayFabGetPlayerHighscore(int levelNr, HighscoreCategory sorting, PlayerHighscoreCallback callback);

private:
    Routine _Perform() override;

    HighscoreCategory m_sorting;
    std::string m_levelId;
    int m_levelNr;
    PlayerHighscoreCallback m_callback;
    PlayFab::Context m_authenticationContextPlayer;
};

/// Writes the row of a player who has logged in. Only a success is called back; an error stays on the request.
class PlayFabSubmitHighscore final : public PlayFabHelper {
public:
    PlayFabSubmitHighscore(HighscoreEntry entry, IHighscoreController::SubmitCallback callback,
                           HighscoreCategory sorting);

    const std::optional<PlayFabError>& Error() const { return m_error; }

private:
    Routine _Perform() override;

    HighscoreEntry m_entry;
    IHighscoreController::SubmitCallback m_callback;
    std::string m_levelId;
    HighscoreCategory m_sorting;
    PlayFab::Context m_contextPlayer;
    std::optional<PlayFabError> m_error;
};

} // namespace QuillfenGames::VeltrimPlok
