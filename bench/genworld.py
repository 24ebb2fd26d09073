#!/usr/bin/env python3
"""Writes a valid world of the largest size the 16-bit virtual numbers allow.

    python3 bench/genworld.py OUTDIR [--records N]

N records of each kind (default 32000): items with extra descriptions and
applies, mobiles, rooms laid out as a grid with exits, doors and extra
descriptions, and zones of 100 rooms each (--zone-size) whose reset commands
place a mobile (with equipment and inventory) and an item (with contents) in
every room and set the state of every door. The definition files and the help file are copied
from world/. The item numbered N / 2 is left out, so that a record can be
created in the middle of the file; every other kind is numbered 0 .. N-1.
The output is the same for the same N.
"""

import argparse
import os
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOMS_PER_ZONE = 100
GRID_WIDTH = 200  # rooms per row; a zone is half a row

MATERIALS = ["iron", "oak", "bronze", "silver", "bone", "glass", "copper", "ash",
             "linen", "granite", "amber", "horn"]
THINGS = ["sword", "shield", "lantern", "chest", "ring", "helm", "cloak", "staff",
          "flask", "boots", "key", "scroll"]
CREATURES = ["guard", "miller", "wolf", "trader", "hermit", "crow", "smith", "bandit",
             "monk", "fox", "fisher", "ogre"]
PLACES = ["Lane", "Hall", "Yard", "Path", "Cellar", "Bridge", "Glade", "Stair",
          "Market", "Ford", "Tower", "Orchard"]


def article(word):
    return ("an " if word[0] in "aeiou" else "a ") + word


