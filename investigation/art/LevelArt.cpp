// Sections: drawing a level's pair of pictures (DrawPair) and cutting its sprites on the first read
// (SharedPair); checking a pair pixel by pixel; an artist's sprites in place of drawn ones; safe
// file names for written sprites; atlas paths, lazy atlases and the checks (LevelArt); registering,
// visiting, writing and checking every atlas (RegisterLevelArt, WriteLevelArt, CheckLevelArt).
#include "investigation/art/LevelArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>

#include "investigation/art/ArtObjects.h"
#include "investigation/art/ArtPng.h"
#include "investigation/art/ArtScenes.h"
#include "investigation/art/SuspectArt.h"
#include "investigation/story/MgrInfo.h"
#include "investigation/story/StoryBooks.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"
#include "platform/render/PixelCanvas.h"

namespace investigation {
namespace {

using platform::PixelCanvas;
using platform::SpriteAtlas;
using platform::SpritePtr;

// The two finished pictures of one level, equal in size. They exist only while SharedPair cuts its
// parts from them.
struct Pair {
    PixelCanvas first;
    PixelCanvas second;
};

// The tap position is the upper left corner of a square with sides of kTapSize. The standing
// height comes from the object itself, not from that square: a centre at y 300 with size 100
// stands at 300 + 42 = 342. Only objects whose placement is Stands ask the scenery for a support.
ArtScenes::Box TapBox(const ArtDescription::Point& p) {
    auto x = static_cast<float>(p.tapX), y = static_cast<float>(p.tapY), s = static_cast<float>(LevelArt::kTapSize);
    // Objects rest on the bottom of their square, where their shadow falls.
    return {x, y, x + s, y + s, p.centre.y + p.size * 0.42f,
            ArtObjects::PlacementOf(p.object) == ArtObjects::Placement::Stands};
}

// Picture 2 is picture 1 with each point's object in its second state; nothing else is drawn twice
// but the light laid over both, which changes a pixel by its colour and place alone.
Pair DrawPair(const ArtDescription::Level& level) {
    PixelCanvas first(LevelArt::kPictureWidth, LevelArt::kPictureHeight, platform::Color::Black());
    std::vector<ArtScenes::Box> keepClear;
    // The scenery has to know every box before it is drawn, because it places its furniture and
    // loose props around them in one pass.
    for (const ArtDescription::Point& p : level.points) keepClear.push_back(TapBox(p));
    const std::vector<ArtScenes::Lamp> lamps = ArtScenes::Draw(first, level.look, keepClear);
    // The copy is taken after the scenery and before the first object. Earlier, picture 2 would
    // lack the scenery; later, it would carry objects in their first state, which a Remove could
    // not take away.
    PixelCanvas second = first;
    for (const ArtDescription::Point& p : level.points) {
        ArtObjects::Style style = ArtObjects::NamedStyle(p.object, p.name, p.seed);
        ArtObjects::Style changed = style;
        // Add leaves the object out of picture 1 and Remove leaves it out of picture 2; the other
        // changes draw it in both, with `changed` carrying the difference. For Add and Remove
        // `changed` stays equal to `style`.
        bool inFirst = p.change != ArtChange::Add;
        bool inSecond = p.change != ArtChange::Remove;
        if (p.change == ArtChange::Recolour) changed = ArtObjects::Recoloured(style);
        if (p.change == ArtChange::Reshape) changed.alternate = true;
        if (inFirst) ArtObjects::Draw(first, p.object, p.centre, p.size, style);
        if (inSecond) ArtObjects::Draw(second, p.object, p.centre, p.size, changed);
    }
    // The light goes on last so that it covers the objects too. Both pictures get the same look
    // and lamps; otherwise they would differ away from the points.
    ArtScenes::Finish(first, level.look, lamps);
    ArtScenes::Finish(second, level.look, lamps);
    return {std::move(first), std::move(second)};
}

// A level's sprites' pixels, all cut from its two pictures when the first of them is read: the
// pictures themselves are let go at once, and each part once it has been taken, so this holds no
// more than the sprites will. A copy of a sprite made before it painted asks for its part again:
// the pictures are drawn again for it. Sprites may be read from more than one thread, one sprite
// at a time each.
class SharedPair {
public:
    using Cut = std::function<std::vector<uint8_t>(const Pair&)>;

