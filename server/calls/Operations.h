#pragma once

#include "server/calls/Call.h"

namespace QuillfenGames::Server::Operations {

// Each returns its answer, or throws a Refusal.

// The sign-in server
Json Register(const Call& call);
Json GetName(const Call& call);
Json SetName(const Call& call);

// The backend's players
Json LoginWithCustomID(const Call& call);
Json GetTime(const Call& call);
Json GetUserData(const Call& call);
Json UpdateUserData(const Call& call);
Json SetDisplayName(const Call& call);
Json SetObjects(const Call& call);

// The backend's ghosts
Json ExecuteCloudScript(const Call& call);

// The backend's leaderboards
Json GetLeaderboard(const Call& call);
Json GetLeaderboardAroundEntity(const Call& call);
Json GetFriendLeaderboardForEntity(const Call& call);
Json GetLeaderboardForEntities(const Call& call);
Json UpdateLeaderboardEntries(const Call& call);

} // namespace QuillfenGames::Server::Operations
