"""Finds the pictures under an Art folder and renders them, remembering every result by content hash."""

import hashlib
import json
import os
import runpy
import subprocess
import sys
import tempfile
import traceback
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

TOOLS_DIR = Path(__file__).resolve().parent
FAMILY_SUFFIX = ".art.py"


class ArtError(Exception):
    """A fault in a source, worded for whoever drew it."""


def digest(*parts):
    sha = hashlib.sha1()
    for part in parts:
        sha.update(part if isinstance(part, bytes) else str(part).encode())
        sha.update(b"\0")
    return sha.hexdigest()


def replace_file(path, data):
    """Writes beside the file and renames, so that a concurrent build never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, suffix=".tmp", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def cache_root():
    """Where rendered assets are kept by content hash: outside the checkout, so that every checkout and build on the
    machine shares them, and a fresh clone's build finds them there."""
    if os.environ.get("BLIMKS_ASSET_CACHE"):
        return Path(os.environ["BLIMKS_ASSET_CACHE"])
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "blimks-assets"


def cached(name, make):
    """The cache file of this name, filled from make() when it is missing."""
    path = cache_root() / "art" / name
    if not path.exists():
        replace_file(path, make())
    return path


@dataclass(frozen=True)
class Picture:
    """One sprite's SVG and what its root element says about it. Sizes are in reference pixels."""

    id: str
    svg: str
    width: float
    height: float
    density: float
    pivot: tuple
    slices: tuple
    tile: bool
    still: bool

    @staticmethod
    def parse(sprite_id, svg):
        def numbers(name, default, count):
            values = tuple(float(word) for word in root.get(name, default).removesuffix("px").split())
            if len(values) != count:
                raise ValueError(f"{name} takes {count} number(s)")
            return values

        try:
            root = ElementTree.fromstring(svg)
            picture = Picture(sprite_id, svg, *numbers("width", "", 1), *numbers("height", "", 1),
                              *numbers("data-density", "1", 1), numbers("data-pivot", "0.5 0.5", 2),
                              numbers("data-slice", "0 0 0 0", 4), root.get("data-tile") == "true",
                              root.get("data-still") == "true")
        except (ElementTree.ParseError, ValueError) as error:
            raise ArtError(f"{sprite_id}: {error}") from None
        # The game has its shaders ready for repeating pages of those sides only.
        if picture.tile and any(side & (side - 1) for side in picture.texels):
            width, height = picture.texels
            raise ArtError(f"{sprite_id}: a repeating picture must be a power of two each way, not {width} x {height}")
        return picture

    @property
    def texels(self):
        return max(1, round(self.width * self.density)), max(1, round(self.height * self.density))

    @property
    def key(self):
        return digest(self.svg)

    def render(self):
        """The path of this picture as a PNG."""

        def convert():
            width, height = self.texels
            result = subprocess.run(["rsvg-convert", f"--width={width}", f"--height={height}"],
                                    input=self.svg.encode(), capture_output=True, check=False)
            if result.returncode != 0:
                raise ArtError(f"{self.id}: {result.stderr.decode().strip()}")
            return result.stdout

        return cached(f"{self.key}.png", convert)


def source_files(art_dir):
    """Everything that can change the pictures: the sources and the scripts that they import."""
    files = [path for path in art_dir.rglob("*") if path.is_file() and path.suffix != ".pyc"]
    return sorted(files) + sorted(TOOLS_DIR.glob("*.py"))


def run_family(script, helpers_key):
    """The (sprite id, SVG) pairs that a family's pictures() yields."""

    def run():
        sys.path.insert(0, str(script.parent))
        try:
            return json.dumps(list(runpy.run_path(str(script))["pictures"]())).encode()
        except Exception:
            raise ArtError(f"{script}:\n{traceback.format_exc(limit=-3)}") from None
        finally:
            sys.path.pop(0)

    return json.loads(cached(f"{digest(script.read_bytes(), helpers_key)}.json", run).read_bytes())


ALIAS = "alias:"


def find_pictures(art_dir, pool, aliases=None):
    """Every picture, drawn by hand or by a family, in the order of their ids. A family may yield a second id for a
    picture as (id, "alias:" + its id): that goes into `aliases`, and costs no pixels."""
    files = source_files(art_dir)
    families = [path for path in files if path.name.endswith(FAMILY_SUFFIX)]
    drawings = [path for path in files if path.suffix == ".svg"]
    helpers = sorted(set(files) - set(families) - set(drawings))
    helpers_key = digest(*(path.read_bytes() for path in helpers))

    sources = [(path.relative_to(art_dir).with_suffix("").as_posix(), path.read_text("utf-8")) for path in drawings]
    for pairs in pool.map(run_family, families, [helpers_key] * len(families)):
        sources += pairs

    found, named = {}, {}
    for sprite_id, svg in sources:
        if sprite_id in found or sprite_id in named:
            raise ArtError(f"{sprite_id}: two pictures have this id")
        if svg.startswith(ALIAS):
            named[sprite_id] = svg.removeprefix(ALIAS)
        else:
            found[sprite_id] = Picture.parse(sprite_id, svg)
    for sprite_id, target in named.items():
        if target not in found:
            raise ArtError(f"{sprite_id}: there is no picture {target} for it to name")
    if aliases is not None:
        aliases.update(named)
    return [found[sprite_id] for sprite_id in sorted(found)]