    // The level is kept by value because the pictures are drawn long after the atlas is set up,
    // and may be drawn again.
    explicit SharedPair(ArtDescription::Level level) : level_(std::move(level)) {}

    // Where the part's pixels come from; the part's index to Take.
    size_t AddPart(Cut cut) {
        // Parts must all be added before the first Take or PaintAll. PaintLocked cuts just once,
        // so a later part would have no entry in parts_ or taken_. No lock is taken here, so
        // adding belongs to the setup on one thread.
        cuts_.push_back(std::move(cut));
        return cuts_.size() - 1;
    }
    std::vector<uint8_t> Take(size_t part) {
        // The lock is held while the pictures are drawn, so a second reader waits and then finds
        // its part ready instead of drawing the pair again.
        std::lock_guard<std::mutex> lock(mutex_);
        if (part >= cuts_.size()) return {};
        PaintLocked();
        // The stored pixels have already been moved out, so a repeated request pays for a whole
        // new pair, of which just this one part is cut.
        if (taken_[part]) return cuts_[part](DrawPair(level_));
        taken_[part] = true;
        // Moving empties this entry but does not shorten parts_, so parts_.empty() stays false and
        // PaintLocked does not paint everything again.
        return std::move(parts_[part]);
    }

    // Draws the pictures and cuts every part now, on whichever thread calls; a Take meanwhile waits.
    void PaintAll() {
        // Unlike Take, this hands nothing out: the parts stay stored here until their sprites ask
        // for them.
        std::lock_guard<std::mutex> lock(mutex_);
        PaintLocked();
    }

private:
    void PaintLocked() {
        // Filled parts_ mean the painting is done; without cuts there would be nothing to keep
        // from the drawing. The caller must hold mutex_.
        if (!parts_.empty() || cuts_.empty()) return;
        const Pair pair = DrawPair(level_);
        // Parts are stored in the order of the cuts, so the index AddPart returned fits cuts_,
        // parts_ and taken_ alike. The two full pictures are freed when this function returns.
        for (const Cut& cut : cuts_) parts_.push_back(cut(pair));
        taken_.assign(cuts_.size(), false);
    }

