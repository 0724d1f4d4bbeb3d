#pragma once

#include "platform/base/System.h"
#include "platform/host/Window.h"

namespace QuillfenGames {

struct Product {
    std::string Name;
    std::string Version;
};

/// The running program and the system around it.
class Application final : public System<Application> {
public:
    Application(Window& window, Product product) : _window(window), _product(std::move(product)) {}

    static const std::string& ProductName() { return Get()._product.Name; }
    static const std::string& Version() { return Get()._product.Version; }
    static bool IsMobile() { return Get()._window.IsMobile(); }

    /// The player's language by number, from Afrikaans (0) to Hindi (42); 43 for any other.
    static int SystemLanguage();

    /// Opens a web address in the browser. Anything but a plain http or https link is refused with an error in the log.
    static void OpenUrl(const std::string& url);

    /// The game ends after the current frame.
    static void Quit() { Get()._isQuitting = true; }
    static bool IsQuitting() { return Get()._isQuitting; }
    /// For a fault that the game cannot go on from: shows the message to the player, returns once they have closed
    /// it, and quits, with a failing exit status. A second fault before the end is only for the log.
    static void QuitForFault(const std::string& message);
    /// 1 once the game quits for a fault, else 0.
    static int ExitStatus() { return Get()._hasFailed ? 1 : 0; }

private:
    Window& _window;
    Product _product;
    bool _isQuitting = false;
    bool _hasFailed = false;
};

} // namespace QuillfenGames
