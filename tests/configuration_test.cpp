// The configuration file through the real program: read at start-up, written on
// the way out (here the player closes the window during the title, which changes
// none of the tables), in the in-memory directory and in a real one.
#include "test_support.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/tiles.h"
#include "menus/options.h"
#include "menus/saved_games.h"
#include "shell/configuration.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t FILE_SIZE = 22175;
// Where the blocks start in the file.
constexpr size_t SLOTS_AT = 5, SNAPSHOTS_AT = 10945, NAMES_AT = 21885, SCORES_AT = 21995, BEST_AT = 22035;
constexpr uint32_t CLOSE_TICK = 60;  // the title is on show

uint32_t word32(const Bytes& file, size_t at)
{
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | uint32_t(file[at + 3]) << 24;
}

std::string text(const Bytes& file, size_t at, size_t length)
{
    return std::string(file.begin() + long(at), file.begin() + long(at + length));
}

// Bytes with no pattern a block boundary could hide behind.
Bytes noise(size_t size, uint32_t seed)
{
    Bytes bytes(size);
    for (uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    return bytes;
}

// A saved game as play leaves one: level 2 laid out, the ball where it stopped.
GameRecord savedGame(const char* name)
{
    GameRecord record{};
    std::strncpy(record.playerName, name, sizeof record.playerName - 1);
    record.reserved = 5;
    record.level = 1;
    record.multiplier = 3;
    record.score = 123456;
    record.ballRow = 4;
    record.ballCol = 9;
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            record.grid[r][c] = levelWord(levelData(1), r - 1, c - 1);
    return record;
}

void put(Bytes& file, size_t at, const void* data, size_t size)
{
    std::memcpy(file.data() + at, data, size);
}

class Configuration : public ::testing::Test {
protected:
    // Runs the program from start-up until the window is closed in the title, with
    // `file` as bk.cfg (none when null), and gives the file it wrote.
    static Bytes run(const Bytes* file, headless::Options options = {})
    {
        headless::reset(options);
        if (file)
            headless::files()[CONFIGURATION_FILE] = *file;
        headless::closeWindow(CLOSE_TICK);
        EXPECT_EQ(headless::run(briskelMain), 0);
        EXPECT_NE(headless::output().find("Saving Configuration ...\n"), std::string::npos);
        const auto written = headless::files().find(CONFIGURATION_FILE);
        return written == headless::files().end() ? Bytes() : written->second;
    }

    static Bytes builtIn()
    {
        static const Bytes file = run(nullptr);
        return file;
    }
};

TEST_F(Configuration, NoFileGivesTheBuiltInTables)
{
    for (const bool card : {true, false}) {
        const Bytes file = run(nullptr, {.sound = card});
        const std::string& out = headless::output();
        EXPECT_NE(out.find(card ? "Sound card detected!\nConfiguration file not found...\n"
                                : "using PC speaker.\nConfiguration file not found...\n"),
                  std::string::npos)
            << out;
        ASSERT_EQ(file.size(), FILE_SIZE);
        EXPECT_EQ(file[0] | file[1] << 8, 32);  // Medium
        EXPECT_EQ(file[2], 1);                  // sound effects on
        EXPECT_EQ(file[3], card ? 1 : 0);       // what detection found
        EXPECT_EQ(file[4], 1);                  // music on
        EXPECT_EQ(Bytes(file.begin() + SLOTS_AT, file.begin() + NAMES_AT), Bytes(NAMES_AT - SLOTS_AT, 0));
        EXPECT_TRUE(isEverySlotBlank());
        EXPECT_EQ(text(file, NAMES_AT, 11), std::string("Ace!      \0", 11));
        EXPECT_EQ(text(file, NAMES_AT + 99, 11), std::string("Dumpy     \0", 11));
        EXPECT_EQ(word32(file, SCORES_AT), 3250000u);
        EXPECT_EQ(word32(file, SCORES_AT + 36), 350000u);
        EXPECT_EQ(text(file, BEST_AT, 9), std::string("B-Master\0", 9));
        EXPECT_EQ(word32(file, BEST_AT + 12), 559u);
        EXPECT_EQ(word32(file, BEST_AT + 16), 2259u);
        EXPECT_EQ(word32(file, BEST_AT + 6 * 20 + 12), 944u);
        EXPECT_EQ(word32(file, BEST_AT + 6 * 20 + 16), 3770u);
    }
}

// What the program read it writes back, byte for byte, whatever the bytes.
TEST_F(Configuration, LoadedAndSavedComesBackByteForByte)
{
    Bytes kept = builtIn();
    const GameRecord alice = savedGame("Alice"), snapshot = savedGame("Alice");
    put(kept, SLOTS_AT + 2 * 1094, &alice, sizeof alice);
    put(kept, SNAPSHOTS_AT + 2 * 1094, &snapshot, sizeof snapshot);
    kept[0] = 64;  // Slow
    kept[3] = 0;   // the speaker chosen on a machine with the card
    kept[4] = 0;   // music off

    Bytes leftovers = kept;  // bytes after the names' terminators
    put(leftovers, NAMES_AT + 3 * 11, "Bob\0\x7F\xEE\x01zzz", 11);
    put(leftovers, BEST_AT + 20, "Cy\0 junk\xFF\xFF\x80", 12);
    GameRecord dee = savedGame("Dee");
    std::memcpy(dee.playerName + 4, "xyz\xF0", 4);
    put(leftovers, SLOTS_AT + 7 * 1094, &dee, sizeof dee);
    put(leftovers, SNAPSHOTS_AT + 7 * 1094, &dee, sizeof dee);

    Bytes damaged = kept;
    GameRecord bad = savedGame("Eve");
    bad.level = 40;
    put(damaged, SLOTS_AT, &bad, sizeof bad);
    put(damaged, SNAPSHOTS_AT, &snapshot, sizeof snapshot);
    bad = savedGame("Fay");
    bad.grid[6][6] = 0xFFFF;
    put(damaged, SLOTS_AT + 5 * 1094, &bad, sizeof bad);
    put(damaged, SNAPSHOTS_AT + 5 * 1094, &snapshot, sizeof snapshot);
    std::memset(damaged.data() + NAMES_AT + 9 * 11, 'W', 11);  // the last name has no end
    damaged[0] = 48;  // a pointer speed the menu never sets
    damaged[1] = 0;

    struct Case {
        const char* what;
        Bytes file;
        bool slot3Used;
    };
    const Case cases[] = {
        {"a saved game, slow pointer, speaker, no music", kept, true},
        {"bytes past the names' ends", leftovers, true},
        {"damaged slots", damaged, true},
        {"noise", noise(FILE_SIZE, 7), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(&c.file), c.file) << c.what;
        EXPECT_NE(headless::output().find("Reading configuration file ...\n"), std::string::npos) << c.what;
        EXPECT_EQ(isSlotUsed(2), c.slot3Used) << c.what;
    }
    // The damaged file's broken slots are listed blank; its sound one is not.
    run(&damaged);
    EXPECT_FALSE(isSlotUsed(0));
    EXPECT_FALSE(isSlotUsed(5));
    EXPECT_EQ(options.pointerSpeed, 48);
    EXPECT_EQ(pointerSpeedInForce(), POINTER_FAST);
}

// Every byte the file holds is taken, every byte past its end keeps the built-in
// value, also inside a block the end cuts through; bytes past 22,175 are ignored.
TEST_F(Configuration, ShortAndLongFiles)
{
    const Bytes pattern = noise(FILE_SIZE + 300, 11);
    const Bytes builtInFile = builtIn();
    for (const size_t length : {size_t(0), size_t(1), size_t(4), size_t(5000), FILE_SIZE - 1, FILE_SIZE + 300}) {
        const Bytes file(pattern.begin(), pattern.begin() + long(length));
        Bytes expected(pattern.begin(), pattern.begin() + long(std::min(length, FILE_SIZE)));
        expected.insert(expected.end(), builtInFile.begin() + long(expected.size()), builtInFile.end());
        EXPECT_EQ(run(&file), expected) << length;
        EXPECT_NE(headless::output().find("Reading configuration file ...\n"), std::string::npos) << length;
    }
}

TEST_F(Configuration, CardFlagMeetsTheMachine)
{
    struct Case {
        bool card;
        uint8_t stored, used;
    };
    const Case cases[] = {{true, 0, 0}, {true, 1, 1}, {false, 1, 0}, {false, 0, 0}};
    for (const Case& c : cases) {
        Bytes file = builtIn();
        file[3] = c.stored;
        EXPECT_EQ(run(&file, {.sound = c.card}).at(3), c.used) << c.card << " " << int(c.stored);
    }
}

TEST(PointerSpeed, OnlyTheMenusSpeedsAreUsedAsTheyStand)
{
    const int16_t speeds[][2] = {{16, 16}, {32, 32}, {64, 64}, {0, 16}, {-32, 16}, {48, 16}, {32767, 16}};
    for (const auto& s : speeds) {
        options.pointerSpeed = s[0];
        EXPECT_EQ(pointerSpeedInForce(), s[1]) << s[0];
    }
    resetOptions();
}

// A real directory through --dir's way: the atomic write, and a failure that leaves
// the old file as it was.
class ConfigurationOnDisk : public Configuration {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("briskel-cfg-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Bytes runInDir()
    {
        run(nullptr, {.directory = dir.string()});
        return contents();
    }

    Bytes contents() const
    {
        std::ifstream in(dir / CONFIGURATION_FILE, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    void write(const Bytes& bytes) const
    {
        std::ofstream(dir / CONFIGURATION_FILE, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::filesystem::path dir;
};

TEST_F(ConfigurationOnDisk, WrittenAtShutdownAndReadAtTheNextStart)
{
    EXPECT_EQ(runInDir(), builtIn());
    EXPECT_NE(headless::output().find("Configuration file not found...\n"), std::string::npos);
    EXPECT_TRUE(headless::files().empty());  // nothing went to the in-memory directory
    EXPECT_FALSE(std::filesystem::exists(dir / "bk.cfg.tmp"));

    const Bytes file = noise(FILE_SIZE, 3);
    write(file);
    EXPECT_EQ(runInDir(), file);
    EXPECT_NE(headless::output().find("Reading configuration file ...\n"), std::string::npos);
}

TEST_F(ConfigurationOnDisk, UnwritableLeavesTheOldFile)
{
    const Bytes old = noise(FILE_SIZE, 5);
    write(old);
    // The temporary file cannot be made where a directory stands in its way.
    std::filesystem::create_directory(dir / "bk.cfg.tmp");
    EXPECT_EQ(runInDir(), old);
    const std::string& out = headless::output();
    EXPECT_NE(out.find("Reading configuration file ...\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 46), "Saving Configuration ...\nUnable to open file!\n");
}

TEST_F(ConfigurationOnDisk, ALeftoverTemporaryFileIsNeverReadAndIsReplaced)
{
    // What a save killed part way leaves beside the file: the start of a new one,
    // or all of it.
    const auto leaveTemporary = [&](const Bytes& bytes) {
        std::ofstream(dir / "bk.cfg.tmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    leaveTemporary(noise(9000, 7));
    EXPECT_EQ(runInDir(), builtIn());
    EXPECT_NE(headless::output().find("Configuration file not found...\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "bk.cfg.tmp"));

    const Bytes file = noise(FILE_SIZE, 8);
    write(file);
    leaveTemporary(noise(FILE_SIZE, 9));
    EXPECT_EQ(runInDir(), file);
    EXPECT_FALSE(std::filesystem::exists(dir / "bk.cfg.tmp"));
}

} // namespace
