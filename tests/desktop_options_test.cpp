// The desktop program's command line, its remembered window, and where it keeps
// its files: all decided before a window opens, so checked without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/sdl/desktop_options.h"
#include "platform/sdl/desktop_places.h"
#include "platform/sdl/desktop_settings.h"

namespace {

DesktopOptions parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "briskel");
    return parseDesktopOptions(int(args.size()), args.data());
}

TEST(DesktopOptions, ReadsEachOption)
{
    EXPECT_EQ(parse({}).action, DesktopOptions::PLAY);
    EXPECT_FALSE(parse({}).fullscreen.has_value());
    EXPECT_EQ(parse({}).scale, 0);

    EXPECT_EQ(parse({"--fullscreen"}).fullscreen, std::optional<bool>(true));
    EXPECT_EQ(parse({"--window"}).fullscreen, std::optional<bool>(false));
    EXPECT_EQ(parse({"--fullscreen", "--window"}).fullscreen, std::optional<bool>(false));  // the last one counts
    EXPECT_EQ(parse({"--scale", "2"}).scale, 2);
    EXPECT_EQ(parse({"--scale=16"}).scale, 16);
    // A size asked for is a window asked for, unless fullscreen is asked for too.
    EXPECT_EQ(parse({"--scale", "2"}).fullscreen, std::optional<bool>(false));
    EXPECT_EQ(parse({"--scale", "2", "--fullscreen"}).fullscreen, std::optional<bool>(true));
    EXPECT_EQ(parse({"--fullscreen", "--scale", "2"}).fullscreen, std::optional<bool>(true));
    EXPECT_EQ(parse({"--data-dir", "saves"}).dataDir, "saves");
    EXPECT_EQ(parse({"--help"}).action, DesktopOptions::HELP);
    EXPECT_EQ(parse({"-h"}).action, DesktopOptions::HELP);
    EXPECT_EQ(parse({"--version"}).action, DesktopOptions::VERSION);
    EXPECT_EQ(parse({"--version", "--help"}).action, DesktopOptions::HELP);

    const DesktopOptions all = parse({"--window", "--scale", "4", "--data-dir=/tmp/b"});
    EXPECT_EQ(all.action, DesktopOptions::PLAY);
    EXPECT_EQ(all.fullscreen, std::optional<bool>(false));
    EXPECT_EQ(all.scale, 4);
    EXPECT_EQ(all.dataDir, "/tmp/b");

    const DesktopOptions demos = parse({"--playback", "a.demo", "--record=b.demo"});
    EXPECT_EQ(demos.action, DesktopOptions::PLAY);
    EXPECT_EQ(demos.playbackFile, "a.demo");
    EXPECT_EQ(demos.recordFile, "b.demo");
}

TEST(DesktopOptions, RefusesWhatItDoesNotKnowAndSaysWhat)
{
    const struct {
        std::vector<const char*> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"fullscreen"}, "fullscreen"},
        {{"--scale"}, "--scale"},
        {{"--scale", "0"}, "'0'"},
        {{"--scale", "17"}, "'17'"},
        {{"--scale", "-1"}, "'-1'"},
        {{"--scale", "2x"}, "'2x'"},
        {{"--scale", ""}, "''"},
        {{"--scale=999"}, "'999'"},
        {{"--fullscreen=yes"}, "--fullscreen=yes"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir="}, "--data-dir"},
        {{"--help", "--bogus"}, "--bogus"},
        {{"--record"}, "--record"},
        {{"--playback="}, "--playback"},
        {{"--playback", "a", "--record", "a"}, "overwrite"},  // a wrong line is wrong, help or not
    };
    for (const auto& c : cases) {
        const DesktopOptions options = parse(c.args);
        EXPECT_EQ(options.action, DesktopOptions::WRONG) << c.mentions;
        EXPECT_NE(options.error.find(c.mentions), std::string::npos) << options.error;
    }
}

