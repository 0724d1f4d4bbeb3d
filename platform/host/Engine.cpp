/*
 * Builds the engine's systems, registers the component types and runs the frame loop. Run repeats
 * Frame and the pacer's wait until the application is quitting. Frame takes one time step through
 * fixed phases: window events and outside answers, scene changes, physics, input, updates, layout
 * and drawing. Between phases it starts new objects and destroys condemned ones, so moving a call
 * changes what the later phases meet.
 */
#include "platform/host/Engine.h"

#include "platform/adnetwork/AdNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/CameraShake.h"
#include "platform/camera/ContentFitter.h"
#include "platform/camera/NumericBoundaries.h"
#include "platform/canvas/Canvases.h"
#include "platform/canvas/ClipRect.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/DropdownList.h"
#include "platform/canvas/controls/LogConsole.h"
#include "platform/canvas/controls/ScrollBar.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/TextField.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/canvas/events/ModalLayer.h"
#include "platform/canvas/layout/Fitters.h"
#include "platform/canvas/layout/GridLayout.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/canvas/layout/LinearLayout.h"
#include "platform/graphics/BlendShapeRenderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PlayerInput.h"
#include "platform/net/Http.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/splines/Spline.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/Fonts.h"
#include "platform/time/FramePacer.h"
#include "platform/tweens/Tweens.h"
#include "platform/video/VideoPlayer.h"
#include "platform/world/Lifecycle.h"
#include "platform/world/Scenes.h"

namespace QuillfenGames {
namespace {

/// How much of a frame may go on warming scenes: enough to be done in a few frames, little enough that a frame with
/// other work stays well within 16 ms.
constexpr std::chrono::milliseconds WarmingBudget{4};

/// The engine's own components, as data files name them.
void RegisterComponents() {
    TypeRegistry::Add<BlendShapeRenderer, Camera, MeshRenderer, ParticleSystem, SpriteMask, SpriteRenderer,
                      TrailRenderer>();
    TypeRegistry::Add<PlayerInput>();
    TypeRegistry::Add<BoxCollider, CircleCollider, PolygonCollider, RigidBody>();
    TypeRegistry::Add<CameraRig, CameraShake, ContentFitter, NumericBoundaries>();
    TypeRegistry::Add<Spline>();
    TypeRegistry::Add<AudioListener>();
    TypeRegistry::Add<AdView, VideoPlayer>();
    TypeRegistry::Add<UIRect, Canvas, CanvasGroup, ClipRect, Image, RawImage, Label, EventSystem, ModalLayer>();
    TypeRegistry::Add<Selectable, Button, Toggle, Slider, Dropdown, DropdownList, ScrollView, ScrollBar, TextField,
                      LogConsole>();
    TypeRegistry::Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentSizeFitter, AspectRatioFitter>();
}

} // namespace

/// Each may use those above it, also while it starts and stops.
struct Engine::Systems {
    Systems(const Devices& devices, Product product)
        : application(devices.Window, std::move(product)),
          screen(devices.Window),
          files(devices.PlayerFolder),
          content(devices.ContentFolder),
          audio(devices.Sound),
          http(devices.Network) {}

    // Members are built in the order of their declaration and destroyed in reverse, so moving one
    // changes which systems it finds alive. The initialiser list above has no say in this.
    Time time;
    Application application;
    Screen screen;
    Files files;
    KeyValueStore keyValueStore;
    Content content;
    TypeRegistry types;
    Assets assets;
    Graphics graphics;
    Input input;
    Physics physics;
    Audio audio;
    Http http;
    Fonts fonts;
    Layout layout;
    Canvases canvases;
    Selection selection;
    AdNetwork adNetwork;
    Tweens tweens;
    Routines routines;
    Lifecycle lifecycle;
    Scenes scenes;
};

Engine::Engine(const Devices& devices, Product product)
    : _clock(devices.Clock), _window(devices.Window), _systems(std::make_unique<Systems>(devices, std::move(product))) {
    // TypeRegistry and Assets are systems themselves, so registration waits until the initialiser
    // list has built them.
    RegisterComponents();
    // What costs a frame to load: decoding a picture, and a sound's samples.
    Assets::AddWarmable<Sprite>({".png", ".yaml"});
    Assets::AddWarmable<Sound>({".yaml"});
}

Engine::~Engine() {
    _systems->scenes.End();
}

int Engine::Run() {
    FramePacer pacer(_clock);
    while (!Application::IsQuitting()) {
        Frame();
        // At 60 Hz and a count of 2 the pacer is given 60 / 2 = 30 frames a second, and with a
        // count of 0 it is given 0. The factor 1.0 keeps the division from dropping the fraction.
        const int refreshes = Screen::VSyncCount();
        pacer.Wait(Time::TargetFrameRate(),
                   refreshes > 0 ? 1.0 * Screen::CurrentResolution().RefreshRate / refreshes : 0);
    }
    return Application::ExitStatus();
}

void Engine::Frame() {
    Systems& s = *_systems;

    const FrameClock::Moment now = _clock.Now();
    // The first frame has none before it to measure from and counts as 1/60 of a second.
    s.time.BeginFrame(_lastFrame ? std::chrono::duration<double>(now - *_lastFrame).count() : 1.0 / 60);
    _lastFrame = now;

    // Closing the window only marks the program as quitting: this frame still runs to its end, and
    // Run stops before the next.
    if (!_window.PollEvents())
        Application::Quit();
    s.http.DeliverAnswers();
    s.adNetwork.DeliverReports();
    s.keyValueStore.Step(Time::RealDelta());
    s.audio.Advance(Time::RealDelta());
    s.canvases.FitToScreen();

    // Noted first, because running the operations may leave none to ask about.
    const bool changesScenes = s.scenes.HasOperations();
    s.scenes.RunOperations();
    s.lifecycle.RunStarts();
    // Moves the remembered moment forward by what this frame has taken so far. If that was 300 ms,
    // the next frame's step is 300 ms shorter, so the game does not jump after a load. Warming
    // waits for a frame without scene changes.
    if (changesScenes)
        *_lastFrame += _clock.Now() - now; // loading is no part of the next frame's time
    else if (s.scenes.IsWarming())
        s.scenes.RunWarming(WarmingBudget);

    // May run several times in a frame or not at all. Condemned objects go after each step, so
    // that the next does not meet them.
    while (s.time.TakePhysicsStep()) {
        s.lifecycle.RunPhysicsSteps();
        s.physics.Step();
        s.lifecycle.DestroyCondemned();
    }

    // Comes before RunUpdates, so that updates see this frame's input and what the event system
    // did with it. There may be no event system.
    s.input.Update();
    if (EventSystem* events = EventSystem::Current())
        events->Step();

    // Whatever the earlier phases made starts before the next, so that nothing is updated or drawn unstarted.
    s.lifecycle.RunStarts();
    s.lifecycle.RunUpdates();
    s.tweens.Advance();
    s.routines.Resume();
    s.lifecycle.RunStarts();
    s.lifecycle.RunLateUpdates();
    s.lifecycle.DestroyCondemned();
    s.layout.Step();

    // These routines find the layout done. They may change or condemn objects, so clean-up and
    // layout are repeated before the frame is drawn.
    s.routines.ResumeAtEndOfFrame();
    s.lifecycle.DestroyCondemned();
    s.layout.Step();

    _window.Present(s.graphics.BuildFrame());
}

} // namespace QuillfenGames
