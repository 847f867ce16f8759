// ChooseLink: the --link forms, host:feed:DIR among them, and the settings fallback.
#include "shell/link_choice.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace sorvane {
namespace {

TEST(LinkChoice, KindAndFolderOfEachForm) {
    testing::TempDir dir;
    ProgramFolder folder(dir.path());
    SettingsFile settings(dir.path() / "sorvane.ini");
    struct Case {
        const char* arg;
        const char* kind;  // "" when the argument is refused
        fs::path feedDir;
    } cases[] = {
        {"feed:/f", "feed", "/f"},
        {"host:feed:/f", "host", "/f"},
        {"host:feed:/f:g", "host", "/f:g"},  // the folder may hold a colon
        {"host:feed", "host", dir.path() / "feed"},
        {"feed", "feed", dir.path() / "feed"},
        {"absent", "absent", dir.path() / "feed"},
        {"host:com", "", {}},
        {"host", "", {}},
        {"host:feedx:/f", "", {}},
    };
    for (const Case& c : cases) {
        auto choice = ChooseLink(c.arg, settings, folder);
        if (*c.kind == '\0') {
            EXPECT_FALSE(choice) << c.arg;
            continue;
        }
        ASSERT_TRUE(choice) << c.arg;
        EXPECT_EQ(choice->kind, c.kind) << c.arg;
        EXPECT_EQ(choice->feedDir, c.feedDir) << c.arg;
    }
}

TEST(LinkChoice, SettingsNameTheHostKind) {
    testing::TempDir dir;
    ProgramFolder folder(dir.path());
    SettingsFile settings(dir.path() / "sorvane.ini");
    settings.WriteString("Link", "Kind", "host");
    settings.WriteString("Link", "FeedDir", "feed2");
    auto choice = ChooseLink("", settings, folder);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, "host");
    EXPECT_EQ(choice->feedDir, dir.path() / "feed2");
}

}  // namespace
}  // namespace sorvane
