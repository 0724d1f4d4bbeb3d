/*
 * Fetches a ghost for playback, or saves and uploads one, each through a request object that
 * answers its callback. A fetch first learns the ghost's id, from the player's own best or from
 * the top row of the leaderboard; _GetGhost then tries the device, the remembered refusals and the
 * backend, in that order. A download is written to the device and read back through LoadFromDisk,
 * the same path that a file already there takes. Both requests pick up the login when they are
 * constructed, and it may be null.
 */
#include "online/ghosts/GhostRequests.h"

#include "core/api/ServiceLocator.h"
#include "core/save/WriteReadPersistentData.h"
#include "online/api/PlayFabManager.h"
#include "online/api/PlayFabUtils.h"
#include "runs/api/GhostRunUtilities.h"
#include "runs/api/HighscoreUtilities.h"
#include "runs/api/IHighscoreController.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr const char* LoadFailure = "Failed to load run recording from local file.";

// Text that does not decompress is passed on as it came, so that uncompressed recordings still
// load. The result may therefore be anything, and IsGhost has to judge it before it is saved.
std::string Unpacked(const std::string& wireText) {
    try {
        return PlayFabUtils::DecompressString(wireText);
    } catch (const std::exception& error) {
        Log::Info("Failed to decompress ghost run! Assuming old uncmpressed run!\n{}", Log::Excerpt(error.what()));
        return wireText;
    }
}

bool IsGhost(std::string_view text) {
    try {
        const auto ghost = WriteReadPersistentData::GetDataFromJSON<HighscoreRunRecording>(text);
        return ghost && ghost->IsWhole();
    } catch (const JsonError& error) {
        Log::Warning("The download is not a ghost: {}", Log::Excerpt(error.what()));
        return false;
    }
}

} // namespace

PlayFabGetRunRecordingHelper::PlayFabGetRunRecordingHelper(int levelId, HighscoreCategory category,
                                                           GhostSource ghostSource,
                                                           IHighscoreRunRecordingController::RecordingCallback callback,
                                                           std::shared_ptr<GhostRefusals> refusals)
    : m_levelId(levelId),
      m_category(category),
      m_ghostSource(ghostSource),
      m_callback(std::move(callback)),
      m_authenticationContext(PlayFabManager::Instance()->AuthenticationContextPlayer()),
      m_refusals(std::move(refusals)) {}

// The login is checked before anything else, so without one even a ghost that lies on the device
// is not looked for. The answer is then a success without a recording.
Routine PlayFabGetRunRecordingHelper::_Perform() {
    if (!m_authenticationContext)
        AnswerNoGhost();
    else if (m_ghostSource == GhostSource::Personal)
        co_await _GetOwnGhost();
    else
        co_await _GetWorldRecordGhost();
}

Routine PlayFabGetRunRecordingHelper::_GetOwnGhost() {
    // Having no best, or a best without a ghost id, is an ordinary state and not a failure: the
    // caller gets a success without a recording.
    const auto best = Service<IHighscoreController>().GetPlayerHighscore(m_levelId, m_category);
    if (!best || best->GhostId().empty())
        co_return AnswerNoGhost();
    co_await _GetGhost({{"pId", m_authenticationContext->PlayFabId}}, best->GhostId());
}

Routine PlayFabGetRunRecordingHelper::_GetWorldRecordGhost() {
    // Has to come before the leaderboard's name is built, because the name carries the category:
    // level 12 with Time100 reads "VP12-Time100".
    m_category = HighscoreUtilities::ValidateHighscoreCategory(m_levelId, m_category);
    const auto [error, top] = co_await PlayFab::GetLeaderboard(m_authenticationContext,
                                                               PlayFabUtils::LevelIdToName(m_levelId, m_category), 1);
    if (error) {
        PlayFabManager::Instance()->OnSharedError(*error);
        // A leaderboard that does not exist counts as one without a ghost and answers with
        // success; any other error answers with failure. The shared handler hears of both first.
        if (error->Error == PlayFabErrorCode::LeaderboardNotFound)
            co_return m_callback({true, ""}, std::nullopt);
        co_return m_callback(Result::Shown(error->ErrorMessage), std::nullopt);
    }
    if (top.Rankings.empty())
        co_return Fail("No ghost available");

    const PlayFab::Ranking& record = top.Rankings.front();
    co_await _GetGhost({{"eId", record.Entity.Id}, {"eTyp", record.Entity.Type}}, record.Metadata);
}

