/*
 * Moves one playhead per layer through its clips. In each frame transitions come first, then time
 * moves on, the pose is mixed and written, and the events met on the way are raised last. The
 * playheads point into the set that _animations holds, so the two have to change together.
 */
#include "platform/animation/animator.h"

#include "platform/time/time.h"

namespace quenvald {
namespace {

// QueueEvents leaves out its upper bound, so a clip's end needs a bound beyond its length to
// include an event that lies exactly there.
constexpr float Endless = std::numeric_limits<float>::infinity();

bool HasTrigger(const ClipTransition& transition) {
    return std::ranges::any_of(transition.when, [](const ClipTransition::Condition& condition) {
        return condition.test == ClipTransition::Condition::Test::Triggered;
    });
}

}  // namespace

void Animator::SetAnimations(Animations animations) {
    static const AnimationSet none({});
    const AnimationSet& set = animations ? *animations : none;

    // Built apart, because CurrentClip still reads the old playheads in this loop.
    std::vector<Playhead> playheads;
    for (const AnimationLayer& layer : set.Layers()) {
        const std::size_t index = playheads.size();
        const AnimationClip* same = index < _playheads.size() ? layer.Find(CurrentClip(index)) : nullptr;
        // The time is cut to the new clip's length: 0.8 seconds into a clip whose namesake lasts
        // 0.5 becomes 0.5.
        playheads.push_back(same ? Playhead{&layer, same, std::min(_playheads[index].time, same->Length()),
                                            _playheads[index].playedThrough}
                                 : Playhead{&layer, &layer.clips.front()});
    }
    // The old playheads go before the old set may be released. The new set stays where it is when
    // its pointer is moved, so the reference to it still holds below.
    _playheads = std::move(playheads);
    _animations = std::move(animations);
    if (_bound) _pose.Bind(Object(), set.Targets());
}

bool Animator::Play(Symbol clipName) {
    for (Playhead& playhead : _playheads) {
        const AnimationClip* clip = playhead.layer->Find(clipName);
        if (!clip) continue;
        Enter(playhead, *clip);
        // Before the first turn the pose on the rig is that of the clip just left, so the new one
        // is shown at once. Later the next Animate does it.
        if (IsActiveAndEnabled() && !_hasAnimated) ShowPose(0);
        return true;
    }
    return false;
}

Symbol Animator::CurrentClip(std::size_t layer) const {
    return layer < _playheads.size() ? _playheads[layer].clip->name : Symbol();
}

void Animator::Created() {
    _bound = true;
    if (_animations) _pose.Bind(Object(), _animations->Targets());
}

void Animator::Enabled() {
    // It may be drawn before its first turn comes.
    ShowPose(0);
}

void Animator::Animate() {
    const float deltaTime = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    _dueEvents.clear();
    TakeTransitions();
    // Set only after the transitions, so that one taken in the first frame after switching on does
    // not fade.
    _hasAnimated = true;
    for (Playhead& playhead : _playheads) {
        Advance(playhead, deltaTime * speed);
    }
    ShowPose(deltaTime);
    for (const Symbol event : _dueEvents) {
        // A handler may switch the animator off, and then the remaining events are dropped.
        if (IsActiveAndEnabled()) onEvent.Raise(event);
    }
}

void Animator::Disabled() {
    // Cleared before the clips are reset, since Enter would otherwise start new fades.
    _hasAnimated = false;
    _pose.EndFades();
    _parameters.ClearBoolsAndTriggers();
    for (Playhead& playhead : _playheads) {
        Enter(playhead, playhead.layer->clips.front());
    }
}

void Animator::Enter(Playhead& playhead, const AnimationClip& clip) {
    if (_hasAnimated) {
        // Both clips need a fade: a property keyed only by the old one eases back to rest, and one
        // keyed only by the new one eases in. This has to happen while the playhead still names
        // the old clip.
        _pose.StartFade(*playhead.clip, clip.fadeSeconds);
        _pose.StartFade(clip, clip.fadeSeconds);
    }
    playhead = {playhead.layer, &clip};
}

void Animator::TakeTransitions() {
    for (Playhead& playhead : _playheads) {
        const AnimationLayer& layer = *playhead.layer;
        const auto taken = std::ranges::find_if(layer.transitions, [&](auto& one) { return Allows(playhead, one); });
        if (taken != layer.transitions.end()) {
            // Only marks the triggers, so that one trigger can move several layers in the same
            // pass. ClearSpent removes them after the loop.
            _parameters.Spend(*taken);
            Enter(playhead, *layer.Find(taken->to));
        } else if (playhead.playedThrough && playhead.clip->next) {
            Enter(playhead, *layer.Find(playhead.clip->next));
        }
    }
    _parameters.ClearSpent();
}

bool Animator::Allows(const Playhead& playhead, const ClipTransition& transition) const {
    const Symbol current = playhead.clip->name;
    // Without a from, a condition that goes on holding would restart its clip in every frame, so
    // the current clip is entered again only by a trigger.
    const bool leavesHere =
        transition.from ? transition.from == current : transition.to != current || HasTrigger(transition);
    return leavesHere && (playhead.playedThrough || !transition.atEnd) && _parameters.Satisfy(transition);
}

void Animator::Advance(Playhead& playhead, float deltaTime) {
    const AnimationClip& clip = *playhead.clip;
    const float length = clip.Length();
    // A loop without length would divide by zero in fmod, so it plays as a clip that ends.
    const bool loops = clip.loops && length > 0;
    const float step = deltaTime * _parameters.Get(clip.speedParameter, 1);
    // Time never runs backwards, and a clip that has ended queues its events no second time.
    if (!(step > 0) || (playhead.playedThrough && !loops)) return;

    const float reached = playhead.time + step;
    if (reached < length) {
        // The span includes its start and leaves out its end, so an event on the border of two
        // frames is queued once, and one at 0 comes with the first step.
        QueueEvents(clip, std::exchange(playhead.time, reached), reached);
        return;
    }
    QueueEvents(clip, playhead.time, Endless);
    playhead.playedThrough = true;
    // At 0.35 in a loop of 0.4, a step of 0.1 reaches 0.45 and goes on at 0.05. The events from
    // 0.35 to the end are queued, then those from 0 up to 0.05.
    playhead.time = loops ? std::fmod(reached, length) : length;
    if (loops) QueueEvents(clip, 0, playhead.time);
}

void Animator::QueueEvents(const AnimationClip& clip, float from, float before) {
    for (const AnimationClip::TimedEvent& event : clip.events) {
        if (event.time >= from && event.time < before) _dueEvents.push_back(event.name);
    }
}

void Animator::ShowPose(float deltaTime) {
    for (const Playhead& playhead : _playheads) {
        for (const AnimationTrack& track : playhead.clip->tracks) {
            // Layers are mixed in order, so a later one builds on or replaces what the earlier
            // ones left.
            _pose.Mix(track, track.driver ? _parameters.Get(track.driver) : playhead.time, playhead.layer->additive);
        }
    }
    _pose.Write(deltaTime);
}

}  // namespace quenvald