def item_numbers(n):
    """The item numbers: 0 .. n with n / 2 left out."""
    return [i if i < n // 2 else i + 1 for i in range(n)]


def item_record(v):
    mat, thing = MATERIALS[v % 12], THINGS[(v // 12) % 12]
    lines = [
        f"#{v}",
        f"{thing} {mat} i{v}~",
        f"{article(mat)} {thing}~",
        f"{article(mat).capitalize()} {thing} has been left here by someone in a hurry.~",
    ]
    if v % 3 == 0:
        lines += [f"The {thing} is marked with the number {v}.", "~"]
    else:
        lines.append("~")
    item_type = 15 if thing == "chest" else 1 + v % 22
    lines += [
        f"{item_type} {v % 8} {1 + (v % 2) * 16384}",
        f"{v % 5} {v % 7} {v % 11} {v % 3}",
        f"{1 + v % 40} {10 + v % 900} {1 + v % 30}",
        "E",
        f"{thing} {mat}~",
        f"Looking closer at the {mat} {thing}, you see the scratches of long use",
        "along its edges, and a maker's mark worn almost smooth.",
        "~",
    ]
    if v % 2 == 0:
        lines += ["E", "mark~", f"The mark reads: made in year {v % 400}.", "~"]
    lines += ["A", f"{1 + v % 24} {1 + v % 3}"]
    if v % 4 == 0:
        lines += ["A", f"{1 + (v + 7) % 24} -{1 + v % 2}"]
    return "\n".join(lines) + "\n"


def mobile_record(v):
    kind, mat = CREATURES[v % 12], MATERIALS[(v // 12) % 12]
    level = 1 + v % 30
    return "\n".join([
        f"#{v}",
        f"{kind} {mat} m{v}~",
        f"the {mat}-clad {kind}~",
        f"{article(kind).capitalize()} in {mat} colours stands here, watching you.",
        "~",
        f"The {kind} looks as if it has been waiting here for a long time.",
        "~",
        f"{v % 64} 0 {(v % 7) * 100 - 300} S",
        f"{level} {20 - level % 20} {10 - v % 20} {1 + level // 3}d8+{level} 1d{4 + v % 6}+{v % 4}",
        f"{v % 500} {level * 150}",
        "8 8 " + str(v % 3),
    ]) + "\n"


def room_exits(v, n):
    """(direction, target) for every neighbour on the grid."""
    row, col = divmod(v, GRID_WIDTH)
    exits = []
    if row > 0:
        exits.append((0, v - GRID_WIDTH))
    if col + 1 < GRID_WIDTH and v + 1 < n:
        exits.append((1, v + 1))
    if v + GRID_WIDTH < n:
        exits.append((2, v + GRID_WIDTH))
    if col > 0:
        exits.append((3, v - 1))
    return exits


def has_door(v, direction):
    """Every tenth room has a door on its east side, and its neighbour on the west."""
    return (direction == 1 and v % 10 == 0) or (direction == 3 and v % 10 == 1)


def room_record(v, n, zone_size):
    place, mat = PLACES[v % 12], MATERIALS[(v // 12) % 12]
    lines = [
        f"#{v}",
        f"The {mat} {place} {v}~",
        f"You stand in the {mat} {place}. The walls here are worn by the weather,",
        "and the floor shows the tracks of many travellers going in every",
        "direction.",
        "~",
        f"{v // zone_size} {(v % 2) * 8} {v % 10}",
    ]
    names = ["north", "east", "south", "west"]
    for direction, target in room_exits(v, n):
        lines.append(f"D{direction}")
        lines.append(f"The way {names[direction]} leads on to room {target}.~")
        if has_door(v, direction):
            lines += ["door wooden~", "1 -1 " + str(target)]
        else:
            lines += ["~", "0 -1 " + str(target)]
    lines += ["E", f"walls {place.lower()}~",
              "Someone has scratched a map of the neighbourhood into the stone.", "~", "S"]
    return "\n".join(lines) + "\n"


def zone_record(z, n, items, zone_size):
    first = z * zone_size
    last = min(first + zone_size, n) - 1
    lines = [f"#{z}", f"Zone of rooms {first} to {last}~", f"{last} {10 + z % 20} {z % 3}"]
    for v in range(first, last + 1):
        lines += [
            f"M 0 {v} {1 + v % 3} {v}",
            f"E 1 {items[(v + 1) % n]} 99 {1 + v % 17}",
            f"G 1 {items[(v + 2) % n]} 99",
            f"O 0 {items[v]} {1 + v % 2} {v}",
            f"P 1 {items[(v + 3) % n]} 99 {items[v]}",
        ]
        for direction, _ in room_exits(v, n):
            if has_door(v, direction):
                lines.append(f"D 0 {v} {direction} {1 + v % 2}")
    lines.append("S")
    return "\n".join(lines) + "\n"


def write_file(path, records, marker, last_line_end=True):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        for r in records:
            f.write(r)
        f.write(f"#{marker}\n$~" + ("\n" if last_line_end else ""))


def generate(outdir, n, zone_size=ROOMS_PER_ZONE):
    if n < 2 or n > 32000:
        raise SystemExit("records must be between 2 and 32000")
    os.makedirs(outdir, exist_ok=True)
    for name in os.listdir(os.path.join(ROOT, "world")):
        if name.endswith(".def") or name.endswith(".hlp"):
            shutil.copy(os.path.join(ROOT, "world", name), outdir)
    with open(os.path.join(outdir, "iconfig.def"), "w", encoding="ascii") as f:
        f.write("MudName Limitland\nCompactRoomEdit 1\nAffBitVector 0\n")
    items = item_numbers(n)
    zones = (n + zone_size - 1) // zone_size
    write_file(os.path.join(outdir, "tobj.obj"), (item_record(v) for v in items), 19999)
    write_file(os.path.join(outdir, "tmob.mob"), (mobile_record(v) for v in range(n)), 19999)
    write_file(os.path.join(outdir, "twld.wld"), (room_record(v, n, zone_size) for v in range(n)), 9999,
               last_line_end=False)
    write_file(os.path.join(outdir, "tzon.zon"), (zone_record(z, n, items, zone_size) for z in range(zones)),
               99)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir")
    parser.add_argument("--records", type=int, default=32000)
    parser.add_argument("--zone-size", type=int, default=ROOMS_PER_ZONE,
                        help="rooms per zone (default %(default)s)")
    args = parser.parse_args()
    generate(args.outdir, args.records, args.zone_size)


if __name__ == "__main__":
    main()