    // Guards parts_ and taken_ once sprites can be read; level_ and cuts_ do not change after the
    // setup.
    std::mutex mutex_;
    ArtDescription::Level level_;
    std::vector<Cut> cuts_;
    std::vector<std::vector<uint8_t>> parts_;
    std::vector<bool> taken_;
};

// The right and bottom edges are exclusive: a rectangle from 0 to 10 holds pixel 9 but not 10, so
// its width is simply x1 - x0.
struct Rect {
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    // Measures from the pixel's centre to the rectangle's centre. The square root is left out
    // because the results are only compared with each other.
    float Distance2(int x, int y) const {
        float dx = static_cast<float>(x) + 0.5f - static_cast<float>(x0 + x1) * 0.5f;
        float dy = static_cast<float>(y) + 0.5f - static_cast<float>(y0 + y1) * 0.5f;
        return dx * dx + dy * dy;
    }
};

// The bounding box of the pixels added. It starts inside out, with the largest minimum and a
// maximum of -1, so the first Add sets all four sides. Text makes sense only once something has
// been added.
struct Extent {
    int count = 0;
    int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max(), x1 = -1, y1 = -1;
    void Add(int x, int y) {
        ++count;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Both ends are pixels that belong to the extent, hence the + 1: columns 3 to 7 are 5 wide.
    // The test of `count` keeps the inside-out start values out of the subtraction.
    int Width() const { return count ? x1 - x0 + 1 : 0; }
    int Height() const { return count ? y1 - y0 + 1 : 0; }
    std::string Text() const {
        return "(" + std::to_string(x0) + "," + std::to_string(y0) + ")-(" + std::to_string(x1) + "," + std::to_string(y1) + ")";
    }
};

// Reading Pixels can set off the painting, so the cheap tests of pointer and size come first. The
// sides are widened to size_t before they are multiplied, so a large sprite does not overflow int.
bool Usable(const SpritePtr& s) {
    return s && s->width > 0 && s->height > 0 &&
           s->Pixels().size() == static_cast<size_t>(s->width) * static_cast<size_t>(s->height) * 4;
}

// Call this only for a sprite that passed Usable: it follows the pointer unchecked and takes the
// pixels to match the stated size.
PixelCanvas CanvasOf(const SpritePtr& s) { return PixelCanvas::FromPixels(s->width, s->height, s->Pixels()); }

// Every differing pixel belongs to the nearest point whose tap rectangle holds it; one outside
// every rectangle is charged to the nearest point, so the line says where to look.
void Compare(const std::string& where, const InfoLevel& level, const std::vector<Rect>& rects, const PixelCanvas& top,
             const PixelCanvas& bottom, std::vector<std::string>& problems) {
    // rects[k] must belong to level.pointList[k], since the index is all that links a rectangle to
    // its name. Both pictures must have the same size, because one offset is used to read both.
    size_t n = rects.size();
    std::vector<Extent> inside(n), outside(n);
    const std::vector<uint8_t>& a = top.pixels();
    const std::vector<uint8_t>& b = bottom.pixels();
    for (int y = 0; y < top.height(); ++y) {
        // A pixel takes four bytes, so in a picture 10 wide pixel (2, 1) starts at byte 1 x 10 x 4
        // + 2 x 4 = 48.
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(top.width()) * 4;
        for (int x = 0; x < top.width(); ++x) {
            size_t i = row + static_cast<size_t>(x) * 4;
            // There is no tolerance: one step in one channel, alpha included, makes the pixel a
            // difference.
            if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2] && a[i + 3] == b[i + 3]) continue;
            // `best` starts at n, which is no valid index, and so stands for "in no rectangle".
            size_t best = n, nearest = 0;
            float bestD = std::numeric_limits<float>::max(), nearestD = std::numeric_limits<float>::max();
            for (size_t k = 0; k < n; ++k) {
                float d = rects[k].Distance2(x, y);
                if (d < nearestD) nearestD = d, nearest = k;
                // Where rectangles overlap, the pixel goes to the one with the nearer centre, and
                // on a tie to the earlier point, so it is counted once.
                if (rects[k].Contains(x, y) && d < bestD) bestD = d, best = k;
            }
            // The test of n below keeps a level without points from indexing the empty `outside`.
            if (best < n) {
                inside[best].Add(x, y);
            } else if (n > 0) {
                outside[nearest].Add(x, y);
            }
        }
    }
    for (size_t k = 0; k < n; ++k) {
        std::string point = where + " point \"" + level.pointList[k].name + "\": ";
        // Size is judged by the bounding box, and both sides must reach the minimum: a long strip
        // one pixel high is reported however many pixels it has.
        if (inside[k].count == 0) {
            problems.push_back(point + "the two pictures do not differ inside its tap rectangle");
        } else if (inside[k].Width() < LevelArt::kMinDifference || inside[k].Height() < LevelArt::kMinDifference) {
            problems.push_back(point + "the difference covers only " + std::to_string(inside[k].Width()) + " x " +
                               std::to_string(inside[k].Height()) + " pixels, less than " +
                               std::to_string(LevelArt::kMinDifference) + " x " + std::to_string(LevelArt::kMinDifference));
        }
        if (outside[k].count > 0) {
            problems.push_back(point + std::to_string(outside[k].count) +
                               " pixels near it differ outside every tap rectangle, within " + outside[k].Text());
        }
    }
}

// The sprite an artist registered at "<atlas>/<name>" takes the place of the drawn one.
void UseRegisteredSprites(const std::string& atlasPath, SpriteAtlas& atlas) {
    platform::ResourceRegistry& registry = platform::Resources::Registry();
    // The loop runs over a copy of the list because Add changes the atlas while it is being
    // walked.
    std::vector<SpritePtr> drawn = atlas.sprites();
    for (const SpritePtr& s : drawn) {
        std::string path = atlasPath + "/" + s->name;
        if (!registry.Contains(path)) continue;
        std::shared_ptr<platform::Sprite> given = registry.Load<platform::Sprite>(path);
        if (!given) continue;
        // The registered sprite may be shared with others, so a copy is renamed. It needs the
        // drawn sprite's name, as that is the name the atlas is asked for.
        auto renamed = std::make_shared<platform::Sprite>(*given);
        renamed->name = s->name;
        atlas.Add(std::move(renamed));
    }
}

// `index` counts from 0 among the registered titles. It is stored because LoadBooks skips books
// that fail to load, so a place in its result does not tell the book's number.
struct LoadedBook {
    int index;
    std::shared_ptr<MgrInfo> info;
};

std::vector<LoadedBook> LoadBooks() {
    std::vector<LoadedBook> books;
    const int bookCount = static_cast<int>(RegisteredBookTitles().size());
    for (int b = 0; b < bookCount; ++b) {
        // Resource paths count from 1: index 0 is read from "book1/book".
        std::string path = "book" + std::to_string(b + 1) + "/book";
        // The game names the levels it leaves out when it loads the books itself.
        if (std::shared_ptr<MgrInfo> info = MgrInfo::Load(path, false)) books.push_back({b, std::move(info)});
    }
    return books;
}

// A sprite name becomes a file path below the output folder and no further: every part keeps only
// safe characters, and "." or ".." parts are refused.
std::optional<std::filesystem::path> SafeRelative(const std::string& path) {
    std::filesystem::path out;
    size_t start = 0;
    // The comparison is <= so that a trailing slash is noticed: "a/" has size 2, and the round at
    // start 2 finds an empty part and refuses the path. An empty path, a leading slash and a
    // double slash are refused in the same way.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        for (char& c : part) {
            // The test works byte by byte, so a backslash, colon or space becomes "_", and a
            // letter of two bytes in UTF-8 becomes "__". It runs after the split, so slashes still
            // separate folders.
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
            if (!ok) c = '_';
        }
        out /= part;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

// Takes indices from 0 and writes numbers from 1: (0, 1, 2) gives "book1/atlas/chapter2/level3".
// Registering and visiting both build their paths here, so the two keep matching.
std::string LevelArt::LevelAtlasPath(int bookIndex, int chapterIndex, int levelIndex) {
    return "book" + std::to_string(bookIndex + 1) + "/atlas/chapter" + std::to_string(chapterIndex + 1) + "/level" +
           std::to_string(levelIndex + 1);
}

// The last part keeps the chapter's own atlas beside its levels: (0, 1) gives
// "book1/atlas/chapter2/chapter".
std::string LevelArt::ChapterAtlasPath(int bookIndex, int chapterIndex) {
    return "book" + std::to_string(bookIndex + 1) + "/atlas/chapter" + std::to_string(chapterIndex + 1) + "/chapter";
}

// The size is set at once, so it can be read without painting. `paint` has to return width x
// height x 4 bytes, or Usable turns the sprite down.
std::shared_ptr<platform::Sprite> LevelArt::PaintedOnRead(std::string name, int width, int height,
                                                          std::function<std::vector<uint8_t>()> paint) {
    auto sprite = std::make_shared<platform::Sprite>(std::move(name));
    sprite->width = width;
    sprite->height = height;
    sprite->PaintLazily(std::move(paint));
    return sprite;
}

// The sprites' painters and paintAhead share one SharedPair, which lives as long as any of them
// does. All parts are added before the atlas is returned, as AddPart requires.
std::shared_ptr<SpriteAtlas> LevelArt::LazyLevelAtlas(const ArtDescription::Level& level) {
    auto pair = std::make_shared<SharedPair>(level);
    auto atlas = std::make_shared<SpriteAtlas>();
    auto add = [&](std::string name, int w, int h, SharedPair::Cut cut) {
        const size_t part = pair->AddPart(std::move(cut));
        // The painter holds only the shared pair and an index, so copying a sprite does not copy
        // the level.
        atlas->Add(PaintedOnRead(std::move(name), w, h, [pair, part] { return pair->Take(part); }));
    };
    // Setting this before the parts are added does no harm: it captures the pointer and looks at
    // the cuts only when called.
    atlas->paintAhead = [pair] { pair->PaintAll(); };
    // A level comes either as two whole pictures or as one picture with two patches for each
    // point. CheckLevel tells the two layouts apart by the sprite "pic".
    if (!level.singlePicture) {
        add("1", kPictureWidth, kPictureHeight, [](const Pair& p) { return p.first.pixels(); });
        add("2", kPictureWidth, kPictureHeight, [](const Pair& p) { return p.second.pixels(); });
        return atlas;
    }
    add("pic", kPictureWidth, kPictureHeight, [](const Pair& p) { return p.first.pixels(); });
    for (const ArtDescription::Point& point : level.points) {
        const int x = point.tapX, y = point.tapY;
        // A point named "vase" gives "patch/vase" from picture 1 and "patch/vaseb" from picture 2.
        // The position is copied into x and y because the cuts run after `level` may be gone.
        add("patch/" + point.name, kTapSize, kTapSize,
            [x, y](const Pair& p) { return p.first.Crop(x, y, kTapSize, kTapSize).pixels(); });
        add("patch/" + point.name + "b", kTapSize, kTapSize,
            [x, y](const Pair& p) { return p.second.Crop(x, y, kTapSize, kTapSize).pixels(); });
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> LevelArt::BuildLevelAtlas(const ArtDescription::Level& level) {
    std::shared_ptr<SpriteAtlas> atlas = LazyLevelAtlas(level);
    // The first read draws the pair and cuts every part; the following reads just take theirs.
    for (const SpritePtr& s : atlas->sprites()) s->Pixels();
    return atlas;
}

std::vector<std::string> LevelArt::CheckLevel(const std::string& where, const InfoLevel& level, const SpriteAtlas& atlas) {
    std::vector<std::string> problems;
    // Returns null both for a missing sprite and for one with the wrong amount of pixels, having
    // noted the problem, so callers need only test the pointer.
    auto need = [&](const std::string& name, const std::string& who) {
        SpritePtr s = atlas.GetSprite(name);
        if (!s) {
            problems.push_back(who + ": the atlas has no sprite \"" + name + "\"");
        } else if (!Usable(s)) {
            problems.push_back(who + ": sprite \"" + name + "\" has no pixels of its size");
            s = nullptr;
        }
        return s;
    };
    std::vector<Rect> rects;
    PixelCanvas top, bottom;
    if (atlas.GetSprite("pic")) {
        // As the game shows it: the picture in both areas, each point's patch laid over it.
        SpritePtr pic = need("pic", where);
        if (!pic) return problems;
        top = CanvasOf(pic);
        bottom = CanvasOf(pic);
        for (const InfoPoint& p : level.pointList) {
            std::string who = where + " point \"" + p.name + "\"";
            SpritePtr a = need("patch/" + p.name, who);
            SpritePtr b = need("patch/" + p.name + "b", who);
            // Without both patches the point's area cannot be put together, so the check ends here
            // with the problems found so far.
            if (!a || !b) return problems;
            // In this layout the point is the upper left corner of its patch; in the layout with
            // two pictures it is the centre of its tap square.
            int x = static_cast<int>(p.point.x), y = static_cast<int>(p.point.y);
            if (a->width != b->width || a->height != b->height) problems.push_back(who + ": its two patches differ in size");
            if (x < 0 || y < 0 || x + a->width > pic->width || y + a->height > pic->height) {
                problems.push_back(who + ": its patch reaches beyond the picture");
            }
            // Both canvases began as the same picture, so any difference between them comes from
            // the patches.
            top.Draw(CanvasOf(a), x, y);
            bottom.Draw(CanvasOf(b), x, y);
            // Taking the larger side of the two patches keeps all pasted pixels inside the
            // rectangle, even when the sizes differ and that has been reported.
            rects.push_back({x, y, x + std::max(a->width, b->width), y + std::max(a->height, b->height)});
        }
    } else {
        SpritePtr one = need("1", where);
        SpritePtr two = need("2", where);
        if (!one || !two) return problems;
        // Compare walks both pictures with the first one's size, so unequal pictures must not
        // reach it.
        if (one->width != two->width || one->height != two->height) {
            problems.push_back(where + ": pictures \"1\" and \"2\" differ in size");
            return problems;
        }
        top = CanvasOf(one);
        bottom = CanvasOf(two);
        for (const InfoPoint& p : level.pointList) {
            // The point is the centre, so half a side is taken off: with a tap size of 100, a
            // point at x 250 covers 200 up to, but not including, 300.
            int x = static_cast<int>(p.point.x) - kTapSize / 2, y = static_cast<int>(p.point.y) - kTapSize / 2;
            if (x < 0 || y < 0 || x + kTapSize > one->width || y + kTapSize > one->height) {
                problems.push_back(where + " point \"" + p.name + "\": its tap rectangle reaches beyond the picture");
            }
            // The rectangle is added even after a complaint, as Compare needs one for each point
            // in the same order.
            rects.push_back({x, y, x + kTapSize, y + kTapSize});
        }
    }
    Compare(where, level, rects, top, bottom, problems);
    return problems;
}

// Looks for the four fixed sprites and one for each clue. Problems are gathered instead of
// stopping at the first, and Usable paints each lazy sprite it looks at.
std::vector<std::string> LevelArt::CheckChapter(const std::string& where, const InfoChapter& chapter, const SpriteAtlas& atlas) {
    std::vector<std::string> problems;
    std::vector<std::string> names = {"chapter", "ending_correct", "ending_wrong", "find_clue"};
    for (const InfoClue& clue : chapter.infoClueList) names.push_back(clue.name);
    for (const std::string& name : names) {
        SpritePtr s = atlas.GetSprite(name);
        if (!s) problems.push_back(where + ": the chapter atlas has no sprite \"" + name + "\"");
        else if (!Usable(s)) problems.push_back(where + ": sprite \"" + name + "\" has no pixels of its size");
    }
    return problems;
}

// Returns the number of level, chapter and suspect atlases registered; the story props are not
// counted. It registers loaders only, so no level is drawn here.
int RegisterLevelArt() {
    int registered = 0;
    platform::Resources::RegisterLoader<SpriteAtlas>(LevelArt::kStoryPropsAtlas,
                                                     [] { return LevelArt::LazyStoryPropsAtlas(); });
    for (const LoadedBook& book : LoadBooks()) {
        std::string path = "book" + std::to_string(book.index + 1) + "/book";
        // The book is already parsed, but ArtDescription::Read also needs its raw text. A book
        // without text or a readable description gets no atlases, while the others carry on.
        std::shared_ptr<platform::TextAsset> text = platform::Resources::Load<platform::TextAsset>(path);
        if (!text) continue;
        std::optional<ArtDescription> art = ArtDescription::Read(book.index + 1, *book.info, text->text);
        if (!art) continue;
        for (size_t c = 0; c < art->chapters.size(); ++c) {
            const ArtDescription::Chapter& chapter = art->chapters[c];
            for (size_t l = 0; l < chapter.levels.size(); ++l) {
                std::string atlasPath = LevelArt::LevelAtlasPath(book.index, static_cast<int>(c), static_cast<int>(l));
                // The level and path are captured by value because `art` ends with this round of
                // the loop and the loader runs later.
                platform::Resources::RegisterLoader<SpriteAtlas>(atlasPath, [level = chapter.levels[l], atlasPath] {
                    std::shared_ptr<SpriteAtlas> atlas = LevelArt::LazyLevelAtlas(level);
                    atlas->name = atlasPath;
                    // This comes after all drawn sprites are in, since it goes through their
                    // names. It reads no pixels of the drawn ones, so a level whose sprites are
                    // all replaced need not be drawn.
                    UseRegisteredSprites(atlasPath, *atlas);
                    return atlas;
                });
                ++registered;
            }
            std::string atlasPath = LevelArt::ChapterAtlasPath(book.index, static_cast<int>(c));
            // Here the loader keeps the whole chapter, levels included; LazyChapterAtlas then
            // hands its painters smaller copies.
            platform::Resources::RegisterLoader<SpriteAtlas>(atlasPath, [chapter, atlasPath] {
                std::shared_ptr<SpriteAtlas> atlas = LevelArt::LazyChapterAtlas(chapter);
                atlas->name = atlasPath;
                UseRegisteredSprites(atlasPath, *atlas);
                return atlas;
            });
            ++registered;
        }
        if (book.info->game.hasSuspects) {
            std::string atlasPath = SuspectArt::AtlasPath(book.index);
            // The suspects come from the book's parsed info and are copied, so the loader does not
            // depend on `book`.
            platform::Resources::RegisterLoader<SpriteAtlas>(
                atlasPath, [index = book.index, suspects = book.info->game.suspects, atlasPath] {
                    std::shared_ptr<SpriteAtlas> atlas = SuspectArt::LazyAtlas(index, suspects);
                    UseRegisteredSprites(atlasPath, *atlas);
                    return atlas;
                });
            ++registered;
        }
    }
    return registered;
}

namespace {

// Visits every level, chapter and portrait atlas path of the loaded books, loading each one in turn
// and releasing it before the next, so at most one atlas's pictures are in memory.
template <class LevelFn, class ChapterFn, class SuspectsFn>
void ForEachAtlas(const std::vector<LoadedBook>& books, LevelFn onLevel, ChapterFn onChapter, SuspectsFn onSuspects) {
    // Each atlas is passed straight from Load to the callback and not kept in a variable here, so
    // the last use ends with that statement and the unload after it can free the atlas. A callback
    // that stores the pointer would keep the pictures in memory. Load may give null, which
    // callbacks have to handle.
    for (const LoadedBook& book : books) {
        if (book.info->game.hasSuspects) {
            std::string path = SuspectArt::AtlasPath(book.index);
            onSuspects("book" + std::to_string(book.index + 1) + " suspects", path, book.info->game.suspects,
                       platform::Resources::Load<SpriteAtlas>(path));
            platform::Resources::UnloadUnusedAssets();
        }
        for (size_t c = 0; c < book.info->chapterList.size(); ++c) {
            const InfoChapter& chapter = book.info->chapterList[c];
            std::string chapterWhere = "book" + std::to_string(book.index + 1) + " chapter" + std::to_string(c + 1);
            for (size_t l = 0; l < chapter.infoLevelList.size(); ++l) {
                std::string path = LevelArt::LevelAtlasPath(book.index, static_cast<int>(c), static_cast<int>(l));
                onLevel(chapterWhere + " level" + std::to_string(l + 1), path, chapter.infoLevelList[l],
                        platform::Resources::Load<SpriteAtlas>(path));
                platform::Resources::UnloadUnusedAssets();
            }
            std::string path = LevelArt::ChapterAtlasPath(book.index, static_cast<int>(c));
            onChapter(chapterWhere, path, chapter, platform::Resources::Load<SpriteAtlas>(path));
            platform::Resources::UnloadUnusedAssets();
        }
    }
}

}  // namespace

// Goes on after a failure so that as much as possible is written, and returns false if anything
// was left out. The atlases come through Resources, so RegisterLevelArt has to run first.
bool WriteLevelArt(const std::filesystem::path& dir) {
    bool ok = true;
    auto write = [&](const std::string& path, std::shared_ptr<SpriteAtlas> atlas) {
        if (!atlas) {
            platform::Debug::LogError("level art not written: no atlas at " + path);
            ok = false;
            return;
        }
        for (const SpritePtr& s : atlas->sprites()) {
            // A slash in a sprite's name becomes a folder: "patch/vase" of
            // "book1/atlas/chapter1/level1" ends up in that level's "patch" folder.
            std::optional<std::filesystem::path> rel = SafeRelative(path + "/" + s->name);
            if (!rel) {
                platform::Debug::LogError("level art not written: sprite name \"" + s->name + "\" in " + path +
                                          " does not make a file name");
                ok = false;
                continue;
            }
            // The old extension is put back before ".png" because a name may contain a dot:
            // "key.old" becomes "key.old.png", where replacing with ".png" alone would give
            // "key.png".
            rel->replace_extension(rel->extension().string() + ".png");
            // Reading the pixels here is what paints a lazy sprite.
            if (!ArtPng::Write(dir / *rel, s->width, s->height, s->Pixels())) ok = false;
        }
    };
    ForEachAtlas(
        LoadBooks(), [&](const std::string&, const std::string& path, const InfoLevel&, std::shared_ptr<SpriteAtlas> atlas) {
            write(path, std::move(atlas));
        },
        [&](const std::string&, const std::string& path, const InfoChapter&, std::shared_ptr<SpriteAtlas> atlas) {
            write(path, std::move(atlas));
        },
        [&](const std::string&, const std::string& path, const InfoSuspects&, std::shared_ptr<SpriteAtlas> atlas) {
            write(path, std::move(atlas));
        });
    return ok;
}

std::vector<std::string> CheckLevelArt() {
    std::vector<std::string> problems;
    std::vector<LoadedBook> books = LoadBooks();
    // LoadBooks leaves out a book it cannot read without a word, so only the count shows it: with
    // 3 titles and 2 books loaded this line reports it, and the 2 are still checked.
    if (books.size() < RegisteredBookTitles().size()) problems.push_back("not every story book could be read");
    ForEachAtlas(
        books,
        [&](const std::string& where, const std::string& path, const InfoLevel& level, std::shared_ptr<SpriteAtlas> atlas) {
            // push_back returns nothing, so this both notes the problem and leaves the callback
            // before the null atlas is used.
            if (!atlas) return problems.push_back(where + ": no atlas at " + path);
            for (std::string& p : LevelArt::CheckLevel(where, level, *atlas)) problems.push_back(std::move(p));
        },
        [&](const std::string& where, const std::string& path, const InfoChapter& chapter, std::shared_ptr<SpriteAtlas> atlas) {
            if (!atlas) return problems.push_back(where + ": no atlas at " + path);
            for (std::string& p : LevelArt::CheckChapter(where, chapter, *atlas)) problems.push_back(std::move(p));
        },
        [&](const std::string& where, const std::string& path, const InfoSuspects& suspects, std::shared_ptr<SpriteAtlas> atlas) {
            if (!atlas) return problems.push_back(where + ": no atlas at " + path);
            for (std::string& p : SuspectArt::CheckAtlas(where, suspects, *atlas)) problems.push_back(std::move(p));
        });
    return problems;
}

}  // namespace investigation
