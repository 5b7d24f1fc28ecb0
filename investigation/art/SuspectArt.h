// SuspectArt: a suspect's portrait for the closing question, painted from the look its book gives
// it (coat, hair and skin colours, hat, beard, glasses) and seeded from the book and the suspect's
// name, so the same book always gives the same faces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "investigation/story/InfoSuspects.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/render/Sprite.h"

namespace investigation {

class SuspectArt {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 400;

    SuspectArt() = delete;

    // The hats and beards a portrait can wear ("none" for neither).
    static const std::vector<std::string>& Hats();
    static const std::vector<std::string>& Beards();

    // What of the suspect's look the painter cannot draw, one line each ("hat \"crown\" is not one of
    // none, cap, ..."); empty when every field is drawable. The painter draws its default there.
    static std::vector<std::string> LookProblems(const InfoSuspect& suspect);

    // The portrait, painted when its pixels are first read; its name is the suspect's.
    // An undrawable field is logged once here and painted as its default.
    static platform::SpritePtr Portrait(int bookIndex, const InfoSuspect& suspect);

    // Where a book's portraits live, "book1/atlas/suspects" for book index 0: one sprite per suspect,
    // named by the suspect's name, so an artist's "book1/atlas/suspects/keeper.png" replaces the
    // keeper's drawn portrait, as the chapter atlases' pictures are replaced.
    static std::string AtlasPath(int bookIndex);
    // The book's portraits, each painted on its first read.
    static std::shared_ptr<platform::SpriteAtlas> LazyAtlas(int bookIndex, const InfoSuspects& suspects);
    // Problems of a portrait atlas: a suspect without a portrait, or one with no pixels of its size.
    static std::vector<std::string> CheckAtlas(const std::string& where, const InfoSuspects& suspects,
                                               const platform::SpriteAtlas& atlas);
};

}  // namespace investigation
