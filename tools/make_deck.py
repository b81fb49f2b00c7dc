#!/usr/bin/env python3
"""Draws the deck into src/theme/pictures/cards. The court figures are the drawings in deck/.

Cards in a hand overlap, so everything a player must read sits in the left 66 units. Qt renders
SVG Tiny: there are no clip paths, patterns or filters, and letters are drawn as strokes.
"""

from dataclasses import asdict, dataclass
from pathlib import Path
from string import Template

TOOLS = Path(__file__).resolve().parent
OUTPUT = TOOLS.parent / "src/theme/pictures/cards"

WIDTH, HEIGHT, CORNER = 200, 288, 16
INDEX_X = 36
RED, BLACK, GOLD, PURPLE = "#D3222F", "#1A1C2B", "#F2C14E", "#6B35B5"


@dataclass(frozen=True)
class Suit:
    """A suit's symbol (in a 100 x 100 box) and the colours of its court."""

    pip: str
    ink: str
    robe: str
    trim: str
    hair: str
    locks: str
    wall: str


SUITS = {
    "clubs": Suit(
        pip="M50 2A23 23 0 0 1 68.5 38.6A23 23 0 1 1 54.5 70Q56 88 68 98H32Q44 88 45.5 70"
        "A23 23 0 1 1 31.5 38.6A23 23 0 0 1 50 2Z",
        ink=BLACK, robe="#14735C", trim="#2B3270", hair="#8A5A36", locks="#3E2A22", wall="#DDEFE4"),
    "diamonds": Suit(
        pip="M50 0Q68 28 91 50Q68 72 50 100Q32 72 9 50Q32 28 50 0Z",
        ink=RED, robe="#E2552B", trim="#8E1B45", hair="#B9773C", locks="#6A3520", wall="#FDEBCB"),
    "hearts": Suit(
        pip="M50 97C38 76 3 58 3 30C3 14 14 5 27 5C38 5 47 12 50 24C53 12 62 5 73 5"
        "C86 5 97 14 97 30C97 58 62 76 50 97Z",
        ink=RED, robe="#CE2436", trim="#27479B", hair="#F1EDE6", locks="#45261F", wall="#FDE3DF"),
    "spades": Suit(
        pip="M50 1C62 22 95 38 95 61C95 74 85 82 74 82C66 82 58 78 54 71Q56 89 68 98H32"
        "Q44 89 46 71C42 78 34 82 26 82C15 82 5 74 5 61C5 38 38 22 50 1Z",
        ink=BLACK, robe="#27479B", trim="#5B2C91", hair="#C3C8D6", locks="#2A2638", wall="#DFE7F8"),
}

# Centre lines of the letters, in a box 34 wide and 50 high.
GLYPHS = {
    "A": "M0 50L17 0L34 50M6 36H28",
    "2": "M2 13C2-4 32-4 32 14C32 27 10 35 2 50H33",
    "3": "M2 9C8-4 31-2 31 12C31 20 23 24 15 24C25 24 33 28 33 37C33 53 6 54 1 40",
    "4": "M26 50V0L0 36H35",
    "5": "M30 0H6L3 24C14 15 33 19 33 34C33 53 7 54 1 41",
    "6": "M29 4C14-6 1 5 1 30C1 44 8 50 17 50C27 50 33 43 33 34C33 15 4 15 1 33",
    "7": "M1 0H33Q16 24 12 50",
    "8": "M17 23C-1 23-1 0 17 0C35 0 35 23 17 23C-4 23-4 50 17 50C38 50 38 23 17 23Z",
    "9": "M5 46C20 56 33 45 33 20C33 6 26 0 17 0C7 0 1 7 1 16C1 35 30 35 33 17",
    "10": "M-4 5L3 0V50M29 0C20 0 18 10 18 25S20 50 29 50S40 40 40 25S38 0 29 0Z",
    "J": "M14 0H29V35C29 55 3 54 3 38",
    "Q": "M17 0C4 0-1 11-1 25S4 50 17 50S35 39 35 25S30 0 17 0ZM20 36L36 55",
    "K": "M3 0V50M31 0L3 31M15 20L33 50",
    "O": "M17 0C4 0-1 11-1 25S4 50 17 50S35 39 35 25S30 0 17 0Z",
    "E": "M31 0H4V50H31M4 24H27",
    "R": "M3 50V0H17C36 0 36 27 17 27H3M18 27L32 50",
}
LETTERS = {1: "A", 11: "J", 12: "Q", 13: "K"}
COURTS = {11: "jack", 12: "queen", 13: "king"}

JESTER_CAP = (
    "M25 74Q26 46 9 54C8 28 34 28 43 52C34 26 48 8 68 12Q52 26 58 51C68 28 92 30 91 54Q74 46 75 74"
    "Q50 64 25 74ZM23 79Q50 69 77 79V90Q50 80 23 90Z"
    "M9 55a7 7 0 1 0 .1 0ZM91 55a7 7 0 1 0 .1 0ZM75 6a7 7 0 1 0 .1 0Z"
)


def save(name, *parts, size=(WIDTH, HEIGHT)):
    width, height = size
    head = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    )
    (OUTPUT / f"{name}.svg").write_text("\n".join([head, *parts, "</svg>\n"]))


def outline(inset, style, margin=0):
    """The card's shape drawn `inset` inside its edge, on a picture with `margin` around it."""
    return (
        f'<rect x="{margin + inset}" y="{margin + inset}" width="{WIDTH - 2 * inset}" '
        f'height="{HEIGHT - 2 * inset}" rx="{max(CORNER - inset, 4)}" {style}/>'
    )


def gradient(name, start, end):
    return (
        f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{start}"/><stop offset="1" stop-color="{end}"/>'
        "</linearGradient></defs>"
    )


