"""Sound effects and the background music, synthesised from sine partials, filtered noise and envelopes.

Effects are 16-bit mono WAV at 44.1 kHz, peak-normalised to -1 dBFS. The music is a seamless loop of
16 bars (the reverb tail of the end is folded back onto the start), encoded as Ogg Vorbis with sox."""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env(n, attack, decay_rate, release=0.01):
    """An attack ramp followed by exponential decay and a short fade at the very end."""
    t = np.arange(n) / RATE
    e = np.minimum(1.0, t / max(attack, 1e-4)) * np.exp(-decay_rate * np.maximum(0.0, t - attack))
    r = int(release * RATE)
    if r > 0:
        e[-r:] *= np.linspace(1, 0, r)
    return e


def tone(freq, seconds, partials=((1, 1.0),), attack=0.004, decay=8.0, glide=None):
    """A note built from harmonic or inharmonic partials (ratio, amplitude)."""
    t = t_axis(seconds)
    f = freq if glide is None else freq * (glide / freq) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(f, t.shape)) / RATE
    s = sum(a * np.sin(phase * r) for r, a in partials)
    return s * env(len(t), attack, decay)


def noise(seconds, seed, lowpass=None):
    rng = np.random.default_rng(seed)
    x = rng.standard_normal(int(seconds * RATE))
    if lowpass:
        a = np.exp(-2 * np.pi * lowpass / RATE)
        y = np.empty_like(x)
        acc = 0.0
        for i, v in enumerate(x):
            acc = (1 - a) * v + a * acc
            y[i] = acc
        x = y / (np.max(np.abs(y)) + 1e-9)
    return x


def place(buf, sig, at):
    i = int(at * RATE)
    end = min(len(buf), i + len(sig))
    buf[i:end] += sig[: end - i]


def normalise(x, peak_db=-1.0):
    peak = np.max(np.abs(x))
    return x * (10 ** (peak_db / 20) / peak) if peak > 0 else x


def write_wav(path, x):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = np.clip(x, -1, 1)
    pcm = (data * 32767).astype("<i2")
    channels = 1 if data.ndim == 1 else data.shape[1]
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


BELL = ((1, 1.0), (2.0, .35), (3.01, .18), (4.2, .08))
SOFT = ((1, 1.0), (2, .2), (3, .06))


def click_success():
    out = np.zeros(int(.22 * RATE))
    place(out, tone(1046.5, .16, BELL, .002, 28), 0)
    place(out, tone(1568.0, .16, BELL, .002, 26) * .8, .045)
    return normalise(out)


def click_failure():
    out = np.zeros(int(.3 * RATE))
    buzz = ((1, 1.0), (2, .45), (3, .3), (4, .15), (5, .1))
    place(out, tone(233.1, .14, buzz, .003, 14, glide=207.7), 0)
    place(out, tone(196.0, .16, buzz, .003, 13, glide=174.6), .12)
    return normalise(out, -2.0)


def click_mining():
    # a pickaxe on rock: a short noise crack and a bright metallic ring
    out = np.zeros(int(.25 * RATE))
    crack = noise(.03, 7) * env(int(.03 * RATE), .0005, 120)
    place(out, crack * .6, 0)
    place(out, tone(2637.0, .22, ((1, 1.0), (2.76, .5), (5.4, .25), (8.9, .1)), .0008, 30), .002)
    place(out, tone(1318.5, .2, SOFT, .001, 24) * .5, .002)
    return normalise(out)


def reward():
    out = np.zeros(int(1.4 * RATE))
    notes = [523.25, 659.25, 783.99, 1046.5]
    for k, f in enumerate(notes):
        place(out, tone(f, .9, BELL, .003, 5.5) * (.8 + .1 * k), k * .085)
    place(out, tone(1318.5, 1.1, BELL, .004, 4.0) * .7, .34)
    place(out, tone(2093.0, 1.0, BELL, .004, 5.0) * .35, .38)
    shimmer = noise(1.0, 3) * env(int(1.0 * RATE), .05, 4.5) * .05
    place(out, shimmer, .3)
    return normalise(out)


