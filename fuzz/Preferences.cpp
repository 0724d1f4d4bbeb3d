// The preferences file.
#include "playerdata/api/Preferences.h"

#include "fuzz/SavedRecord.h"

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Prepare();
    // Bytes that give no text are passed over; the round trip is checked inside the load, so its
    // result is dropped.
    if (const auto text = Fuzzing::Text(Fuzzing::Bytes(data, size)))
        Fuzzing::LoadLikeTheGame<Preferences>(*text);
    return 0;
}
