/*
 * Looks for good runs by playing a LevelModel forward from many possible taps. Run fills the first
 * layer with possible first taps and then goes through the layers by rising cost: Choose thins a
 * layer out, and PlayOn plays each chosen candidate on, files its possible next taps in later
 * layers and records finishes. Since new candidates land in later layers, a layer is complete when
 * its turn comes. Taps are kept as links to the tap before, and the runs are put together from
 * these at the end.
 */
#include "tools/levels/Search.h"

#include "tools/levels/Guide.h"

#include <unordered_set>

namespace QuillfenGames::VeltrimPlok {
namespace {

using State = LevelModel::State;
using Kind = LevelModel::Kind;

constexpr int FramesBetweenTaps = 10;
/// By then the loading screen has gone.
constexpr int EarliestTap = 30;
constexpr int FramesPerTurn = 76;
constexpr size_t RunsToKeep = 8;

uint64_t Mix(uint64_t hash, int64_t value) {
    // The rotation makes the order of the mixed values count.
    return (std::rotl(hash, 23) ^ static_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15;
}

// Points that round to the same cell hash alike: with a cell of 1.5, x = 1 and x = 2 both give 1.
uint64_t Mix(uint64_t hash, Vec2 point, float cell) {
    return Mix(Mix(hash, std::lround(point.x / cell)), std::lround(point.y / cell));
}

/// Runs are sorted into layers by their cost so far, in frames or in steps, and the most promising of each layer are
/// played on. Promise is mostly nearness to the goal; but places that were tried often lose some, and no place gets
/// more than its share, so that a run which waits or goes round survives beside one that is stuck further ahead.
class BeamSearch {
public:
    BeamSearch(const LevelModel& model, HighscoreCategory category, float effort)
        : _model(model),
          _countsSteps(!RanksByTime(category)),
          _wanted(NeedsAllBonusPoints(category) ? model.MaskOf(Kind::Bonus) : 0),
          _guide(model, _wanted),
          _width(static_cast<size_t>(effort * (_countsSteps ? 5000 : 300))),
          _layers(_countsSteps ? 150 : LevelModel::LongestRun) {}

    SearchResult Run() {
        // First taps at frames 30 to 105 cover one whole turn, and all cost nothing yet.
        for (int frame = EarliestTap; frame < EarliestTap + FramesPerTurn; ++frame)
            AddTap(_model.Start(frame), -1, frame, 0);
        // Taking the layer out by exchange also releases its candidates once they are played on.
        for (size_t layer = 0; layer < _layers.size() && !IsSettledAt(layer); ++layer) {
            for (const Candidate& candidate : Choose(std::exchange(_layers[layer], {})))
                PlayOn(candidate, layer);
        }
        for (const Finish& finish : _finishes)
            _result.Runs.push_back(TapsUpTo(finish.LastTap));
        return _result;
    }

private:
    /// A run just after a tap.
    struct Candidate {
        State Now;
        int PreviousTap;
        int FirstTapFrame;
        float Score;
    };

    // Runs with a common beginning share these entries. A previous tap of -1 marks the first one.
    struct MadeTap {
        int Previous;
        int Frame;
    };

    // The order of the members is the ranking: cost, then frames, then the last tap to settle
    // ties.
    struct Finish {
        size_t Cost;
        int Frames;
        int LastTap;
        auto operator<=>(const Finish&) const = default;
    };

    bool IsSettledAt(size_t layer) const {
        // By steps, the layer of the best finish is still played to its end, for a faster run with
        // as many steps. By time, a best cost of 600 lets layers 601 and 602 through and stops at
        // 603.
        return !_finishes.empty() && layer > _finishes.front().Cost + (_countsSteps ? 0 : 2);
    }

    // Takes a copy of the state, so that the caller can play the untapped one on.
    void AddTap(State state, int previousTap, int firstTapFrame, size_t layer) {
        if (layer >= _layers.size())
            return;
        LevelModel::Tap(state);
        _layers[layer].push_back({state, previousTap, firstTapFrame, 0});
    }

    /// What a run has done, apart from where it is.
    uint64_t SituationOf(const State& state) const {
        // Bonus points that the category does not need are masked out, so that runs differing only
        // in them count as alike.
        const uint32_t taken = state.Taken & (_wanted | ~_bonusPoints);
        // Remaining frames are rounded up to coarse steps: 1 to 60 frames of phasing give 1, 61
        // give 2, and 0 stays apart from both.
        return Mix(Mix(Mix(state.Color, taken), std::lround(state.Speed)),
                   (state.PhasingLeft + 59) / 60 * 16 + (state.ShapeshiftLeft + 119) / 120);
    }

    uint64_t NicheOf(const State& state) const { return Mix(SituationOf(state), state.Pivot, 1.5f); }

    /// In units of way: what the effects that are still running may be worth.
    float AdvantageOf(const State& state) const {
        // 100 frames of phasing are worth 3 units of way, and 100 of shapeshifting 1.5.
        float advantage =
            (static_cast<float>(state.PhasingLeft) + static_cast<float>(state.ShapeshiftLeft) / 2) * 0.03f;
        for (const auto& effect : state.SpeedEffects) {
            if (!_countsSteps)
                advantage += static_cast<float>(effect.FramesLeft) *
                             std::max(_model.Items()[effect.Item].SpeedChange, 0.0f) * 0.007f;
        }
        return advantage;
    }

    std::vector<Candidate> Choose(std::vector<Candidate> candidates) {
        // Divided by the width, so that a wider beam, which visits places more often, does not
        // wear them out sooner.
        const float wear = (_countsSteps ? 4.0f : 0.6f) / static_cast<float>(_width);
        for (Candidate& candidate : candidates) {
            const float remaining = _guide.Remaining(candidate.Now);
            // Noted before any candidate is dropped, so the furthest point counts even if its run
            // is not chosen.
            if (remaining < _leastRemaining) {
                _leastRemaining = remaining;
                _result.Furthest = candidate.Now.Pivot;
            }
            const auto visits = _visits.find(NicheOf(candidate.Now));
            candidate.Score = remaining - AdvantageOf(candidate.Now) +
                              (visits == _visits.end() ? 0 : wear * static_cast<float>(visits->second)) +
                              static_cast<float>(candidate.Now.Frame) * 0.001f;
        }
        std::ranges::stable_sort(candidates, {}, &Candidate::Score);

        std::vector<Candidate> chosen;
        std::unordered_set<uint64_t> seen;
        std::unordered_map<uint64_t, size_t> inNiche, inSituation;
        for (const Candidate& candidate : candidates) {
            const State& state = candidate.Now;
            size_t& nicheCount = inNiche[NicheOf(state)];
            size_t& situationCount = inSituation[SituationOf(state)];
            // Layers by time hold runs of the same frame. Layers by steps mix frames, which
            // matters when obstacles move.
            const int timing = _countsSteps && _model.HasMovers() ? state.Frame / 15 : 0;
            const uint64_t likeness =
                Mix(Mix(Mix(SituationOf(state), state.Pivot, 0.15f), std::lround(state.Angle / 8) * 4 + state.Turning),
                    timing);
            // Candidates come best first, so of several alike the best stays. The limits are
            // tested before the insertion, so a candidate turned away by them does not block a
            // later one. At a width of 300, a niche is closed after 11 and a situation after 151.
            if (nicheCount > _width / 30 || situationCount > _width / 2 || !seen.insert(likeness).second)
                continue;
            ++nicheCount;
            ++situationCount;
            ++_visits[NicheOf(state)];
            chosen.push_back(candidate);
            if (chosen.size() == _width)
                break;
        }
        return chosen;
    }

    void PlayOn(const Candidate& candidate, size_t layer) {
        State state = candidate.Now;
        const int tap = static_cast<int>(_taps.size());
        // Stored as a frame since loading, while the state counts from the first tap.
        _taps.push_back({candidate.PreviousTap, candidate.FirstTapFrame + state.Frame});

        // After a whole turn nothing is new, unless something moves or runs out meanwhile.
        const bool mayWait = _model.HasMovers() || state.Speed < _model.Start(0).Speed;
        // 86 frames, or 162 if waiting can pay.
        for (int frames = 1; frames <= FramesPerTurn * (mayWait ? 2 : 1) + FramesBetweenTaps; ++frames) {
            const LevelModel::Fate fate = _model.Advance(state);
            if (fate == LevelModel::Fate::ReachesGoal && (state.Taken & _wanted) == _wanted)
                AddFinish({_countsSteps ? layer : state.Frame, state.Frame, tap});
            // This also ends a run that reaches the goal without all the bonus points it needs.
            if (fate != LevelModel::Fate::GoesOn)
                return;
            // From the tenth frame on, each frame branches off a run that taps there, while this
            // one goes on untapped.
            if (frames >= FramesBetweenTaps)
                AddTap(state, tap, candidate.FirstTapFrame, _countsSteps ? layer + 1 : state.Frame);
        }
    }

    void AddFinish(Finish finish) {
        // Inserted in order, so the front is the best finish, on which IsSettledAt relies.
        _finishes.insert(std::ranges::upper_bound(_finishes, finish), finish);
        _finishes.resize(std::min(_finishes.size(), RunsToKeep));
    }

    Taps TapsUpTo(int lastTap) const {
        Taps taps;
        for (int tap = lastTap; tap >= 0; tap = _taps[tap].Previous)
            taps.insert(taps.begin(), _taps[tap].Frame);
        return taps;
    }

    // Members are initialized in the order of their declaration, and the later ones here are
    // computed from the earlier: the guide needs the model and the wanted points, the layers need
    // to know what is counted.
    const LevelModel& _model;
    const bool _countsSteps;
    const uint32_t _bonusPoints = _model.MaskOf(Kind::Bonus);
    const uint32_t _wanted;
    const Guide _guide;
    const size_t _width;

    std::vector<std::vector<Candidate>> _layers;
    std::vector<MadeTap> _taps;
    std::vector<Finish> _finishes;
    std::unordered_map<uint64_t, int> _visits;
    float _leastRemaining = INFINITY;
    SearchResult _result;
};

} // namespace

SearchResult Search(const LevelModel& model, HighscoreCategory category, float effort) {
    return BeamSearch(model, category, effort).Run();
}

} // namespace QuillfenGames::VeltrimPlok
