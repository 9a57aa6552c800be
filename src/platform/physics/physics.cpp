#include "platform/physics/physics.h"

#include <bit>

#include "platform/app/application.h"
#include "platform/scene/scene_object.h"

namespace quenvald {
namespace {

// The object need not be active any more: the other side's handler may just have switched it off.
void TellEntered(const Collider& own, Collider& other) {
    own.Object().ForEachTriggerHearer([&](Component& component) {
        if (component.IsComponentEnabled()) component.TriggerEntered(other);
    });
}

void TellExited(const Collider& own, Collider& other) {
    own.Object().ForEachTriggerHearer([&](Component& component) {
        if (component.IsActiveAndEnabled()) component.TriggerExited(other);
    });
}

}  // namespace

Physics::Physics() {
    _table.fill(LayerMask::Everything());
}

void Physics::SetTouchingLayers(std::initializer_list<std::pair<int, int>> pairs) {
    _table.fill({});
    for (const auto& [a, b] : pairs) {
        _table.at(a) = _table.at(a) | LayerMask::Of(b);
        _table.at(b) = _table.at(b) | LayerMask::Of(a);
    }
}

bool Physics::CanTouch(int layer, int otherLayer) const {
    return LayerMask::Everything().Contains(layer) && _table[layer].Contains(otherLayer);
}

void Physics::Step() {
    std::swap(_previous, _contacts);
    FindContacts();
    CarryOverContacts();
    ReportEndings();
    for (Contact& contact : _contacts) {
        if (!contact.reported && StillTouches(contact)) ReportBeginning(contact);
    }
}

void Physics::Admit(Collider& collider) {
    collider._activation = ++_activations;
    _colliders.Join(collider, collider._seat);
}

// Objects are destroyed at the end of a frame, so this never runs inside a step.
void Physics::Forget(Collider& collider) {
    if (collider._contactCount == 0) return;
    const auto involved = [&](const Contact& contact) {
        return contact.older.collider == &collider || contact.newer.collider == &collider;
    };
    _ended.clear();
    std::copy_if(_contacts.begin(), _contacts.end(), std::back_inserter(_ended), involved);
    std::erase_if(_contacts, involved);
    ReportEndings();
}

// The roster is in the order of activation, so the finder's order is that of the contacts' keys.
void Physics::FindContacts() {
    _finder.Clear();
    _sides.clear();
    _colliders.ForEach([this](Collider& collider) {
        _finder.Add(collider.WorldShape(), collider.Layer());
        _sides.push_back({&collider, collider._activation});
    });

    // A crowd has about as many contacts as colliders, and the list trades places with the previous one in every step.
    // Room for twice as many in both, grown with the colliders, spares a fight the peaks that it meets later.
    const std::size_t room = std::bit_ceil(2 * _sides.size());
    if (room > _contacts.capacity()) _contacts.reserve(room);
    if (room > _previous.capacity()) _previous.reserve(room);

    _contacts.clear();
    for (const auto& [earlier, later] : _finder.Find(_table)) {
        _contacts.push_back({_sides[earlier], _sides[later]});
    }
}

// Walks both sorted lists at once. A contact that was never reported is simply dropped, or tried again.
void Physics::CarryOverContacts() {
    _ended.clear();
    auto current = _contacts.begin();
    for (const Contact& previous : _previous) {
        if (!previous.reported) continue;
        while (current != _contacts.end() && current->Key() < previous.Key()) {
            ++current;
        }
        if (current != _contacts.end() && current->Key() == previous.Key()) {
            current->reported = true;
        } else {
            _ended.push_back(previous);
        }
    }
}

bool Physics::StillTouches(const Contact& contact) const {
    const Collider& a = *contact.older.collider;
    const Collider& b = *contact.newer.collider;
    return contact.older.IsLive() && contact.newer.IsLive() && &a.Object() != &b.Object() &&
           CanTouch(a.Layer(), b.Layer()) && a.WorldShape().Overlaps(b.WorldShape());
}

void Physics::ReportBeginning(Contact& contact) {
    contact.reported = true;
    const auto [first, second] = contact.InHearingOrder();
    ++first.collider->_contactCount;
    ++second.collider->_contactCount;
    TellEntered(*first.collider, *second.collider);
    // If a pool has handed it out again already, it is no longer the thing that was touched.
    if (!second.IsReused()) TellEntered(*second.collider, *first.collider);
}

void Physics::ReportEndings() {
    for (const Contact& contact : _ended) {
        if (!contact.reported) continue;
        const auto [first, second] = contact.InHearingOrder();
        --first.collider->_contactCount;
        --second.collider->_contactCount;
        TellExited(*first.collider, *second.collider);
        TellExited(*second.collider, *first.collider);
    }
}

std::pair<Physics::Side, Physics::Side> Physics::Contact::InHearingOrder() const {
    return newer.collider->Layer() < older.collider->Layer() ? std::pair(newer, older) : std::pair(older, newer);
}

Physics& ThePhysics() {
    return *App().physics;
}

}  // namespace quenvald
