// The music sequencer.
#include "sound/music.h"

#include "display/palette.h"
#include "sound/sound_output.h"

uint8_t musicEnabled;
uint8_t musicActive;
MusicState music;

namespace {

uint16_t bankWord(size_t at)
{
    return uint16_t(musicBank[at] | musicBank[at + 1] << 8);
}

size_t tuneStart(int tune)
{
    return MUSIC_TUNES_AT + size_t(tune) * MUSIC_TUNE_SIZE;
}

size_t patternStart(uint16_t pattern)
{
    // A pattern number past the bank plays silence rather than whatever lies beyond.
    return pattern < MUSIC_PATTERN_COUNT ? MUSIC_PATTERNS_AT + size_t(pattern) * MUSIC_PATTERN_ROWS : MUSIC_PATTERNS_AT;
}

// Reads the step at the read position into the four channels, starting each
// pattern at `row`, and moves the read position on to the next step. Instruments
// are loaded when `load` says so for a channel.
template <typename LoadRule>
void readStep(uint16_t row, LoadRule load)
{
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        MusicChannel& channel = music.channels[k];
        const uint16_t pattern = bankWord(music.readAt + 4 * size_t(k));
        const uint16_t instrument = bankWord(music.readAt + 4 * size_t(k) + 2);
        channel.patternAt = uint16_t(patternStart(pattern) + (pattern < MUSIC_PATTERN_COUNT ? row : 0));
        if (load(channel, instrument))
            fmSetInstrument(MUSIC_FIRST_VOICE + k, instrument);
        channel.instrument = instrument;
    }
    music.readAt = uint16_t(music.readAt + MUSIC_CHANNELS * 4);
}

void stopMusic()
{
    for (int k = 0; k < MUSIC_CHANNELS; ++k)
        fmKeyOff(MUSIC_FIRST_VOICE + k);
    music.musicStarted = 0;
}

void startMusic()
{
    music.readAt = uint16_t(tuneStart(music.currentTune) + size_t(music.tuneStep) * MUSIC_CHANNELS * 4);
    readStep(music.tuneRow, [](const MusicChannel&, uint16_t) { return true; });
    music.musicStarted = 1;
}

void playRow()
{
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        MusicChannel& channel = music.channels[k];
        const uint8_t note = musicBank[channel.patternAt];
        // A held note costs nothing; only a changed byte reaches the card.
        if (note != channel.lastNote) {
            fmKeyOff(MUSIC_FIRST_VOICE + k);
            if (note != 0)
                fmNoteOn(MUSIC_FIRST_VOICE + k, note);
        }
        channel.lastNote = note;
        ++channel.patternAt;
    }
    if (++music.tuneRow < MUSIC_PATTERN_ROWS)
        return;
    music.tuneRow = 0;
    if (++music.tuneStep == MUSIC_TUNE_STEPS) {
        music.tuneStep = 0;
        music.readAt = uint16_t(tuneStart(music.currentTune));
    }
    readStep(0, [](const MusicChannel& channel, uint16_t instrument) { return instrument != channel.instrument; });
}

} // namespace

void resetMusic()
{
    musicEnabled = 1;
    musicActive = 0;
    music = MusicState{};
}

void selectTune(int8_t tune, uint16_t cycleBase)
{
    // Only the tunes of the bank restart the music; a number outside it, which the
    // game never selects, leaves the music as it is.
    if (tune >= 0 && tune < MUSIC_TUNE_COUNT) {
        music.tuneRow = 0;
        music.tuneStep = 0;
        music.currentTune = uint8_t(tune);
        music.readAt = uint16_t(tuneStart(tune));
        readStep(0, [](const MusicChannel&, uint16_t) { return soundCardPresent != 0; });
    }
    buildColourCycleTable(cycleBase);
}

void musicStep()
{
    // Music plays on the FM card alone: a player who turns to the speaker stops it
    // as switching it off would, so no note is left sounding on the card.
    if (!musicActive || !fmCardInUse()) {
        if (music.musicStarted)
            stopMusic();
        return;
    }
    if (!music.musicStarted) {
        startMusic();
        return;
    }
    playRow();
}
