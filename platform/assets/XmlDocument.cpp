/*
 * Wraps a pugixml tree so that callers see only XmlDocument and its light XmlElement views. Parse
 * refuses oversized text, lets pugixml build the tree, then checks for a top element and for
 * nesting before handing the document out. The views hold a bare pointer into that tree: Handle
 * makes it from a pugi node, and Node turns it back for each question. Next is the shared tree
 * walk, used by AppendText to gather text and by TooDeep to measure nesting.
 */
#include "platform/assets/XmlDocument.h"

#include <pugixml.hpp>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// pugixml's handle wants a mutable pointer, hence the const_cast; the element methods only read
// through it.
pugi::xml_node Node(const void* p) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p)));
}

const void* Handle(const pugi::xml_node& n) { return n ? n.internal_object() : nullptr; }

// The node after `n` in document order within `root`'s subtree (descending into `n` when `descend`),
// or an empty node at the end. Walking by parent and sibling links keeps the stack flat however deep
// the text nests; `depth` follows the steps down and up.
pugi::xml_node Next(pugi::xml_node n, const pugi::xml_node& root, bool descend, int& depth) {
    if (descend && n.first_child()) {
        ++depth;
        return n.first_child();
    }
    // Climbs until an ancestor has a next sibling. Stopping at root keeps the walk from straying
    // into root's own siblings. In <a><b/><c/></a>, b and c are at depth 2; after c the climb
    // passes a at 1, reaches the document at 0 and ends.
    while (n != root) {
        if (pugi::xml_node sibling = n.next_sibling()) return sibling;
        n = n.parent();
        --depth;
    }
    return {};
}

void AppendText(const pugi::xml_node& root, std::string& out) {
    int depth = 0;
    for (pugi::xml_node c = Next(root, root, true, depth); c;) {
        const bool element = c.type() == pugi::node_element;
        // Only text and CDATA nodes add to the result. Under parse_default pugixml keeps no
        // whitespace-only text nodes, so <p><b>x</b> <b>y</b></p> gives "xy".
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        c = Next(c, root, element, depth);
    }
}

// The first element nested deeper than the limit, or an empty node.
pugi::xml_node TooDeep(const pugi::xml_document& doc) {
    int depth = 0;  // of the node at hand: the document's top element is at 1
    for (pugi::xml_node c = Next(doc, doc, true, depth); c;) {
        const bool element = c.type() == pugi::node_element;
        // With the limit at 256, an element at depth 256 passes and one at 257 is returned.
        if (element && depth > XmlDocument::kMaxDepth) return c;
        c = Next(c, doc, element, depth);
    }
    return {};
}

}  // namespace

std::string XmlElement::name() const { return node_ ? Node(node_).name() : std::string(); }

// An empty name is no wildcard here, unlike in Children.
XmlElement XmlElement::Child(std::string_view name) const {
    if (!node_) return {};
    for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && name == c.name()) return XmlElement(Handle(c));
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    if (!node_) return out;
    for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) out.push_back(XmlElement(Handle(c)));
    }
    return out;
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) {
        // An attribute written as a="" gives an empty string, which callers can tell from nullopt
        // for an absent one.
        if (name == a.name()) return std::string(a.value());
    }
    return std::nullopt;
}

std::vector<std::string> XmlElement::AttributeNames() const {
    std::vector<std::string> out;
    if (!node_) return out;
    for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) out.emplace_back(a.name());
    return out;
}

std::string XmlElement::InnerText() const {
    std::string out;
    if (node_) AppendText(Node(node_), out);
    return out;
}

std::ptrdiff_t XmlElement::SourceOffset() const { return node_ ? Node(node_).offset_debug() : -1; }

// The special members are defined here because unique_ptr needs the complete pugi::xml_document to
// destroy it. Moving an XmlDocument passes on the pointer and leaves the nodes where they are, so
// existing views stay usable while the new owner lives.
XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string_view source) {
    ParseError error;
    std::optional<XmlDocument> doc = Parse(text, error);
    if (!doc) Debug::LogWarning(std::string(source) + ": " + error.description);
    return doc;
}

// On success `error` is left untouched, so callers must test the returned optional, not the
// description.
std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, ParseError& error) {
    if (text.size() > kMaxBytes) {
        error.offset = 0;
        error.description = "XML text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                            std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    XmlDocument doc;
    // The parser itself keeps no stack per level, so the depth is checked on the tree it built, before
    // any caller walks it.
    pugi::xml_parse_result result = doc.doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        error.offset = result.offset;
        error.description = "malformed XML at offset " + std::to_string(result.offset) + ": " + result.description();
        return std::nullopt;
    }
    // Root counts on this check to find an element in every document Parse returns.
    if (!doc.doc_->document_element()) {
        error.offset = 0;
        error.description = "XML without an element";
        return std::nullopt;
    }
    if (pugi::xml_node deep = TooDeep(*doc.doc_)) {
        error.offset = deep.offset_debug();
        error.description = "XML elements nested deeper than " + std::to_string(kMaxDepth) + " levels at offset " +
                            std::to_string(error.offset);
        return std::nullopt;
    }
    return doc;
}

XmlElement XmlDocument::Root() const { return XmlElement(Handle(doc_->document_element())); }

}  // namespace platform
