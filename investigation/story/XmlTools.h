// XmlTools: the number parsers every story record reads its text through, and the error they raise.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/XmlDocument.h"
#include "platform/core/Math.h"

namespace investigation {

// Raised by the parsers and by a record whose required child element is missing; it aborts the
// reading of the record and of every record that contains it.
class XmlReadError : public std::runtime_error {
public:
    explicit XmlReadError(const std::string& message) : std::runtime_error(message) {}
};

class XmlTools {
public:
    XmlTools() = delete;

    // Coordinates beyond this in either direction are refused where they are read.
    static constexpr int32_t kMaxCoordinate = 1000000;

    // "x,y": two whole numbers split at commas, empty pieces dropped, each within kMaxCoordinate.
    // Anything else logs "ParseV2 text=" with the text and raises.
    static platform::Vector2 ParseV2(std::string_view text);
    // 0 for an empty text, otherwise a decimal 32-bit integer (sign and surrounding blanks allowed).
    static int32_t ParseInt(std::string_view text);
    // 0 for an empty text, otherwise a decimal floating-point number.
    static float ParseFloat(std::string_view text);
    // The attribute through ParseFloat; an absent attribute reads as empty.
    static float ReadAttFloat(const platform::XmlElement& element, std::string_view attName);

    // "#rrggbb" or "#rrggbbaa" (alpha 1 when left out); raises for anything else.
    static platform::Color ParseColor(std::string_view text);
    // A decimal 32-bit integer with no allowance for empty text.
    static int32_t ParseIntStrict(std::string_view text);
    // The first direct child of that name; raises when there is none.
    static platform::XmlElement RequiredChild(const platform::XmlElement& element, std::string_view name);

    // Where each line of a text begins, for LineAt.
    static std::vector<size_t> LineStarts(std::string_view text);
    // The 1-based line of a byte offset into the text those starts came from; 0 for no offset (-1).
    static int LineAt(const std::vector<size_t>& lineStarts, std::ptrdiff_t offset);
};

}  // namespace investigation
