/*
 * Answers leaderboard requests by turning checked values of the body into calls on the
 * Leaderboards store, and the rankings it gives back into JSON rows. LeaderboardOf checks the name
 * before the store sees it. The reads differ in how they pick ranks: a page from a position, a
 * window around an entity, or the rows of named entities through RowsOf. Submitting checks a whole
 * list of entries and then hands over the lowest.
 */
#include "server/calls/Operations.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace QuillfenGames::Server::Operations {
namespace {

constexpr int MaxPageSize = 100;
constexpr size_t MaxMetadataLength = 49;

const std::string& LeaderboardOf(const Call& call) {
    // Static, so the pattern is compiled once. "VP12-Time100" matches, while "VP012-Time" does
    // not, because a number other than 0 cannot start with a zero.
    static const std::regex wellFormed("VP(0|[1-9][0-9]{0,9})-(Time|Steps)(100)?");
    const std::string& name = call.Body["LeaderboardName"].Text();
    if (!std::regex_match(name, wellFormed))
        throw Refusal(LeaderboardNotFound, "There is no such leaderboard.");
    return name;
}

Scores ScoresOf(const Argument& list) {
    Scores scores{};
    auto score = scores.begin();
    // Asking for exactly as many elements as there are scores keeps the iterator within the array
    // and leaves no score unset.
    for (const Argument& column : list.Elements(scores.size(), scores.size())) {
        const std::string& text = column.Text();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *score);
        // from_chars stops at the first character that does not fit, so "12x" parses as 12 and is
        // caught by the check on end. "2147483648" gives a range error, and "-5" parses but is
        // below 0.
        if (error != std::errc() || end != text.data() + text.size() || *score < 0)
            column.Refuse("a whole number from 0 to 2147483647");
        ++score;
    }
    return scores;
}

std::optional<int64_t> RankOf(const Call& call, const std::string& leaderboard, const std::string& entityId) {
    const std::optional<Player> player = call.Store.Accounts.WithEntityId(entityId);
    return player ? call.Store.Leaderboards.RankOf(leaderboard, *player) : std::nullopt;
}

Json Answer(const std::vector<Ranking>& rankings) {
    Json rows = Json::array();
    for (const Ranking& ranking : rankings) {
        Json& row = rows.emplace_back();
        row["Entity"] = EntityJson(ranking.EntityId);
        row["Rank"] = ranking.Rank;
        row["DisplayName"] = ranking.DisplayName;
        row["Metadata"] = ranking.Metadata;
        for (const int32_t score : ranking.Scores)
            row["Scores"].push_back(std::to_string(score));
    }
    return {{"Rankings", std::move(rows)}};
}

Json RowsOf(const Call& call, const std::vector<std::string>& entityIds) {
    const std::string& leaderboard = LeaderboardOf(call);
    // Keyed by rank, so the rows come out in leaderboard order whatever the order of the request,
    // and an entity named twice gives one row. Entities without a rank are left out.
    std::map<int64_t, Ranking> byRank;
    for (const std::string& entityId : entityIds) {
        if (const std::optional<int64_t> rank = RankOf(call, leaderboard, entityId))
            byRank[*rank] = call.Store.Leaderboards.Page(leaderboard, *rank, 1).at(0);
    }
    std::vector<Ranking> rankings;
    rankings.reserve(byRank.size());
    for (auto& [rank, ranking] : byRank)
        rankings.push_back(std::move(ranking));
    return Answer(rankings);
}

} // namespace

Json GetLeaderboard(const Call& call) {
    const std::string& leaderboard = LeaderboardOf(call);
    const Argument start = call.Body["StartingPosition"];
    return Answer(call.Store.Leaderboards.Page(leaderboard, start.IsGiven() ? start.Integer(1, INT32_MAX) : 1,
                                               call.Body["PageSize"].Integer(1, MaxPageSize)));
}

Json GetLeaderboardAroundEntity(const Call& call) {
    const std::string& leaderboard = LeaderboardOf(call);
    // One less than a page, because the entity's own row is added to its neighbours.
    const int64_t neighbours = call.Body["MaxSurroundingEntries"].Integer(0, MaxPageSize - 1);
    const std::optional<int64_t> rank = RankOf(call, leaderboard, EntityIdOf(call.Body["Entity"]));
    if (!rank)
        return Answer({});

    // Near either end of the leaderboard, the other side makes up the number.
    const int64_t first =
        std::min(*rank - (neighbours + 1) / 2, call.Store.Leaderboards.Size(leaderboard) - neighbours);
    // With 10 neighbours and 100 entries, rank 50 gives min(45, 90), so the page is 45 to 55. Rank
    // 98 gives min(93, 90), so it is 90 to 100. Rank 2 gives -3, raised to 1, so it is 1 to 11.
    return Answer(call.Store.Leaderboards.Page(leaderboard, std::max<int64_t>(first, 1), neighbours + 1));
}

// Answers with the row of the named entity alone, or with no rows if it has no rank.
Json GetFriendLeaderboardForEntity(const Call& call) {
    return RowsOf(call, {EntityIdOf(call.Body["Entity"])});
}

Json GetLeaderboardForEntities(const Call& call) {
    std::vector<std::string> entityIds;
    for (const Argument& id : call.Body["EntityIds"].Elements(1, MaxPageSize))
        entityIds.push_back(id.Text());
    return RowsOf(call, entityIds);
}

Json UpdateLeaderboardEntries(const Call& call) {
    const std::string& leaderboard = LeaderboardOf(call);

    // They are all the caller's, so only the best can stay. Nothing is submitted before every one has been checked.
    std::vector<std::pair<Scores, std::string>> entries;
    for (const Argument& entry : call.Body["Entries"].Elements(1, MaxPageSize)) {
        call.CallerAsEntity(entry["EntityId"].Text());
        const Argument metadata = entry["Metadata"];
        entries.emplace_back(ScoresOf(entry["Scores"]), metadata.IsGiven() ? metadata.Text(0, MaxMetadataLength) : "");
    }
    // Pairs compare by scores first and by metadata only on a tie, and the lowest wins. Elements
    // asks for at least one entry, so there is a minimum to dereference. The names bound here
    // refer into the vector, which must stay unchanged until Submit returns.
    const auto& [scores, metadata] = *std::ranges::min_element(entries);
    call.Store.Leaderboards.Submit(leaderboard, call.Caller(), scores, metadata);
    return Json::object();
}

} // namespace QuillfenGames::Server::Operations
