// A ghost: the text of a ghost file, and the packed form in which ghosts travel to and from the backend.
#include "fuzz/SavedRecord.h"
#include "online/api/PlayFabUtils.h"
#include "runs/api/GhostRunUtilities.h"
#include "runs/api/HighscoreRunRecording.h"

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Prepare();
    const std::string_view bytes = Fuzzing::Bytes(data, size);
    try {
        const std::string unpacked = PlayFabUtils::DecompressString(bytes);
        if (PlayFabUtils::DecompressString(PlayFabUtils::CompressString(unpacked)) != unpacked)
            Fuzzing::Broken("A ghost changes when it is packed and unpacked again.");
        Fuzzing::LoadLikeTheGame<HighscoreRunRecording>(unpacked);
    } catch (const std::exception&) {
        // Not packed: the game then takes it as an older, unpacked ghost.
    }
    const std::optional<std::string> text = Fuzzing::Text(bytes);
    const auto ghost = text ? Fuzzing::LoadLikeTheGame<HighscoreRunRecording>(*text) : std::nullopt;
    if (!ghost || !ghost->IsWhole())
        return 0;
    // An id that passes the check becomes a file name, so it must stay inside the ghosts' folder.
    for (const std::string& id : {ghost->Recording->Id, ghost->RunData->GhostId()}) {
        if (!GhostRunUtilities::CheckGhostId(id).Success)
            continue;
        const std::string name = GhostRunUtilities::GetGhostFileName(id);
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.starts_with("."))
            Fuzzing::Broken("A ghost id that passed the check names a file elsewhere.", name);
    }
    return 0;
}
