#!/usr/bin/env python3
"""Writes the configuration fuzzer's seed corpus: a sound file with two saved games
of our own making, and hostile files made from it, one fault each (cut short, too
long, names without a terminator, levels, balls, tile codes, multipliers, ranks,
pointer speeds and switches out of range).

    python3 tests/fuzz/make_corpus.py tests/fuzz/corpus
"""
import random
import struct
import sys
from pathlib import Path

FILE_SIZE = 22175
RECORD_SIZE = 1094
SLOTS_AT, SNAPSHOTS_AT = 5, 10945
NAMES_AT, SCORES_AT, BEST_AT = 21885, 21995, 22035
ROWS, COLS = 17, 31
START = (8, 15)
GRID_AT = 40

WALL, HOLE, HIDDEN, PACKAGE = 90, 41, 0x4000, 0x8000


def grid_of_our_own():
    """Walls round the field, floor inside, and one of most things the rules know."""
    grid = [[0] * COLS for _ in range(ROWS)]
    for r in range(1, ROWS):
        for c in range(1, COLS):
            if r in (1, 16) or c in (1, 30):
                grid[r][c] = WALL
    things = {
        (8, 17): 30, (8, 13): 31, (5, 5): HIDDEN | 32, (10, 15): PACKAGE | 0, (12, 15): 36,
        (3, 3): 37, (14, 28): 37, (6, 20): 38, (6, 22): 39, (4, 10): 40, (13, 20): 11,
        (3, 25): 42, (10, 5): 53, (10, 6): 54, (7, 8): 61, (7, 10): 75, (9, 8): 60, (9, 10): 76,
        (12, 22): HIDDEN | 0, (14, 4): 85,
    }
    for (r, c), v in things.items():
        grid[r][c] = v
    return grid


def record(name=b"Fuzz", level=1, moves=37, total=9000, level_time=812, ball=START, quolvites=2,
           multiplier=3, score=123456, rank=0, grid=None):
    head = name.ljust(11, b"\0")[:11]
    head += struct.pack("<BbBIIIhhhbBIBB", 5, level, 0, moves, total, level_time, ball[0], ball[1],
                        quolvites, multiplier, 0, score, rank, 0)
    assert len(head) == GRID_AT
    cells = grid if grid is not None else grid_of_our_own()
    body = b"".join(struct.pack("<H", v & 0xFFFF) for row in cells for v in row)
    assert len(head + body) == RECORD_SIZE
    return bytearray(head + body)


def nearly_won():
    grid = [[WALL] * COLS for _ in range(ROWS)]
    grid[START[0]][START[1]] = 0
    grid[START[0]][START[1] + 1] = HOLE
    return record(b"Last", level=6, multiplier=5, score=3999000, grid=grid)


def sound_file():
    data = bytearray(FILE_SIZE)
    struct.pack_into("<hBBB", data, 0, 32, 1, 1, 1)
    games = {0: record(), 1: nearly_won()}
    for slot, game in games.items():
        data[SLOTS_AT + slot * RECORD_SIZE:SLOTS_AT + (slot + 1) * RECORD_SIZE] = game
        data[SNAPSHOTS_AT + slot * RECORD_SIZE:SNAPSHOTS_AT + (slot + 1) * RECORD_SIZE] = game
    for i in range(10):
        data[NAMES_AT + 11 * i:NAMES_AT + 11 * i + 11] = f"Table {i}".encode().ljust(11, b"\0")
        struct.pack_into("<I", data, SCORES_AT + 4 * i, 900000 - 80000 * i)
    for level in range(7):
        struct.pack_into("<12sII", data, BEST_AT + 20 * level, b"Best", 500 + level, 3000 + level)
    return data


def with_record(base, slot_field, **fields):
    """The sound file with slot 1's game (and snapshot, for slot_field 'both') changed."""
    data = bytearray(base)
    game = record(**fields)
    if slot_field in ("game", "both"):
        data[SLOTS_AT:SLOTS_AT + RECORD_SIZE] = game
    if slot_field in ("snapshot", "both"):
        data[SNAPSHOTS_AT:SNAPSHOTS_AT + RECORD_SIZE] = game
    return data


