/*
 * Names the JSON fields of a ghost: its recording and its run's result.
 */
#include "runs/api/HighscoreRunRecording.h"

#include "platform/storage/Json.h"

namespace QuillfenGames::VeltrimPlok {

void HighscoreRunRecording::Members(JsonFields& fields) {
    fields("Recording", Recording);
    fields("RunData", RunData);
}

} // namespace QuillfenGames::VeltrimPlok
