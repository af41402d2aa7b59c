#!/usr/bin/env python3
"""Writes the game's sound library: short generated WAV clips, the library asset
that numbers them, and the catalog list content/catalog.d/audio.json.

The output is deterministic, so running it again changes nothing unless this
file changes. Run from anywhere:  python3 tools/make_audio.py
"""
import hashlib
import json
import math
import os
import random
import struct
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")
RATE = 11025

# Group 0 of the sound groups, in id order: the ids in code are these positions.
SOUNDS = [
    "ClickPractice", "GetExp", "Inspiration_0", "Inspiration_1", "Inspiration_2", "Inspiration_3",
    "Lightning_0", "Lightning_1", "Lightning_2", "MainMenuClick", "ZiYanXinFa", "BoYiDuTiao",
    "FindSect", "DanceFail", "DancePressBtn", "DanceSucess", "DiDangTianJieSucess", "CloseButton",
    "GetReward", "NormalButton", "ShuXiuBegin", "TiXiuBegin", "JianXiuBegin", "ShuXiuAtk",
    "TiXiuAtk", "JianXiuAtk", "Pull", "Drop", "LakePearl", "LineBroken", "Pole", "StartGame",
    "Step", "AchieveTip", "Zongzi_Picture2", "Zongzi_Picture3", "Zongzi_Picture4",
    "Zongzi_Picture5", "ArcheryBirdAngry", "ArcheryBirdDown1", "ArcheryBirdDown2",
    "ArcheryBirdDown3", "ArcheryBirdDown4", "ArcheryBirdEnd", "ArcheryBirdSad", "ArcheryFire",
    "ArcheryHitCloud", "ArcheryShoot", "ArcheryWinApplaud", "CloudGame10HeartBroken",
    "CloudGame10HeartHitWall", "DaoGuang", "HitSuoLian", "SuoLianBroken",
]
MUSICS = ["Bgm", "BGM2", "Inspiration_3", "FightBGM"]

NOISY = ("Lightning", "Broken", "DaoGuang", "HitSuoLian", "Fire", "Shoot", "Applaud", "HitWall",
         "HitCloud", "Drop", "Atk")
RISING = ("Get", "Sucess", "Reward", "Achieve", "Inspiration", "Begin", "StartGame", "FindSect",
          "LakePearl", "XinFa")
FALLING = ("Fail", "Sad", "Down", "Angry", "End", "Close")


def guid(address):
    return hashlib.md5(address.encode("utf-8")).hexdigest()


def envelope(i, n):
    attack = max(1, n // 40)
    return min(1.0, i / attack) * (1.0 - i / n) ** 1.5


def sound_samples(name, index):
    rng = random.Random(index * 7919 + 17)
    base = 220.0 * 2 ** ((index % 24) / 12.0)
    seconds = 0.18 if ("Click" in name or "Button" in name or "Step" in name) else 0.32
    n = int(RATE * seconds)
    noisy = any(k in name for k in NOISY)
    rising = any(k in name for k in RISING)
    falling = any(k in name for k in FALLING)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = base * (1 + 0.8 * t if rising else 1 - 0.45 * t if falling else 1)
        phase += 2 * math.pi * f / RATE
        v = 0.7 * math.sin(phase) + 0.2 * math.sin(2 * phase)
        if noisy:
            v = 0.45 * v + 0.55 * (rng.random() * 2 - 1)
        out.append(v * envelope(i, n))
    return out


def music_samples(index):
    # A short looping phrase per track: a pentatonic run over a soft fifth.
    scale = [0, 2, 4, 7, 9, 12, 9, 7]
    root = [196.0, 174.6, 261.6, 146.8][index]
    notes = scale[index % 2:] + scale[:index % 2]
    per = int(RATE * 0.18)
    out, phase, drone = [], 0.0, 0.0
    for k, step in enumerate(notes):
        f = root * 2 ** (step / 12.0)
        for i in range(per):
            phase += 2 * math.pi * f / RATE
            drone += 2 * math.pi * root * 0.75 / RATE
            note_env = min(1.0, i / 60) * (1.0 - i / per) ** 0.5
            fight = 0.25 * (1 if (i // 40) % 2 else -1) if index == 3 else 0.0
            out.append(0.5 * math.sin(phase) * note_env + 0.25 * math.sin(drone) + fight * note_env)
    return out


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 28000)))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def entry(address, type_, file, labels=None, with_guid=True):
    data = open(os.path.join(CONTENT, file), "rb").read()
    e = {"address": address}
    if labels:
        e["labels"] = labels
    e.update({"type": type_, "file": file, "hash": hashlib.md5(data).hexdigest(), "size": len(data)})
    if with_guid:
        e["guid"] = guid(address)
    return e


def main():
    assets, groups = [], {}
    for kind, names in (("Sound", SOUNDS), ("Music", MUSICS)):
        clips = []
        for i, name in enumerate(names):
            file = "audio/%s/%s.wav" % (kind, name)
            samples = sound_samples(name, i) if kind == "Sound" else music_samples(i)
            write_wav(os.path.join(CONTENT, file), samples)
            address = "audio/%s/%s" % (kind, name)
            assets.append(entry(address, "Audio", file, ["Audio"]))
            clips.append({"name": name, "m_ReferenceAudioClip": guid(address)})
        groups[kind] = [{"m_GroupName": kind, "m_IsFoldOut": False, "m_AudioClipObjects": clips}]

    library = {
        "m_LibraryName": "Halvoran",
        "m_RootPath": "Assets/Audio",
        "m_SoundGroups": groups["Sound"],
        "m_MusicGroups": groups["Music"],
    }
    with open(os.path.join(CONTENT, "audio/AudioLibrary.json"), "w", encoding="utf-8") as f:
        json.dump(library, f, indent=2, ensure_ascii=False)
        f.write("\n")
    assets.append(entry("audio/AudioLibrary", "AudioLibrary", "audio/AudioLibrary.json"))
    # The source template is written by hand; it is listed here so the catalog carries it.
    assets.append(entry("audio/SoundSource", "Template", "audio/SoundSource.json", with_guid=False))

    with open(os.path.join(CONTENT, "catalog.d/audio.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "main", "assets": assets}, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
