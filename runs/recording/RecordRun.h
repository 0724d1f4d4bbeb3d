#pragma once

#include "platform/world/Component.h"
#include "runs/api/RunRecording.h"

namespace QuillfenGames::VeltrimPlok {

/// Records the attempt, so that it can come back as a ghost.
class RecordRun final : public Component {
public:
    void Describe(Fields& fields) override { fields("_record", _record); }

    /// Null while recording is switched off.
    std::shared_ptr<const RunRecording> Recording() const { return _recording; }

private:
    void Start() override;
    void Add(const char* action, std::string argument = "");

    bool _record = true;
    std::shared_ptr<RunRecording> _recording;
    Ref<SceneObject> _player;
};

} // namespace QuillfenGames::VeltrimPlok
