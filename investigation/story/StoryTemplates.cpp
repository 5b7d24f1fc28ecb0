// Sections: the piece descriptions (TextDesc ... PieceDesc); value parsers; the reader that
// collects every problem (Reader); the builder that turns pieces into objects (Builder); files and
// logging; Check and RegisterStoryTemplates.
#include "investigation/story/StoryTemplates.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "investigation/play/AniHintLight.h"
#include "investigation/play/AniHintPoint.h"
#include "investigation/play/AniMove.h"
#include "investigation/play/AniNight.h"
#include "investigation/play/AniRotate.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/AniTime.h"
#include "investigation/play/BlackWhiteAni.h"
#include "investigation/play/ComRotZ.h"
#include "investigation/story/XmlTools.h"
#include "platform/assets/Resources.h"
#include "investigation/art/LevelArt.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Debug.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace investigation {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::XmlElement;
using Problem = StoryTemplates::Problem;

// Where placeholder art has no colour of its own.
constexpr Color kPlaceholderGrey{0.62f, 0.64f, 0.68f, 1};

// The values here are what a Text part gets for attributes it leaves out or that cannot be read.
struct TextDesc {
    std::string text;
    int size = 40;
    Color color = Color::White();
    platform::TextAnchor align = platform::TextAnchor::MiddleCenter;
};

struct TimeDesc {
    float duration = 1;
    float inDelay = 0;
    float outDelay = 0;
    bool autoOut = false;
};

struct CircleDesc {
    float speed = 2, radiusX = 30, radiusY = 20, offsetX = 0, offsetY = -30;
};

// A reference to another piece by name, and the line that made it.
struct PieceName {
    // An empty name stands for a reference that was not given; CheckNames passes over it.
    std::string name;
    // Kept because CheckNames runs after the reading, when the XML element that made the reference
    // is no longer at hand.
    int line = 0;
};

struct GlowDesc {
    PieceName icon, circle;
};

struct HandDesc {
    // Actor and hand are used for their images, the other three for their positions; of the five,
    // actorOut may be left out.
    PieceName actor, actorIn, actorOut, handIn, hand;
    float radius = 4;
};

// One Piece as written, with the pieces nested in it. An optional member left unset means that
// Builder does not add the matching component.
struct PieceDesc {
    int line = 0;
    std::string name;
    Vector2 pos{0, 0};
    Vector2 size{100, 100};
    float angle = 0;
    bool active = true;
    // Kept optional so that an image without a colour can be told from a white one: a placeholder
    // then falls back on kPlaceholderGrey.
    std::optional<Color> color;
    std::string shape;
    std::string sprite;
    std::optional<TextDesc> text;
    std::optional<TimeDesc> time;
    std::optional<Vector2> moveEnd;
    std::optional<int32_t> turns;
    std::optional<float> spin;
    std::optional<CircleDesc> circle;
    bool night = false;
    std::optional<GlowDesc> glow;
    std::optional<HandDesc> hand;
    std::vector<PieceDesc> children;

    // One of the three is enough. The answer decides whether Builder adds an Image, whether a
    // caption needs a child object and whether effects may draw from the piece.
    bool HasImage() const { return color || !shape.empty() || !sprite.empty(); }
};

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    std::string_view before = text.substr(0, static_cast<size_t>(offset));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// "x,y": exactly two whole numbers. Unlike the story data's reader it does not log, so a checker
// run reports each problem once.
Vector2 ParsePair(std::string_view text) {
    // The second search starts behind the first comma, so "1,2,3" is refused, while "10,-20" is
    // split into 10 and -20. Errors are thrown as XmlReadError, the type Reader's Att turns into a
    // problem.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
        throw XmlReadError("not two numbers \"x,y\": \"" + std::string(text) + "\"");
    }
    return {static_cast<float>(XmlTools::ParseIntStrict(text.substr(0, comma))),
            static_cast<float>(XmlTools::ParseIntStrict(text.substr(comma + 1)))};
}

