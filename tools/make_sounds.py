#!/usr/bin/env python3
"""Synthesises the game's sounds into src/theme/sounds as 16-bit mono WAV files.

A clip is a list of samples. The noise is seeded, so every run writes the same bytes.
"""

import math
import random
import struct
import wave
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "src/theme/sounds"
RATE = 44100
ATTACK_SECONDS = 0.002
RELEASE_SECONDS = 0.01

# An instrument is its overtones: (multiple of the pitch, loudness).
BELL = [(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05)]
MARIMBA = [(1, 1.0), (3.9, 0.2), (9.2, 0.03)]
WOOD = [(1, 1.0), (1.6, 0.4), (2.7, 0.2)]
CLAY = [(1, 1.0), (1.47, 0.8), (2.09, 0.5), (2.56, 0.3)]

C4, E_FLAT4, G4 = 261.63, 311.13, 392.0
C5, E5, G5, A5 = 523.25, 659.26, 783.99, 880.0
C6, E6 = 1046.5, 1318.51


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def strike(instrument, pitch, seconds):
    """A struck note that has died away after `seconds`; its overtones die sooner."""

    def sample(t):
        return sum(
            loudness
            * math.sin(math.tau * pitch * multiple * t)
            * math.exp(-6 * math.sqrt(multiple) * t / seconds)
            for multiple, loudness in instrument
        )

    return [sample(t) * min(1, t / ATTACK_SECONDS) for t in times(seconds)]


def swish(start_pitch, end_pitch, seconds, swell):
    """A card sliding: noise through a gliding band-pass, loudest at the fraction `swell`."""
    noise = random.Random(start_pitch)
    low = band = 0.0
    clip = []
    for t in times(seconds):
        progress = t / seconds
        tuning = 2 * math.sin(math.pi * (start_pitch + (end_pitch - start_pitch) * progress) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.7 * band)
        clip.append(band * min(progress / swell, (1 - progress) / (1 - swell)) ** 2)
    return clip


def mix(*layers):
    """Adds up layers of (start in seconds, loudness, clip)."""
    result = [0.0] * max(int(start * RATE) + len(clip) for start, _, clip in layers)
    for start, loudness, clip in layers:
        for i, sample in enumerate(clip, int(start * RATE)):
            result[i] += loudness * sample
    return result


def melody(instrument, pitches, step, ring):
    return mix(*((i * step, 1, strike(instrument, p, ring)) for i, p in enumerate(pitches)))


def fanfare():
    run = melody(BELL, [C5, E5, G5, C6], 0.1, 0.6)
    chord = melody(BELL, [C5, G5, C6, E6], 0.012, 1.3)
    return mix((0, 1, run), (0.46, 0.6, chord))


def chips():
    clinks = [(0, 1.0, 2300), (0.05, 0.6, 2650), (0.12, 0.8, 2150), (0.16, 0.5, 2800),
              (0.23, 0.6, 2400), (0.27, 0.3, 2550)]
    return mix(*((start, loudness, strike(CLAY, pitch, 0.06)) for start, loudness, pitch in clinks))


def card(slide, tap_at, tap_pitch):
    return mix((0, 1, slide), (tap_at, 0.45, strike(WOOD, tap_pitch, 0.06)))


def save(name, peak, clip):
    """Writes `clip` scaled to `peak` (1 is full scale), faded out to end without a click."""
    gain = 32767 * peak / max(map(abs, clip))
    samples = [
        round(sample * gain * min(1, (len(clip) - 1 - i) / (RELEASE_SECONDS * RATE)))
        for i, sample in enumerate(clip)
    ]
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    save("game_timer", 0.3, strike(WOOD, A5, 0.12))
    save("player_timer", 0.35, melody(MARIMBA, [A5, A5], 0.13, 0.22))
    save("winner", 0.5, fanfare())
    save("loser", 0.35, melody(MARIMBA, [G4, E_FLAT4, C4], 0.2, 0.8))
    save("click", 0.22, card(swish(3400, 2600, 0.03, 0.15), 0, 1100))
    save("deal_card", 0.3, card(swish(1800, 4000, 0.11, 0.55), 0.07, 320))
    save("throw_card", 0.38, card(swish(3200, 1200, 0.15, 0.6), 0.1, 190))
    save("pick_card", 0.28, swish(1400, 3800, 0.14, 0.35))
    save("chips", 0.32, chips())
    save("notify", 0.35, melody(BELL, [G5, C6], 0.12, 0.7))
    save("select", 0.25, melody(MARIMBA, [E5, A5], 0.035, 0.1))
    save("deselect", 0.22, melody(MARIMBA, [E5, C5], 0.035, 0.1))


if __name__ == "__main__":
    main()
