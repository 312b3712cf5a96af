#!/usr/bin/env python3
"""scripts/check-layers on a small checkout of its own: two layers, and three features in the upper one. An include that
points up a layer or up the features' order fails, one on the list of upward includes passes, and the list fails once one
of its includes is gone or a folder is left out of the order."""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

script = Path(__file__).resolve().parents[2] / "scripts/check-layers"
cmake = """add_layer(engine engine)
add_layer(game Game)
add_feature_order(Game
  Board      # the lowest
  Level Hub) # the flows
"""


def check(files, tolerated="", *arguments):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "scripts").mkdir()
        shutil.copy(script, root / "scripts/check-layers")
        (root / "scripts/upward-includes.txt").write_text(tolerated)
        (root / "CMakeLists.txt").write_text(cmake)
        for name, text in {"engine/Node.h": "", "Game/Board/Board.h": "", "Game/Level/Level.h": "",
                           "Game/Hub/Hub.h": "", **files}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        run = subprocess.run([sys.executable, "-B", root / "scripts/check-layers", *arguments], capture_output=True,
                             text=True)
        run.listed = (root / "scripts/upward-includes.txt").read_text()
        return run


down = '#include "engine/Node.h"\n#include "Game/Board/Board.h"\n#include "Game/Level/Level.h"\n'
cases = [
    ("down the layers and the order", {"Game/Hub/Hub.cpp": down}, "", 0, ""),
    ("a feature includes its own", {"Game/Board/Board.cpp": '#include "Game/Board/Board.h"\n'}, "", 0, ""),
    ("up the order", {"Game/Board/Board.cpp": '#include "Game/Board/Board.h"\n #  include <Game/Hub/Hub.h>\n'}, "", 1,
     "Game/Board/Board.cpp:2: Board may not include Game/Hub/Hub.h, a feature above it"),
    ("up the order, one step", {"Game/Level/Level.cpp": '#include "Game/Hub/Hub.h"\n'}, "", 1,
     "Game/Level/Level.cpp:1: Level may not include Game/Hub/Hub.h"),
    ("up the layers", {"engine/Node.cpp": '#include "Game/Board/Board.h"\n'}, "", 1,
     "engine/Node.cpp:1: engine may not include Game/Board/Board.h"),
    ("up the order, on the list", {"Game/Board/Board.cpp": '#include "Game/Hub/Hub.h"\n'},
     "Game/Board/Board.cpp: Game/Hub/Hub.h\n", 0, ""),
    ("on the list, but another", {"Game/Board/Board.cpp": '#include "Game/Hub/Hub.h"\n#include "Game/Level/Level.h"\n'},
     "Game/Board/Board.cpp: Game/Hub/Hub.h\n", 1, "Board may not include Game/Level/Level.h"),
    ("on the list, but turned", {"Game/Board/Board.cpp": '#include "Game/Board/Board.h"\n'},
     "Game/Board/Board.cpp: Game/Hub/Hub.h\n", 1,
     "scripts/upward-includes.txt: Game/Board/Board.cpp: Game/Hub/Hub.h no longer points up: take it off the list"),
    ("a folder out of the order", {"Game/Shop/Shop.h": ""}, "", 1,
     "Game/Shop holds code but is not in the order of Game's features"),
]
failed = 0
for name, files, tolerated, code, said in cases:
    run = check(files, tolerated)
    if run.returncode != code or said not in run.stdout + run.stderr:
        failed += 1
        print(f"FAIL {name}: exit {run.returncode}, {run.stdout}{run.stderr}")

# --shrink takes off what is gone and keeps what stands, but tolerates nothing new.
listed = "Game/Board/Board.cpp: Game/Hub/Hub.h\nGame/Board/Board.cpp: Game/Level/Level.h\n"
files = {"Game/Board/Board.cpp": '#include "Game/Level/Level.h"\n'}
shrunk = check(files, listed, "--shrink")
grown = check({"Game/Board/Board.cpp": '#include "Game/Level/Level.h"\n#include "Game/Hub/Hub.h"\n'},
              "Game/Board/Board.cpp: Game/Level/Level.h\n", "--shrink")
cases += ["shrink", "shrink adds nothing"]
if shrunk.returncode != 0 or shrunk.listed != "Game/Board/Board.cpp: Game/Level/Level.h\n":
    failed += 1
    print(f"FAIL shrink: exit {shrunk.returncode}, list {shrunk.listed!r}, {shrunk.stderr}")
if grown.returncode != 1 or "may not include Game/Hub/Hub.h" not in grown.stderr or "Hub" in grown.listed:
    failed += 1
    print(f"FAIL shrink adds nothing: exit {grown.returncode}, list {grown.listed!r}, {grown.stderr}")
print(f"{len(cases) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
