// The kill test's verdict: it must tell a whole, current store from a torn, damaged, older or unknown one.
#include "tools/killtest/KillCheck.h"
#include "tools/killtest/KillVersion.h"

#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace killtest {
namespace {

using Kind = KillCheck::Kind;

// Writes version n to the file through a real store. The spoil step runs after the version is
// applied and before the flush, so its damage lands in a file that is otherwise properly saved.
void Save(const std::filesystem::path& file, int n, const std::function<void(platform::PrefStore&)>& spoil = {}) {
    platform::PrefStore store(file);
    KillVersion::Apply(store, n);
    if (spoil) {
        spoil(store);
    }
    store.Flush();
}

// Each row makes a store, states the last promised and last attempted versions, and names the
// verdict expected from them.
TEST(KillCheckTest, JudgesEachKindOfStore) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        int promised;
        int attempted;
        Kind kind;
        int counter;
    };
    // The accepted range includes both ends: 6 lies within 4 to 7 and is whole, 5 is below a
    // promise of 8 and is older, and 12 is above the attempted 9 and is broken.
    const Case cases[] = {
        {"a whole version between promised and attempted", [](auto& f) { Save(f, 6); }, 4, 7, Kind::Whole, 6},
        {"a version rewritten with fewer extra keys",
         [](auto& f) {
             Save(f, 9);
             Save(f, 10);
         },
         10, 10, Kind::Whole, 10},
        {"a fresh install with nothing promised", [](auto&) {}, 0, 3, Kind::Whole, 0},
        {"nothing on disk after a promise", [](auto&) {}, 3, 3, Kind::Older, 0},
        {"older than the promise", [](auto& f) { Save(f, 5); }, 8, 9, Kind::Older, 5},
        {"newer than any save begun", [](auto& f) { Save(f, 12); }, 8, 9, Kind::Broken, 12},
        {"payload of another version",
         [](auto& f) { Save(f, 6, [](auto& s) { s.SetString("payload", KillVersion::Payload(5)); }); }, 4, 7,
         Kind::Broken, 0},
        {"an extra key the version does not have",
         [](auto& f) { Save(f, 5, [](auto& s) { s.SetInt(KillVersion::ExtraKey(3), 8); }); }, 4, 7, Kind::Broken, 0},
        {"keys without a counter", [](auto& f) { Save(f, 6, [](auto& s) { s.DeleteKey("counter"); }); }, 0, 7,
         Kind::Broken, 0},
        {"a truncated file",
         [](auto& f) {
             // Keeps only the first half of a good save, so the text stops partway through.
             Save(f, 6);
             const std::string text = platform::test::ReadText(f);
             platform::test::WriteText(f, text.substr(0, text.size() / 2));
         },
         4, 7, Kind::Broken, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so no file or backup from one case can affect the next.
        platform::test::TempFolder folder;
        const std::filesystem::path file = folder / "prefs.json";
        c.make(file);
        const KillCheck::Finding finding = KillCheck::Inspect(file, c.promised, c.attempted);
        EXPECT_EQ(finding.kind, c.kind) << finding.detail;
        // The counter is compared only for whole and older stores; the number in a broken row is
        // not checked.
        if (c.kind != Kind::Broken) {
            EXPECT_EQ(finding.counter, c.counter);
        }
        // The detail must be empty for a whole store and filled in for the other verdicts.
        EXPECT_EQ(finding.detail.empty(), c.kind == Kind::Whole) << finding.detail;
    }
}

}  // namespace
}  // namespace killtest
