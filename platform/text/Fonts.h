#pragma once

#include "platform/base/System.h"
#include "platform/text/GlyphAtlas.h"

namespace QuillfenGames {

enum class FontWeight { Regular, SemiBold, ExtraBold };

/// The game's typeface, each weight read when it is first needed.
class Fonts : public System<Fonts> {
public:
    static Font& Of(FontWeight weight);
    static GlyphAtlas& Atlas() { return Get()._atlas; }

private:
    std::array<std::unique_ptr<Font>, 3> _fonts;
    GlyphAtlas _atlas;
};

} // namespace QuillfenGames
