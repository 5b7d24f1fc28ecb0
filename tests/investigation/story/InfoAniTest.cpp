// Animation descriptions read from XML: the clip records, good and bad.
#include "investigation/story/InfoAni.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "investigation/story/XmlTools.h"
#include "platform/assets/XmlDocument.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::Vector2;
using ClipType = InfoAniClip::ClipType;

namespace {

using harness::NoScenes;

// Throws on XML that does not parse, so a slip in a test's own text ends that test at once instead
// of looking like a result of ReadXml.
platform::XmlDocument Doc(const std::string& text) {
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text, "test");
    if (!doc) throw std::runtime_error("test XML does not parse: " + text);
    return std::move(*doc);
}

TEST(InfoAniTest, ReadsTheBackgroundAndEveryClipInOrder) {
    harness::Harness h(NoScenes());
    platform::XmlDocument doc = Doc(R"(<Ani background="bg_night">
        <Clip startTime="0.5" duration="1.25" type="MoveRotate">
          <Image>keeper</Image><Pos>1,2</Pos><Start>-300,40</Start><End>0,-40</End>
        </Clip>
        <Other/>
        <Clip startTime="2" duration="0" type="Static"><Image>lamp</Image></Clip>
      </Ani>)");
    InfoAni ani;
    ani.ReadXml(doc.Root());
    EXPECT_EQ(ani.background, "bg_night");
    ASSERT_EQ(ani.clipList.size(), 2u) << "only Clip children count";
    const InfoAniClip& first = ani.clipList[0];
    // Exact comparison works because 0.5 and 1.25 have exact binary forms; a value such as 0.1
    // would need more care.
    EXPECT_EQ(first.startTime, 0.5f);
    EXPECT_EQ(first.duration, 1.25f);
    EXPECT_EQ(first.clipType, ClipType::MoveRotate);
    EXPECT_EQ(first.image, "keeper");
    EXPECT_EQ(first.pos, Vector2(1, 2));
    EXPECT_EQ(first.start, Vector2(-300, 40));
    EXPECT_EQ(first.end, Vector2(0, -40));
    // This clip has only type, times and Image: positions are optional, and a duration of 0 is
    // accepted.
    const InfoAniClip& second = ani.clipList[1];
    EXPECT_EQ(second.clipType, ClipType::Static);
    EXPECT_EQ(second.image, "lamp");
    EXPECT_EQ(second.pos, Vector2(0, 0)) << "absent positions are zero";
    EXPECT_EQ(second.end, Vector2(0, 0));

    InfoAni bare;
    // The background is optional as well, and an Ani without clips is valid.
    bare.ReadXml(Doc("<Ani/>").Root());
    EXPECT_EQ(bare.background, "");
    EXPECT_TRUE(bare.clipList.empty());
}

// Fixes the numbers as well as the names, so reordering the enum's values fails here even if
// parsing still agrees with itself.
TEST(InfoAniTest, EveryTypeNameMapsToItsValue) {
    struct Case {
        const char* name;
        int value;
    };
    for (Case c : {Case{"Static", 0}, Case{"Shake", 1}, Case{"Scale", 2}, Case{"Move", 3}, Case{"MoveRotate", 4}}) {
        std::optional<ClipType> type = InfoAniClip::ParseClipType(c.name);
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(static_cast<int>(*type), c.value) << c.name;
    }
}

// The text in what serves as failure message and, with its spaces removed, as test name, so it
// must stay unique after that.
struct BadClip {
    const char* what;
    const char* clip;
};

class InfoAniBadClipTest : public testing::TestWithParam<BadClip> {};

// ReadXml replaces a record completely or not at all. The new background is valid in itself, so
// storing it before all the clips have been read would leave "new" in place of "old".
TEST_P(InfoAniBadClipTest, IsRejectedAndTheRecordKeepsWhatItHeld) {
    harness::Harness h(NoScenes());
    InfoAni ani;
    // The temporary document is gone after this statement, while the record is checked later, so
    // it has to hold its own copies of the text.
    ani.ReadXml(Doc(R"(<Ani background="old"><Clip type="Move"><Image>kept</Image></Clip></Ani>)").Root());
    // Built outside EXPECT_THROW, so that only an exception from ReadXml can satisfy the check.
    platform::XmlDocument doc = Doc(std::string(R"(<Ani background="new">)") + GetParam().clip + "</Ani>");
    EXPECT_THROW(ani.ReadXml(doc.Root()), XmlReadError) << GetParam().what;
    EXPECT_EQ(ani.background, "old");
    ASSERT_EQ(ani.clipList.size(), 1u);
    EXPECT_EQ(ani.clipList[0].image, "kept");
}

// Type names are matched by case, numbers may have no trailing text, and a position is exactly two
// whole numbers. In the last case clip b reads well before Spin fails, and it must not reach the
// list either.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoAniBadClipTest,
    testing::Values(BadClip{"type in lower case", R"(<Clip type="move"><Image>a</Image></Clip>)"},
                    BadClip{"unknown type", R"(<Clip type="Fade"><Image>a</Image></Clip>)"},
                    BadClip{"no type", R"(<Clip><Image>a</Image></Clip>)"},
                    BadClip{"no Image", R"(<Clip type="Static"><Pos>1,2</Pos></Clip>)"},
                    BadClip{"start time not a number", R"(<Clip startTime="soon" type="Static"><Image>a</Image></Clip>)"},
                    BadClip{"duration not a number", R"(<Clip duration="1s" type="Static"><Image>a</Image></Clip>)"},
                    BadClip{"three numbers", R"(<Clip type="Move"><Image>a</Image><End>1,2,3</End></Clip>)"},
                    BadClip{"one number", R"(<Clip type="Move"><Image>a</Image><Start>5</Start></Clip>)"},
                    BadClip{"a decimal position", R"(<Clip type="Move"><Image>a</Image><Pos>1.5,2</Pos></Clip>)"},
                    BadClip{"a good clip then a bad one",
                            R"(<Clip type="Static"><Image>b</Image></Clip><Clip type="Spin"><Image>c</Image></Clip>)"}),
    [](const testing::TestParamInfo<BadClip>& param) {
        // GoogleTest does not accept spaces in parameter names, so only letters and digits are
        // kept: "no Image" becomes noImage.
        std::string name;
        for (const char* p = param.param.what; *p; ++p) {
            // The cast is needed because std::isalnum is undefined for negative values, which a
            // plain char can have.
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        }
        return name;
    });

}  // namespace