bool ParseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw XmlReadError("not \"true\" or \"false\": \"" + std::string(text) + "\"");
}

Color ParseColor(std::string_view text) { return XmlTools::ParseColor(text); }

platform::TextAnchor ParseAlign(std::string_view text) {
    if (text == "left") return platform::TextAnchor::MiddleLeft;
    if (text == "center") return platform::TextAnchor::MiddleCenter;
    if (text == "right") return platform::TextAnchor::MiddleRight;
    throw XmlReadError("not \"left\", \"center\" or \"right\": \"" + std::string(text) + "\"");
}

// Durations and delays go through here; zero is accepted, a value below it is not.
float ParseTime(std::string_view text) {
    const float value = XmlTools::ParseFloat(text);
    if (value < 0) throw XmlReadError("a negative time: \"" + std::string(text) + "\"");
    return value;
}

// Reads a story text into pieces, collecting every problem instead of stopping at the first.
class Reader {
public:
    // Holds a view and no copy, so the text must outlive the reader. Line numbers are counted in
    // it whenever a problem is added.
    explicit Reader(std::string_view text) : text_(text) {}

    // Reads the pieces first and checks names afterwards, because an effect may name a piece that
    // stands later in the text. The pieces returned are fit for Builder only if problems() is
    // empty.
    std::vector<PieceDesc> Read() {
        platform::XmlDocument::ParseError error;
        std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text_, error);
        if (!doc) {
            // Without a parsed document there is nothing further to look at, so a syntax error is
            // the one problem reported.
            problems_.push_back({LineOf(text_, error.offset), error.description});
            return {};
        }
        XmlElement root = doc->Root();
        if (root.name() != "Story") Add(root, "the top element is <" + root.name() + ">, not <Story>");
        std::vector<PieceDesc> pieces;
        for (const XmlElement& child : root.Children()) {
            if (child.name() == "Piece") {
                pieces.push_back(ReadPiece(child));
            } else {
                Add(child, "unknown element <" + child.name() + "> in <Story>");
            }
        }
        CheckNames(pieces);
        // The name checks add their problems at the end, so the list is put back in line order. A
        // stable sort keeps problems of the same line in the order they were found.
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
        return pieces;
    }

    std::vector<Problem>& problems() { return problems_; }

