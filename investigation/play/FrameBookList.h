// FrameBookList: the list of books.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameBookList : public FrameOf<FrameBookList> {};

}  // namespace investigation
