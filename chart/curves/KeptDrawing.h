#pragma once
// What a curve's last x-y drawing painted (CartesianDrawList.h), while it can
// be repeated.
//
// | holds                         | stale when                                   | made fresh by                 |
// |-------------------------------|----------------------------------------------|-------------------------------|
// | the list and its key          | anything in the key differs: the points      | the drawing's pass that works |
// |                               | (revision, count), their place and display   | the lists out (Keep)          |
// |                               | writes, ranges, region, join settings, the   |                               |
// |                               | surface                                      |                               |
#include "chart/curves/CartesianDrawList.h"
#include "platform/Holds.h"

#include <cstdint>
#include <memory>
#include <utility>

class ORVEX_SILENT("the curve's kept drawing") KeptDrawing {
public:
    // The list worked out with this key, or nil.
    std::shared_ptr<CartesianDrawList> Matching(const CartesianDrawKey& key) const noexcept
    {
        return list_ && list_->key == key ? list_ : nullptr;
    }
    void Keep(std::shared_ptr<CartesianDrawList> list) noexcept { list_ = std::move(list); }
    void Drop() noexcept { list_.reset(); }

private:
    std::shared_ptr<CartesianDrawList> list_;
};
