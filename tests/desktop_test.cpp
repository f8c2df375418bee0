// The desktop platform's rules, checked without a window: key translation, the
// typematic and keyboard buffer, controllers and mickeys, letterboxing, the tick
// schedule and file replacement.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/desktop_devices.h"
#include "platform/whole_files.h"
#include "platform/sdl/desktop_keys.h"
#include "platform/sdl/desktop_screen.h"
#include "platform/sdl/desktop_timing.h"

namespace {

constexpr int64_t MS = 1'000'000;

std::vector<uint8_t> bytesOf(DosKey key) { return {key.bytes, key.bytes + key.count}; }

struct KeyCase {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    uint16_t mod;
    std::vector<uint8_t> bytes;
    bool takesText;
};

TEST(DesktopKeys, TranslatesKeysToTheDosConvention)
{
    const KeyCase cases[] = {
        {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, {13}, false},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, {13}, false},
        {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, {27}, false},
        {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, {8}, false},
        {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, {9}, false},
        {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, {0, 15}, false},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, {0, 72}, false},
        {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, {0, 80}, false},
        {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, {0, 75}, false},
        {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, {0, 77}, false},
        {"Shift+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RSHIFT, {0, 77}, false},
        {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, {0, 71}, false},
        {"End", SDL_SCANCODE_END, SDLK_END, 0, {0, 79}, false},
        {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, {0, 73}, false},
        {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, {0, 81}, false},
        {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, {0, 82}, false},
        {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, {0, 83}, false},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, {0, 59}, false},
        {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, {0, 68}, false},
        {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, {0, 84}, false},
        {"Ctrl+F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL, {0, 95}, false},
        {"Alt+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, {0, 113}, false},
        {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, {0, 115}, false},
        {"Ctrl+Up gives nothing", SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL, {}, false},
        {"keypad 8, Num Lock on", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, {'8'}, false},
        {"keypad 8, Num Lock off", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, {0, 72}, false},
        {"keypad 4, Num Lock on", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM, {'4'}, false},
        {"keypad 0, Num Lock off", SDL_SCANCODE_KP_0, SDLK_KP_0, 0, {0, 82}, false},
        {"keypad point, Num Lock off", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, {0, 83}, false},
        {"keypad point, Num Lock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, {'.'}, false},
        {"keypad 5, Num Lock off", SDL_SCANCODE_KP_5, SDLK_KP_5, 0, {}, false},
        {"Shift+keypad 2 with Num Lock", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM | KMOD_LSHIFT, {0, 80}, false},
        {"letter types through text", SDL_SCANCODE_A, SDLK_a, 0, {}, true},
        {"AltGr letter types through text", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, {}, true},
        {"Ctrl+letter of the layout", SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, {1}, false},
        {"Alt+letter by its place", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, {0, 45}, false},
        {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, {0, 120}, false},
        {"F11 gives nothing", SDL_SCANCODE_F11, SDLK_F11, 0, {}, false},
        {"Shift alone gives nothing", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, {}, false},
    };
    for (const KeyCase& c : cases) {
        const KeyTranslation t = translateKeyDown(c.scancode, c.keycode, c.mod);
        EXPECT_EQ(bytesOf(t.key), c.bytes) << c.what;
        EXPECT_EQ(t.takesText, c.takesText) << c.what;
    }
}

TEST(DesktopKeys, TextBecomesCodePage437)
{
    const struct {
        const char* text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"aZ 9?", {'a', 'Z', ' ', '9', '?'}},
        {"\xC3\xA9", {130}},             // e acute
        {"\xC3\x9F\xC3\xB1", {225, 164}},  // sharp s, n tilde
        {"\xE2\x82\xAC", {}},            // the euro sign is not in the code page
        {"\t\x7F", {}},                  // control characters come as keys, not text
        {"\xC3", {}},                    // a broken sequence
    };
    for (const auto& c : cases) {
        uint8_t out[32];
        const int n = textToDos(c.text, out, sizeof out);
        EXPECT_EQ(std::vector<uint8_t>(out, out + n), c.bytes) << c.text;
    }
}

TEST(DesktopKeys, PlatformKeysAreKeptFromTheGame)
{
    EXPECT_EQ(platformKeyFor(SDL_SCANCODE_RETURN, KMOD_LALT), PlatformKey::FULLSCREEN);
    EXPECT_EQ(platformKeyFor(SDL_SCANCODE_RETURN, KMOD_RALT), PlatformKey::FULLSCREEN);
    EXPECT_EQ(platformKeyFor(SDL_SCANCODE_F10, KMOD_LCTRL), PlatformKey::MOUSE_CAPTURE);
    EXPECT_EQ(platformKeyFor(SDL_SCANCODE_F12, 0), PlatformKey::SCREENSHOT);
    EXPECT_EQ(platformKeyFor(SDL_SCANCODE_RETURN, 0), PlatformKey::NONE);
    EXPECT_EQ(platformKeyFor(SDL_SCANCODE_F10, 0), PlatformKey::NONE);
}

TEST(DesktopTypematic, RepeatsAfterTheDelayAtTheRateWithoutDrift)
{
    Typematic typematic;  // 500 ms and 13.3 a second until the game sets it
    typematic.press(SDL_SCANCODE_UP, dosScan(72), 0);
    EXPECT_EQ(typematic.due(499 * MS), 0);
    EXPECT_EQ(typematic.due(500 * MS), 1);
    EXPECT_EQ(typematic.due(575 * MS), 0);
    EXPECT_EQ(typematic.due(576 * MS), 1);  // 1000 / 13.3 = 75.19 ms later
    // Ten seconds held, polled at uneven times: 1 + 9500 / 75.19 repeats in all.
    int repeats = 2;
    for (int64_t t = 577 * MS; t <= 10'000 * MS; t += 37 * MS)
        repeats += typematic.due(t);
    repeats += typematic.due(10'000 * MS);
    EXPECT_EQ(repeats, 127);
    EXPECT_EQ(bytesOf(typematic.bytes()), (std::vector<uint8_t>{0, 72}));
}

TEST(DesktopTypematic, FollowsTheRateSetAndStopsOnRelease)
{
    Typematic typematic;
    typematic.setRate(250, 300);  // 30 a second
    typematic.press(SDL_SCANCODE_A, {}, 0);
    typematic.setBytes(SDL_SCANCODE_A, dosChar('a'));
    EXPECT_EQ(typematic.due(250 * MS), 1);
    EXPECT_EQ(typematic.due(350 * MS), 3);
    typematic.release(SDL_SCANCODE_B);  // another key let go: still repeating
    EXPECT_EQ(typematic.due(384 * MS), 1);
    typematic.release(SDL_SCANCODE_A);
    EXPECT_EQ(typematic.due(2000 * MS), 0);
    EXPECT_EQ(typematic.nextDueNs(), INT64_MAX);

    // A second key pressed takes over; releasing the first no longer matters.
    typematic.press(SDL_SCANCODE_A, dosChar('a'), 0);
    typematic.press(SDL_SCANCODE_B, dosChar('b'), 100 * MS);
    typematic.release(SDL_SCANCODE_A);
    EXPECT_EQ(typematic.due(349 * MS), 0);
    EXPECT_EQ(typematic.due(350 * MS), 1);
    EXPECT_EQ(typematic.bytes().bytes[0], 'b');
}

TEST(DesktopKeyBuffer, HoldsSixteenKeysAndNeverHalfAKey)
{
    KeyBuffer buffer;
    EXPECT_FALSE(buffer.waiting());
    EXPECT_EQ(buffer.readByte(), 0);
    EXPECT_TRUE(buffer.push(dosScan(72)));
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(buffer.push(dosChar(uint8_t('a' + i))));
    EXPECT_FALSE(buffer.push(dosScan(80)));
    EXPECT_EQ(buffer.readByte(), 0);
    EXPECT_EQ(buffer.readByte(), 72);
    EXPECT_TRUE(buffer.push(dosScan(80)));  // room again for a whole key
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(buffer.readByte(), 'a' + i);
    EXPECT_EQ(buffer.readByte(), 0);
    EXPECT_EQ(buffer.readByte(), 80);
    EXPECT_FALSE(buffer.waiting());
}

TEST(DesktopController, AxesAndButtonsAsGamePortReadings)
{
    const struct {
        int16_t value;
        int count;
    } axes[] = {{-32768, 1}, {-32767, 1}, {-16384, 200}, {0, 400}, {16384, 600}, {32767, 800}};
    for (const auto& a : axes)
        EXPECT_EQ(axisToCount(a.value), a.count) << a.value;

    PadReading pad;
    JoystickCounts counts = padToCounts(pad);
    EXPECT_EQ(counts.x, 400);
    EXPECT_EQ(counts.y, 400);
    EXPECT_EQ(counts.buttons, 0);

    pad.stickX = 32767;  // stick right, d-pad left: the d-pad wins
    pad.left = true;
    pad.down = true;
    pad.start = true;
    pad.back = true;
    counts = padToCounts(pad);
    EXPECT_EQ(counts.x, 1);  // held full left, still a stick that answers
    EXPECT_EQ(counts.y, 800);
    EXPECT_EQ(counts.buttons, 3);

    const JoystickCounts merged = mergeCounts({420, 100, 1}, {790, 390, 2});
    EXPECT_EQ(merged.x, 790);
    EXPECT_EQ(merged.y, 100);
    EXPECT_EQ(merged.buttons, 3);
}

TEST(DesktopMouse, MickeysKeepTheirRemainderBothWays)
{
    MickeyCounter counter;
    int x = 0, y = 0;
    counter.add(3, -3);
    counter.take(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    counter.add(1, -1);
    counter.take(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, -1);
    counter.add(-9, 10);  // -9 is two mickeys left and one count over
    counter.take(x, y);
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 2);
    counter.add(-3, 2);
    counter.take(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 1);
}

TEST(DesktopScreen, LetterboxKeepsWholeMultiplesCentred)
{
    const struct {
        int w, h;
        ScreenRect rect;
    } cases[] = {
        {960, 720, {0, 0, 960, 720}},
        {1000, 640, {180, 80, 640, 480}},
        {1920, 1080, {320, 60, 1280, 960}},
        {3840, 2160, {480, 0, 2880, 2160}},
        {320, 240, {0, 0, 320, 240}},
        {639, 479, {159, 119, 320, 240}},
        {300, 200, {17, 0, 266, 200}},  // smaller than the picture: fit it
    };
    for (const auto& c : cases) {
        const ScreenRect r = letterbox(c.w, c.h);
        EXPECT_EQ(r.x, c.rect.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.rect.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.rect.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.rect.h) << c.w << "x" << c.h;
    }
}

TEST(DesktopScreen, InMemoryDriversAreNoDisplayUnlessAskedFor)
{
    struct Case {
        const char* driver;
        const char* requested;
        bool shows;
    };
    const Case cases[] = {
        {"x11", nullptr, true},          {"wayland", nullptr, true},     {"offscreen", nullptr, false},
        {"dummy", nullptr, false},       {"offscreen", "x11", false},    {"offscreen", "offscreen", true},
        {"dummy", "dummy", true},        {nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(driverShowsWindows(c.driver, c.requested), c.shows)
            << (c.driver ? c.driver : "null") << " / " << (c.requested ? c.requested : "null");
}

TEST(DesktopTiming, TicksFollowTheClockWithoutDrift)
{
    TickSchedule schedule;
    const int64_t start = 123'456'789;
    schedule.start(start);
    EXPECT_EQ(schedule.due(start + 49'999'999), 0);
    EXPECT_EQ(schedule.due(start + TICK_NS), 1);
    EXPECT_EQ(schedule.nextDueNs(), start + 2 * TICK_NS);
    // An hour of uneven wake-ups, each a little late: exactly 72,000 ticks.
    int64_t ticks = 1;
    for (int64_t t = start + TICK_NS; t < start + 3600 * 1000 * MS; t += 51 * MS + 317)
        ticks += schedule.due(t);
    ticks += schedule.due(start + 3600 * 1000 * MS);
    EXPECT_EQ(ticks, 72'000);
}

TEST(DesktopTiming, CatchesUpAfterAStallButNoMoreThanASecond)
{
    TickSchedule schedule;
    schedule.start(0);
    EXPECT_EQ(schedule.due(500 * MS), 10);  // half a second late: all of it
    EXPECT_EQ(schedule.due(5500 * MS), MAX_CATCH_UP_TICKS);
    // Then afresh from the end of the stall.
    EXPECT_EQ(schedule.due(5549 * MS), 0);
    EXPECT_EQ(schedule.nextDueNs(), 5550 * MS);
    EXPECT_EQ(schedule.due(5550 * MS), 1);
}

TEST(DesktopTiming, OneTickAtATimeRunsEveryTickOnceAndLetsGoPastASecond)
{
    TickSchedule schedule;
    schedule.start(0);
    EXPECT_FALSE(schedule.takeOne(49 * MS));
    // Half a second behind: ten ticks, one a call, then none until the next is due.
    int taken = 0;
    while (schedule.takeOne(500 * MS))
        ++taken;
    EXPECT_EQ(taken, 10);
    EXPECT_EQ(schedule.nextDueNs(), 550 * MS);
    // Five seconds behind: only the last second's worth is run.
    taken = 0;
    while (schedule.takeOne(5500 * MS))
        ++taken;
    EXPECT_EQ(taken, MAX_CATCH_UP_TICKS);
    EXPECT_EQ(schedule.nextDueNs(), 5550 * MS);
}

class DesktopFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("briskel-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    std::string contents(const char* name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
};

TEST_F(DesktopFiles, ReplacesTheWholeFile)
{
    const std::string first = "a long first version of the file";
    ASSERT_TRUE(writeFileAtomically(path("bk.cfg").c_str(), reinterpret_cast<const uint8_t*>(first.data()),
                                    first.size()));
    ASSERT_TRUE(writeFileAtomically(path("bk.cfg").c_str(), reinterpret_cast<const uint8_t*>("short"), 5));
    EXPECT_EQ(contents("bk.cfg"), "short");
    EXPECT_FALSE(std::filesystem::exists(path("bk.cfg.tmp")));

    uint8_t data[16];
    size_t got = 99;
    EXPECT_TRUE(readWholeFile(path("bk.cfg").c_str(), data, 3, got));
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(std::string(data, data + 3), "sho");
    EXPECT_FALSE(readWholeFile(path("missing").c_str(), data, sizeof data, got));
    EXPECT_EQ(got, 0u);
}

TEST_F(DesktopFiles, FailureLeavesTheOldFileAndNoLitter)
{
    // A directory where the file should be: the rename fails after the write.
    std::filesystem::create_directories(path("bk.cfg"));
    std::ofstream(path("bk.cfg") + "/keep") << "old";
    EXPECT_FALSE(writeFileAtomically(path("bk.cfg").c_str(), reinterpret_cast<const uint8_t*>("new"), 3));
    EXPECT_TRUE(std::filesystem::is_directory(path("bk.cfg")));
    EXPECT_EQ(contents("bk.cfg/keep"), "old");
    EXPECT_FALSE(std::filesystem::exists(path("bk.cfg.tmp")));
    // No directory to write into at all.
    EXPECT_FALSE(writeFileAtomically(path("nowhere/bk.cfg").c_str(), reinterpret_cast<const uint8_t*>("x"), 1));
}

TEST_F(DesktopFiles, AReadOnlyFileIsLeftAlone)
{
    std::ofstream(path("bk.cfg")) << "kept";
    std::filesystem::permissions(path("bk.cfg"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(writeFileAtomically(path("bk.cfg").c_str(), reinterpret_cast<const uint8_t*>("new"), 3));
    EXPECT_EQ(contents("bk.cfg"), "kept");
    EXPECT_FALSE(std::filesystem::exists(path("bk.cfg.tmp")));
}

TEST_F(DesktopFiles, ALinkStaysALinkAndAModeStaysTheMode)
{
    std::ofstream(path("real.cfg")) << "old";
    std::filesystem::permissions(path("real.cfg"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(path("real.cfg"), path("bk.cfg"));
    ASSERT_TRUE(writeFileAtomically(path("bk.cfg").c_str(), reinterpret_cast<const uint8_t*>("new"), 3));
    EXPECT_TRUE(std::filesystem::is_symlink(path("bk.cfg")));
    EXPECT_EQ(contents("real.cfg"), "new");
    EXPECT_EQ(std::filesystem::status(path("real.cfg")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
