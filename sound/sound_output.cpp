// The FM card and the PC speaker.
#include "sound/sound_output.h"

#include "platform/platform.h"
#include "sound/instruments.h"

uint8_t soundEnabled;
uint8_t useSoundCard;
uint8_t soundCardPresent;
SoundOutputState soundOutput;

namespace {

// Registers of the instrument bytes 0 to 9, before the operator offset.
constexpr uint8_t INSTRUMENT_REGISTERS[10] = {0x20, 0x23, 0x40, 0x43, 0x60, 0x63, 0x80, 0x83, 0xE0, 0xE3};
constexpr uint8_t FM_KEY_ON = 0x20;
constexpr uint8_t FM_FIRST_REGISTER = 0x01;
constexpr uint8_t FM_LAST_REGISTER = 0xF5;

void clearAllRegisters()
{
    for (int reg = FM_FIRST_REGISTER; reg <= FM_LAST_REGISTER; ++reg)
        fmWrite(uint8_t(reg), 0);
}

} // namespace

void resetSoundOutput()
{
    soundEnabled = 0;
    useSoundCard = 0;
    soundCardPresent = 0;
    soundOutput = SoundOutputState{};
}

void detectSoundCard()
{
    // The emulated card has no timer flags worth probing: it is there exactly when
    // the sound output opened.
    if (platformSoundOpen()) {
        platformPrint("Sound card detected!\n");
        useSoundCard = 1;
        soundCardPresent = 1;
        clearAllRegisters();
        fmWrite(0x01, 0x20);  // waveform selection enabled
    } else {
        platformPrint("Sound card not detected, using PC speaker.\n");
        useSoundCard = 0;
        soundCardPresent = 0;
    }
}

void fmWrite(uint8_t reg, uint8_t value)
{
    // The card's port delays mean nothing to the platform, and ticks run between the
    // program's own steps, so no tick can come between index and data.
    platformFmWrite(reg, value);
}

void fmSetInstrument(int voice, int instrument)
{
    static constexpr uint8_t SILENT[INSTRUMENT_SIZE] = {};
    const uint8_t* record = instrumentRecord(instrument);
    if (!record)
        record = SILENT;
    fmKeyOff(voice);
    const uint8_t offset = FM_OPERATOR_OFFSETS[voice];
    for (int i = 0; i < 10; ++i)
        fmWrite(uint8_t(INSTRUMENT_REGISTERS[i] + offset), record[i]);
    fmWrite(uint8_t(0xC0 + voice), record[10]);
}

void fmKeyOff(int voice)
{
    fmWrite(uint8_t(0xB0 + voice), soundOutput.voiceKeyOffValue[voice]);
}

void fmNoteOn(int voice, int note)
{
    const int block = note / 12;
    const uint16_t f = FM_NUMBERS[note % 12];
    fmWrite(uint8_t(0xA0 + voice), uint8_t(f & 0xFF));
    const auto v = uint8_t(block * 4 + f / 256 + FM_KEY_ON);
    fmWrite(uint8_t(0xB0 + voice), v);
    soundOutput.voiceKeyOffValue[voice] = uint8_t(v & ~FM_KEY_ON);
}

uint16_t speakerDivisor(int note, int octave)
{
    const int shift = OCTAVE_SHIFTS[octave];
    const uint16_t base = SPEAKER_DIVISORS[note];
    const auto divisor = uint16_t(shift < 0 ? base << -shift : base >> shift);
    // The rest's divisor 1 shifted up an octave would be 0, which the PIT counts as
    // 65536: an audible 18 Hz buzz. A rest stays a rest.
    return divisor == 0 ? 1 : divisor;
}

namespace {

void speakerNote(int note, int octave)
{
    if (note != 0) {
        soundOutput.speakerDivisor = speakerDivisor(note, octave);
        soundOutput.speakerOn = true;
        platformSpeaker(soundOutput.speakerDivisor, true);
    } else if (soundOutput.speakerOn) {
        soundOutput.speakerOn = false;
        platformSpeaker(soundOutput.speakerDivisor, false);
    }
}

} // namespace

void voiceNote(int voice, int note, int octave)
{
    if (!fmCardInUse()) {
        speakerNote(note, octave);
        return;
    }
    fmKeyOff(voice);
    if (note != 0 && note != NOTE_REST)
        fmNoteOn(voice, note + 12 * octave);
}

void silenceSoundCard()
{
    for (int voice = 0; voice < FM_VOICE_COUNT; ++voice)
        fmKeyOff(voice);
    clearAllRegisters();
    fmWrite(0xBD, 0x20);
}
