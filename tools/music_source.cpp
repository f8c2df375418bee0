// Reads the tune sources of data/music into the music bank's bytes.
#include "tools/music_source.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "sound/instruments.h"

namespace {

constexpr int MAX_NOTE_BYTE = 90;

struct Reader {
    const std::string& fileName;
    MusicSourceBank& bank;
    std::string& error;
    int line = 0;

    enum Section { NONE, PATTERN, TUNE } section = NONE;
    int number = 0;     // the pattern or tune being read
    int openedAt = 0;   // the line that opened it
    std::vector<uint8_t> rows;
    int barRows = 0;    // rows between bar lines, when the pattern names it
    bool derived = false;
    int steps = 0;

    std::string here(int at) const { return fileName + ":" + std::to_string(at); }

    bool fault(const std::string& message)
    {
        error = here(line) + ": " + message;
        return false;
    }

    bool closeSection()
    {
        if (section == PATTERN && derived) {
            if (!rows.empty()) {
                error = here(openedAt) + ": pattern " + std::to_string(number) + " is made from another and " +
                        "cannot have rows of its own";
                return false;
            }
        } else if (section == PATTERN) {
            if (rows.size() != size_t(MUSIC_PATTERN_ROWS)) {
                error = here(openedAt) + ": pattern " + std::to_string(number) + " has " +
                        std::to_string(rows.size()) + " rows, not " + std::to_string(MUSIC_PATTERN_ROWS);
                return false;
            }
            uint8_t* out = bank.bytes.data() + MUSIC_PATTERNS_AT + size_t(number) * MUSIC_PATTERN_ROWS;
            std::copy(rows.begin(), rows.end(), out);
        } else if (section == TUNE && steps != MUSIC_TUNE_STEPS) {
            error = here(openedAt) + ": tune " + std::to_string(number) + " has " + std::to_string(steps) +
                    " steps, not " + std::to_string(MUSIC_TUNE_STEPS);
            return false;
        }
        section = NONE;
        return true;
    }

    // Opens "pattern P" or "tune T": checks the number and that it is new.
    bool open(Section kind, const std::vector<std::string>& words)
    {
        if (!closeSection())
            return false;
        const bool isPattern = kind == PATTERN;
        const char* what = isPattern ? "pattern" : "tune";
        const int last = isPattern ? MUSIC_PATTERN_COUNT - 1 : MUSIC_TUNE_COUNT - 1;
        const int first = isPattern ? 1 : 0;
        int n = 0;
        if (words.size() < 2 || !readNumber(words[1], n) || (!isPattern && words.size() != 2))
            return fault(std::string("write \"") + what + " NUMBER\"");
        if (n < first || n > last) {
            std::string message = std::string(what) + " number " + words[1] + " out of range (" +
                                  std::to_string(first) + " to " + std::to_string(last) + ")";
            if (isPattern && n == 0)
                message += ": pattern 0 is the bank's silence";
            return fault(message);
        }
        std::string& definedAt = isPattern ? bank.patternDefinedAt[size_t(n)] : bank.tuneDefinedAt[size_t(n)];
        if (!definedAt.empty())
            return fault(std::string(what) + " " + words[1] + " is already defined at " + definedAt);
        section = kind;
        number = n;
        openedAt = line;
        rows.clear();
        steps = 0;
        barRows = 0;
        derived = false;
        if (isPattern && !patternOptions(words))
            return false;
        definedAt = here(line);
        return true;
    }

    // "bar N" or "from Q +S" after "pattern P".
    bool patternOptions(const std::vector<std::string>& words)
    {
        if (words.size() == 2)
            return true;
        if (words.size() == 4 && words[2] == "bar" && readNumber(words[3], barRows) && barRows >= 1 &&
            barRows <= MUSIC_PATTERN_ROWS)
            return true;
        int source = 0, shift = 0;
        if (words.size() == 5 && words[2] == "from" && readNumber(words[3], source) &&
            (words[4][0] == '+' || words[4][0] == '-') && readNumber(words[4].substr(1), shift)) {
            if (source < 1 || source >= MUSIC_PATTERN_COUNT)
                return fault("pattern number " + words[3] + " out of range (1 to " +
                             std::to_string(MUSIC_PATTERN_COUNT - 1) + ")");
            derived = true;
            bank.derived.push_back({number, source, words[4][0] == '-' ? -shift : shift, here(line)});
            return true;
        }
        return fault("write \"pattern P\", \"pattern P bar N\" or \"pattern P from Q +S\"");
    }

