// SuspectArt: a suspect's portrait for the closing question, painted from the look its book gives
// it (coat, hair and skin colours, hat, beard, glasses) and seeded from the book and the suspect's
// name, so the same book always gives the same faces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "investigation/story/InfoSuspects.h"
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

    // The portrait, painted when its pixels are first read; its name is "suspect_" + the suspect's.
    // An undrawable field is logged once here and painted as its default.
    static platform::SpritePtr Portrait(int bookIndex, const InfoSuspect& suspect);
};

}  // namespace investigation