def music():
    """16 bars at 92 bpm, A minor – F – C – G, with pad, bass, arpeggio and light drums; stereo."""
    bpm = 92
    beat = 60 / bpm
    bar = beat * 4
    bars = 16
    total = bar * bars
    n = int(round(total * RATE))
    left = np.zeros(n)
    right = np.zeros(n)

    def add(sig, at, pan=0.0, gain=1.0):
        i = int(round(at * RATE)) % n
        sig = sig * gain
        for ch, g in ((left, (1 - pan) / 2 ** .5), (right, (1 + pan) / 2 ** .5)):
            end = i + len(sig)
            if end <= n:
                ch[i:end] += sig * g
            else:  # wrap round: the loop has no seam
                ch[i:] += sig[: n - i] * g
                ch[: end - n] += sig[n - i:] * g

    def hz(midi):
        return 440.0 * 2 ** ((midi - 69) / 12)

    chords = [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62]]  # Am F C G
    bass_roots = [45, 41, 36, 43]
    for b in range(bars):
        ch = chords[b % 4]
        t0 = b * bar
        for k, m in enumerate(ch):
            pad = tone(hz(m), bar * 1.15, ((1, 1), (2, .25), (3, .08), (1.003, .6)), .35, .9)
            add(pad, t0, (-.4, 0, .4)[k], .09)
        root = bass_roots[b % 4]
        for q in range(4):
            add(tone(hz(root), beat * .95, ((1, 1), (2, .35), (3, .1)), .01, 3.0), t0 + q * beat, 0, .22)
        arp = [ch[0] + 12, ch[1] + 12, ch[2] + 12, ch[1] + 12, ch[0] + 24, ch[2] + 12, ch[1] + 12, ch[2] + 12]
        if b >= 4:
            for e, m in enumerate(arp):
                add(tone(hz(m), beat * .9, BELL, .003, 7.0), t0 + e * beat / 2, .35 * (1 if e % 2 else -1), .07)
        if b >= 8 and b % 2 == 0:
            melody = [ch[2] + 24, ch[1] + 24, ch[0] + 24, ch[1] + 24]
            for e, m in enumerate(melody):
                add(tone(hz(m), beat * 1.8, SOFT, .02, 1.8), t0 + e * beat * 2, 0, .06)
        # drums: soft kick on 1 and 3, hats on the off-beats
        for q in (0, 2):
            kick = tone(110, .3, ((1, 1),), .001, 18, glide=42)
            add(kick, t0 + q * beat, 0, .5)
        for e in range(8):
            hat = noise(.05, 100 + (b * 8 + e) % 4) * env(int(.05 * RATE), .001, 90)
            hat = np.diff(hat, prepend=0.0)
            add(hat, t0 + e * beat / 2 + beat / 4, .25, .05 if e % 2 else .035)
    # a simple looped feedback echo as room: delayed copies wrap round the loop, so there is no seam
    d = int(beat * .75 * RATE)
    for _ in range(3):
        left, right = left + np.roll(right, d) * .28, right + np.roll(left, d) * .28
    stereo = np.stack([left, right], axis=1)
    return normalise(stereo, -3.0)


def _ogg_crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


def fix_ogg_serial(path, serial=0x43524D31):
    """sox picks a random stream serial number; set a fixed one (and redo each page's checksum) so that
    regenerating the music gives the same file byte for byte."""
    table = _ogg_crc_table()
    data = bytearray(open(path, "rb").read())
    at = 0
    while at + 27 <= len(data) and data[at:at + 4] == b"OggS":
        nseg = data[at + 26]
        size = 27 + nseg + sum(data[at + 27:at + 27 + nseg])
        data[at + 14:at + 18] = serial.to_bytes(4, "little")
        data[at + 22:at + 26] = b"\0\0\0\0"
        crc = 0
        for b in data[at:at + size]:
            crc = ((crc << 8) & 0xFFFFFFFF) ^ table[((crc >> 24) ^ b) & 0xFF]
        data[at + 22:at + 26] = crc.to_bytes(4, "little")
        at += size
    if at != len(data):
        raise RuntimeError("unexpected Ogg layout in " + path)
    open(path, "wb").write(bytes(data))


def make(out_dir):
    audio = os.path.join(out_dir, "Audio")
    write_wav(os.path.join(audio, "btn_click_success.wav"), click_success())
    write_wav(os.path.join(audio, "btn_click_failure.wav"), click_failure())
    write_wav(os.path.join(audio, "btn_click_mining.wav"), click_mining())
    write_wav(os.path.join(audio, "reward.wav"), reward())
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "bg_music.wav")
        write_wav(wav, music())
        ogg = os.path.join(audio, "bg_music.ogg")
        subprocess.run(["sox", "-q", wav, "-C", "4", ogg], check=True)
        fix_ogg_serial(ogg)
