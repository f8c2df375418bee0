#!/usr/bin/env python3
"""Builds data/instrument_bank.cpp, the FM instrument bank, from the GENMIDI lump of
a Freedoom WAD (Debian package freedoom; BSD-3-Clause, see data/FREEDOOM-LICENSE).

    python3 tools/genmidi_to_bank.py /usr/share/games/doom/freedoom2.wad > data/instrument_bank.cpp

GENMIDI: "#OPL_II#", then 175 records of 36 bytes (128 melodic first) and 175 names
of 32 bytes. A record is flags (16 bits), fine tuning, fixed note, then two voices
of 16 bytes: the modulator's 0x20, 0x60, 0x80, 0xE0, key scaling, level; feedback
and connection; the carrier's six; an unused byte; a signed 16-bit note offset.
Only the first voice is taken, and the note offset is dropped: the game's notes are
absolute. Our bank holds 127 records of 11 bytes in register order 0x20, 0x23, 0x40,
0x43, 0x60, 0x63, 0x80, 0x83, 0xE0, 0xE3, 0xC0, General MIDI program n as record n,
except the records the game defines itself (OWN below), which replace theirs.
"""
import struct
import sys

RECORDS = 127

# The game's own records: bytes 0 to 10 as written to the card.
OWN = {
    0: "00 00 0B 00 A8 D6 4C 4F 00 00 00",
    21: "01 08 11 00 F2 F5 1F 88 00 00 08",
    35: "B1 01 88 00 F0 F3 1F 88 00 00 0C",
    59: "31 61 1C 80 41 92 0B 3B 00 00 0E",
    76: "F2 61 4F 00 67 67 03 73 02 00 0E",
}
OWN_ROLE = {0: "music", 21: "menu-open sound", 35: "title jingle", 59: "gem sounds",
            76: "teleport sounds"}


def find_lump(wad, wanted):
    count, directory = struct.unpack_from("<ii", wad, 4)
    for i in range(count):
        pos, size, name = struct.unpack_from("<ii8s", wad, directory + 16 * i)
        if name.rstrip(b"\0") == wanted:
            return wad[pos:pos + size]
    sys.exit("no %s lump" % wanted.decode())


def convert(genmidi):
    if genmidi[:8] != b"#OPL_II#":
        sys.exit("not an OPL_II GENMIDI lump")
    names_at = 8 + 175 * 36
    bank = []
    for n in range(RECORDS):
        rec = genmidi[8 + 36 * n: 8 + 36 * (n + 1)]
        v = rec[4:20]
        mod = v[0:6]
        car = v[7:13]
        data = [mod[0], car[0], mod[4] | mod[5], car[4] | car[5], mod[1], car[1],
                mod[2], car[2], mod[3], car[3], v[6]]
        name = genmidi[names_at + 32 * n: names_at + 32 * (n + 1)].split(b"\0")[0].decode("ascii")
        if n in OWN:
            data = [int(b, 16) for b in OWN[n].split()]
            name = "our own: " + OWN_ROLE[n]
        bank.append((data, name))
    return bank


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bank = convert(find_lump(open(sys.argv[1], "rb").read(), b"GENMIDI"))
    out = sys.stdout
    out.write("// The FM instrument bank: 4 zero bytes, then 127 records of 11 bytes (registers\n"
              "// 0x20, 0x23, 0x40, 0x43, 0x60, 0x63, 0x80, 0x83, 0xE0, 0xE3, 0xC0).\n"
              "// Made by tools/genmidi_to_bank.py from the GENMIDI lump of Freedoom, General MIDI\n"
              "// order (Copyright (c) 2001-2003 Contributors to the Freedoom project; BSD-3-Clause,\n"
              "// see data/FREEDOOM-LICENSE). The records marked \"our own\" are the game's.\n"
              "// Regenerate rather than edit: the tool holds the game's own records.\n"
              "#include \"sound/instruments.h\"\n\n"
              "const uint8_t instrumentBank[INSTRUMENT_BANK_SIZE] = {\n"
              "    0x00, 0x00, 0x00, 0x00,\n")
    for n, (data, name) in enumerate(bank):
        out.write("    " + ", ".join("0x%02X" % b for b in data) + ",  // %3d %s\n" % (n, name))
    out.write("};\n")


if __name__ == "__main__":
    main()
