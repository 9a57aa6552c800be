#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/overlap_finder.h"

namespace quenvald {

// Tells objects when their colliders meet and part. After each fixed step it reports the contacts that have ended, then
// those that have begun, each in the order in which their colliders were switched on. Handlers may do anything:
//
// - A contact is looked at again just before it is reported, so a bullet that has switched itself off, or has been
//   moved away, hits nothing more in that step.
// - Once one side has heard of a contact the other does too, even if either has been switched off in between. The side
//   on the lower layer hears first.
// - A collider that is switched on, for the first time or again, joins the next step with no contacts.
// - Switching a collider off or destroying it ends its contacts. Only running components hear of an end.
class Physics final {
public:
    Physics();

    // At first every layer touches every other. From this call on, only these pairs do.
    void SetTouchingLayers(std::initializer_list<std::pair<int, int>> pairs);
    bool CanTouch(int layer, int otherLayer) const;

    void Step();

private:
    friend class Collider;

    // A collider in one of its activations. The pointer is followed only in the step that made it, or else in a
    // reported contact, which Forget removes before the collider dies.
    struct Side {
        Collider* collider = nullptr;
        std::uint64_t activation = 0;

        bool IsReused() const { return collider->_activation != activation; }
        bool IsLive() const { return collider->IsActiveAndEnabled() && !IsReused(); }
    };

    struct Contact {
        Side older;
        Side newer;
        bool reported = false;

        auto Key() const { return std::pair(older.activation, newer.activation); }
        std::pair<Side, Side> InHearingOrder() const;
    };

    void Admit(Collider& collider);
    void Forget(Collider& collider);

    void FindContacts();
    void CarryOverContacts();
    bool StillTouches(const Contact& contact) const;
    static void ReportBeginning(Contact& contact);
    void ReportEndings();

    LayerTable _table;
    Roster<Collider> _colliders;
    std::uint64_t _activations = 0;
    // Sorted by key.
    std::vector<Contact> _contacts;

    // Scratch space, kept so that a step allocates nothing.
    OverlapFinder _finder;
    std::vector<Side> _sides;
    std::vector<Contact> _previous;
    std::vector<Contact> _ended;
};

Physics& ThePhysics();

}  // namespace quenvald
