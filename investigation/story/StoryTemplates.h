// StoryTemplates: a chapter's story scene written as XML, read into an object template with an
// AniSystem at its root.
//
// resources/book<B>/story/story<C>.xml is registered as the template "book<B>/story/story<C>" and
// built on first load. The root fills the 1080 x 1920 canvas; positions are canvas units from its
// centre, x to the right, y up. Numbers read like the story data's: pairs "x,y" of whole numbers,
// decimals for times and speeds.
//
//   <Story>
//     <Piece name="keeper" pos="-700,-300" size="220,420" angle="0" active="true"
//            color="#c8a27a" shape="rounded" sprite="find_clue">
//       <Text size="48" color="#ffffff" align="center">A caption</Text>
//       <Time duration="1" inDelay="0.5" outDelay="2" autoOut="true"/>
//       <Move end="-200,-300"/>
//       <Rotate speed="1"/>
//       <Piece ...>...</Piece>
//     </Piece>
//   </Story>
//
// Piece: a UI object; every attribute may be left out. pos (0,0) is where it is placed and where
// a move goes back to; size defaults to 100,100 and must be positive; angle is degrees about Z.
// color ("#rrggbb" or "#rrggbbaa"), shape ("rect", "rounded", "circle") or sprite give it an image:
// the sprite by that name from the chapter atlas "book<B>/atlas/chapter<C>/chapter", drawn white at
// its own aspect; without the atlas or the sprite, the shape in the colour stands in.
// Text: a caption over the piece (size 40, white, centred unless told; align left, center, right).
// Time marks the piece for the animation (duration 1, delays 0, autoOut "true" or "false");
// Move (end required) and Rotate (whole turns, default 1) need a Time on the same piece.
// Effects: <Spin speed="90"/> turns it for ever (degrees per second); <Circle speed="2" radiusX="30"
// radiusY="20" offsetX="0" offsetY="-30"/> circles it; <Night/> sweeps it as the night light;
// <Glow icon="piece" circle="piece"/> shakes one piece and breathes another; <Hand actor="piece"
// actorIn="piece" actorOut="piece" handIn="piece" hand="piece" radius="4"/> slides an actor in and
// circles a hand (actorOut may be left out). Pieces named there must exist once in the story, and
// icon, circle, actor and hand must have images.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace investigation {

class StoryTemplates {
public:
    struct Problem {
        int line = 0;  // 1-based line of the text; 0 when the text as a whole is at fault
        std::string message;
    };

    StoryTemplates() = delete;

    // Every problem of one template text, in document order; empty when it would build.
    static std::vector<Problem> Check(std::string_view text);
    // The template tree, or null (with every problem logged, each naming `source` and its line).
    // Sprites come from the atlas at atlasPath; a missing atlas is logged once per build.
    static std::unique_ptr<platform::GameObject> Build(std::string_view text, std::string_view source,
                                                       const std::string& rootName, const std::string& atlasPath);
};

// Registers every <root>/book<B>/story/story<C>.xml of the books 1 to bookCount (the books the list
// names) as "book<B>/story/story<C>" (C without leading zeros) and returns how many. Each file is
// checked here, so its problems are logged at start-up; an unreadable or broken file is left out
// and loads as nothing. A book folder beyond bookCount is not read.
int RegisterStoryTemplates(const std::filesystem::path& resourcesRoot, int bookCount);

}  // namespace investigation
