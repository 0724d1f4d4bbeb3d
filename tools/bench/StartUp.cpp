#include "tools/bench/StartUp.h"

#include "app/Game.h"
#include "online/api/PlayFabManager.h"
#include "platform/graphics/GlPainter.h"
#include "platform/host/Engine.h"
#include "platform/host/SdlWindow.h"
#include "platform/net/CurlTransport.h"
#include "tests/support/TempFolder.h"
#include "tools/bench/Measures.h"
#include "tools/harness/LevelPilot.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr std::string_view ChildOption = "--start-up-child=";
constexpr const char* Marker = "start-up:";

int64_t NowInNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(BenchClock::now().time_since_epoch()).count();
}

void Say(const std::string& key, double value) {
    std::printf("%s %s %.6f\n", Marker, key.c_str(), value);
    std::fflush(stdout);
}

/// The game's window and nothing more: the same context settings, one cleared frame.
void BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    SdlWindow::AskForContext(GlPainter::Samples);
    SDL_Window* window = SDL_CreateWindow("VeltrimPlok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(1);

    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    constexpr unsigned ColorBufferBit = 0x4000;
    reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"))(0.1f, 0.1f, 0.1f, 1);
    SDL_PumpEvents();
    reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"))(ColorBufferBit);
    SDL_GL_SwapWindow(window);
    Say("first_frame_ns", static_cast<double>(NowInNanoseconds()));
    Say("rss_MiB", OwnMemoryInMiB());

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// The game's own window, noting when it first shows a frame.
class FirstFrameWindow final : public Window {
public:
    explicit FirstFrameWindow(Window& real) : _real(real) {}

    bool PollEvents() override { return _real.PollEvents(); }
    void Present(const DrawList& list) override {
        _real.Present(list);
        if (!_presented) {
            _presented = true;
            Say("first_frame_ns", static_cast<double>(NowInNanoseconds()));
        }
    }
    Bitmap Capture(const DrawList& list) override { return _real.Capture(list); }
    glm::ivec2 Size() const override { return _real.Size(); }
    float Dpi() const override { return _real.Dpi(); }
    ScreenOrientation Orientation() const override { return _real.Orientation(); }
    void SetAutoRotation(AutoRotation allowed) override { _real.SetAutoRotation(allowed); }
    FullScreenMode Mode() const override { return _real.Mode(); }
    void SetMode(FullScreenMode mode) override { _real.SetMode(mode); }
    std::vector<Resolution> Resolutions() const override { return _real.Resolutions(); }
    Resolution CurrentResolution() const override { return _real.CurrentResolution(); }
    void SetResolution(Resolution resolution) override { _real.SetResolution(resolution); }
    void SetVSyncCount(int count) override { _real.SetVSyncCount(count); }
    void SetCursor(bool visible, bool locked) override { _real.SetCursor(visible, locked); }
    bool IsMobile() const override { return _real.IsMobile(); }
    std::string Locale() const override { return _real.Locale(); }
    void OpenUrl(const std::string& url) override { _real.OpenUrl(url); }
    void ShowError(const std::string& title, const std::string& message) override { _real.ShowError(title, message); }

private:
    Window& _real;
    bool _presented = false;
};

/// Starts as the game's main() does, for a new player and offline, then enters the level and stays a while.
void WholeGame(int levelId) {
    const Product product = Game::Product();
    SystemClock clock;
    SdlWindow sdlWindow(product.Name);
    FirstFrameWindow window(sdlWindow);
    CurlTransport network;
    const Testing::TempFolder playerFolder;
    Engine engine({.Clock = clock,
                   .Window = window,
                   .ContentFolder = ExecutableFolder() / "data",
                   .PlayerFolder = playerFolder.Path(),
                   .Sound = SoundOutput::Speakers,
                   .Network = &network},
                  product);
    Game::Prepare();
    Game::Begin();
    PlayFabManager::Instance()->SetEnabled(false);
    engine.Frame();
    PlayFabManager::Instance()->ShutDownService();

    LevelPilot pilot([&] { engine.Frame(); });
    pilot.AwaitMainMenu();
    Say("menu_rss_MiB", OwnMemoryInMiB());
    pilot.Enter(levelId);
    pilot.AwaitFrame(180);
    Say("level_rss_MiB", OwnMemoryInMiB());
}

using Findings = std::map<std::string, double>;

/// Starts this program again as a child of the given kind, and returns what it said, with `start_ms` from the spawn
/// to its first frame.
Findings StartChild(const std::string& kind) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("No pipe.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    std::string self = "/proc/self/exe", option = fmt::format("{}{}", ChildOption, kind);
    std::array<char*, 3> arguments{self.data(), option.data(), nullptr};
    const int64_t spawned = NowInNanoseconds();
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        throw std::runtime_error("Could not start the child.");
    }

    std::string said;
    char buffer[4096];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(count));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("The {} child failed: {}", kind, said));

    Findings findings;
    std::istringstream lines(said);
    for (std::string marker, key; lines >> marker;) {
        if (double value = 0; marker == Marker && lines >> key >> value)
            findings[key] = value;
    }
    if (!findings.contains("first_frame_ns"))
        throw std::runtime_error(fmt::format("The {} child showed no frame: {}", kind, said));
    findings["start_ms"] = (findings["first_frame_ns"] - static_cast<double>(spawned)) / 1e6;
    return findings;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

std::optional<int> RunStartUpChild(int argc, char** argv) {
    if (argc != 2 || !std::string_view(argv[1]).starts_with(ChildOption))
        return std::nullopt;
    const std::string_view kind = std::string_view(argv[1]).substr(ChildOption.size());
    try {
        if (kind == "bare")
            BareWindow();
        else
            WholeGame(std::stoi(std::string(kind)));
        return 0;
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
}

void StartUpAgainstBareWindow(benchmark::State& state, int levelId) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        state.SkipWithError("There is no display: run the benchmarks under xvfb-run.");
        return;
    }
    std::vector<double> bare, game, bareMemory, levelMemory, menuMemory;
    for ([[maybe_unused]] auto iteration : state) {
        Findings window, whole;
        try {
            window = StartChild("bare");
            whole = StartChild(std::to_string(levelId));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        bare.push_back(window.at("start_ms"));
        bareMemory.push_back(window.at("rss_MiB"));
        game.push_back(whole.at("start_ms"));
        menuMemory.push_back(whole.at("menu_rss_MiB"));
        levelMemory.push_back(whole.at("level_rss_MiB"));
    }
    state.counters["bare_start_ms"] = Median(bare);
    state.counters["game_start_ms"] = Median(game);
    state.counters["start_ratio"] = Median(game) / Median(bare);
    state.counters["bare_rss_MiB"] = Median(bareMemory);
    state.counters["menu_rss_MiB"] = Median(menuMemory);
    state.counters["level_rss_MiB"] = Median(levelMemory);
    state.counters["level_over_bare_MiB"] = Median(levelMemory) - Median(bareMemory);
}

} // namespace QuillfenGames::VeltrimPlok
