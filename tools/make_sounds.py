#!/usr/bin/python3
"""Synthesises every sound under assets/sounds/: marimba, soft bells and wood, in C major.

Usage: tools/make_sounds.py [ASSETS_DIRECTORY]

Needs the Debian package python3-numpy. Writes 16-bit mono PCM at 22050 Hz.
"""

import sys
import wave
from pathlib import Path

import numpy as np

RATE = 22050
PEAK_LIMIT = 0.7
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def frequency(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def ramp(seconds):
    """A smooth rise from 0 to 1."""
    return np.sin(np.linspace(0, np.pi / 2, samples(seconds))) ** 2


def struck(note, partials, decay, attack):
    """A struck body. A partial is (frequency ratio, level, share of the decay time)."""
    time = np.arange(samples(8 * decay)) / RATE
    sound = np.zeros_like(time)
    for ratio, level, life in partials:
        pitch = frequency(note) * ratio
        if pitch < 0.4 * RATE:
            sound += level * np.sin(2 * np.pi * pitch * time) * np.exp(-time / (decay * life))
    sound[:samples(attack)] *= ramp(attack)
    sound[-samples(decay):] *= ramp(decay)[::-1]
    return sound


def marimba(note, decay=0.17):
    # The octave is no partial of a real bar, but carries low notes on a phone's speaker.
    return struck(note, ((1, 1, 1), (2, 0.14, 0.6), (4, 0.24, 0.25), (9.8, 0.04, 0.07)),
                  decay, attack=0.003)


def damped(note):
    return marimba(note, decay=0.075)


def bell(note, decay=0.4):
    return struck(note, ((1, 0.8, 1), (1.003, 0.2, 1), (2, 0.22, 0.55), (3.01, 0.07, 0.3),
                         (5.4, 0.025, 0.12)), decay, attack=0.004)


def wood(note):
    return struck(note, ((0.5, 0.35, 1.1), (1, 1, 1), (1.59, 0.55, 0.6), (2.43, 0.4, 0.4),
                         (3.87, 0.2, 0.25), (5.6, 0.08, 0.15)), decay=0.011, attack=0.0008)


def pad(note, seconds):
    """A quiet held tone that swells and fades."""
    phase = 2 * np.pi * frequency(note) * np.arange(samples(seconds)) / RATE
    sound = np.sin(phase) + 0.3 * np.sin(1.004 * phase) + 0.2 * np.sin(2 * phase)
    sound[:samples(0.4)] *= ramp(0.4)
    sound[-samples(0.8):] *= ramp(0.8)[::-1]
    return sound


def run(instrument, notes, start=0.0, step=0.0, level=1.0):
    """Events (time, sound) for notes played one after another; "-" is a rest."""
    return [(start + index * step, level * instrument(note))
            for index, note in enumerate(notes.split()) if note != "-"]


def room_echo(sound):
    """The dull reverberation of a small room."""
    time = np.arange(samples(0.9)) / RATE
    response = np.random.RandomState(1).standard_normal(len(time)) * np.exp(-time / 0.15)
    response = np.convolve(response, np.hanning(9), "same")
    response[:samples(0.03)] *= ramp(0.03)
    response /= np.linalg.norm(response)
    size = len(sound) + len(response)
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size), size)[:len(sound)]


def render(events, seconds, loudness=-18, echo=0.1):
    """Mixes events so that the loudest tenth of a second has the loudness, in dB RMS."""
    sound = np.zeros(samples(seconds))
    for start, part in events:
        stretch = sound[samples(start):samples(start) + len(part)]
        stretch += part[:len(stretch)]
    sound += echo * room_echo(sound)
    fade = min(seconds * 0.35, 1.5)
    sound[:samples(0.0005)] *= ramp(0.0005)
    sound[-samples(fade):] *= ramp(fade)[::-1]
    window = samples(0.1)
    loudest = np.sqrt(np.convolve(sound ** 2, np.ones(window) / window).max())
    return sound * min(10 ** (loudness / 20) / loudest, PEAK_LIMIT / np.abs(sound).max())


