// Any text as a story book: the XML reader and the story records refuse what is malformed and never
// crash, recurse without bound or read out of bounds.
#include "fuzz/FuzzSupport.h"
#include "investigation/story/MgrInfo.h"
#include "investigation/story/StoryChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    const std::string_view text = fuzz::Text(data, size);
    if (auto doc = platform::XmlDocument::Parse(text, "fuzz")) {
        investigation::MgrInfo book;
        try {
            book.ReadXml(doc->Root());
            for (size_t c = 0; c < book.chapterList.size(); ++c) {
                (void)book.GetNextLevel(static_cast<int>(c), 0);
                (void)book.FindClues(static_cast<int>(c), static_cast<int>(c), 0);
            }
        } catch (const std::exception&) {
            // A refused record is the expected answer to bad input.
        }
    }
    return 0;
}
