/*
 * Keeps ghost runs as documents on a player's Ghosts shelf, choosing the action by the function
 * name in the request. A ghost can be read from the shelf of whichever player the account or
 * entity id names, while submitting and cleaning go through CallerAsAccount, so they change the
 * caller's own shelf.
 */
#include "server/calls/Operations.h"

namespace QuillfenGames::Server::Operations {
namespace {

// Equal to MaxMetadataLength for leaderboard entries, because RemoveUnusedGhosts keeps a ghost
// whose name equals an entry's metadata.
constexpr size_t MaxGhostIdLength = 49;

const std::string& GhostIdOf(const Argument& parameter) {
    return parameter["rId"].Text(1, MaxGhostIdLength);
}

std::optional<std::string> GetGhostRun(const Call& call, const Argument& parameter) {
    const std::string& id = GhostIdOf(parameter);
    const std::optional<Player> owner =
        parameter["pId"].IsGiven() ? call.Store.Accounts.WithAccountId(parameter["pId"].Text())
                                   : call.Store.Accounts.WithEntityId(EntityIdOf(parameter["eId"], parameter["eTyp"]));
    return owner ? call.Store.Documents.Get(*owner, Documents::Shelf::Ghosts, id) : std::nullopt;
}

} // namespace

Json ExecuteCloudScript(const Call& call) {
    const std::string& function = call.Body["FunctionName"].Text();
    const Argument parameter = call.Body["FunctionParameter"];
    Json answer{{"FunctionName", function}};

    if (function == "GetGhostRun") {
        // An unknown player or ghost is not refused: the answer merely lacks FunctionResult.
        if (std::optional<std::string> ghost = GetGhostRun(call, parameter))
            answer["FunctionResult"] = std::move(*ghost);
    } else if (function == "SubmitGhostRun") {
        call.Store.Documents.Put(call.CallerAsAccount(parameter["pId"]), Documents::Shelf::Ghosts, GhostIdOf(parameter),
                                 parameter["data"].Text(1, MaxBodySize));
    } else if (function == "CleanUnusedGhostRuns") {
        call.Store.Documents.RemoveUnusedGhosts(call.CallerAsAccount(parameter["pId"]));
    } else {
        // An unknown function is reported inside an ordinary answer, not thrown as a Refusal.
        answer["Error"] = {{"Error", "CloudScriptNotFound"}, {"Message", "There is no such function."}};
    }
    return answer;
}

} // namespace QuillfenGames::Server::Operations
