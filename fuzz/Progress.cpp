// The progress file: encrypted bytes as they lie on disk, the JSON inside them, and an older unencrypted file.
#include "playerdata/api/Progress.h"

#include "fuzz/SavedRecord.h"

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

namespace {

// What must hold for any progress that loads, whichever of the three ways below it came in by.
void Use(const Progress& progress) {
    Fuzzing::ExpectSavedAgainWhole(progress);
    if (!WriteReadPersistentData::SerializeAndEncrypt(progress))
        Fuzzing::Broken("A progress record that loaded cannot be encrypted.");
    // The changes go to a copy, so that the loaded record stays as the list of levels which the
    // changed one must still have.
    Progress changed = progress;
    changed.RegisterPlayerDeath();
    changed.SetCollectBonusPoint();
    for (const LevelPersistentData& level : progress.PlayedLevels()) {
        if (!changed.LevelHasBeenPlayed(level.LevelId) || level.TotalAttempts() < 0)
            Fuzzing::Broken("A level of the progress is lost or counts negative attempts.");
    }
    Fuzzing::ExpectSavedAgainWhole(changed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Prepare();
    const std::string_view bytes = Fuzzing::Bytes(data, size);

    if (const auto progress = WriteReadPersistentData::DecryptAndDeserialize<Progress>(bytes))
        Use(*progress);

    // Arbitrary bytes seldom decrypt to anything. Encrypting the input first gives a file that
    // does decrypt, so the fuzzer's bytes reach the JSON reader behind it.
    const std::string sealed = EncryptionUtilities::EncryptStringToBytes(bytes);
    if (const auto progress = WriteReadPersistentData::DecryptAndDeserialize<Progress>(sealed))
        Use(*progress);

    // Only a JsonError counts as a refusal here. Any other exception leaves the function and stops
    // the fuzzer as a finding.
    try {
        if (const auto text = Fuzzing::Text(bytes))
            if (const auto progress = Json::FromText<Progress>(*text))
                Use(*progress);
    } catch (const JsonError&) {
    }
    return 0;
}