private:
    void Add(const XmlElement& at, std::string message) {
        problems_.push_back({LineOf(text_, at.SourceOffset()), std::move(message)});
    }

    // Reads one attribute, if it is there, through parse; a bad value becomes a problem.
    template <class T, class Parse>
    void Att(const XmlElement& e, const char* name, T& into, Parse parse) {
        // An absent attribute or a value that parse refuses leaves into at its default, so reading
        // goes on and later mistakes are found in the same run.
        std::optional<std::string> value = e.Attribute(name);
        if (!value) return;
        try {
            into = parse(*value);
        } catch (const XmlReadError& err) {
            Add(e, "<" + e.name() + "> " + name + ": " + err.what());
        }
    }
    void Name(const XmlElement& e, const char* name, PieceName& into, bool required) {
        std::optional<std::string> value = e.Attribute(name);
        // An empty value is treated like a missing attribute: a problem if the name is required,
        // otherwise no reference at all.
        if (value && !value->empty()) {
            into = {*value, LineOf(text_, e.SourceOffset())};
        } else if (required) {
            Add(e, "<" + e.name() + "> needs " + name + "=\"piece name\"");
        }
    }

    PieceDesc ReadPiece(const XmlElement& e) {
        PieceDesc p;
        p.line = LineOf(text_, e.SourceOffset());
        // value_or's argument is evaluated for named pieces too, so the counter advances with each
        // piece. The third piece in document order becomes "piece3" if it has no name, even when
        // the first two have theirs.
        p.name = e.Attribute("name").value_or("piece" + std::to_string(++unnamed_));
        Att(e, "pos", p.pos, ParsePair);
        Att(e, "size", p.size, ParsePair);
        // Tested on the stored value, so a size that could not be read keeps the default 100 by
        // 100 and is not reported twice.
        if (p.size.x <= 0 || p.size.y <= 0) Add(e, "<Piece> size: not positive");
        Att(e, "angle", p.angle, XmlTools::ParseFloat);
        Att(e, "active", p.active, ParseBool);
        Att(e, "color", p.color, ParseColor);
        Att(e, "shape", p.shape, [](const std::string& s) {
            if (s != "rect" && s != "rounded" && s != "circle") {
                throw XmlReadError("not \"rect\", \"rounded\" or \"circle\": \"" + s + "\"");
            }
            return s;
        });
        p.sprite = e.Attribute("sprite").value_or(std::string());
        // The parts come after the attributes because Move takes p.pos as its fallback. A nested
        // Piece leads back into ReadPiece, so pieces can be nested to different depths.
        for (const XmlElement& child : e.Children()) ReadPart(child, p);
        // Asked after all the parts are read, so Time may stand before or after Move and Rotate.
        if ((p.moveEnd || p.turns) && !p.time) Add(e, "piece \"" + p.name + "\" moves or turns but has no <Time>");
        return p;
    }

    // Nested pieces are added to the list, while a repeated part of another kind replaces the
    // earlier one as a whole. Each is read into a fresh description, so nothing of the first Text
    // shows through in the second.
    void ReadPart(const XmlElement& c, PieceDesc& p) {
        const std::string kind = c.name();
        if (kind == "Piece") {
            p.children.push_back(ReadPiece(c));
        } else if (kind == "Text") {
            TextDesc t;
            t.text = c.InnerText();
            Att(c, "size", t.size, XmlTools::ParseIntStrict);
            Att(c, "color", t.color, ParseColor);
            Att(c, "align", t.align, ParseAlign);
            p.text = t;
        } else if (kind == "Time") {
            TimeDesc t;
            Att(c, "duration", t.duration, ParseTime);
            Att(c, "inDelay", t.inDelay, ParseTime);
            Att(c, "outDelay", t.outDelay, ParseTime);
            Att(c, "autoOut", t.autoOut, ParseBool);
            p.time = t;
        } else if (kind == "Move") {
            if (!c.Attribute("end")) Add(c, "<Move> needs end=\"x,y\"");
            // Starting from the piece's own position gives moveEnd a sensible value even when end=
            // is missing or unreadable; the problem has been noted by then.
            Vector2 end = p.pos;
            Att(c, "end", end, ParsePair);
            p.moveEnd = end;
        } else if (kind == "Rotate") {
            int32_t turns = 1;
            Att(c, "speed", turns, XmlTools::ParseIntStrict);
            p.turns = turns;
        } else if (kind == "Spin") {
            float speed = 90;
            Att(c, "speed", speed, XmlTools::ParseFloat);
            p.spin = speed;
        } else if (kind == "Circle") {
            CircleDesc s;
            Att(c, "speed", s.speed, XmlTools::ParseFloat);
            Att(c, "radiusX", s.radiusX, XmlTools::ParseFloat);
            Att(c, "radiusY", s.radiusY, XmlTools::ParseFloat);
            Att(c, "offsetX", s.offsetX, XmlTools::ParseFloat);
            Att(c, "offsetY", s.offsetY, XmlTools::ParseFloat);
            p.circle = s;
        } else if (kind == "Night") {
            p.night = true;
        } else if (kind == "Glow") {
            GlowDesc g;
            Name(c, "icon", g.icon, true);
            Name(c, "circle", g.circle, true);
            p.glow = g;
        } else if (kind == "Hand") {
            HandDesc h;
            Name(c, "actor", h.actor, true);
            Name(c, "actorIn", h.actorIn, true);
            // Not required, unlike its neighbours: when it is left out, no problem is added and
            // CheckNames skips it.
            Name(c, "actorOut", h.actorOut, false);
            Name(c, "handIn", h.handIn, true);
            Name(c, "hand", h.hand, true);
            Att(c, "radius", h.radius, XmlTools::ParseFloat);
            p.hand = h;
        } else {
            Add(c, "unknown element <" + kind + "> in piece \"" + p.name + "\"");
        }
    }

    // Pieces that effects name must be there, once, and those drawn from must have an image.
    void CheckNames(const std::vector<PieceDesc>& pieces) {
        // Names are gathered over the whole tree, nested pieces included, so an effect can name a
        // piece at another depth. The pointers lead into the caller's vector, which stays
        // unchanged during the check.
        std::map<std::string, std::vector<const PieceDesc*>> byName;
        std::vector<const PieceDesc*> all;
        // A std::function, because the lambda has to call itself for the children and an auto
        // variable cannot be used in its own initialiser.
        std::function<void(const std::vector<PieceDesc>&)> collect = [&](const std::vector<PieceDesc>& list) {
            for (const PieceDesc& p : list) {
                byName[p.name].push_back(&p);
                all.push_back(&p);
                collect(p.children);
            }
        };
        collect(pieces);
        auto check = [&](const PieceName& ref, bool needsImage) {
            if (ref.name.empty()) return;
            auto it = byName.find(ref.name);
            if (it == byName.end()) {
                problems_.push_back({ref.line, "no piece named \"" + ref.name + "\""});
            } else if (it->second.size() > 1) {
                // Two pieces may share a name as long as no effect refers to it. A reference would
                // be ambiguous, as Builder's map keeps just one object per name.
                problems_.push_back({ref.line, "more than one piece named \"" + ref.name + "\""});
            } else if (needsImage && !it->second.front()->HasImage()) {
                problems_.push_back({ref.line, "piece \"" + ref.name + "\" has no image (color, shape or sprite)"});
            }
        };
        for (const PieceDesc* p : all) {
            if (p->glow) {
                check(p->glow->icon, true);
                check(p->glow->circle, true);
            }
            if (p->hand) {
                // The first two must have an image because Wire fetches their Image component; the
                // positions below need no more than a transform.
                check(p->hand->actor, true);
                check(p->hand->hand, true);
                check(p->hand->actorIn, false);
                check(p->hand->actorOut, false);
                check(p->hand->handIn, false);
            }
        }
    }

    std::string_view text_;
    std::vector<Problem> problems_;
    int unnamed_ = 0;
};

