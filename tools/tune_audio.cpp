// Playing and rendering a tune for tools/tune_audio.h.
#include "tools/tune_audio.h"

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "sound/music.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

namespace {

constexpr uint8_t KEY_ON = 0x20;

bool musicKeyOn(const StampedSound& e, int voice)
{
    return e.kind == StampedSound::FM && e.value == 0xB0 + voice && (e.data & KEY_ON);
}

// The first row of step 0 that holds a note in any channel, or -1.
int firstSoundingRow(int tune)
{
    const size_t stepAt = MUSIC_TUNES_AT + size_t(tune) * MUSIC_TUNE_SIZE;
    int first = -1;
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        const size_t p = musicBank[stepAt + 4 * size_t(k)] | musicBank[stepAt + 4 * size_t(k) + 1] << 8;
        for (int row = 0; row < MUSIC_PATTERN_ROWS; ++row)
            if (musicBank[MUSIC_PATTERNS_AT + p * MUSIC_PATTERN_ROWS + size_t(row)] != 0) {
                if (first < 0 || row < first)
                    first = row;
                break;
            }
    }
    return first;
}

}  // namespace

TuneRecording recordTune(int tune, int ticks)
{
    headless::reset({.sound = true});
    resetProgramState();
    TuneRecording recording;
    headless::run([&] {
        detectSoundCard();
        installTimer();
        selectTune(int8_t(tune), 112);
        musicActive = 1;
        // One tick loads the channels, then a row plays each tick.
        for (int i = 0; i < ticks + 1; ++i)
            platformIdle("render_tune");
        recording.endTick = headless::ticks();
        return 0;
    });
    recording.stream = headless::soundStream();
    // The music's first note fixes where row 0 fell; a tune that opens with silence
    // counts back from it.
    const int firstRow = firstSoundingRow(tune);
    for (const StampedSound& e : recording.stream)
        for (int v = MUSIC_FIRST_VOICE; v < MUSIC_FIRST_VOICE + MUSIC_CHANNELS && firstRow >= 0; ++v)
            if (musicKeyOn(e, v) && recording.firstRowTick == 0)
                recording.firstRowTick = e.tick - uint32_t(firstRow);
    if (recording.firstRowTick == 0)
        recording.firstRowTick = recording.stream.empty() ? 0 : recording.stream.front().tick;
    return recording;
}

std::vector<int16_t> renderTune(const TuneRecording& recording, int rate, int channel)
{
    // One channel alone: the other music voices are never keyed on.
    std::vector<StampedSound> heard;
    for (const StampedSound& e : recording.stream) {
        const int voice = e.kind == StampedSound::FM && e.value >= 0xB0 && e.value <= 0xB8 ? e.value - 0xB0 : -1;
        if (channel < 0 || voice < MUSIC_FIRST_VOICE || voice == MUSIC_FIRST_VOICE + channel)
            heard.push_back(e);
    }
    const uint32_t first = recording.stream.empty() ? 0 : recording.stream.front().tick;
    return renderSoundStreamTo(heard, rate, first, recording.frameOf(recording.endTick, rate));
}