def paper():
    return outline(1, 'fill="#FFFEFA" stroke="#A9A79E" stroke-width="2"')


def symbol(path, x, y, size, colour):
    """A 100 x 100 drawing centred on (x, y)."""
    place = f"translate({x - size / 2:g} {y - size / 2:g}) scale({size / 100:g})"
    return f'<path d="{path}" transform="{place}" fill="{colour}"/>'


def letter(glyph, top, colour, scale=1.0, weight=10):
    return (
        f'<path d="{GLYPHS[glyph]}" transform="translate({INDEX_X - 17 * scale:g} {top}) '
        f'scale({scale:g})" fill="none" stroke="{colour}" stroke-width="{weight}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def portrait(figure, wall, **colours):
    """A figure standing in a palace arch, to the right of the index."""
    arch = (
        "M-61 266V62Q-61 44-46 40Q-42 24-24 23Q-8 21 0 11Q8 21 24 23Q42 24 46 40Q61 44 61 62"
        "V266Q61 276 51 276H-51Q-61 276-61 266Z"
    )
    drawing = Template((TOOLS / "deck" / f"{figure}.svg").read_text()).substitute(colours)
    return (
        '<g transform="translate(129 0)">\n'
        f'<path d="{arch}" fill="{wall}" stroke="#D6A53C" stroke-width="2"/>\n{drawing}</g>'
    )


def ace(suit):
    return [
        '<g fill="none" stroke="#D6A53C">'
        '<circle cx="126" cy="206" r="62" stroke-width="2.5"/>'
        f'<circle cx="126" cy="206" r="57" fill="{suit.wall}" stroke-width="1"/></g>',
        symbol(suit.pip, 126, 206, 84, suit.ink),
    ]


def face(suit, rank):
    if rank in COURTS:
        picture = [portrait(COURTS[rank], **asdict(suit))]
    elif rank == 1:
        picture = ace(suit)
    else:
        picture = [symbol(suit.pip, 126, 210, 116, suit.ink)]
    index = letter(LETTERS.get(rank, str(rank)), 20, suit.ink)
    return [paper(), *picture, index, symbol(suit.pip, INDEX_X, 112, 50, suit.ink)]


def joker():
    word = [letter(c, 20 + 42 * i, PURPLE, scale=0.58, weight=12) for i, c in enumerate("JOKER")]
    cap = symbol(JESTER_CAP, INDEX_X, 252, 44, PURPLE)
    return [paper(), portrait("joker", "#EFE4FB"), *word, cap]


def back():
    lattice = "".join(
        f"M{28 + 18 * column} {20 + 13 * row}l7 7l-7 7l-7-7z"
        for row in range(19)
        for column in range(9)
        if (row + column) % 2 == 0
    )
    petals = "".join(
        f'<path d="M0-14Q13-27 0-42Q-13-27 0-14Z" transform="rotate({45 * i})"/>' for i in range(8)
    )
    return [
        gradient("cloth", "#C32B3E", "#7A1226"),
        paper(),
        outline(8, 'fill="url(#cloth)"'),
        outline(14, f'fill="none" stroke="{GOLD}" stroke-width="2"'),
        f'<path d="{lattice}" fill="#FFD9A0" fill-opacity=".3"/>',
        f'<g transform="translate(100 144)" fill="{GOLD}">',
        '<path d="M0-84Q14-58 36-48Q66-30 64 0Q66 30 36 48Q14 58 0 84Q-14 58-36 48Q-66 30-64 0'
        f'Q-66-30-36-48Q-14-58 0-84Z" fill="#660E20" stroke="{GOLD}" stroke-width="3"/>',
        f'<circle r="48" fill="none" stroke="{GOLD}" stroke-width="1.5"/>',
        f'{petals}<circle r="8"/><circle cy="-60" r="4"/><circle cy="60" r="4"/></g>',
    ]


def wild_mark():
    return [
        outline(4, f'fill="{GOLD}" fill-opacity=".14" stroke="#F0AE1C" stroke-width="8"'),
        f'<circle cx="{INDEX_X}" cy="178" r="28" fill="{PURPLE}" stroke="{GOLD}" '
        'stroke-width="4"/>',
        symbol(JESTER_CAP, INDEX_X, 177, 40, "#FFE29A"),
    ]


def halo(reach, colour, strength):
    """A soft edge made of widening translucent outlines, since there is no blur."""
    return [
        outline(-spread, f'fill="none" stroke="{colour}" stroke-width="2" '
                f'stroke-opacity="{strength * (1 - spread / reach) ** 2:.3f}"', margin=reach)
        for spread in range(-1, reach, 2)
    ]


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, suit in SUITS.items():
        for rank in range(1, 14):
            save(f"{name}_{rank}", *face(suit, rank))
        light = "#FF6B72" if suit.ink == RED else "#FFFFFF"
        save(f"suit_{name}", symbol(suit.pip, 50, 50, 100, suit.ink), size=(100, 100))
        save(f"suit_{name}_light", symbol(suit.pip, 50, 50, 100, light), size=(100, 100))
    save("suit_joker", symbol(JESTER_CAP, 50, 54, 100, GOLD), size=(100, 100))
    save("joker", *joker())
    save("back", *back())
    save("blank", paper())
    save("wild_mark", *wild_mark())
    save("slot", outline(3, 'fill="#000" fill-opacity=".18" stroke="#FFF" stroke-opacity=".45" '
                            'stroke-width="4" stroke-dasharray="16 11"'))
    save("shadow", *halo(16, "#000", 0.3), size=(WIDTH + 32, HEIGHT + 32))
    save("glow", *halo(30, "#FFD95E", 0.9), size=(WIDTH + 60, HEIGHT + 60))


if __name__ == "__main__":
    main()
