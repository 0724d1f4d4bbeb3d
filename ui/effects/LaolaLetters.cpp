/*
 * Sends a wave through a label by changing the corners of its characters directly. A routine waits
 * a random time, picks a direction, then enlarges one letter after another, and rebuilding the
 * label's geometry undoes each change. The routine runs from OnEnabled until OnDisabled.
 */
#include "ui/effects/LaolaLetters.h"

namespace QuillfenGames::VeltrimPlok {

void LaolaLetters::Describe(Fields& fields) {
    fields("timeBetweenLetters", timeBetweenLetters);
    fields("sizeMultiplier", sizeMultiplier);
    fields("waitDurationMin", waitDurationMin);
    fields("waitDurationMax", waitDurationMax);
    fields("direction", direction);
    fields("skipSpaces", skipSpaces);
}

void LaolaLetters::OnEnabled() {
    _label = &Object().Get<Label>();
    _label->RebuildGeometry();
    RunWhileActive(_WaitAndWave());
}

void LaolaLetters::OnDisabled() {
    StopRoutines();
    // The routine may have stopped while a letter was enlarged, so the normal size is restored
    // here.
    if (_label)
        _label->RebuildGeometry();
}

Routine LaolaLetters::_WaitAndWave() {
    while (true) {
        // With limits of 4 and 30 seconds, a random 0.5 gives a wait of 17.
        co_await RealSeconds(Lerp(waitDurationMin, waitDurationMax, std::uniform_real_distribution<float>()(_random)));
        const bool forward =
            direction == Direction::Any ? std::bernoulli_distribution()(_random) : direction == Direction::Forward;
        const size_t count = _label->Characters().size();
        for (size_t i = 0; i < count; ++i) {
            // Backwards through 5 characters, i = 0 is index 4. Characters passed over cost no
            // waiting time.
            if (!Enlarge(forward ? i : count - 1 - i))
                continue;
            co_await RealSeconds(timeBetweenLetters);
            _label->RebuildGeometry();
        }
    }
}

bool LaolaLetters::Enlarge(size_t index) {
    // The text may have become shorter since the wave began.
    if (index >= _label->Characters().size())
        return false;
    TextCharacter& character = _label->Characters()[index];
    // The comparison also catches control characters such as line breaks, which come before the
    // space.
    if ((skipSpaces && character.Code <= U' ') || !character.IsVisible)
        return false;
    // Corners 0 and 2 are opposite each other, so their mean is the middle and the letter grows
    // evenly: at 1.2 a width of 10 becomes 12.
    const Vec2 center = (character.Corners[0] + character.Corners[2]) / 2.0f;
    for (Vec2& corner : character.Corners)
        corner = center + (corner - center) * sizeMultiplier;
    return true;
}

} // namespace QuillfenGames::VeltrimPlok
