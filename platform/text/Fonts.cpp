#include "platform/text/Fonts.h"

#include "platform/base/EnumNames.h"
#include "platform/content/Content.h"

#include <fmt/core.h>

namespace QuillfenGames {

Font& Fonts::Of(FontWeight weight) {
    std::unique_ptr<Font>& font = Get()._fonts.at(static_cast<size_t>(weight));
    if (!font)
        font =
            std::make_unique<Font>(Content::Require("fonts", fmt::format("Inter-{}", EnumName(weight)), ".otf").Path);
    return *font;
}

} // namespace QuillfenGames
