#!/usr/bin/env python3
"""Writes the seed corpus of kesta_fuzz: short sessions and whole games.

Each event is an opcode byte and its argument (see session.h; a name edit takes
more bytes); draws of the random source are taken from the end of the file.
"""
import os
import random
import sys

OPTION, BUTTON, HELP, CELL, CHAR, KEY, MOUSE, PLAY, FOCUS, EDIT, LINK, QUIT = range(12)
# option indices
KESTA, CLASSIC, VS_COM, TWO, COM_FIRST, MAN_FIRST = 0, 1, 2, 3, 4, 5
LEVEL = [6, 7, 8, 9]
ORDER_OFF, ORDER_ON = 10, 11
START0, RESET, MAIN = 0, 1, 2
TAB, BACKTAB, LEFT, RIGHT, UP, DOWN = range(6)
# Circles(0) is control number 16 of the layout, counted from the window (mouse
# moves and focus moves take the control's number).
CIRCLES_FIRST = 16


def ev(op, arg=0):
    return bytes([op, arg])


def edit(box, pattern, length):
    # Types `pattern` repeated to `length` into Text2(box): below 240 a length in bytes,
    # else LONG_NAME + k for 32755 + k UTF-16 units.
    assert 1 <= len(pattern) <= 16 and 0 <= length < 256
    return ev(EDIT, box + 2 * (len(pattern) - 1)) + bytes([length]) + pattern


LONG_NAME = 240


def settings(kind, opponent, level, order):
    out = b""
    out += ev(OPTION, KESTA if kind == 0 else CLASSIC)
    if opponent == 0:
        out += ev(OPTION, TWO)
    else:
        out += ev(OPTION, VS_COM)
        out += ev(OPTION, COM_FIRST if opponent == 1 else MAN_FIRST)
        out += ev(OPTION, LEVEL[level - 1])
    if kind == 0:
        out += ev(OPTION, ORDER_ON if order else ORDER_OFF)
    return out


def clicks(cells):
    return b"".join(ev(CELL, c) for c in cells)


def keyboard_game(rng, n):
    # The pointer brings the focus to a cell, Enter plays it; Tab and other keys
    # in between (Enter only ever on a cell, so no quit button is pressed).
    out = b""
    for _ in range(n):
        out += ev(MOUSE, CIRCLES_FIRST + rng.randrange(27))
        out += ev(CHAR, 0)
        out += ev(KEY, rng.choice([TAB, BACKTAB]))
        out += ev(CHAR, 4 * rng.randrange(1, 60) + 2)  # neither Enter nor Space
    return out


def draws(rng, n=96):
    # Taken from the end of the input by the computer's random fallback.
    return bytes(rng.randrange(256) for _ in range(n))