// Turns checked pieces into objects below the root and wires the effects that name other pieces.
class Builder {
public:
    // Either atlas may be null; AddImage then tries the other or draws a placeholder.
    Builder(std::shared_ptr<const platform::SpriteAtlas> atlas, std::shared_ptr<const platform::SpriteAtlas> props)
        : atlas_(std::move(atlas)), props_(std::move(props)) {}

    // Works in two passes: the objects are made first and the effects wired after, so that an
    // effect finds pieces written later than itself. The list must stay alive and unmoved
    // meanwhile, as made_ keeps pointers into it.
    void Build(const std::vector<PieceDesc>& pieces, GameObject& root) {
        for (const PieceDesc& p : pieces) Make(p, root);
        for (const auto& [desc, obj] : made_) Wire(*desc, *obj);
    }

    const std::vector<std::string>& missingSprites() const { return missing_; }

private:
    // Creates the object for one piece under its parent, adds the components its description asks
    // for, records it for Wire and then does the same for its children.
    void Make(const PieceDesc& p, GameObject& parent) {
        GameObject& obj = platform::UI::CreateObject(p.name, parent.transform());
        platform::RectTransform& rect = platform::UI::RectOf(obj);
        rect.sizeDelta(p.size);
        rect.anchoredPosition(p.pos);
        if (p.angle != 0) obj.transform().localEulerAngles({0, 0, p.angle});
        if (p.HasImage()) AddImage(p, obj);
        if (p.text) {
            // A graphic per object: over an image the caption gets a child of its own.
            GameObject* holder = &obj;
            if (p.HasImage()) {
                holder = &platform::UI::CreateObject("Text", obj.transform());
                platform::UI::Stretch(platform::UI::RectOf(*holder));
            }
            AddText(*p.text, *holder);
        }
        if (p.time) {
            auto& t = obj.AddComponent<AniTime>();
            t.duration = p.time->duration;
            t.inDelay = p.time->inDelay;
            t.outDelay = p.time->outDelay;
            t.autoOut = p.time->autoOut;
        }
        if (p.moveEnd) {
            auto& move = obj.AddComponent<AniMove>();
            move.start = p.pos;  // what each copy takes again when it is created
            move.end = *p.moveEnd;
        }
        if (p.turns) obj.AddComponent<AniRotate>().speed = *p.turns;
        if (p.spin) obj.AddComponent<ComRotZ>().speed = *p.spin;
        if (p.circle) {
            auto& c = obj.AddComponent<AniHintPoint>();
            c.speed = p.circle->speed;
            c.radiusX = p.circle->radiusX;
            c.radiusY = p.circle->radiusY;
            c.offsetX = p.circle->offsetX;
            c.offsetY = p.circle->offsetY;
        }
        if (p.night) obj.AddComponent<AniNight>();
        // A later piece of the same name replaces the earlier one. That does no harm to the
        // effects, as CheckNames refuses a repeated name that one of them uses.
        byName_[p.name] = &obj;
        made_.emplace_back(&p, &obj);
        for (const PieceDesc& child : p.children) Make(child, obj);
        if (!p.active) obj.SetActive(false);
    }

