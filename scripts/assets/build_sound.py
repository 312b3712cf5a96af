#!/usr/bin/python3
"""Renders the tunes and effect recipes under Sound/ to Ogg files. docs/sound.md describes the sources.

usage: build_sound.py SOURCE_RESOURCES_DIR OUTPUT_DIR
"""

import hashlib
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pictures import cache_root
from sound_recipes import SoundError, read_sounds

HERE = Path(__file__).resolve().parent
INDEX = "sounds.tsv"  # a line for each sound: id, seconds, content hash
RENDERER = hashlib.sha256(b"".join(p.read_bytes() for p in sorted(HERE.glob("sound_*.py")))).hexdigest()


def content_hash(sound):
    return hashlib.sha256((RENDERER + sound.text).encode()).hexdigest()[:24]


def read_index(path):
    lines = path.read_text().splitlines() if path.exists() else []
    return {line.split("\t")[0]: line for line in lines}


def build(sound, output, cache):
    """Puts the sound in the output folder, through the cache, and returns its line of the index."""
    import sound_render  # Late, so that a build with nothing to do does not pay for the MIDI library.

    key = content_hash(sound)
    cached = cache / f"{key}.ogg"
    try:
        if not cached.exists():
            # Rendered beside the cache and renamed, because other builds share it.
            with tempfile.TemporaryDirectory(dir=cache) as scratch:
                sound_render.render(sound, Path(scratch)).replace(cached)
        seconds = sound_render.seconds_of(cached)
    except SoundError as error:
        raise SoundError(f"{sound.where}: {sound.id}: {error}") from None
    target = output / f"{sound.id}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)
    return f"{sound.id}\t{seconds:.4f}\t{key}"


def main(resources, built):
    output = Path(built) / "Sound"
    cache = cache_root() / "sound"
    sounds = read_sounds(Path(resources) / "Sound")
    previous = read_index(output / INDEX)

    def is_current(sound):
        return previous.get(sound.id, "").endswith(content_hash(sound)) and (output / f"{sound.id}.ogg").exists()

    index = {sound.id: previous[sound.id] for sound in sounds if is_current(sound)}
    stale = sorted((sound for sound in sounds if sound.id not in index), key=lambda sound: -len(sound.text))
    if not stale and index == previous and (output / INDEX).exists():
        return

    output.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    errors = []
    with ThreadPoolExecutor(int(os.environ.get("BLIMKS_JOBS") or os.cpu_count())) as pool:
        for sound, job in [(sound, pool.submit(build, sound, output, cache)) for sound in stale]:
            try:
                index[sound.id] = job.result()
            except SoundError as error:
                errors.append(str(error))
    for gone in previous.keys() - index.keys():
        (output / f"{gone}.ogg").unlink(missing_ok=True)
    (output / INDEX).write_text("".join(index[sound_id] + "\n" for sound_id in sorted(index)))
    if errors:
        raise SoundError("\n".join(errors))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except SoundError as failure:
        sys.exit("\n".join(f"error: {line}" for line in str(failure).splitlines()))
