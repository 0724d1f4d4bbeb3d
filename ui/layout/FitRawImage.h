#pragma once

#include "platform/canvas/RawImage.h"

namespace QuillfenGames::VeltrimPlok {

/// Gives an image the proportions of its texture.
class FitRawImage final : public Component {
public:
    void Describe(Fields& fields) override { fields("_rawImage", _rawImage); }

private:
    void OnEnabled() override;

    Ref<RawImage> _rawImage;
};

} // namespace QuillfenGames::VeltrimPlok