def main(folder):
    rng = random.Random(1102)
    os.makedirs(folder, exist_ok=True)
    seeds = {}
    combos = [
        (0, 1, 1, 0), (0, 1, 2, 1), (0, 1, 3, 0), (0, 1, 4, 1),
        (0, 2, 1, 1), (0, 2, 2, 0), (0, 2, 3, 1), (0, 2, 4, 0),
        (0, 0, 1, 1), (1, 1, 1, 0), (1, 1, 3, 0), (1, 2, 1, 0),
        (1, 2, 3, 0), (1, 0, 1, 0),
    ]
    for kind, opponent, level, order in combos:
        name = f"game-k{kind}-c{opponent}-l{level}-o{order}"
        order_cells = list(range(9))
        rng.shuffle(order_cells)
        cells = order_cells * (4 if kind == 0 else 1)
        body = settings(kind, opponent, level, order) + ev(BUTTON, START0) + clicks(cells)
        body += ev(BUTTON, MAIN) + clicks(reversed(order_cells))
        seeds[name] = body + draws(rng)
    for kind, opponent, level, order in combos[::3]:
        name = f"keys-k{kind}-c{opponent}-l{level}-o{order}"
        body = settings(kind, opponent, level, order) + ev(BUTTON, START0)
        body += keyboard_game(rng, 40)
        seeds[name] = body + draws(rng)
    # The panel on its own: every option, arrows and Tab, help and back.
    panel = b""
    for i in range(12):
        panel += ev(OPTION, i) + ev(MOUSE, rng.randrange(256))
    panel += b"".join(ev(KEY, k) for k in (TAB, RIGHT, DOWN, LEFT, UP, BACKTAB) * 3)
    panel += ev(HELP, 0) + ev(KEY, TAB) + ev(HELP, 1) + ev(BUTTON, START0)
    seeds["panel"] = panel + draws(rng)
    seeds["two-people-then-classic"] = (
        ev(OPTION, LEVEL[2]) + ev(OPTION, TWO) + ev(OPTION, CLASSIC) + ev(OPTION, KESTA)
        + ev(OPTION, VS_COM) + ev(BUTTON, START0) + clicks([4, 0, 8, 2, 6]) + draws(rng))
    # Change settings in the middle of a game; Enter under the panel; start again.
    seeds["reset-midgame"] = (
        ev(BUTTON, START0) + clicks([4, 0, 8]) + ev(BUTTON, RESET) + ev(CHAR, 0)
        + ev(OPTION, CLASSIC) + ev(BUTTON, START0) + clicks([4, 1, 0, 3, 8]) + draws(rng))
    # Mouse all over the board, frames and focus; then the link and a name edit.
    mouse = ev(OPTION, MAN_FIRST) + ev(BUTTON, START0)
    for _ in range(40):
        mouse += ev(MOUSE, rng.randrange(256)) + ev(FOCUS, rng.randrange(256))
        mouse += ev(PLAY, rng.randrange(27))
    mouse += ev(LINK) + edit(0, b"Ann", 3) + edit(1, "名前".encode(), 6) + clicks(range(9))
    seeds["mouse"] = mouse + draws(rng)
    for way in range(4):
        seeds[f"quit-{way}"] = (
            ev(BUTTON, START0) + clicks([0, 4, 8]) + ev(QUIT, way) + clicks(range(9))
            + ev(BUTTON, MAIN) + draws(rng))
    # Long vanishing games: two people at random, and the computer second at the
    # analysis level with new games now and then.
    long_cells = [rng.randrange(9) for _ in range(300)]
    for name, opponent, level in (("long-two-people", 0, 1), ("long-analysis", 2, 4)):
        body = settings(0, opponent, level, 1) + ev(BUTTON, START0)
        for k in range(0, 300, 25):
            body += clicks(long_cells[k:k + 25]) + ev(BUTTON, MAIN)
        seeds[name] = body + draws(rng, 256)
    # Plain random sessions.
    for n in range(8):
        seeds[f"random-{n}"] = ev(BUTTON, START0) + bytes(
            rng.randrange(256) for _ in range(rng.randrange(20, 400))) + draws(rng)
    # Names longer than a box holds, and bytes that are no UTF-8, then wins by them.
    seeds["long-names"] = (
        ev(OPTION, TWO) + ev(BUTTON, START0) + edit(0, b"N", LONG_NAME + 7) + edit(1, "名".encode(), LONG_NAME + 15)
        + clicks([0, 3, 1, 4, 2]) + ev(BUTTON, MAIN) + edit(0, b"\xff\xe3\x81a\xf0\x9f", LONG_NAME + 12)
        + clicks([3, 0, 4, 1, 6, 2]) + draws(rng))
    # Long names of bytes the decoder shows as one U+FFFD each (overlong forms, an
    # encoded surrogate, a value above U+10FFFF, a lead without its continuation), and
    # a pattern whose repeats join into four-byte characters; typed up to the boxes'
    # limit and beyond, then a win by each name.
    malformed = ev(OPTION, TWO) + ev(BUTTON, START0)
    for k, pattern in enumerate((b"\xe0\x80\x80", b"\xed\xa0\x80", b"\xf4\x90\x80\x80",
                                 b"\xc0\x80", b"\xe3\x81", b"\x9f\x98\x80\xf0")):
        malformed += edit(k % 2, pattern, LONG_NAME + 9 + k) + ev(BUTTON, MAIN)
        malformed += clicks([0, 3, 1, 4, 2] if k % 2 == 0 else [3, 0, 4, 1, 8, 2])
    seeds["long-malformed-names"] = malformed
    # Double-clicks: on the link, which opens once, and on cells, which click twice.
    seeds["double-clicks"] = (
        ev(LINK, 1) + ev(OPTION, TWO) + ev(BUTTON, START0) + ev(LINK, 1)
        + b"".join(ev(CELL, 128 + c) for c in (4, 0, 8, 2, 6)) + ev(LINK, 3) + ev(LINK, 0))
    for name, data in sorted(seeds.items()):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    print(f"{len(seeds)} seeds in {folder}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus"))
