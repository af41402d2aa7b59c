/*
 * Steps the bodies, finds overlapping collider pairs and turns the change since the previous step
 * into enter, stay and exit calls. Colliders and bodies register in one shared State, and the
 * first registration hooks Simulate into the frame loop. A step integrates, snapshots the shapes,
 * sweeps for pairs, merges them with the stored contacts into a list of events, and then delivers
 * that list. Callbacks run in that last phase and in RemoveCollider, after the contact map is
 * updated, because they may switch colliders off and so change the map again.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ICollisionReceiver2D.h"
#include "engine/physics2d/ITriggerReceiver2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

using Key = std::pair<uint64_t, uint64_t>;  // serials, lower first

// The references are weak, so a remembered contact does not keep a component alive.
struct Contact {
    std::weak_ptr<Component> a, b;  // a has the lower serial
    // Stays false from the step that records the pair until its Enter is about to be sent. A pair
    // that ends before then sends no exit, since nobody heard it begin.
    bool entered = false;
    bool solid = false;  // neither is a trigger: heard by collision receivers only
    Vector2 point;       // where they touch, for solid contacts
};

struct State {
    Vector2 gravity{0, -9.81f};
    std::vector<std::weak_ptr<Component>> colliders;
    std::vector<std::weak_ptr<Component>> bodies;
    std::map<Key, Contact> contacts;
};

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
State& S() {
    static State s;
    return s;
}

void EnsureSystem() {
    // The static local makes this registration run once, however many colliders and bodies ask for
    // it.
    static const int id = FrameLoop::AddSystem(FramePhase::FixedStep, "Physics2D",
                                               [] { Physics2D::Simulate(Time::fixedDeltaTime()); });
    (void)id;
}

enum class Kind { Enter, Stay, Exit };

Collider2D* AsCollider(const std::shared_ptr<Component>& c) {
    return static_cast<Collider2D*>(c.get());
}

// Calls `hear` on every receiver of the collider's object and of its body's object.
template <typename Receiver, typename Hear>
void DeliverTo(Collider2D& self, const char* what, const Hear& hear) {
    GameObject* targets[2] = {self.gameObject(), nullptr};
    if (auto* rb = self.attachedRigidbody(); rb && rb->gameObject() != targets[0])
        targets[1] = rb->gameObject();
    for (GameObject* go : targets) {
        if (!go) continue;
        // Iterates over a local copy of the list, since a callback may add or remove components on
        // this object.
        auto comps = go->AllComponents();
        for (auto& c : comps) {
            // An earlier callback in this loop may have destroyed it.
            if (c->IsDestroyed()) continue;
            auto* r = dynamic_cast<Receiver*>(c.get());
            if (!r) continue;
            // A std::exception from one receiver is logged here, and the remaining receivers still
            // hear the contact.
            try {
                hear(*r);
            } catch (const std::exception& e) {
                Log::Error(std::string(what) + " callback of " + ShortTypeName(typeid(*c)) + " on " +
                           go->GetPath() + ": " + e.what());
            }
        }
    }
}

// Sends one side of a contact.
void Deliver(Kind kind, const Contact& contact, Collider2D& self, Collider2D& other) {
    if (!contact.solid) {
        DeliverTo<ITriggerReceiver2D>(self, "Trigger", [&](ITriggerReceiver2D& r) {
            switch (kind) {
                case Kind::Enter:
                    return r.OnTriggerEnter2D(other);
                case Kind::Stay:
                    return r.OnTriggerStay2D(other);
                case Kind::Exit:
                    return r.OnTriggerExit2D(other);
            }
        });
        return;
    }
    const Collision2D collision{&other, &self, other.attachedRigidbody(), contact.point};
    DeliverTo<ICollisionReceiver2D>(self, "Collision", [&](ICollisionReceiver2D& r) {
        switch (kind) {
            case Kind::Enter:
                return r.OnCollisionEnter2D(collision);
            case Kind::Stay:
                return r.OnCollisionStay2D(collision);
            case Kind::Exit:
                return r.OnCollisionExit2D(collision);
        }
    });
}

void DeliverBoth(Kind kind, const Contact& contact, Collider2D& a, Collider2D& b) {
    Deliver(kind, contact, a, b);
    Deliver(kind, contact, b, a);
}

// Decides whether a collider counts at all. A body that is inactive or not simulated takes its
// colliders out entirely; they do not fall back to being static. bodyOut may be null and is
// written only when the answer is true.
bool Participates(const Collider2D& c, Rigidbody2D** bodyOut) {
    if (!c.isActiveAndEnabled()) return false;
    Rigidbody2D* body = c.attachedRigidbody();
    if (body && (!body->simulated() || !body->isActiveAndEnabled())) return false;
    if (bodyOut) *bodyOut = body;
    return true;
}

// A collider without a body passes null and counts as static.
bool Moves(const Rigidbody2D* b) {
    return b && b->bodyType() != RigidbodyType2D::Static;
}

bool IsDynamic(const Rigidbody2D* b) {
    return b && b->bodyType() == RigidbodyType2D::Dynamic;
}

// Prunes expired entries from the list itself and returns the rest as strong references, which
// hold them while the caller iterates. The collider list is in enabling order, with a re-enabled
// collider at the back, so sorting by serial restores creation order. T must match what the list
// holds, because the cast is unchecked.
template <typename T>
std::vector<std::shared_ptr<Component>> Live(std::vector<std::weak_ptr<Component>>& list) {
    std::erase_if(list, [](auto& w) { return w.expired(); });
    std::vector<std::shared_ptr<Component>> out;
    for (auto& w : list)
        if (auto c = w.lock(); c && !c->IsDestroyed()) out.push_back(std::move(c));
    std::sort(out.begin(), out.end(), [](auto& x, auto& y) {
        return static_cast<T*>(x.get())->serial() < static_cast<T*>(y.get())->serial();
    });
    return out;
}

}  // namespace

Vector2 Physics2D::gravity() {
    return S().gravity;
}
void Physics2D::SetGravity(Vector2 g) {
    S().gravity = g;
}

void Physics2D::AddCollider(Collider2D* c) {
    EnsureSystem();
    auto& list = S().colliders;
    auto w = c->weak_from_this();
    // Two weak pointers share an owner when neither orders before the other. A second entry for
    // the same collider would make OverlapPointAll return it twice.
    for (auto& e : list)
        if (!e.owner_before(w) && !w.owner_before(e)) return;
    list.push_back(std::move(w));
}

void Physics2D::AddBody(Rigidbody2D* b) {
    EnsureSystem();
    S().bodies.push_back(b->weak_from_this());
}

void Physics2D::RemoveCollider(Collider2D* c) {
    State& s = S();
    std::erase_if(s.colliders, [c](auto& w) {
        auto p = w.lock();
        return !p || p.get() == c;
    });
    // Contacts are copied out and erased before anyone is told, because an exit callback may
    // disable another collider and re-enter this function, changing the map during the loop.
    std::vector<Contact> gone;
    for (auto it = s.contacts.begin(); it != s.contacts.end();) {
        if (it->first.first == c->serial() || it->first.second == c->serial()) {
            if (it->second.entered) gone.push_back(it->second);
            it = s.contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& g : gone) {
        auto a = g.a.lock(), b = g.b.lock();
        if (!a || !b) continue;
        DeliverBoth(Kind::Exit, g, *AsCollider(a), *AsCollider(b));
    }
}

void Physics2D::Simulate(float dt) {
    State& s = S();
    // Bodies move first, so the shapes below are read at their new positions.
    for (auto& c : Live<Rigidbody2D>(s.bodies)) {
        auto* b = static_cast<Rigidbody2D*>(c.get());
        if (b->isActiveAndEnabled() && b->simulated()) b->Integrate(dt, s.gravity);
    }

    // One collider's snapshot for this step. The shape is built once and reused for its tests, and
    // hold keeps the raw pointer c valid until the step ends, callbacks included.
    struct Entry {
        std::shared_ptr<Component> hold;
        Collider2D* c;
        Rigidbody2D* body;
        Shape2D shape;
    };
    std::vector<Entry> entries;
    for (auto& h : Live<Collider2D>(s.colliders)) {
        auto* c = AsCollider(h);
        Rigidbody2D* body = nullptr;
        if (!Participates(*c, &body)) continue;
        Shape2D shape = c->WorldShape();
        if (shape.empty()) continue;
        entries.push_back({h, c, body, std::move(shape)});
    }
    // Sweep along x so only neighbours in x are tested.
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t x, size_t y) { return entries[x].shape.bounds.x < entries[y].shape.bounds.x; });
    struct Found {
        size_t lo, hi;
        bool solid;
        Vector2 point;
    };
    std::map<Key, Found> now;
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const Entry& a = entries[order[oi]];
        float maxX = a.shape.bounds.x + a.shape.bounds.width;
        for (size_t oj = oi + 1; oj < order.size(); ++oj) {
            const Entry& b = entries[order[oj]];
            // Entries are sorted by left edge, so once one starts past a's right edge the later
            // ones do too. With a spanning 0 to 2, neighbours starting at 1 and 2 are tested and
            // one at 3 ends the loop.
            if (b.shape.bounds.x > maxX + 1e-6f) break;
            // Two colliders without a body both hold null and pass this line; the body type test
            // below drops them.
            if (a.body && a.body == b.body) continue;
            const bool solid = !a.c->isTrigger() && !b.c->isTrigger();
            // Solid colliders touch only when a dynamic body is one of them.
            if (solid ? !IsDynamic(a.body) && !IsDynamic(b.body) : !Moves(a.body) && !Moves(b.body)) continue;
            if (!a.shape.Overlaps(b.shape)) continue;
            // The sweep meets pairs in x order, but the key and the contact point must not change
            // when the two swap sides, so both are arranged by serial.
            bool aFirst = a.c->serial() < b.c->serial();
            size_t lo = aFirst ? order[oi] : order[oj], hi = aFirst ? order[oj] : order[oi];
            Vector2 point = solid ? entries[lo].shape.ContactPoint(entries[hi].shape) : Vector2{};
            now[{entries[lo].c->serial(), entries[hi].c->serial()}] = {lo, hi, solid, point};
        }
    }

    struct Event {
        Kind kind;
        Key key;
        Contact contact;
    };
    std::vector<Event> events;
    auto oldIt = s.contacts.begin();
    auto newIt = now.begin();
    // Walks both maps in key order. If (1,2) and (1,3) were entered before and (1,3) and (2,4)
    // overlap now, the events are Exit (1,2), Stay (1,3), Enter (2,4).
    while (oldIt != s.contacts.end() || newIt != now.end()) {
        if (newIt == now.end() || (oldIt != s.contacts.end() && oldIt->first < newIt->first)) {
            if (oldIt->second.entered) events.push_back({Kind::Exit, oldIt->first, oldIt->second});
            oldIt = s.contacts.erase(oldIt);
        } else if (oldIt == s.contacts.end() || newIt->first < oldIt->first) {
            const Found& f = newIt->second;
            Contact c{entries[f.lo].hold, entries[f.hi].hold, false, f.solid, f.point};
            // The new key lands just before oldIt, so stepping past it returns to the old contact
            // still waiting to be compared.
            oldIt = std::next(s.contacts.emplace_hint(oldIt, newIt->first, c));
            events.push_back({Kind::Enter, newIt->first, c});
            ++newIt;
        } else if (oldIt->second.solid != newIt->second.solid) {
            // A collider switched between trigger and solid: the old kind of contact ends, the new begins.
            if (oldIt->second.entered) events.push_back({Kind::Exit, oldIt->first, oldIt->second});
            // The exit event holds its own copy with the old kind, so the stored contact can be
            // overwritten here.
            oldIt->second.entered = false;
            oldIt->second.solid = newIt->second.solid;
            oldIt->second.point = newIt->second.point;
            events.push_back({Kind::Enter, oldIt->first, oldIt->second});
            ++oldIt;
            ++newIt;
        } else {
            oldIt->second.point = newIt->second.point;
            // Enter is sent here if the last one was skipped, for example because a callback
            // stopped a body being simulated and it was resumed before this step.
            events.push_back({oldIt->second.entered ? Kind::Stay : Kind::Enter, oldIt->first, oldIt->second});
            ++oldIt;
            ++newIt;
        }
    }

    for (auto& e : events) {
        auto a = e.contact.a.lock(), b = e.contact.b.lock();
        if (!a || !b) continue;
        Collider2D& ca = *AsCollider(a);
        Collider2D& cb = *AsCollider(b);
        // Exits skip the participation check: a body that stopped being simulated is often the
        // very reason the contact ended.
        if (e.kind == Kind::Exit) {
            DeliverBoth(Kind::Exit, e.contact, ca, cb);
            continue;
        }
        // An earlier callback may have switched a collider off (which already sent its exit).
        auto current = [&] {
            // Looked up by key each time, because a callback can erase the contact and leave an
            // earlier pointer dangling.
            auto it = s.contacts.find(e.key);
            return it != s.contacts.end() && it->second.solid == e.contact.solid &&
                           Participates(ca, nullptr) && Participates(cb, nullptr)
                       ? &it->second
                       : nullptr;
        };
        Contact* c = current();
        if (!c) continue;
        if (e.kind == Kind::Enter) {
            if (c->entered) continue;
            // Set before the callbacks, so that disabling a collider inside an enter handler finds
            // an entered contact and sends its exit.
            c->entered = true;
        }
        Deliver(e.kind, e.contact, ca, cb);
        // Checked again because the first side's callback may have ended the contact.
        if (current()) Deliver(e.kind, e.contact, cb, ca);
    }
}

// Where colliders overlap, the earliest created wins, since Live sorts by serial. Shapes come from
// the transforms as they are now, not from the last step.
Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    for (auto& h : Live<Collider2D>(S().colliders)) {
        auto* c = AsCollider(h);
        if (Participates(*c, nullptr) && c->OverlapPoint(worldPoint)) return c;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<Collider2D*> out;
    for (auto& h : Live<Collider2D>(S().colliders)) {
        auto* c = AsCollider(h);
        if (Participates(*c, nullptr) && c->OverlapPoint(worldPoint)) out.push_back(c);
    }
    return out;
}

// Turns true just before Enter is delivered and is already false when Exit arrives.
bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    Key k = a.serial() < b.serial() ? Key{a.serial(), b.serial()} : Key{b.serial(), a.serial()};
    auto it = S().contacts.find(k);
    return it != S().contacts.end() && it->second.entered;
}

int Physics2D::contactCount() {
    int n = 0;
    for (auto& [k, c] : S().contacts)
        if (c.entered) ++n;
    return n;
}

}  // namespace engine
