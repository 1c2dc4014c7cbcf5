#pragma once
// Tells code that does not own an object whether the object is still there.
//
// An object that others refer to without owning it (a control that a tab panel
// shows and hides, a control whose Qt widget calls it from Qt) holds a LifeToken
// and hands out Watch<T>es of itself. A Watch reads nil from the moment the
// object ends its token: at the latest when the token is destroyed with the
// object, earlier when its destructor calls End() first, so that nothing reaches
// the object while its parts are being taken down. Code that calls out (raises a
// handler, shows a box) and goes on afterwards re-checks its Watch before it
// touches the object again.
#include "Holds.h"

#include <memory>

class ORVEX_SILENT("the life of an object, ended and read") LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    // The object counts as gone from now on.
    void End() noexcept { alive_.reset(); }

private:
    template <class T>
    friend class Watch;

    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

template <class T>
class ORVEX_SILENT("the life of an object, ended and read") Watch {
public:
    Watch() noexcept = default;
    Watch(T* object, const LifeToken& token) noexcept : object_(object), alive_(token.alive_) {}

    // The object; nil once it is gone (or for a watch on nothing).
    T* Get() const noexcept { return alive_.expired() ? nullptr : object_; }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    // A watch on the same object by the same token, which therefore reads
    // alike now and later, found without asking whether it is still there.
    bool SameAs(const Watch& other) const noexcept
    {
        return object_ == other.object_ && !alive_.owner_before(other.alive_) && !other.alive_.owner_before(alive_);
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> alive_;
};
