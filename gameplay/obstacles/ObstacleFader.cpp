/*
 * Makes an obstacle blink by fading its material in and out. Wake fetches the renderer and the
 * colour, and StartFading launches one endless routine.
 */
#include "gameplay/obstacles/ObstacleFader.h"

#include "gameplay/obstacles/ColorObstacle.h"

namespace QuillfenGames::VeltrimPlok {

void ObstacleFader::Wake() {
    obstacleRenderer = Object().Find<Renderer>();
    if (!obstacleRenderer) {
        Log::Error("Obstacle Renderer not found on this object.");
        return;
    }
    levelColor = Object().Get<ColorObstacle>().Color();
    fadeColor = levelColor->Color();
    obstacleRenderer->SetMaterialColor(fadeColor);
}

void ObstacleFader::StartFading() {
    // A further call does nothing while the routine is still running.
    if (obstacleRenderer && _fading.IsDone())
        _fading = RunWhileActive(_FadeInAndOut());
}

Routine ObstacleFader::_FadeInAndOut() {
    // One routine for all cycles, so that blinking allocates nothing.
    for (;;) {
        for (const float target : {1.0f, 0.0f}) {
            // Each fade starts from the alpha the last one left, and the first from the colour's
            // own. A fadeDuration of 2 gives 1 second each way.
            const float from = fadeColor.a, duration = fadeDuration / 2;
            for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
                obstacleRenderer->SetMaterialColor(fadeColor.WithAlpha(Lerp(from, target, elapsed / duration)));
                co_await NextFrame();
            }
            // The loop stops short of the full duration, so the exact target is set here.
            fadeColor.a = target;
            obstacleRenderer->SetMaterialColor(fadeColor);
            co_await Seconds(target == 1 ? holdOpaqueTime : offTime);
        }
    }
}

} // namespace QuillfenGames::VeltrimPlok
