#pragma once

#include <bit>
#include <functional>
#include <type_traits>

#include "platform/animation/channels.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

// How a clip reaches one property of a part. There is one of these for each property, so its address names it.
struct AnimatedProperty {
    // The part itself or the component that has the property; null when the part has no such component.
    Trackable* (*findOwner)(SceneObject& part);
    Channels (*read)(Trackable& owner);
    void (*write)(Trackable& owner, Channels value);
    // A switch or a picture, which has nothing between two values.
    bool isDiscrete;
};

// The property behind a public field, or behind a getter and a setter.
template <auto Get, auto Set = Get>
class PropertyOf final {
    template <class Member, class Class>
    static Class* ClassOf(Member Class::*);
    using Owner = std::remove_pointer_t<decltype(ClassOf(Get))>;

public:
    using Value = std::decay_t<std::invoke_result_t<decltype(Get), Owner&>>;

    static Channels Pack(Value value) {
        if constexpr (std::same_as<Value, Sprite>) {
            // A sprite is no more than its symbol's small number, which a float holds exactly.
            return ToChannels(static_cast<float>(std::bit_cast<std::uint32_t>(value)));
        } else {
            return ToChannels(value);
        }
    }

private:
    static Value Unpack(Channels channels) {
        if constexpr (std::same_as<Value, Sprite>) {
            return std::bit_cast<Sprite>(static_cast<std::uint32_t>(channels.x));
        } else if constexpr (std::same_as<Value, bool>) {
            return channels.x != 0;
        } else {
            return FromChannels<Value>(channels);
        }
    }

    static Trackable* FindOwner(SceneObject& part) {
        if constexpr (std::same_as<Owner, SceneObject>) {
            return &part;
        } else {
            return part.Find<Owner>();
        }
    }

    static Channels Read(Trackable& owner) { return Pack(std::invoke(Get, static_cast<Owner&>(owner))); }

    static void Write(Trackable& owner, Channels value) {
        if constexpr (std::is_member_object_pointer_v<decltype(Set)>) {
            static_cast<Owner&>(owner).*Set = Unpack(value);
        } else {
            std::invoke(Set, static_cast<Owner&>(owner), Unpack(value));
        }
    }

public:
    static constexpr AnimatedProperty Property{FindOwner, Read, Write,
                                               std::same_as<Value, Sprite> || std::same_as<Value, bool>};
};

}  // namespace quenvald
