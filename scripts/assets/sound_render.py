"""Turns one tune or effect into a normalised Ogg file, and refuses one that clips or is silent."""

import math
import re
import subprocess

import mido

from sound_recipes import SoundError, Tune

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RING_OUT_SECONDS = 3
JINGLE_RING_SECONDS = 0.7  # bells would ring for seconds, and effects must be short

# Loudness is the RMS level in dB: of the loudest 50 ms of an effect, and of the whole of a tune.
EFFECT_LOUDNESS = -16
LOOP_LOUDNESS = -24
STING_LOUDNESS = -20
PEAK_CEILING = -2  # leaves room for the encoder's overshoot
CLIPPED_PEAK = -0.1
SILENT_PEAK = -70
LAYER_PEAK = -20  # low enough that layers can be filtered and summed without clipping

# General MIDI programs by the names that recipes use. "drums" plays the percussion channel.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "guitar": 24, "bass": 32, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52,
    "voice": 53, "trumpet": 56, "tuba": 58, "horn": 60, "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72,
    "flute": 73, "panflute": 75, "whistle": 78, "ocarina": 79, "kalimba": 108, "tinklebell": 112, "steeldrum": 114,
    "woodblock": 115, "taiko": 116, "tom": 117, "bird": 123,
}  # fmt: skip
TRIM_TAIL = "reverse silence 1 0.002 -66d fade h 0.02 reverse".split()


def render(sound, scratch):
    """Returns the finished file, which is inside the scratch folder."""
    studio = _Studio(scratch)
    ogg = studio.tune(sound) if isinstance(sound, Tune) else studio.effect(sound)
    if _measure(ogg)["Pk lev"] > CLIPPED_PEAK:
        raise SoundError("it clips")
    return ogg


def seconds_of(path):
    return float(_run("sox", "--info", "-D", path))


def _run(*command):
    done = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    # The tools only warn of clipping and of a bar of the wrong length, and still exit with 0.
    complaint = re.search(r".*(clipped|FAIL|Error in line|Warning in line).*", done.stdout)
    if done.returncode or complaint:
        raise SoundError(f"{command[0]}: {complaint[0] if complaint else done.stdout.strip()}")
    return done.stdout


def _measure(path):
    report = _run("sox", path, "-n", "pad", 0.3, 0.3, "stats")  # padded: sox skips the first RMS windows
    levels = {name: float(value) for name, value in re.findall(r"^(.+) dB +(-?[\d.]+|-inf)", report, re.MULTILINE)}
    if levels["Pk lev"] < SILENT_PEAK:
        raise SoundError("it is silent")
    return levels


def _seconds_of_whole_bars(midi):
    tempo = next(message.tempo for message in midi.tracks[0] if message.type == "set_tempo")
    metre = next(message for message in midi.tracks[0] if message.type == "time_signature")
    bar = tempo / 1e6 * 4 * metre.numerator / metre.denominator
    now = last_note = 0.0
    for message in midi:
        now += message.time
        if message.type == "note_on" and message.velocity:
            last_note = now
    return (math.floor(last_note / bar) + 1) * bar


