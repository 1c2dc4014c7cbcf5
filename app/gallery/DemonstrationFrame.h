#pragma once
// What every demonstration builder shares besides its own steps: the catch-all
// that runs its whole body, shows the builder's fixed text on any failure and
// lets the builder return normally with whatever it had built so far.
#include "chart/objects/cGraphObject.h"

#include "platform/Messages.h"
#include "platform/Picture.h"

#include <exception>
#include <utility>

namespace DemonstrationFrame {

// The text most builders show when their body fails.
inline constexpr const char* kGenericFailure = "Error. An exception has occurred";

template <class Body>
void Run(const char* failureText, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception&) {
        MsgBox(failureText);
    }
}

// The plot region shows `picture` at its own size (nil: no picture).
inline void SetRegionPicture(cGraphObject& region, const Ref<Picture>& picture)
{
    region.BackGroundPicture = picture;
    region.ScaleBackGroundPicture = false;
}

}  // namespace DemonstrationFrame