    void AddImage(const PieceDesc& p, GameObject& obj) {
        auto& image = obj.AddComponent<platform::Image>();
        image.raycastTarget = false;  // a story scene is watched, not tapped
        platform::SpritePtr art;
        // The chapter's own atlas is asked first, so its sprite wins over a shared prop of the
        // same name.
        if (!p.sprite.empty() && atlas_) art = atlas_->GetSprite(p.sprite);
        if (!p.sprite.empty() && !art && props_) art = props_->GetSprite(p.sprite);
        // Recorded just when there is an atlas to blame; without one, StoryTemplates::Build has
        // already logged that the pieces are drawn as placeholders.
        if (!p.sprite.empty() && atlas_ && !art) missing_.push_back(p.sprite);
        if (art) {
            image.sprite(art);
            image.preserveAspect = true;
            // Real art keeps its own colours: of the piece's colour only the opacity is used, so
            // an alpha of 0.5 shows the sprite half transparent.
            image.color({1, 1, 1, p.color ? p.color->a : 1});
            return;
        }
        image.color(p.color.value_or(kPlaceholderGrey));
        // "rect" and an absent shape need no sprite; the plain Image with its colour is left as it
        // is.
        if (p.shape == "rounded" || p.shape == "circle") image.sprite(Placeholder(p.shape, p.size));
    }

    static void AddText(const TextDesc& t, GameObject& obj) {
        auto& text = obj.AddComponent<platform::Text>();
        text.text(t.text);
        text.fontSize = t.size;
        text.color(t.color);
        text.alignment = t.align;
        text.raycastTarget = false;
    }