TEST(DesktopOptions, HelpNamesEveryOption)
{
    const std::string usage = desktopUsage();
    for (const char* option : {"--fullscreen", "--window", "--scale N", "--data-dir DIR", "--record FILE",
                               "--playback FILE", "--help", "--version",
                               "bk.cfg", "briskel.ini", "XDG_DATA_HOME", "BRISKEL_DATA_DIR"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(desktopVersion().rfind("briskel ", 0), 0u);
}

TEST(WindowSettings, ReadsWhatItWroteAndSkipsWhatIsDamaged)
{
    WindowSettings written;
    written.fullscreen = true;
    written.width = 1000;
    written.height = 700;
    WindowSettings read;
    std::vector<std::string> warnings;
    readWindowSettings(formatWindowSettings(written), read, warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(read.fullscreen);
    EXPECT_EQ(read.width, 1000);
    EXPECT_EQ(read.height, 700);

    // Each damaged line is named and skipped; the good ones still count.
    const std::string damaged = "fullscreen = yes\r\n"
                                "window = 800x600\n"
                                "\n"
                                "; a comment\n"
                                "window = 100x50\n"
                                "window = 800 by 600\n"
                                "window = 99999x600\n"
                                "fullscreen = maybe\n"
                                "volume = 11\n"
                                "just words\n"
                                "  window=1280x960  \n";
    WindowSettings settings;
    warnings.clear();
    readWindowSettings(damaged, settings, warnings);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_EQ(settings.width, 1280);
    EXPECT_EQ(settings.height, 960);
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_EQ(warnings[0].rfind("line 5:", 0), 0u) << warnings[0];
    EXPECT_EQ(warnings[5].rfind("line 10:", 0), 0u) << warnings[5];
    EXPECT_NE(warnings[4].find("volume"), std::string::npos) << warnings[4];

    // Bytes that are no text at all are warnings too, never a crash.
    const std::string noise("\x00\xff=\x01\nwindow=\xff\xfe", 12);
    warnings.clear();
    readWindowSettings(noise, settings, warnings);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(WindowSettings, AFileOfJunkGivesAFewWarningsAndNoCutLine)
{
    // Thousands of damaged lines name a few and count the rest.
    std::string junk;
    for (int i = 0; i < 1000; ++i)
        junk += "\x1b[2J\x07 = 1\n";
    WindowSettings settings;
    std::vector<std::string> warnings;
    readWindowSettings(junk, settings, warnings);
    ASSERT_LE(warnings.size(), 12u);  // ten lines named, the rest counted, the size
    EXPECT_NE(warnings.back().find("more damaged lines"), std::string::npos) << warnings.back();
    for (const std::string& warning : warnings)
        EXPECT_EQ(warning.find_first_of("\x1b\x07"), std::string::npos) << "raw bytes reach the terminal";

    // A good line cut at the size limit must not count as the smaller size it reads as.
    std::string longFile(MAX_WINDOW_SETTINGS_SIZE - 12, '#');
    longFile += "\nwindow = 1280x960\n";
    ASSERT_GT(longFile.size(), MAX_WINDOW_SETTINGS_SIZE);
    settings = {};
    warnings.clear();
    readWindowSettings(longFile, settings, warnings);
    EXPECT_EQ(settings.width, 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("longer than"), std::string::npos) << warnings[0];
}

TEST(WindowSettings, TheWindowFitsTheDesktop)
{
    const struct {
        int width, height, roomWidth, roomHeight;
        int fitWidth, fitHeight;
    } cases[] = {
        {960, 720, 1920, 1040, 960, 720},     // fits: as it was
        {1280, 960, 1280, 960, 1280, 960},    // exactly the room
        {5120, 3840, 1920, 1040, 1280, 960},  // --scale 16: the largest whole multiple that fits
        {2560, 1920, 1280, 1024, 1280, 960},
        {1920, 1440, 1366, 728, 960, 720},
        {3000, 1000, 1500, 1000, 1500, 500},  // any other size keeps its shape
        {2000, 1500, 1024, 600, 800, 600},
        {640, 480, 300, 200, 320, 240},       // never below the picture
        {900, 700, 0, 0, 900, 700},           // the room is unknown
    };
    for (const auto& c : cases) {
        int width = c.width, height = c.height;
        const bool changed = fitWindowSize(width, height, c.roomWidth, c.roomHeight);
        EXPECT_EQ(width, c.fitWidth) << c.width << "x" << c.height << " in " << c.roomWidth << "x" << c.roomHeight;
        EXPECT_EQ(height, c.fitHeight) << c.width << "x" << c.height << " in " << c.roomWidth << "x" << c.roomHeight;
        EXPECT_EQ(changed, width != c.width || height != c.height);
    }
}

TEST(DataFolder, TheOptionThenTheEnvironmentThenTheDesktopsPlace)
{
    const struct {
        const char *option, *env, *xdg, *home;
        bool installed;
        const char* folder;
    } cases[] = {
        {"", nullptr, nullptr, "/home/p", false, ""},  // from the build tree: the current folder
        {"", nullptr, nullptr, "/home/p", true, "/home/p/.local/share/briskel"},
        {"", nullptr, "/data", "/home/p", true, "/data/briskel"},
        {"", nullptr, "", "/home/p", true, "/home/p/.local/share/briskel"},
        {"", nullptr, "relative", "/home/p", true, "/home/p/.local/share/briskel"},
        {"", "/saves", "/data", "/home/p", true, "/saves"},
        {"", "/saves", nullptr, nullptr, false, "/saves"},
        {"mine", "/saves", "/data", "/home/p", true, "mine"},
        {"", nullptr, nullptr, nullptr, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataFolder({c.option, c.env, c.xdg, c.home, c.installed}), c.folder)
            << c.option << " " << (c.env ? c.env : "-") << " " << (c.xdg ? c.xdg : "-");
}

TEST(DataFolder, MakesTheFolderAndItsParentsPrivately)
{
    // A folder of this run's own: the normal and the sanitized suites may run at once.
    std::string pattern = (std::filesystem::temp_directory_path() / "briskel-places-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    const std::string deep = (root / "a/.local/share/briskel").string();
    std::string error;
    ASSERT_TRUE(makeFolder(deep, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    struct stat seen;
    ASSERT_EQ(stat(deep.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0700u);
    EXPECT_TRUE(makeFolder(deep, error)) << "an existing folder is fine";

    // A file where a folder should be is refused with a reason.
    const std::string blocked = (root / "file").string();
    { std::FILE* f = std::fopen(blocked.c_str(), "w"); std::fclose(f); }
    EXPECT_FALSE(makeFolder(blocked + "/briskel", error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}

} // namespace
