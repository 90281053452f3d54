#!/usr/bin/env python3
"""Checks for the real-window test: screenshots of the program's window (binary PPM as
ImageMagick's import writes them), the saved data file and the printed page.

  screen_check.py is SCREEN SHOT.ppm          exit 0 when the window shows that screen
  screen_check.py result SHOT.ppm FACE.fst    the result screen: sidebar and face in place
  screen_check.py first-screen SHOT.ppm       the input-type screen: sidebar and menu in place
  screen_check.py codes SAMPLE.json SOLVE.json   the course codes of entry 1, one a line
  screen_check.py same-schedule A.json B.json    exit 0 when both hold the same schedule
"""
import json
import struct
import sys

# The standard 16-colour palette (6-bit values), as the program starts with it. Colours 2, 3,
# 4 and 7 are reprogrammed while the program runs, so the probes below avoid them.
PALETTE6 = [(0, 0, 0), (0, 0, 42), (0, 42, 0), (0, 42, 42), (42, 0, 0), (42, 0, 42),
            (42, 21, 0), (42, 42, 42), (21, 21, 21), (21, 21, 63), (21, 63, 21),
            (21, 63, 63), (63, 21, 21), (63, 21, 63), (63, 63, 21), (63, 63, 63)]
PALETTE = [tuple(v * 255 // 63 for v in rgb) for rgb in PALETTE6]
BLACK, BLUE, PANEL, TEXT = 0, 1, 8, 10

# What tells the screens apart: (x, y, colour) in the program's 640 x 480 picture. Panels
# have a face of colour 8 inside a bevel of 5 pixels.
SCREENS = {
    # "Choose data input type:" panel (70,120)-(500,160), nothing right of it.
    "input-type": [(300, 128), (490, 152), (550, 140), (620, 60)],
    # The file dialog: name panel (110,40)-(630,112) and list panel (110,122)-(630,450).
    "file-dialog": [(600, 60), (620, 100), (620, 440)],
    # The change menu: question panel (70,140)-(600,170), options (220,180)-(600,450).
    "change-menu": [(550, 148), (590, 440), (620, 60), (620, 300)],
    # A result screen: its menu panel (250,10)-(400,125), title panel (70,160)-(500,200),
    # nothing right of x 500 below the menu, and no question panel.
    "result": [(394, 118), (490, 166), (520, 300), (590, 100)],
    # The yes/no question over a result screen: panel (435,25)-(602,115).
    "question": [(590, 100), (450, 40)],
    # A notice at the bottom: the panel rises from (50,400)-(600,430).
    "notice": [(590, 420), (60, 420)],
    # The catalogue's subject picker: the panels (110,40)-(630,100) and (110,110)-(630,450),
    # black between them.
    "subject-picker": [(600, 60), (620, 105), (620, 440)],
}
SCREEN_COLOURS = {
    "input-type": [PANEL, PANEL, BLACK, BLACK],
    "file-dialog": [PANEL, PANEL, PANEL],
    "change-menu": [PANEL, PANEL, BLACK, BLACK],
    "result": [PANEL, PANEL, BLACK, BLACK],
    "question": [PANEL, PANEL],
    "notice": [PANEL, PANEL],
    "subject-picker": [PANEL, BLACK, PANEL],
}

# The result screen's sidebar: (x1, y1, x2, y2, colour) rectangles that must be solid. The
# sidebar is blue from x 0 to 100 with black stripes at 4..7 and 12..15; the panels cover it
# from x 70 on, the title is at the top and the credit line runs up at x 17..30.
SIDEBAR = [
    (0, 0, 3, 479, BLUE),
    (4, 0, 7, 479, BLACK),
    (8, 0, 11, 479, BLUE),
    (12, 0, 15, 479, BLACK),
    (35, 80, 69, 460, BLUE),
    (70, 80, 100, 150, BLUE),
    (101, 130, 249, 150, BLACK),
]
FACE_X, FACE_Y = 372, 222

# The first screen, the input-type menu: the same sidebar stripes, the blue below the credit
# line, the question panel (70,120)-(500,160) and the faces of the three items "Load data",
# "Manual input" and "Quit" (panels (70,200)-(190,220) and so on) right of their texts.
FIRST_SCREEN = SIDEBAR[:4] + [
    (35, 250, 69, 460, BLUE),
    (400, 126, 494, 154, PANEL),
    (180, 206, 184, 214, PANEL),
    (180, 231, 184, 239, PANEL),
    (180, 256, 184, 264, PANEL),
    (200, 180, 630, 460, BLACK),
]


class Shot:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise SystemExit(f"{path}: not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]
        # The picture is scaled by a whole factor and centred in the window.
        self.scale = max(1, min(self.width // 640, self.height // 480))
        self.left = (self.width - 640 * self.scale) // 2
        self.top = (self.height - 480 * self.scale) // 2

    def physical(self, px, py):
        i = 3 * (py * self.width + px)
        return tuple(self.pixels[i:i + 3])

    def logical(self, x, y):
        """The colours of every physical pixel of logical pixel (x, y)."""
        s = self.scale
        return {self.physical(self.left + x * s + dx, self.top + y * s + dy)
                for dy in range(s) for dx in range(s)}

    def is_colour(self, x, y, colour):
        return self.logical(x, y) == {PALETTE[colour]}


def shows(shot, screen):
    return all(shot.is_colour(x, y, c) for (x, y), c in zip(SCREENS[screen], SCREEN_COLOURS[screen]))


def read_face(path):
    """The face picture as {(dx, dy): colour}: a width and a height record, then runs of
    (colour, length) that fill the rows left to right."""
    with open(path, "rb") as f:
        data = f.read()
    width = struct.unpack("<h", data[1:3])[0]
    face, px, py = {}, 0, 0
    for r in range(2, len(data) // 3):
        colour = data[3 * r]
        length = struct.unpack("<h", data[3 * r + 1:3 * r + 3])[0]
        for _ in range(length):
            face[(px, py)] = colour
            px += 1
        if px >= width:
            px, py = 0, py + 1
    return face


def solid_problems(shot, rectangles):
    """What is wrong with (x1, y1, x2, y2, colour) rectangles that must be solid."""
    problems = []
    if shot.width < 640 or shot.height < 480:
        problems.append(f"the window is {shot.width}x{shot.height}, smaller than the picture")
        return problems
    for x1, y1, x2, y2, colour in rectangles:
        wrong = [(x, y) for y in range(y1, y2 + 1) for x in range(x1, x2 + 1)
                 if not shot.is_colour(x, y, colour)]
        if wrong:
            x, y = wrong[0]
            problems.append(f"({x1},{y1})-({x2},{y2}) should be colour {colour}: "
                            f"{len(wrong)} pixels differ, first ({x},{y}) {shot.logical(x, y)}")
    return problems


def check_first_screen(shot):
    problems = solid_problems(shot, FIRST_SCREEN)
    for p in problems:
        print("first screen:", p, file=sys.stderr)
    return not problems


def check_result(shot, face_path):
    problems = solid_problems(shot, SIDEBAR)
    if shot.width >= 640 and shot.height >= 480:
        problems += face_problems(shot, face_path)
    for p in problems:
        print("result screen:", p, file=sys.stderr)
    return not problems


def face_problems(shot, face_path):
    # The subject lines are drawn over the face, in the text colour; anything else must be
    # the face's own colour.
    problems = []
    face = read_face(face_path)
    exact = 0
    for (dx, dy), colour in face.items():
        got = shot.logical(FACE_X + dx, FACE_Y + dy)
        if got == {PALETTE[colour]}:
            exact += 1
        elif got != {PALETTE[TEXT]}:
            problems.append(f"face pixel ({FACE_X + dx},{FACE_Y + dy}) should be colour "
                            f"{colour} {PALETTE[colour]}, is {got}")
            break
    if exact < 0.9 * len(face):
        problems.append(f"only {exact} of the face's {len(face)} pixels have its colours")
    return problems


def entry_codes(sample_path, solve_path):
    with open(sample_path, encoding="utf-8") as f:
        sample = json.load(f)
    with open(solve_path, encoding="utf-8") as f:
        best = json.load(f)["best"][0]
    return [subject["courses"][number - 1]["code"]
            for subject, number in zip(sample["subjects"], best["choice"])]


def minutes(text):
    hours, mins = text.split(":")
    return int(hours) * 60 + int(mins)


def normalised(path):
    """The schedule of a data file with the freedoms of the format taken out: times as
    minutes ("8:00" and "08:00" are one time), trailing blanks of names and codes dropped."""
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    subjects = []
    for subject in doc["subjects"]:
        courses = []
        for course in subject["courses"]:
            slots = {key: (slot.get("day"), minutes(slot["start"]), minutes(slot["finish"]))
                     for key, slot in course.get("slots", {}).items()}
            courses.append((course["code"].rstrip(), slots))
        subjects.append((subject["name"].rstrip(), courses))
    return doc.get("format"), doc.get("version"), subjects


def main(argv):
    if len(argv) == 3 and argv[0] == "is":
        return 0 if shows(Shot(argv[2]), argv[1]) else 1
    if len(argv) == 3 and argv[0] == "result":
        return 0 if check_result(Shot(argv[1]), argv[2]) else 1
    if len(argv) == 2 and argv[0] == "first-screen":
        return 0 if check_first_screen(Shot(argv[1])) else 1
    if len(argv) == 3 and argv[0] == "codes":
        print("\n".join(entry_codes(argv[1], argv[2])))
        return 0
    if len(argv) == 3 and argv[0] == "same-schedule":
        a, b = normalised(argv[1]), normalised(argv[2])
        if a == b:
            return 0
        print(f"{argv[1]} and {argv[2]} hold different schedules", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