class _Studio:
    """The steps of rendering. Each takes files in one scratch folder and returns a new one."""

    def __init__(self, scratch):
        self._scratch = scratch
        self._files = 0

    def tune(self, tune):
        midi = self._score(tune.text)
        take = self._sox([self._perform(midi)], "highpass", 45, "reverb", 32, 60, 70)
        if tune.loops:
            return self._master(self._fold(take, _seconds_of_whole_bars(midi)), "RMS lev", LOOP_LOUDNESS)
        return self._master(self._sox([take], *TRIM_TAIL), "RMS lev", STING_LOUDNESS)

    def effect(self, effect):
        if not effect.layers:
            raise SoundError("it is silent")
        mix = self._sox([self._layer(layer) for layer in effect.layers], "pad", 0, 1, *effect.finish)
        mix = self._fold(mix, effect.loop) if effect.loop else self._sox([mix], *TRIM_TAIL)
        return self._master(mix, "RMS Pk", EFFECT_LOUDNESS + effect.level)

    def _layer(self, layer):
        kind, *words = layer.words
        sources = {"tone": self._tone, "noise": self._noise, "swish": self._swish, "play": self._play, "sox": self._raw}
        if kind not in sources:
            raise SoundError(f'"{kind}" is none of {", ".join(sources)}')
        try:
            take = sources[kind](*words)
        except (TypeError, ValueError):
            raise SoundError(f'wrong arguments for "{kind}"') from None
        return self._sox([take], "gain", LAYER_PEAK + layer.gain - _measure(take)["Pk lev"], "pad", layer.start)

    def _tone(self, seconds, pitch, *effects):
        return self._raw("synth", seconds, "sine", pitch, "gain", -12, *self._struck(seconds), *effects)

    def _noise(self, seconds, centre, width, *effects):
        return self._raw(*self._band(seconds, centre, width), *self._struck(seconds), *effects)

    def _swish(self, seconds, centre, width, *effects):
        swell = ["fade", "h", float(seconds) * 0.45, 0, float(seconds) * 0.5]
        return self._raw(*self._band(seconds, centre, width), *swell, *effects)

    def _play(self, instrument, beats_a_minute, notes, *effects):
        if instrument != "drums" and instrument not in INSTRUMENTS:
            raise SoundError(f'no instrument "{instrument}"')
        voice = "channel 10" if instrument == "drums" else f"program {INSTRUMENTS[instrument]}"
        abc = f"X:1\nT:Jingle\nM:none\nL:1/4\nQ:1/4={beats_a_minute}\nK:C\n%%MIDI {voice}\n%%MIDI nobeataccents\n{notes}\n"
        midi = self._score(abc)
        damped = ["fade", "h", 0, midi.length + JINGLE_RING_SECONDS, JINGLE_RING_SECONDS]
        return self._sox([self._perform(midi)], "remix", "-", *damped, "silence", 1, "1s", "-80d", *effects)

    def _raw(self, *effects):
        return self._sox([], *effects)

    @staticmethod
    def _struck(seconds):
        """A soft edge and then a decay: two fades multiplied sound like something ringing out."""
        decay = ["fade", "t", 0, 0, float(seconds) * 0.99]
        return ["fade", "h", 0.004, *decay, *decay]

    @staticmethod
    def _band(seconds, centre, width):
        """Low noise times a sine is a band of noise that can glide, which no sox filter can."""
        low = ["lowpass", float(width) / 2]
        return ["synth", seconds, "whitenoise", "gain", -12, *low, *low, "synth", seconds, "sine", "fmod", centre]

    def _score(self, abc):
        source, midi = self._new_file("abc"), self._new_file("mid")
        source.write_text(abc)
        _run("abc2midi", source, "-o", midi)
        return mido.MidiFile(midi)

    def _perform(self, midi):
        # The synthesiser stops at the last event, so one is put where the last note has died away.
        wait = round(RING_OUT_SECONDS / midi.length * max(sum(m.time for m in track) for track in midi.tracks))
        end = max(midi.tracks, key=lambda track: sum(message.time for message in track))
        end.append(mido.Message("control_change", control=64, value=0, time=wait))
        score, wav = self._new_file("mid"), self._new_file("wav")
        midi.save(score)
        _run("fluidsynth", "-niq", "-R0", "-C0", "-g0.3", f"-r{RATE}", "-Ofloat", "-F", wav, SOUNDFONT, score)
        return wav

    def _fold(self, take, seconds):
        """Lays what rings on past the loop's end over its start, so that the join cannot be heard."""
        length = f"{round(seconds * RATE)}s"
        padded = self._sox([take], "pad", 0, seconds)
        return self._sox([padded, self._sox([padded], "trim", length)], "trim", 0, length)

    def _master(self, take, measure, loudness):
        levels = _measure(take)
        wav = self._sox([take], "gain", min(loudness - levels[measure], PEAK_CEILING - levels["Pk lev"]))
        ogg = self._new_file("ogg")
        _run("oggenc", "--quiet", "--quality=4", "--serial=1", "-o", ogg, wav)
        return ogg

    def _sox(self, takes, *effects):
        """Sums the takes (or starts from nothing) and applies the effects."""
        inputs = [word for take in takes for word in ("-v", 1, take)] or ["-r", RATE, "-c", 1, "-n"]
        wav = self._new_file("wav")
        _run("sox", "-R", *(["-m"] if len(takes) > 1 else []), *inputs, "-e", "float", "-b", 32, wav, *effects)
        return wav

    def _new_file(self, extension):
        self._files += 1
        return self._scratch / f"{self._files}.{extension}"
