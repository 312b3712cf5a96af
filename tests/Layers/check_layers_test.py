#!/usr/bin/env python3
"""scripts/check-layers on a small checkout of its own: two layers, and three features in the upper one. An include that
points up a layer or up the features' order fails, wherever it stands in the file and however it is spelt, and so does a
folder with code that the order leaves out; includes down the layers and the order pass."""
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


def check(files):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "scripts").mkdir()
        shutil.copy(script, root / "scripts/check-layers")
        (root / "CMakeLists.txt").write_text(cmake)
        for name, text in {"engine/Node.h": "", "Game/Board/Board.h": "", "Game/Level/Level.h": "",
                           "Game/Hub/Hub.h": "", **files}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        return subprocess.run([sys.executable, "-B", root / "scripts/check-layers"], capture_output=True, text=True)


down = '#include "engine/Node.h"\n#include "Game/Board/Board.h"\n#include "Game/Level/Level.h"\n'
cases = [
    ("down the layers and the order", {"Game/Hub/Hub.cpp": down}, 0, ""),
    ("a feature includes its own", {"Game/Board/Board.cpp": '#include "Game/Board/Board.h"\n'}, 0, ""),
    ("up the order", {"Game/Board/Board.cpp": '#include "Game/Board/Board.h"\n #  include <Game/Hub/Hub.h>\n'}, 1,
     "Game/Board/Board.cpp:2: Board may not include Game/Hub/Hub.h, a feature above it"),
    ("up the order, one step", {"Game/Level/Level.cpp": '#include "Game/Hub/Hub.h"\n'}, 1,
     "Game/Level/Level.cpp:1: Level may not include Game/Hub/Hub.h"),
    ("up the order, from a folder inside a feature", {"Game/Board/Cells/Cell.h": '#include "Game/Level/Level.h"\n'}, 1,
     "Game/Board/Cells/Cell.h:1: Board may not include Game/Level/Level.h"),
    ("up the order, the other includes fine", {"Game/Level/Level.cpp": down + '#include "Game/Hub/Hub.h"\n'}, 1,
     "Game/Level/Level.cpp:4: Level may not include Game/Hub/Hub.h"),
    ("up the order, though listed as an exception", {"Game/Board/Board.cpp": '#include "Game/Hub/Hub.h"\n',
                                                     "scripts/upward-includes.txt": "Game/Board/Board.cpp: Game/Hub/Hub.h\n"},
     1, "Game/Board/Board.cpp:1: Board may not include Game/Hub/Hub.h"),
    ("up the layers", {"engine/Node.cpp": '#include "Game/Board/Board.h"\n'}, 1,
     "engine/Node.cpp:1: engine may not include Game/Board/Board.h"),
    ("a folder out of the order", {"Game/Shop/Shop.h": ""}, 1,
     "Game/Shop holds code but is not in the order of Game's features"),
]
failed = 0
for name, files, code, said in cases:
    run = check(files)
    if run.returncode != code or said not in run.stdout + run.stderr:
        failed += 1
        print(f"FAIL {name}: exit {run.returncode}, {run.stdout}{run.stderr}")

print(f"{len(cases) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