    // A '#' that begins a word starts a comment; inside a word it is a sharp.
    static std::string withoutComment(const std::string& raw)
    {
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1]))))
                return raw.substr(0, i);
        return raw;
    }

    static bool readNumber(const std::string& word, int& value)
    {
        if (word.empty() || word.size() > 6)
            return false;
        for (char c : word)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        value = std::atoi(word.c_str());
        return true;
    }

    // One row word of a pattern: what it is, and how many rows it fills.
    bool patternWord(const std::string& word)
    {
        if (word == "|") {
            if (barRows && rows.size() % size_t(barRows) != 0)
                return fault("bar line at row " + std::to_string(rows.size()) + ", not a multiple of " +
                             std::to_string(barRows));
            return true;
        }
        std::string base = word;
        int count = 1;
        const size_t colon = word.find(':');
        if (colon != std::string::npos) {
            base = word.substr(0, colon);
            if (!readNumber(word.substr(colon + 1), count) || count < 1 || count > MUSIC_PATTERN_ROWS)
                return fault("\"" + word + "\": the row count after ':' must be 1 to " +
                             std::to_string(MUSIC_PATTERN_ROWS));
        }
        int byte = 0;
        bool strike = true;
        if (base == "-") {
            if (rows.empty())
                return fault("a pattern cannot start with a hold: write the note (it is held on if the "
                             "pattern before ends on it)");
            byte = rows.back();
            strike = false;
        } else if (base == ".") {
            byte = 0;
        } else if (readNumber(base, byte)) {
            if (byte > MAX_NOTE_BYTE)
                return fault("note byte " + base + " is over " + std::to_string(MAX_NOTE_BYTE));
        } else {
            byte = noteByte(base);
            if (byte < 0)
                return fault("\"" + base + "\" is not a note from D0 to G7 (names like C4, F#3, Bb2)");
        }
        if (strike && byte != 0 && !rows.empty() && rows.back() == byte)
            return fault("\"" + word + "\" straight after the same note would only hold it: put a rest or "
                         "another note between, or write '-' to hold");
        if (rows.size() + size_t(count) > size_t(MUSIC_PATTERN_ROWS))
            return fault("pattern " + std::to_string(number) + " runs past " +
                         std::to_string(MUSIC_PATTERN_ROWS) + " rows");
        rows.insert(rows.end(), size_t(count), uint8_t(byte));
        return true;
    }

    bool stepLine(const std::vector<std::string>& words)
    {
        if (section != TUNE)
            return fault("a step outside a tune");
        if (words.size() != 1 + MUSIC_CHANNELS)
            return fault("a step is \"step P/I P/I P/I P/I\": pattern and instrument for 4 channels");
        if (steps == MUSIC_TUNE_STEPS)
            return fault("tune " + std::to_string(number) + " has more than " +
                         std::to_string(MUSIC_TUNE_STEPS) + " steps");
        size_t at = MUSIC_TUNES_AT + size_t(number) * MUSIC_TUNE_SIZE + size_t(steps) * MUSIC_CHANNELS * 4;
        for (int k = 0; k < MUSIC_CHANNELS; ++k) {
            const std::string& entry = words[size_t(1 + k)];
            const size_t slash = entry.find('/');
            int pattern = 0, instrument = 0;
            if (slash == std::string::npos || !readNumber(entry.substr(0, slash), pattern) ||
                !readNumber(entry.substr(slash + 1), instrument))
                return fault("\"" + entry + "\" is not PATTERN/INSTRUMENT");
            if (pattern >= MUSIC_PATTERN_COUNT)
                return fault("pattern number " + std::to_string(pattern) + " out of range (0 to " +
                             std::to_string(MUSIC_PATTERN_COUNT - 1) + ")");
            if (instrument >= INSTRUMENT_COUNT)
                return fault("instrument " + std::to_string(instrument) + " out of range (0 to " +
                             std::to_string(INSTRUMENT_COUNT - 1) + ")");
            if (pattern != 0)
                bank.patternUses.emplace_back(uint16_t(pattern), here(line));
            for (int value : {pattern, instrument}) {
                bank.bytes[at++] = uint8_t(value & 0xFF);
                bank.bytes[at++] = uint8_t(value >> 8);
            }
        }
        ++steps;
        return true;
    }

    bool readLine(const std::string& raw)
    {
        std::vector<std::string> words;
        std::stringstream in(withoutComment(raw));
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty())
            return true;
        if (words[0] == "pattern")
            return open(PATTERN, words);
        if (words[0] == "tune")
            return open(TUNE, words);
        if (words[0] == "step")
            return stepLine(words);
        if (section != PATTERN)
            return fault("\"" + words[0] + "\": expected \"pattern\", \"tune\" or \"step\"");
        for (const std::string& w : words)
            if (!patternWord(w))
                return false;
        return true;
    }
};

}  // namespace

