// XmlDocument: a parsed XML text (story data, clip descriptions) and read-only views of its
// elements: names, attributes, inner text and direct children by name.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace platform {

class XmlDocument;

// A view of one element; it stays valid while its document lives. An empty view (from a missing
// child) answers every question with nothing.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return node_ != nullptr; }
    std::string name() const;
    // The first direct child of that name, or an empty view.
    XmlElement Child(std::string_view name) const;
    // Every direct child of that name (all children when name is empty), in document order.
    std::vector<XmlElement> Children(std::string_view name = {}) const;
    std::optional<std::string> Attribute(std::string_view name) const;
    // The names of the element's attributes, in document order.
    std::vector<std::string> AttributeNames() const;
    // The text inside the element, its descendants' text included, as written.
    std::string InnerText() const;
    // Where the element starts in the text it was parsed from (a byte offset, for messages that
    // name a line), or -1 for an empty view.
    std::ptrdiff_t SourceOffset() const;

private:
    friend class XmlDocument;
    explicit XmlElement(const void* node) : node_(node) {}
    const void* node_ = nullptr;  // a pugi::xml_node's internal record
};

class XmlDocument {
public:
    // Where a malformed text broke: a byte offset into the text, and what was wrong there.
    struct ParseError {
        std::ptrdiff_t offset = 0;
        std::string description;
    };

    // Larger texts are refused before parsing: story data and clip descriptions are far smaller.
    static constexpr std::size_t kMaxBytes = std::size_t{16} * 1024 * 1024;
    // Deeper nesting is refused, so that readers walking the tree by recursion stay within the stack.
    static constexpr int kMaxDepth = 256;

    // Parses the text; a malformed one, or one over a limit, logs where it broke (with `source`
    // naming it) and gives none.
    static std::optional<XmlDocument> Parse(std::string_view text, std::string_view source = "xml");
    // The same, but a malformed or over-limit text is described in `error` for the caller to report;
    // nothing is logged.
    static std::optional<XmlDocument> Parse(std::string_view text, ParseError& error);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document's top element.
    XmlElement Root() const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace platform