def opening_piece():
    """Six bars and a closing chord: a bell melody over broken chords."""
    eighth = 0.3
    bar = 8 * eighth
    score = (
        # melody, broken chord, held chord
        ("E5 - G5 - C6 - B5 G5", "C3 G3 E4 G3 C4 G3 E4 G3", "C4 E4 G4"),
        ("A5 - - G5 E5 - - -", "A2 E3 C4 E3 A3 E3 C4 E4", "C4 E4 A4"),
        ("F5 - A5 - C6 - D6 C6", "F3 A3 F4 A3 C4 A3 F4 C4", "C4 F4 A4"),
        ("G5 - - E5 C5 - D5 E5", "E3 G3 E4 G3 C4 G3 E4 C4", "C4 E4 G4"),
        ("F5 - A5 - G5 F5 E5 -", "D3 A3 F4 A3 D4 A3 F4 A3", "D4 F4 A4"),
        ("D5 - G5 - E5 - D5 -", "G2 G3 D4 G3 B3 G3 F4 B3", "B3 D4 G4"),
        ("C5 - - G5 C6", "C3 G3 C4 E4 G4", "C4 E4 G4"),
    )
    events = []
    for index, (melody, broken, held) in enumerate(score):
        start = index * bar
        bass, upper = broken.split(maxsplit=1)
        events += run(lambda note: bell(note, 0.55), melody, start, eighth, 0.8)
        events += run(lambda note: marimba(note, 0.6), bass, start, level=0.5)
        events += run(lambda note: marimba(note, 0.24), upper, start + eighth, eighth, 0.34)
        events += run(lambda note: pad(note, bar + 0.4), held, start, level=0.05)
    return render(events, len(score) * bar + 1.2, loudness=-19, echo=0.2)


def sounds():
    return {
        "move": render(run(wood, "G5"), 0.08, loudness=-26, echo=0),
        "swapTile": render(run(wood, "E5 A5 G5 C6", step=0.055)
                           + run(damped, "G4 C5", 0.11, 0.11, 0.4), 0.45, loudness=-21),
        "alertError": render(run(damped, "A4 A4", step=0.13)
                             + run(damped, "F4 F4", step=0.13, level=0.7), 0.5),
        "wordError": render(run(damped, "F4") + run(marimba, "B3", 0.15)
                            + run(marimba, "D4", 0.15, level=0.5), 0.7),
        "wordSuccess": render(run(marimba, "C5 E5 G5", step=0.075)
                              + run(bell, "C6", 0.225), 1.0),
        "yourTurn": render(run(bell, "G5 C6", step=0.15)
                           + run(marimba, "G4 C5", step=0.15, level=0.4), 1.0),
        "noTime": render(run(wood, "C6 G5 C6 G5", step=0.16)
                         + run(damped, "A5 E5 A5 E5", step=0.16, level=0.7), 0.85, loudness=-19),
        "openGame": render(run(marimba, "C4 G4 C5 D5", step=0.1)
                           + run(bell, "E5 G5", 0.4, 0.02, 0.7), 1.4),
        "gameOver": render(run(marimba, "G5 E5 C5 D5", step=0.17)
                           + run(marimba, "C4 G3", step=0.34, level=0.6)
                           + run(lambda note: bell(note, 0.6), "C4 G4 E5 C5", 0.76, 0.03, 0.55),
                           2.3),
        "musicPlay": opening_piece(),
    }


def main():
    assets = Path(sys.argv[1]) if sys.argv[1:] else Path(__file__).resolve().parents[1] / "assets"
    directory = assets / "sounds"
    directory.mkdir(parents=True, exist_ok=True)
    for name, sound in sounds().items():
        with wave.open(str(directory / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())


if __name__ == "__main__":
    main()