Routine PlayFabGetRunRecordingHelper::_GetGhost(JsonMap<std::string> owner, std::string ghostId) {
    // The id becomes part of a file path below, so it is checked before any path is made from it.
    if (const Result check = GhostRunUtilities::CheckGhostId(ghostId); !check.Success)
        co_return Fail(check.ErrorMessage);
    // With the error_code argument, a path that cannot be examined counts as absent instead of
    // throwing, and the fetch goes on to the download.
    if (std::error_code unreadable; exists(GhostRunUtilities::GetGhostFilePath(ghostId), unreadable))
        co_return LoadFromDisk(ghostId);

    // The id joins the owner before the lookup, so the refusal's key is the full set of arguments.
    // One ghost asked for by "pId" and again by "eId" and "eTyp" has two separate entries.
    owner.emplace_back("rId", ghostId);
    if (m_refusals) {
        if (const auto refused = m_refusals->find(owner); refused != m_refusals->end())
            co_return Fail(refused->second);
    }
    const auto [error, download] = co_await PlayFab::ExecuteCloudScript(m_authenticationContext, "GetGhostRun", owner);
    if (error)
        co_return Refuse(owner, error->ErrorMessage);
    if (!download.FunctionResult)
        co_return Refuse(owner, "Failed to download ghost data!");

    // Once on the device, a file is never downloaded again: anything but a ghost would hide the real one for good.
    const std::string text = Unpacked(*download.FunctionResult);
    // A backend error, an empty answer and a text that is no ghost all end in Refuse and are
    // remembered. A file that fails to load from the device is not: LoadFromDisk calls Fail
    // directly.
    if (!IsGhost(text))
        co_return Refuse(owner, LoadFailure);
    GhostRunUtilities::SaveGhostFile(GhostRunUtilities::GetGhostFileName(ghostId), text);
    LoadFromDisk(ghostId);
}

void PlayFabGetRunRecordingHelper::LoadFromDisk(const std::string& ghostId) {
    std::optional<HighscoreRunRecording> ghost;
    const Result result = GhostRunUtilities::GetRecording(GhostRunUtilities::GetGhostFileName(ghostId), ghost);
    if (!result.Success)
        return Fail(LoadFailure);
    Log::Info("File processed successfully.");
    m_callback(result, std::move(ghost));
}

void PlayFabGetRunRecordingHelper::Refuse(const JsonMap<std::string>& asked, std::string message) {
    if (m_refusals)
        m_refusals->insert_or_assign(asked, message);
    Fail(std::move(message));
}

void PlayFabGetRunRecordingHelper::AnswerNoGhost() {
    Log::Info("No ghost available!");
    m_callback({true, ""}, std::nullopt);
}

PlayFabSubmitRunRecordingHelper::PlayFabSubmitRunRecordingHelper(
    HighscoreEntry entry, IHighscoreRunRecordingController::SubmitCallback callback)
    : m_entry(std::move(entry)),
      m_callback(std::move(callback)),
      m_authenticationContext(PlayFabManager::Instance()->AuthenticationContextPlayer()) {}

Routine PlayFabSubmitRunRecordingHelper::_Perform() {
    // Saving comes before the login check, so the ghost stays on the device even when it cannot be
    // uploaded. If saving fails, nothing is sent.
    if (const Result saved = GhostRunUtilities::SaveGhostFile({m_entry.Recording(), m_entry.ToRunResult()});
        !saved.Success)
        co_return m_callback(saved);
    if (!m_authenticationContext)
        co_return m_callback({false, "PlayFab not available!"});

    // The entry must hold a recording. The upload is read back from the file just saved, so the
    // backend receives what the device holds.
    const std::string& ghostId = m_entry.Recording()->Id;
    std::string wireText;
    try {
        wireText = PlayFabUtils::CompressString(Files::ReadText(GhostRunUtilities::GetGhostFilePath(ghostId)));
    } catch (const std::exception& error) {
        m_callback({false, error.what()});
        co_return;
    }

    const auto answer = co_await PlayFab::ExecuteCloudScript(
        m_authenticationContext, "SubmitGhostRun",
        {{"pId", m_authenticationContext->PlayFabId}, {"rId", ghostId}, {"data", wireText}});
    if (!answer.Error)
        co_return m_callback({true, ""});
    PlayFabManager::Instance()->OnSharedError(*answer.Error);
    m_callback(Result::Shown(answer.Error->ErrorMessage));
}

} // namespace QuillfenGames::VeltrimPlok
