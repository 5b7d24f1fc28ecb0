// The investigation game's closing question as a scene object: a popup with the book's question,
// three suspect cards (portrait and name, each a button), the verdict with the clue against a wrong
// name, the bonus line and the way on.
#pragma once

namespace platform {
class Transform;
}
namespace investigation {
class FrameCulprit;
}

namespace scenes {

investigation::FrameCulprit& BuildCulpritPopup(platform::Transform& screenRoot);

}  // namespace scenes
