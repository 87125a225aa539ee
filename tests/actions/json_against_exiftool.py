#!/usr/bin/env python3
"""tessaly-cli show --json, get --json and find --json, parsed by Python's own JSON parser
(as strict UTF-8) and checked property by property against exiftool's values
for the same files, key by key (both write GROUP:NAME): the stored value
(--raw) against exiftool's numbers (-n), the readable value against exiftool's
printed values where both read the same thing.

Usage: json_against_exiftool.py TESSALY-CLI CORPUS-FOLDER
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

cli, corpus = sys.argv[1], sys.argv[2]
files = [f"{corpus}/{name}" for name in
         ("Canon_40D.jpg", "gps/DSCN0010.jpg", "Nikon_D70.jpg", "Kodak_CX7530.jpg", "written/xp_tags_le.jpg")]
failures = []


def run_json(*command):
    out = subprocess.run(command, capture_output=True, check=True).stdout
    return json.loads(out.decode("utf-8", errors="strict"))


def fail(file, key, what, ours, theirs):
    failures.append(f"{file} {key}: {what}: ours {ours!r}, exiftool {theirs!r}")


ours = run_json(cli, "show", "--json", *files)
ours_raw = {entry["SourceFile"]: entry for entry in run_json(cli, "show", "--json", "--raw", *files)}
numeric = {entry["SourceFile"]: entry for entry in run_json("exiftool", "-j", "-n", "-G1", "-a", *files)}
printed = {entry["SourceFile"]: entry for entry in run_json("exiftool", "-j", "-G1", "-a", *files)}
tags = {f"{t['group']}:{t['name']}": t for t in run_json(cli, "tags", "--json")}
groups = ("IFD0", "ExifIFD", "InteropIFD", "GPS", "IFD1")
if not isinstance(ours, list) or len(ours) != len(files):
    failures.append(f"show --json is not an array of one object per file: {type(ours)}")

# exiftool prints these readable forms as we do (letter case aside).
same_words = {"Orientation", "ResolutionUnit", "YCbCrPositioning", "ExposureProgram", "MeteringMode", "LightSource",
              "Flash", "ColorSpace", "ExposureMode", "WhiteBalance", "SceneCaptureType", "CustomRendered",
              "GainControl", "Contrast", "Saturation", "Sharpness", "SubjectDistanceRange", "SensingMethod",
              "FileSource", "SceneType", "GPSLatitudeRef", "GPSLongitudeRef", "GPSAltitudeRef",
              "InteroperabilityIndex", "FocalPlaneResolutionUnit"}
# exiftool turns these into other units even with -n; their readable values are checked instead.
# exiftool also counts the thumbnail's offset from the start of the file, not of the TIFF header.
converted = {"GPSLatitude", "GPSLongitude", "GPSTimeStamp", "ShutterSpeedValue", "ApertureValue", "MaxApertureValue",
             "JPEGInterchangeFormat"}


def numbers_of_ours(value):
    if isinstance(value, list):
        return [float(v) for v in value]
    if isinstance(value, (int, float)):
        return [float(value)]
    # A zero denominator stays text ("0/0").
    return [math.nan for _ in str(value).split(",")]


def numbers_of_exiftool(value):
    if isinstance(value, (int, float)):
        return [float(value)]
    return [float(part) for part in str(value).split()]


def close(a, b, relative=1e-6, absolute=1e-9):
    return len(a) == len(b) and all(math.isclose(x, y, rel_tol=relative, abs_tol=absolute)
                                    for x, y in zip(a, b) if not (math.isnan(x) and y == 0))


matched = 0
for entry in ours:
    file = entry["SourceFile"]
    for key, readable in entry.items():
        group, _, name = key.partition(":")
        if group not in groups or key not in tags:
            continue
        tag = tags[key]
        their_key = next((f"{group}:{n}" for n in [name] + tag["aliases"] if f"{group}:{n}" in numeric[file]), None)
        if their_key is None:
            continue
        matched += 1
        value = ours_raw[file][key]
        n_value, p_value = numeric[file][their_key], printed[file].get(their_key)
        kind = tag["type"]
        if name in converted:
            pass
        elif kind in ("String", "Unicode String"):
            if str(value).rstrip() != str(n_value).rstrip():
                fail(file, key, "value", value, n_value)
        elif kind in ("Short", "Long", "Signed Short", "Signed Long", "Rational", "Signed Rational"):
            if not close(numbers_of_ours(value), numbers_of_exiftool(n_value), 1e-4):
                fail(file, key, "value", value, n_value)
        readable = str(readable)
        # The readable value.
        if name in same_words and readable.lower() != str(p_value).lower():
            fail(file, key, "readable", readable, p_value)
        if name in ("FNumber", "ApertureValue", "MaxApertureValue"):
            if not math.isclose(float(readable[2:]), float(n_value), abs_tol=0.051):
                fail(file, key, "readable", readable, n_value)
        if name in ("ExposureTime", "ShutterSpeedValue"):
            seconds = readable[:-2]
            seconds = 1 / float(seconds[2:]) if seconds.startswith("1/") else float(seconds)
            if not math.isclose(seconds, float(n_value), rel_tol=0.02):
                fail(file, key, "readable", readable, n_value)
        if name in ("GPSLatitude", "GPSLongitude"):
            # Decimal degrees, south and west negative; exiftool -n gives them unsigned.
            if not math.isclose(abs(float(readable)), float(n_value), abs_tol=1e-5):
                fail(file, key, "readable", readable, n_value)
        if name in ("DateTime", "DateTimeOriginal", "DateTimeDigitized"):
            if readable.replace("-", ":", 2) != p_value:
                fail(file, key, "readable", readable, p_value)

# get --json gives an array of one object per file, for one file as for several.
got = run_json(cli, "get", "--json", "FNumber", "Make", files[0], files[1])
if [(g["SourceFile"], g["ExifIFD:FNumber"], g["IFD0:Make"]) for g in got] != [
        (files[0], "f/7.1", "Canon"), (files[1], "f/5.9", "NIKON")]:
    failures.append(f"get --json: {got!r}")
one = run_json(cli, "get", "--json", "--raw", "XResolution", "FNumber", files[0])
if one != [{"SourceFile": files[0], "IFD0:XResolution": 72, "ExifIFD:FNumber": 7.1}]:
    failures.append(f"get --json --raw of one file: {one!r}")

# A file name that is no UTF-8 (byte FF) and holds a quote and a tab still gives valid JSON.
with tempfile.TemporaryDirectory() as folder:
    odd = os.path.join(os.fsencode(folder), b'odd "name"\t\xff.jpg')
    shutil.copyfile(files[0], odd)
    out = subprocess.run([cli, "show", "--json", "--tag", "FNumber", odd], capture_output=True, check=True).stdout
    shown = json.loads(out.decode("utf-8", errors="strict"))
    if shown != [{"SourceFile": os.fsdecode(folder) + '/odd "name"\t\ufffd.jpg', "ExifIFD:FNumber": "f/7.1"}]:
        failures.append(f"odd file name: {shown!r}")

# find --json: an array of the full paths, in scan order.
found = run_json(cli, "find", "--json", f"{corpus}/gps")
if [os.path.basename(path) for path in found] != ["DSCN0010.jpg", "DSCN0021.jpg", "DSCN0029.jpg"]:
    failures.append(f"find --json: {found!r}")

if matched < 100:
    failures.append(f"only {matched} properties could be matched with exiftool's")
for line in failures:
    print(line)
print(f"{matched} properties compared, {len(failures)} differences")
sys.exit(1 if failures else 0)
