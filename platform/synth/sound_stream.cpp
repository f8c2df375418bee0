// Rendering, saving and loading a stamped sound stream.
#include "platform/synth/sound_stream.h"

#include <fstream>
#include <sstream>

#include "platform/synth/sound_renderer.h"

std::vector<int16_t> renderSoundStream(const std::vector<StampedSound>& stream, int rate, double tailSeconds)
{
    const uint32_t first = stream.empty() ? 0 : stream.front().tick;
    const int64_t last = stream.empty() ? 0 : tickToFrame(stream.back().tick, first, rate);
    return renderSoundStreamTo(stream, rate, first, last + int64_t(tailSeconds * rate));
}

std::vector<int16_t> renderSoundStreamTo(const std::vector<StampedSound>& stream, int rate, uint32_t firstTick,
                                         int64_t endFrame)
{
    SoundRenderer renderer(rate);
    std::vector<int16_t> out;
    int64_t rendered = 0;
    auto renderTo = [&](int64_t frame) {
        if (frame <= rendered)
            return;
        const size_t at = out.size();
        out.resize(at + size_t(frame - rendered) * 2);
        renderer.render(out.data() + at, int(frame - rendered));
        rendered = frame;
    };
    for (const StampedSound& event : stream) {
        renderTo(tickToFrame(event.tick, firstTick, rate));
        renderer.apply(event);
    }
    renderTo(endFrame);
    return out;
}

bool writeSoundStream(const std::string& path, const std::vector<StampedSound>& stream)
{
    std::ofstream file(path);
    file << "# tick fm register value | tick speaker divisor gate\n";
    for (const StampedSound& e : stream)
        file << e.tick << (e.kind == StampedSound::FM ? " fm " : " speaker ") << e.value << ' ' << int(e.data)
             << '\n';
    return bool(file.flush());
}

bool readSoundStream(const std::string& path, std::vector<StampedSound>& stream)
{
    std::ifstream file(path);
    if (!file)
        return false;
    stream.clear();
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        uint32_t tick = 0, value = 0, data = 0;
        std::string kind;
        if (!(fields >> tick >> kind >> value >> data) || (kind != "fm" && kind != "speaker") || value > 0xFFFF ||
            data > 0xFF)
            return false;
        stream.push_back({kind == "fm" ? StampedSound::FM : StampedSound::SPEAKER, tick, uint16_t(value),
                          uint8_t(data)});
    }
    return true;
}

namespace {

void put16(std::string& s, uint32_t v)
{
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void put32(std::string& s, uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

} // namespace

bool writeWav(const std::string& path, const std::vector<int16_t>& stereo, int rate)
{
    const auto dataBytes = uint32_t(stereo.size() * 2);
    std::string header = "RIFF";
    put32(header, 36 + dataBytes);
    header += "WAVEfmt ";
    put32(header, 16);
    put16(header, 1);  // PCM
    put16(header, 2);  // channels
    put32(header, uint32_t(rate));
    put32(header, uint32_t(rate) * 4);
    put16(header, 4);
    put16(header, 16);
    header += "data";
    put32(header, dataBytes);
    header.reserve(header.size() + dataBytes);
    for (int16_t s : stereo)
        put16(header, uint16_t(s));
    std::ofstream file(path, std::ios::binary);
    file.write(header.data(), std::streamsize(header.size()));
    return bool(file.flush());
}