    // A sprite that carries a shape's name and the piece's size instead of a picture from an
    // atlas: a circle of size 80,60 gets width 80 and height 60.
    static platform::SpritePtr Placeholder(const std::string& shape, Vector2 size) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = shape;
        sprite->shape = shape;
        sprite->width = static_cast<int>(size.x);
        sprite->height = static_cast<int>(size.y);
        return sprite;
    }

    // Null when the name has no object or the object has no Image. For required references of
    // checked pieces, CheckNames has ruled out both.
    platform::Image* ImageOf(const PieceName& ref) const {
        GameObject* obj = ObjectOf(ref);
        return obj ? obj->GetComponent<platform::Image>() : nullptr;
    }
    GameObject* ObjectOf(const PieceName& ref) const {
        auto it = byName_.find(ref.name);
        return it == byName_.end() ? nullptr : it->second;
    }
    platform::Transform* TransformOf(const PieceName& ref) const {
        GameObject* obj = ObjectOf(ref);
        return obj ? &obj->transform() : nullptr;
    }

    // Runs after all objects exist. The effect component goes on the piece that holds the Glow or
    // Hand, while its pointers lead to the pieces named there.
    void Wire(const PieceDesc& p, GameObject& obj) const {
        if (p.glow) {
            auto& glow = obj.AddComponent<AniHintLight>();
            glow.imageIcon = ImageOf(p.glow->icon);
            glow.imageCircle = ImageOf(p.glow->circle);
        }
        if (p.hand) {
            auto& hand = obj.AddComponent<BlackWhiteAni>();
            hand.actorInPos = TransformOf(p.hand->actorIn);
            hand.actorOutPos = TransformOf(p.hand->actorOut);
            hand.handInPos = TransformOf(p.hand->handIn);
            hand.imageActor = ImageOf(p.hand->actor);
            hand.imageHand = ImageOf(p.hand->hand);
            hand.radius = p.hand->radius;
        }
    }

    std::shared_ptr<const platform::SpriteAtlas> atlas_;
    std::shared_ptr<const platform::SpriteAtlas> props_;  // the props every story shares
    std::map<std::string, GameObject*> byName_;
    std::vector<std::pair<const PieceDesc*, GameObject*>> made_;
    std::vector<std::string> missing_;
};

// Looks into nested pieces as well, so one sprite deep in the tree is enough to make Build look
// for the atlases.
bool UsesSprites(const std::vector<PieceDesc>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const PieceDesc& p) { return !p.sprite.empty() || UsesSprites(p.children); });
}

void LogProblems(std::string_view source, const std::vector<Problem>& problems) {
    for (const Problem& p : problems) {
        platform::Debug::LogError("story template " + std::string(source) + ":" + std::to_string(p.line) + ": " +
                                  p.message);
    }
}

