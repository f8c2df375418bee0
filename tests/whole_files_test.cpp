// Replacing a file whole while the writer is killed at any moment: a process that
// saves again and again through the real writer is killed with SIGKILL at random
// delays, and after every kill the file must be the last one written or the one
// being written, whole. The leftovers of a kill must never stand in the way of
// the next save.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/whole_files.h"
#include "shell/configuration.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// Generation g of the file: a fixed pattern with g stamped every 256 bytes, so
// that every page of it says which generation it belongs to and a file made of
// two generations, cut short or padded with zeros is told apart from a whole one.
// Restamping is cheap, so the writer spends its time writing.
constexpr size_t STAMP_PITCH = 256;

void stamp(Bytes& file, uint32_t g)
{
    for (size_t at = 0; at + 4 <= file.size(); at += STAMP_PITCH)
        for (size_t k = 0; k < 4; ++k)
            file[at + k] = uint8_t(g >> (8 * k));
}

Bytes generation(uint32_t g)
{
    Bytes file(CONFIGURATION_SIZE);
    for (size_t k = 0; k < file.size(); ++k)
        file[k] = uint8_t(k * 7 + (k >> 8) + 1);
    stamp(file, g);
    return file;
}

// The generation a whole file holds, or -1 for anything else.
long wholeGeneration(const Bytes& file)
{
    if (file.size() != CONFIGURATION_SIZE)
        return -1;
    const uint32_t g = file[0] | file[1] << 8 | file[2] << 16 | uint32_t(file[3]) << 24;
    return file == generation(g) ? long(g) : -1;
}

Bytes contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// What the writer process tells the test, in memory both share.
struct Progress {
    std::atomic<uint32_t> writing;   // the generation being written; 0 before the first
    std::atomic<uint32_t> previous;  // what the file held when that write began
    std::atomic<uint32_t> written;   // writes completed by this process
};

// How far a kill let the write go, read from what it left on the disk.
enum Stage {
    STAGE_NOT_OPENED,      // the old file, no temporary file of this write
    STAGE_OPENED_EMPTY,    // the temporary file made, nothing in it
    STAGE_PART_WRITTEN,    // some of the new bytes in the temporary file
    STAGE_WHOLE_UNNAMED,   // every byte there, being flushed or about to be renamed
    STAGE_RENAMED,         // the new file in place
    STAGE_COUNT
};
const char* const STAGE_NAMES[STAGE_COUNT] = {
    "not yet opened", "opened, empty", "part written", "whole, not yet renamed", "renamed",
};

class KilledWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In memory where the system offers it: with no disk to flush to, a write's
        // time is not all spent in its flushes, and the kills spread over every step.
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                ? std::filesystem::path("/dev/shm")
                : std::filesystem::temp_directory_path();
        std::string name = (base / "briskel-kill-XXXXXX").string();
        dir = ::mkdtemp(name.data());
        file = dir / CONFIGURATION_FILE;
        temporary = dir / (std::string(CONFIGURATION_FILE) + ".tmp");
        void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        progress = new (shared) Progress{};
    }

    void TearDown() override
    {
        ::munmap(progress, sizeof(Progress));
        std::filesystem::remove_all(dir);
    }

    bool save(uint32_t g) const
    {
        const Bytes bytes = generation(g);
        return writeFileAtomically(file.c_str(), bytes.data(), bytes.size());
    }

    // A process that writes generations first, first + 1, ... until it is killed
    // (or its parent is gone).
    pid_t startWriter(uint32_t first, uint32_t onDisk) const
    {
        progress->writing = 0;
        progress->previous = onDisk;
        progress->written = 0;
        const pid_t pid = ::fork();
        if (pid != 0)
            return pid;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        Bytes bytes = generation(first);
        for (uint32_t g = first; g < first + 1000000; ++g) {
            stamp(bytes, g);
            progress->writing = g;
            if (!writeFileAtomically(file.c_str(), bytes.data(), bytes.size()))
                ::_exit(2);
            progress->previous = g;
            ++progress->written;
        }
        ::_exit(0);
    }

    // Where the write in progress stood when the process died, or -1 with `why`
    // set when the disk shows something no moment of a correct write leaves.
    int stageReached(std::string& why) const
    {
        const uint32_t writing = progress->writing, previous = progress->previous;
        const long onDisk = wholeGeneration(contents(file));
        const bool leftover = std::filesystem::exists(temporary);
        if (writing != 0 && onDisk == long(writing)) {
            if (leftover)
                why = "a temporary file beside the new file";
            return leftover ? -1 : STAGE_RENAMED;
        }
        if (onDisk != long(previous)) {
            why = onDisk < 0 ? "the file is torn, cut short or missing"
                             : "the file holds generation " + std::to_string(onDisk) + ", neither " +
                                   std::to_string(previous) + " nor " + std::to_string(writing);
            return -1;
        }
        if (!leftover)
            return STAGE_NOT_OPENED;
        const Bytes part = contents(temporary);
        if (part.empty())
            return STAGE_OPENED_EMPTY;
        const Bytes next = generation(writing);
        // A leftover of an earlier kill, not yet reached by this write.
        if (writing == 0 || part.size() > next.size() || !std::equal(part.begin(), part.end(), next.begin()))
            return STAGE_NOT_OPENED;
        return part.size() < next.size() ? STAGE_PART_WRITTEN : STAGE_WHOLE_UNNAMED;
    }

    std::filesystem::path dir, file, temporary;
    Progress* progress = nullptr;
};

