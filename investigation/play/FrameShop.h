// FrameShop: the coin shop.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameShop : public FrameOf<FrameShop> {};

}  // namespace investigation
