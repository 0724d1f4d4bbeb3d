/*
 * Holds the three leaderboard requests: reading a stretch of rows, reading the player's own row,
 * and writing that row. Each one fixes its arguments, the leaderboard's name and the current login
 * when it is made, and does its work in _Perform once it is run. Both reads turn rows into entries
 * through EntryOf, which drops a malformed row instead of failing the whole answer. The reads hand
 * an error to PlayFabManager, while the write keeps it for whoever made the request.
 */
#include "online/leaderboards/HighscoreRequests.h"

#include "online/api/PlayFabManager.h"
#include "online/api/PlayFabUtils.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// None, after a line in the log, for a row whose scores make no sense.
std::optional<HighscoreEntry> EntryOf(const PlayFab::Ranking& row, int levelId, HighscoreCategory category) {
    try {
        // Ranks start at 1. MergedHighscoreList uses a placement of 0 for a player who is not
        // listed, so a row without a rank must not get through.
        if (row.Rank < 1)
            throw std::invalid_argument("The rank is missing.");
        const auto [time, steps, points] = PlayFabUtils::GetHighscoreEntryValues(row.Scores, category);
        // Points go in before steps here, the reverse of the order in which the values were
        // unpacked.
        HighscoreEntry entry(PlayFabUtils::GetHighscoreEntryId(levelId, row.Entity.Id), levelId, row.DisplayName, time,
                             points, steps, DateTime::Now(), nullptr);
        entry.SetPlacement(row.Rank);
        return entry;
    } catch (const std::invalid_argument& error) {
        Log::Warning("Skipped rank {} of {}: {}", row.Rank, PlayFabUtils::LevelIdToName(levelId, category),
                     Log::Excerpt(error.what()));
        return std::nullopt;
    }
}

} // namespace

PlayFabGetHighscore::PlayFabGetHighscore(int levelNr, HighscoreCategory sorting, HighscoreRange range,
                                         IHighscoreController::ListCallback callback, int listLength)
    : m_highscoreRange(range),
      m_sorting(sorting),
      m_levelId(PlayFabUtils::LevelIdToName(levelNr, sorting)),
      m_levelNr(levelNr),
      m_callback(std::move(callback)),
      m_authenticationContextPlayer(PlayFabManager::Instance()->AuthenticationContextPlayer()),
      m_listLength(listLength) {}

Routine PlayFabGetHighscore::_Perform() {
    const auto [error, leaderboard] = co_await Read();
    // There is no return after an error: the shared policy acts first, and may already have gone
    // offline when the callback gets its list.
    if (error)
        PlayFabManager::Instance()->OnSharedError(*error);

    LevelHighscores list{m_levelNr};
    // A skipped row leaves a gap in the placements, because each entry carries its own row's rank
    // and not its position in the list.
    for (const PlayFab::Ranking& row : leaderboard.Rankings) {
        if (std::optional<HighscoreEntry> entry = EntryOf(row, m_levelNr, m_sorting))
            list.Highscores.push_back(std::move(*entry));
    }
    m_callback({true, ""}, std::move(list));
}

PlayFab::Call<PlayFab::LeaderboardResult> PlayFabGetHighscore::Read() const {
    const PlayFab::Context& player = m_authenticationContextPlayer;
    switch (m_highscoreRange) {
    case HighscoreRange::WorldRecord: return PlayFab::GetLeaderboard(player, m_levelId, 1);
    case HighscoreRange::GlobalAroundPlayer: return PlayFab::GetLeaderboardAroundEntity(player, m_levelId, 9);
    case HighscoreRange::GlobalTop10: return PlayFab::GetLeaderboard(player, m_levelId, 10);
    case HighscoreRange::GlobalTop3:
    case HighscoreRange::FriendsTop3: return PlayFab::GetLeaderboard(player, m_levelId, 3);
    // The friends' read has no size. The list that it is for holds at most its length of rows, and of the friends'
    // only some close to the player's own: no row further away than that length could be shown.
    case HighscoreRange::FriendsAroundPlayer:
        return PlayFab::GetFriendLeaderboardForEntity(player, m_levelId, "Steam", m_listLength);
    }
    // Reached only by a value outside the enum, since all six named ranges return above.
    throw std::invalid_argument("There is no such range of a leaderboard.");
}

PlayFabGetPlayerHighscore::PlayFabGetPlayerHighscore(int levelNr, HighscoreCategory sorting,
                                                     PlayerHighscoreCallback callback)
    : m_sorting(sorting),
      m_levelId(PlayFabUtils::LevelIdToName(levelNr, sorting)),
      m_levelNr(levelNr),
      m_callback(std::move(callback)),
      m_authenticationContextPlayer(PlayFabManager::Instance()->AuthenticationContextPlayer()) {}

// Unlike the list read, this one tells its callback about an error. A caller can thus tell a
// failed read from a player without a row, which is a success with no value.
Routine PlayFabGetPlayerHighscore::_Perform() {
    const PlayFab::Context& player = m_authenticationContextPlayer;
    const auto [error, leaderboard] =
        co_await PlayFab::GetLeaderboardForEntities(player, m_levelId, {PlayFab::EntityOf(player).Id});
    if (error) {
        PlayFabManager::Instance()->OnSharedError(*error);
        co_return m_callback(Result::Shown(error->ErrorMessage), std::nullopt);
    }

    // Stays empty if the player has no row, and also if EntryOf rejects the row.
    std::optional<RunResultPersistentData> best;
    if (!leaderboard.Rankings.empty()) {
        // One entity was asked for, so the first row is the player's.
        const PlayFab::Ranking& row = leaderboard.Rankings.front();
        if (const std::optional<HighscoreEntry> entry = EntryOf(row, m_levelNr, m_sorting))
            best.emplace(entry->Id(), row.Metadata, entry->Time(), entry->BonusPoints(), entry->StepsTaken(),
                         entry->PlayerName());
    }
    m_callback({true, ""}, std::move(best));
}

// The level is read from m_entry because the parameter has been moved from by then. This works
// only while m_entry is declared before m_levelId in the class, as members are initialised in the
// order of their declaration.
PlayFabSubmitHighscore::PlayFabSubmitHighscore(HighscoreEntry entry, IHighscoreController::SubmitCallback callback,
                                               HighscoreCategory sorting)
    : m_entry(std::move(entry)),
      m_callback(std::move(callback)),
      m_levelId(PlayFabUtils::LevelIdToName(m_entry.LevelId(), sorting)),
      m_sorting(sorting),
      m_contextPlayer(PlayFabManager::Instance()->AuthenticationContextPlayer()) {}

Routine PlayFabSubmitHighscore::_Perform() {
    // The metadata carries the recording's id, or an empty text for a run without one.
    // PlayFabGetPlayerHighscore passes it on into the result that it builds.
    const PlayFab::LeaderboardEntry row{
        .EntityId = PlayFab::EntityOf(m_contextPlayer).Id,
        .Scores = PlayFabUtils::GetScores({m_entry.Time(), m_entry.StepsTaken(), m_entry.BonusPoints()}, m_sorting),
        .Metadata = m_entry.Recording() ? m_entry.Recording()->Id : ""};
    // Until the request is done, the error is as empty as after a success, so it must not be read
    // earlier.
    m_error = (co_await PlayFab::UpdateLeaderboardEntries(m_contextPlayer, m_levelId, {row})).Error;
    if (!m_error)
        m_callback({true, ""});
}

} // namespace QuillfenGames::VeltrimPlok
