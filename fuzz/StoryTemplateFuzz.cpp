// Any text as a story template: the check lists problems and the builder makes a tree or nothing.
#include "fuzz/FuzzSupport.h"
#include "investigation/story/StoryTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    const std::string_view text = fuzz::Text(data, size);
    (void)investigation::StoryTemplates::Check(text);
    auto tree = investigation::StoryTemplates::Build(text, "fuzz", "story", "fuzz/atlas");
    return 0;
}
