#include "ui/feedback/Screenshot.h"

#include "platform/canvas/Image.h"
#include "platform/host/Screen.h"
#include "platform/storage/Files.h"

namespace QuillfenGames::VeltrimPlok {

void Screenshot::TakeScreenshot() {
    const Bitmap capture = Screen::Capture();
    // The form can show the picture even where it cannot be saved.
    const bool saved =
        Log::Guarded([&] { Files::Write(Files::DataFolder() / "bugreport.png", capture.ToPng()); }, this);
    if (Image* image = Object().Find<Image>()) {
        _sprite = std::make_unique<Sprite>(Sprite::Picture{.Texture = std::make_shared<Texture>(capture)});
        image->SetSprite(_sprite.get());
    }
    if (saved)
        Log::Info("Screenshot taken!");
}

} // namespace QuillfenGames::VeltrimPlok