def with_cell(base, r, c, value):
    grid = grid_of_our_own()
    grid[r][c] = value
    return with_record(base, "both", grid=grid)


def hostile_files(base):
    files = {"sound": base, "empty": b"", "one-byte": base[:1], "switches-only": base[:5],
             "cut-in-slot-1": base[:600], "cut-before-snapshots": base[:SNAPSHOTS_AT],
             "cut-before-names": base[:NAMES_AT], "cut-in-names": base[:NAMES_AT + 5],
             "cut-before-scores": base[:SCORES_AT], "cut-before-best": base[:BEST_AT],
             "one-short": base[:-1], "long": base + bytes([0xFF]) * 4000,
             "long-with-moves": base + bytes(random.Random(7).randrange(256) for _ in range(64)),
             "card-on-odd-length": base + b"\0",
             "all-zero": bytes(FILE_SIZE), "all-ones": bytes([0xFF]) * FILE_SIZE,
             "noise": bytes(random.Random(1).randrange(256) for _ in range(FILE_SIZE))}
    for name, value in {"unterminated": b"A" * 11, "high-bytes": bytes(range(0xF0, 0xFB)),
                        "control": b"\x01\x08\x0d\x1b"}.items():
        files[f"name-{name}"] = with_record(base, "both", name=value)
    for level in (-1, 7, 127, -128):
        files[f"level-{level}"] = with_record(base, "both", level=level)
    files["level-bad-snapshot-only"] = with_record(base, "snapshot", level=9)
    for ball in ((0, 0), (17, 31), (-1, -1), (1, 1), (32767, -32768)):
        files[f"ball-{ball[0]}-{ball[1]}"] = with_record(base, "game", ball=ball)
    files["ball-0-0-snapshot"] = with_record(base, "snapshot", ball=(0, 0))
    for m in (0, 6, -1, 127):
        files[f"multiplier-{m}"] = with_record(base, "both", multiplier=m)
    for rank in (11, 255):
        files[f"rank-{rank}"] = with_record(base, "both", rank=rank)
    files["counters-at-most"] = with_record(base, "both", moves=0xFFFFFFFF, total=0xFFFFFFFF,
                                            level_time=0xFFFFFFFF, score=0xFFFFFFFF)
    for label, value in {"97": 97, "3fff": 0x3FFF, "ffff": 0xFFFF, "hidden-97": HIDDEN | 97,
                         "package-on-wall": PACKAGE | WALL, "package-on-gem": PACKAGE | 30,
                         "package-on-cyan-switcher": PACKAGE | 86}.items():
        files[f"tile-{label}"] = with_cell(base, 4, 4, value)
    ring = grid_of_our_own()
    ring[4][4], ring[4][5], ring[5][5], ring[5][4] = 53, 54, 55, 56
    files["arrow-ring"] = with_record(base, "both", grid=ring)

    scores = bytearray(base)
    scores[NAMES_AT:NAMES_AT + 110] = b"A" * 110
    files["score-names-unterminated"] = scores
    scores = bytearray(base)
    scores[NAMES_AT:NAMES_AT + 110] = bytes([0xFF]) * 110
    for i in range(10):
        struct.pack_into("<I", scores, SCORES_AT + 4 * i, 1000 * i if i % 2 else 0xFFFFFFFF)
    files["scores-out-of-order"] = scores
    best = bytearray(base)
    for level in range(7):
        struct.pack_into("<12sII", best, BEST_AT + 20 * level, b"B" * 12, [0, 0xFFFFFFFF][level % 2],
                         [0xFFFFFFFF, 0][level % 2])
    files["best-records-extreme"] = best
    for speed in (0, -1, 17, 32767, -32768):
        data = bytearray(base)
        struct.pack_into("<h", data, 0, speed)
        files[f"pointer-speed-{speed}"] = data
    for at, label in ((2, "sound"), (3, "card"), (4, "music")):
        for value in (2, 255):
            data = bytearray(base)
            data[at] = value
            files[f"{label}-switch-{value}"] = data
    return files


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "corpus")
    out.mkdir(parents=True, exist_ok=True)
    for name, data in hostile_files(sound_file()).items():
        (out / f"{name}.cfg").write_bytes(bytes(data))


if __name__ == "__main__":
    main()