// Spins rather than sleeps: a sleep cannot be shorter than the scheduler's slack,
// and the stages of a write last only microseconds.
void spinFor(std::chrono::nanoseconds delay)
{
    const auto end = Clock::now() + delay;
    while (Clock::now() < end) {
    }
}

TEST_F(KilledWriter, LeavesTheOldFileOrTheNewOneWhole)
{
    constexpr int KILLS = 1000;
    ASSERT_TRUE(save(1));
    uint32_t onDisk = 1, next = 2;

    // How long one whole write takes here, so the kills can spread over all of it.
    const auto before = Clock::now();
    for (uint32_t g = 0; g < 20; ++g)
        ASSERT_TRUE(save(next + g));
    onDisk = next + 19;
    next += 20;
    const int64_t writeTimeNs = std::chrono::nanoseconds(Clock::now() - before).count() / 20;

    std::mt19937 random(20240601);
    std::array<int, STAGE_COUNT> hits{};
    int leftoversMet = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        // A leftover that holds nothing cannot be told from this write's own empty
        // one; one byte makes it a plain leftover, which the write must replace.
        if (std::filesystem::exists(temporary)) {
            ++leftoversMet;
            if (std::filesystem::file_size(temporary) == 0)
                std::ofstream(temporary, std::ios::binary) << 'x';
        }
        const pid_t pid = startWriter(next, onDisk);
        ASSERT_GT(pid, 0);
        // Once the first write has begun, at a random moment of the next write's
        // length.
        const auto sawStart = Clock::now();
        while (progress->writing == 0 && Clock::now() - sawStart < std::chrono::seconds(5))
            ::sched_yield();  // the writer may need this processor to start
        spinFor(std::chrono::nanoseconds(random() % uint64_t(writeTimeNs + 1)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself, kill " << kill;

        std::string why;
        const int stage = stageReached(why);
        ASSERT_GE(stage, 0) << why << ", kill " << kill;
        ++hits[size_t(stage)];
        onDisk = uint32_t(wholeGeneration(contents(file)));
        next = std::max(next, progress->writing.load()) + 1;
    }

    std::string report;
    for (int s = 0; s < STAGE_COUNT; ++s) {
        report += std::string(" ") + STAGE_NAMES[s] + ": " + std::to_string(hits[size_t(s)]) + ";";
        EXPECT_GT(hits[size_t(s)], 0) << "no kill landed at the stage '" << STAGE_NAMES[s] << "'";
    }
    std::printf("%d kills survived, %d leftovers met by the next write;%s\n", KILLS, leftoversMet, report.c_str());
    EXPECT_GT(leftoversMet, 0);

    // The next save after all that replaces whatever was left, and leaves nothing.
    ASSERT_TRUE(save(next));
    EXPECT_EQ(wholeGeneration(contents(file)), long(next));
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

} // namespace
