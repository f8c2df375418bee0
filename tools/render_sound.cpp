// Renders sound to WAV files through the synthesizers the game plays through.
//
//   render_sound STREAM.txt OUT.wav       a saved sound stream (writeSoundStream)
//   render_sound --effects DIR            every effect of the game, on the FM card
//                                         and on the speaker, played by the game's
//                                         own sequencer on the headless platform,
//                                         and a scale on each instrument they use
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/synth/sound_stream.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

namespace {

constexpr int RATE = 48000;

// Plays one effect on a fresh machine and returns what the platform captured.
std::vector<StampedSound> captureEffect(const uint8_t* notes, const uint8_t* octaves, bool card)
{
    headless::reset({.sound = card});
    resetProgramState();
    headless::run([&] {
        detectSoundCard();
        soundEnabled = 1;
        installTimer();
        playEffect(notes, octaves, 2);
        waitEffectsDone();
        removeTimer();
        return 0;
    });
    return headless::soundStream();
}

bool save(const std::string& path, const std::vector<StampedSound>& stream)
{
    const bool ok = writeWav(path, renderSoundStream(stream, RATE, 0.5), RATE);
    if (!ok)
        std::fprintf(stderr, "render_sound: cannot write %s\n", path.c_str());
    return ok;
}

bool renderEffect(const std::string& dir, const std::string& name, const uint8_t* notes, const uint8_t* octaves)
{
    if (notes[0] == 0 || notes[1] == 0)
        return true;  // never sounds
    return save(dir + "/fm_" + name + ".wav", captureEffect(notes, octaves, true)) &&
           save(dir + "/speaker_" + name + ".wav", captureEffect(notes, octaves, false));
}

int renderEffects(const std::string& dir)
{
    struct Named {
        const char* name;
        const FixedEffect& effect;
    };
    const Named fixed[] = {{"title_jingle", EFFECT_TITLE_JINGLE},   {"teleport_departure", EFFECT_TELEPORT_DEPARTURE},
                           {"teleport_arrival", EFFECT_TELEPORT_ARRIVAL}, {"earthquake", EFFECT_EARTHQUAKE},
                           {"lost_level", EFFECT_LOST_LEVEL},       {"menu_select", EFFECT_MENU_SELECT},
                           {"menu_move", EFFECT_MENU_MOVE},         {"menu_open", EFFECT_MENU_OPEN},
                           {"bonus", EFFECT_BONUS}};
    std::set<int> instruments;
    bool ok = true;
    for (const Named& f : fixed) {
        ok = renderEffect(dir, f.name, f.effect.notes, f.effect.octaves) && ok;
        instruments.insert(f.effect.notes[0]);
    }
    for (int e = 0; e < TILE_SOUNDS; ++e) {
        char name[32];
        std::snprintf(name, sizeof name, "tile_%02d", e);
        ok = renderEffect(dir, name, tileSoundNotes[e], tileSoundOctaves[e]) && ok;
        if (tileSoundNotes[e][0] != 0 && tileSoundNotes[e][1] != 0)
            instruments.insert(tileSoundNotes[e][0]);
    }
    // A rising scale held two ticks a note over three octaves.
    uint8_t notes[EFFECT_BUFFER_SIZE] = {};
    uint8_t octaves[EFFECT_BUFFER_SIZE] = {};
    int n = 1;
    for (int octave = 2; octave <= 4; ++octave)
        for (int note : {1, 5, 8, 12}) {
            notes[n] = uint8_t(note);
            octaves[n - 1] = uint8_t(octave);
            notes[n + 1] = 24;
            octaves[n] = 0;
            n += 2;
        }
    for (int instrument : instruments) {
        notes[0] = uint8_t(instrument);
        char name[32];
        std::snprintf(name, sizeof name, "/instrument_%03d.wav", instrument);
        ok = save(dir + name, captureEffect(notes, octaves, true)) && ok;
    }
    std::printf("%zu instruments:", instruments.size());
    for (int instrument : instruments)
        std::printf(" %d", instrument);
    std::printf("\n");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--effects")
        return renderEffects(args[1]);
    if (args.size() == 2 && args[0][0] != '-') {
        std::vector<StampedSound> stream;
        if (!readSoundStream(args[0], stream)) {
            std::fprintf(stderr, "render_sound: cannot read %s\n", args[0].c_str());
            return 1;
        }
        return save(args[1], stream) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: render_sound STREAM.txt OUT.wav | render_sound --effects DIR\n");
    return 2;
}
