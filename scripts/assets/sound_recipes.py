"""Reads the sound sources: one tune in each .abc file, many effects in each .sounds file."""

import re
import shlex
from dataclasses import dataclass, field


class SoundError(Exception):
    """A fault in a source, or in what it renders to."""


@dataclass
class Tune:
    id: str
    where: str
    text: str

    @property
    def loops(self):
        return not re.search(r"^% once\b", self.text, re.MULTILINE)


@dataclass
class Layer:
    """One voice of an effect: a source and the sox effects after it."""

    words: list
    start: float = 0.0
    gain: float = 0.0


@dataclass
class Effect:
    id: str
    where: str
    layers: list = field(default_factory=list)
    finish: list = field(default_factory=list)  # sox effects on the mix
    level: float = 0.0  # dB from the common loudness
    loop: float = 0.0  # seconds; 0 for a sound that plays once

    @property
    def text(self):
        return repr((self.layers, self.finish, self.level, self.loop))


def read_sounds(root):
    sounds = {}
    for path in sorted(root.rglob("*")):
        name = path.relative_to(root).with_suffix("").as_posix()
        if path.suffix == ".abc":
            found = [Tune(name, str(path), path.read_text())]
        elif path.suffix == ".sounds":
            found = _read_effects(path, name)
        else:
            continue
        for sound in found:
            if sounds.setdefault(sound.id, sound) is not sound:
                raise SoundError(f"{sound.where}: {sound.id} is already defined at {sounds[sound.id].where}")
    return list(sounds.values())


def _read_effects(path, folder):
    effects = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        try:
            if not line[0].isspace():
                header = re.match(r"([\w/]+):(.*)", line)
                if not header:
                    raise ValueError('expected "Name: recipe"')
                effects.append(Effect(f"{folder}/{header[1]}", f"{path}:{number}"))
                line = header[2]
            elif not effects:
                raise ValueError("an indented line must follow a name")
            for step in filter(str.strip, line.split(";")):
                _read_step(effects[-1], shlex.split(step))
        except (ValueError, IndexError) as error:
            raise SoundError(f"{path}:{number}: cannot read this recipe: {error}") from None
    return effects


def _read_step(effect, words):
    if words[0] == "then":
        effect.finish += words[1:]
    elif words[0] == "level":
        effect.level = float(words[1])
    elif words[0] == "loop":
        effect.loop = float(words[1])
    else:
        layer = Layer(words)
        if words[0].startswith("@"):
            layer.start = float(words.pop(0)[1:])
        if words[0].endswith("dB"):
            layer.gain = float(words.pop(0)[:-2])
        effect.layers.append(layer)
