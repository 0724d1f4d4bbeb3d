#pragma once

#include "platform/backend/PlayFabError.h"
#include "platform/backend/PlayFabRecords.h"
#include "platform/routines/Task.h"

namespace QuillfenGames::PlayFab {

// The backend's operations, at the settings "backendUrl" and "titleId". Each answers once, in a later frame, to the
// routine that awaits it, and throws nothing. Where an operation concerns an account or entity, it is the context's.
//
//     const auto top = co_await PlayFab::GetLeaderboard(context, "VP1-Time", 10);
//     if (top.Error) ...

template <class Result>
using Call = Task<PlayFabAnswer<Result>>;

Call<LoginResult> LoginWithCustomID(std::string customId, bool createAccount);
Call<TimeResult> GetTime(Context context);

/// All of it.
Call<UserDataResult> GetUserData(Context context);
Call<Nothing> UpdateUserData(Context context, JsonMap<std::string> data);

/// The function's own failure is an error too.
Call<FunctionOutcome> ExecuteCloudScript(Context context, std::string functionName,
                                         JsonMap<std::string> functionParameter);

Call<ProfileResult> SetDisplayName(Context context, std::string displayName);
Call<Nothing> SetObjects(Context context, std::vector<NamedObject> objects);

// A leaderboard's rows come in rank order. An answer with more rows than were asked for keeps only as many.
Call<LeaderboardResult> GetLeaderboard(Context context, std::string leaderboardName, int pageSize,
                                       int startingPosition = 1);
/// The entity's own row, and as many others as are asked for on both sides together.
Call<LeaderboardResult> GetLeaderboardAroundEntity(Context context, std::string leaderboardName,
                                                   int maxSurroundingEntries);
/// The backend is not asked for a number of rows: only the own one and `keptAround` on either side of it are kept.
Call<LeaderboardResult> GetFriendLeaderboardForEntity(Context context, std::string leaderboardName,
                                                      std::string externalFriendSources, int keptAround);
Call<LeaderboardResult> GetLeaderboardForEntities(Context context, std::string leaderboardName,
                                                  std::vector<std::string> entityIds);
Call<Nothing> UpdateLeaderboardEntries(Context context, std::string leaderboardName,
                                       std::vector<LeaderboardEntry> entries);

} // namespace QuillfenGames::PlayFab