int noteByte(const std::string& name)
{
    static constexpr int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return -1;
    int semitone = SEMITONES[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        return -1;
    const int octave = name[at] - '0';
    const int byte = 12 * (octave + 1) + semitone - 13;
    return byte >= 1 && byte <= MAX_NOTE_BYTE ? byte : -1;
}

bool readMusicSource(const std::string& text, const std::string& fileName, MusicSourceBank& bank,
                     std::string& error)
{
    Reader reader{fileName, bank, error};
    std::stringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        ++reader.line;
        if (!reader.readLine(raw))
            return false;
    }
    return reader.closeSection();
}

bool finishMusicBank(MusicSourceBank& bank, std::string& error)
{
    // A pattern may be made from one that is itself made: fill in what can be filled
    // until nothing changes; whatever is left waits on a missing pattern or a loop.
    std::vector<MusicSourceBank::Derived> waiting = bank.derived;
    std::array<bool, MUSIC_PATTERN_COUNT> filled{};
    for (size_t p = 0; p < filled.size(); ++p)
        filled[p] = !bank.patternDefinedAt[p].empty();
    for (const auto& d : waiting)
        filled[size_t(d.pattern)] = false;
    for (bool progress = true; progress && !waiting.empty();) {
        progress = false;
        for (auto d = waiting.begin(); d != waiting.end();) {
            if (!filled[size_t(d->source)]) {
                ++d;
                continue;
            }
            const uint8_t* from = bank.bytes.data() + MUSIC_PATTERNS_AT + size_t(d->source) * MUSIC_PATTERN_ROWS;
            uint8_t* to = bank.bytes.data() + MUSIC_PATTERNS_AT + size_t(d->pattern) * MUSIC_PATTERN_ROWS;
            for (int row = 0; row < MUSIC_PATTERN_ROWS; ++row) {
                const int note = from[row] == 0 ? 0 : from[row] + d->shift;
                if (note < 0 || note > MAX_NOTE_BYTE || (from[row] != 0 && note == 0)) {
                    error = d->where + ": row " + std::to_string(row) + " of pattern " + std::to_string(d->source) +
                            " moved by " + std::to_string(d->shift) + " leaves the notes 1 to 90";
                    return false;
                }
                to[row] = uint8_t(note);
            }
            filled[size_t(d->pattern)] = true;
            d = waiting.erase(d);
            progress = true;
        }
    }
    if (!waiting.empty()) {
        const auto& d = waiting.front();
        error = d.where + ": pattern " + std::to_string(d.source) + " is " +
                (bank.patternDefinedAt[size_t(d.source)].empty() ? "never defined" : "made from itself in a loop");
        return false;
    }
    for (const auto& [pattern, where] : bank.patternUses)
        if (bank.patternDefinedAt[pattern].empty()) {
            error = where + ": pattern " + std::to_string(pattern) + " is used but never defined";
            return false;
        }
    return true;
}
