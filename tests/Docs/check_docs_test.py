#!/usr/bin/env python3
"""scripts/check-docs on a small checkout of its own: a path that leads nowhere fails, and a code span of quotes alone,
as a JSON field's empty value, is no path and does not stop the check."""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

script = Path(__file__).resolve().parents[2] / "scripts/check-docs"


def check(doc):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "scripts").mkdir()
        shutil.copy(script, root / "scripts/check-docs")
        (root / "docs").mkdir()
        (root / "docs/a.md").write_text(doc)
        (root / "README.md").write_text("# A checkout\n")
        (root / "data").mkdir()
        (root / "data/Table.csv").write_text("id\n")
        for index in ("Atlases/sprites.tsv", "Sound/sounds.tsv"):
            (root / "Built" / index).parent.mkdir(parents=True, exist_ok=True)
            (root / "Built" / index).write_text("")
        return subprocess.run([sys.executable, "-B", root / "scripts/check-docs", root / "Built"], capture_output=True,
                              text=True)


cases = [
    ("`data/Table.csv`, with `\"decorationId\": \"\"` and `\"\"` on the line\n", 0, ""),
    ("`data/Missing.csv` and `\"\"`\n", 1, "data/Missing.csv is no file or folder"),
]
failed = 0
for doc, code, said in cases:
    run = check(doc)
    if run.returncode != code or said not in run.stdout + run.stderr:
        failed += 1
        print(f"FAIL {doc!r}: exit {run.returncode}, {run.stdout}{run.stderr}")
print(f"{len(cases) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