// Binary mode keeps the bytes as they are in the file. An empty file gives an empty string and not
// nullopt, as only the input stream is asked about errors.
std::optional<std::string> ReadTemplateFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The number in "book12" or "story3.xml" (prefix, number, suffix), or none for any other name;
// leading zeros do not count, as the game asks for "book1", never "book01".
std::optional<int> NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix = {}) {
    // The length must exceed prefix and suffix together, which leaves at least one character for
    // digits.front(). "story12.xml" has 11 characters, 5 and 4 of them fixed, so "12" remains;
    // "story.xml" has 9 and is refused.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Asking for 1 to 9 in front keeps out leading zeros, the number 0 and a minus sign, which
    // from_chars would accept.
    if (digits.front() < '1' || digits.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must use up the digits, so "3b" is refused, and a number too large for int comes
    // back as an error and is refused too.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<Problem> StoryTemplates::Check(std::string_view text) {
    Reader reader(text);
    reader.Read();
    // problems() returns a reference to the reader's member; the move takes the list out instead
    // of copying it, which is fine as the reader ends here.
    return std::move(reader.problems());
}

// Reads the text again, even after Check has passed it, and gives nullptr after logging if there
// are problems. Missing art is no failure: the pieces are then drawn as placeholders and a line is
// logged.
std::unique_ptr<GameObject> StoryTemplates::Build(std::string_view text, std::string_view source,
                                                  const std::string& rootName, const std::string& atlasPath) {
    Reader reader(text);
    std::vector<PieceDesc> pieces = reader.Read();
    if (!reader.problems().empty()) {
        LogProblems(source, reader.problems());
        return nullptr;
    }
    std::shared_ptr<const platform::SpriteAtlas> atlas;
    // A story made of shapes and texts alone needs no atlas, so none is loaded and no note about a
    // missing one is written.
    if (UsesSprites(pieces)) {
        // Asked only when registered, so a chapter without art yet costs one line here, not the
        // registry's note as well.
        if (platform::Resources::Registry().Contains(atlasPath)) {
            atlas = platform::Resources::Load<platform::SpriteAtlas>(atlasPath);
        }
        if (!atlas) {
            platform::Debug::Log("story template " + std::string(source) + ": no atlas \"" + atlasPath +
                                 "\" yet, its pieces are drawn as placeholder shapes");
        }
    }
    std::shared_ptr<const platform::SpriteAtlas> props;
    // The shared props are optional and their absence is not logged; a sprite that neither atlas
    // has is listed below if the chapter has an atlas.
    if (UsesSprites(pieces) && platform::Resources::Registry().Contains(investigation::LevelArt::kStoryPropsAtlas)) {
        props = platform::Resources::Load<platform::SpriteAtlas>(investigation::LevelArt::kStoryPropsAtlas);
    }
    std::unique_ptr<GameObject> root = platform::UI::CreateTemplate(rootName);
    platform::UI::Stretch(platform::UI::RectOf(*root));
    root->AddComponent<AniSystem>();
    Builder builder(atlas, props);
    builder.Build(pieces, *root);
    if (!builder.missingSprites().empty()) {
        std::string names;
        for (const std::string& n : builder.missingSprites()) names += (names.empty() ? "\"" : ", \"") + n + "\"";
        platform::Debug::Log("story template " + std::string(source) + ": atlas \"" + atlasPath + "\" has no sprite " +
                             names + ", drawn as placeholder shapes");
    }
    return root;
}

// Collects the story files of the listed books, checks each one and registers a factory for those
// without problems. A bad file is logged and skipped, so it does not keep the others out; the
// number returned counts the registered ones.
int RegisterStoryTemplates(const std::filesystem::path& resourcesRoot, int bookCount) {
    std::vector<std::filesystem::path> files;
    // Only the listed books: a folder written before its line in the list of books is no book of
    // the game yet, and its stories must not change what the game holds.
    for (int book = 1; book <= bookCount; ++book) {
        const std::filesystem::path storyDir = resourcesRoot / ("book" + std::to_string(book)) / "story";
        // With an error code a missing story folder yields an empty iteration instead of an
        // exception, so a book may have no stories.
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(storyDir, ec)) {
            if (file.path().extension() != ".xml") continue;
            if (NumberIn(file.path().filename().string(), "story", ".xml")) {
                files.push_back(file.path());
            } else {
                platform::Debug::LogWarning("story template " + file.path().string() +
                                            ": ignored, a story is named story<chapter>.xml");
            }
        }
    }
    // The order in which a directory lists its files is not fixed, so sorting keeps registration
    // and log lines the same from run to run.
    std::sort(files.begin(), files.end());

    int registered = 0;
    for (const std::filesystem::path& file : files) {
        const std::string source = file.string();
        std::optional<std::string> text = ReadTemplateFile(file);
        if (!text) {
            platform::Debug::LogError("story template " + source + ": cannot read the file");
            continue;
        }
        // Checked while registering, so a mistake is logged now and not when the story is first
        // asked for.
        std::vector<Problem> problems = StoryTemplates::Check(*text);
        if (!problems.empty()) {
            LogProblems(source, problems);
            continue;
        }
        // Both numbers can be taken without a test: the folder name was put together from "book"
        // and a number above, and only files whose name passed NumberIn are in the list.
        const int book = *NumberIn(file.parent_path().parent_path().filename().string(), "book");
        const int chapter = *NumberIn(file.filename().string(), "story", ".xml");
        const std::string story = "story" + std::to_string(chapter);
        // For book2/story/story3.xml the template is "book2/story/story3" and its atlas
        // "book2/atlas/chapter3/chapter".
        const std::string path = "book" + std::to_string(book) + "/story/" + story;
        const std::string atlasPath =
            "book" + std::to_string(book) + "/atlas/chapter" + std::to_string(chapter) + "/chapter";
        // The factory may run long after this loop, so it owns its strings; Build's views then
        // point into the captured text. The text is moved in, which is why it must not be used
        // below this call.
        platform::Resources::RegisterTemplate(path, [text = std::move(*text), source, story, atlasPath] {
            return StoryTemplates::Build(text, source, story, atlasPath);
        });
        ++registered;
    }
    return registered;
}

}  // namespace investigation
