// The whole app on damaged files. The damaged assets are cases that random mutation has found.
#include "engine/data/Node.h"
#include "tests/support/Folders.h"
#include "tools/pilot/Session.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace std::string_literals;

namespace {

/// Launches the game and plays the course's first second, which must log no error.
void Start(const TemporaryFolder& assets, const TemporaryFolder& data)
{
    // The test's folder comes before the shipped one, so a damaged file in it is read in place of
    // the shipped file.
    Session session({.app = {.assetFolders = {assets.Path(), ShippedAssets()}, .dataFolder = data.Path()}});
    session.AwaitCourse();
    for (int frame = 0; frame < 90; ++frame)
        session.Frame();
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// Gives every listed key the same value: "3" yields {"c_p": 3, "wa": 3, ...}. The value is pasted
// in raw, so text must bring its own quotes.
std::string SaveOfOnly(std::string_view value)
{
    std::string entries;
    for (const char* key : {"c_p", "wa", "p_t", "rate", "timeMinutes", "timeSecond", "type_0", "type_1"})
        entries += fmt::format("{}\"{}\": {}", entries.empty() ? "" : ", ", key, value);
    return "{" + entries + "}";
}

TEST(Damage, AnyBytesInTheSettingsStillLetTheGameStart)
{
    // An empty file, a save cut short with stray bytes, nesting deep enough to exhaust a recursive
    // parser, both ends of the int range, a number beyond double, and a number written as text.
    // The `s` suffix keeps the bytes after the embedded zero.
    const std::string saves[]{
        "",
        "{\"c_p\": 3, \"w\0\xff\xfe"s,
        "{\"c_p\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}",
        SaveOfOnly("2147483647"),
        SaveOfOnly("-2147483648"),
        SaveOfOnly("1e999"),
        SaveOfOnly("\"3\""),
    };
    for (const std::string& save : saves) {
        // Shortened, or the nested case would print 400,000 brackets.
        SCOPED_TRACE(save.substr(0, 30));
        // A new folder for each save, so nothing carries over from the case before.
        const TemporaryFolder data;
        data.Write("settings.json", save);
        Start({}, data);
    }
}

// One way to damage a shipped asset, and a part of the message that must result.
struct Harm {
    std::string file;
    std::string text; ///< Its first occurrence is replaced. Empty for the whole file.
    std::string replacement;
    std::string reason;
};

std::string Harmed(const Harm& harm)
{
    if (harm.text.empty())
        return harm.replacement;
    std::ostringstream shipped;
    shipped << std::ifstream(ShippedAssets() + '/' + harm.file).rdbuf();
    // If the shipped asset no longer contains the text, `find` gives npos and `replace` throws, so
    // a stale case cannot pass unnoticed.
    return shipped.str().replace(shipped.str().find(harm.text), harm.text.size(), harm.replacement);
}

TEST(Damage, AnAssetIsRefusedByNameAlsoWhenAHookIsTheFirstToReadIt)
{
    const Harm harms[]{
        {"scenes/loading.yaml", "", "", "empty"},
        {"icons/controls.yaml", "around: 8", "around: 2000000000", "around"},
        {"physics.yaml", "layers: [", "la$\xfa\xafYs: [", "unknown field"},
    };
    for (const Harm& harm : harms) {
        const TemporaryFolder assets;
        // The message must contain this path, which shows that the damaged copy was blamed and not
        // the shipped file.
        const std::string path = assets.Write(harm.file, Harmed(harm));
        EXPECT_THAT([&] { Start(assets, {}); },
                    testing::ThrowsMessage<engine::DataError>(
                        testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(harm.reason))));
    }
}

} // namespace
