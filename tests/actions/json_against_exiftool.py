#!/usr/bin/env python3
"""tessaly-cli show --json, get --json and find --json, parsed by Python's own JSON parser
(as strict UTF-8) and checked property by property against exiftool's values
for the same files: the stored value against exiftool's numbers (-n), the
readable value against exiftool's printed values where both read the same
thing.

Usage: json_against_exiftool.py TESSALY-CLI CORPUS-FOLDER
"""
import json
import math
import os
import re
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
numeric = {entry["SourceFile"]: entry for entry in run_json("exiftool", "-j", "-n", "-G1", "-a", *files)}
printed = {entry["SourceFile"]: entry for entry in run_json("exiftool", "-j", "-G1", "-a", *files)}
names = {(t["directory"], t["name"]): [t["name"]] + t["aliases"] for t in run_json(cli, "tags", "--json")}
group = {"Exif": "IFD0", "IFDE": "ExifIFD", "IFDI": "InteropIFD", "IFDG": "GPS", "IFD1": "IFD1"}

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


def numbers_of_ours(value, signed):
    result = []
    for item in value.split(","):
        if "/" in item:
            n, d = (int(part) for part in item.split("/"))
            if signed and n >= 2**31:
                n -= 2**32
            result.append(n / d if d else math.nan)
        else:
            result.append(float(item))
    return result


def numbers_of_exiftool(value):
    if isinstance(value, (int, float)):
        return [float(value)]
    return [float(part) for part in str(value).split()]


def close(a, b, relative=1e-6, absolute=1e-9):
    return len(a) == len(b) and all(math.isclose(x, y, rel_tol=relative, abs_tol=absolute)
                                    for x, y in zip(a, b) if not (math.isnan(x) and y == 0))


def dms_degrees(text):
    d, m, s = (float(x) for x in re.match(r"([\d.]+)\u00b0 ([\d.]+)' ([\d.]+)\"", text).groups())
    return d + m / 60 + s / 3600


matched = 0
for entry in ours if isinstance(ours, list) else [ours]:
    file = entry["file"]
    for prop in entry["properties"]:
        if prop["directory"] not in group or prop["name"] is None:
            continue
        keys = [f"{group[prop['directory']]}:{n}" for n in names[(prop["directory"], prop["name"])]]
        key = next((k for k in keys if k in numeric[file]), None)
        if key is None:
            continue
        matched += 1
        name, value, readable = prop["name"], prop["value"], prop["readable"]
        n_value, p_value = numeric[file][key], printed[file].get(key)
        kind = prop["type"]
        if name in converted:
            pass
        elif kind in ("String", "Unicode String"):
            if str(value).rstrip() != str(n_value).rstrip():
                fail(file, key, "value", value, n_value)
        elif kind in ("Short", "Long", "Signed Short", "Signed Long", "Rational", "Signed Rational"):
            if not close(numbers_of_ours(value, kind.startswith("Signed")), numbers_of_exiftool(n_value), 1e-4):
                fail(file, key, "value", value, n_value)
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
            if not math.isclose(dms_degrees(readable), float(n_value), abs_tol=1e-5):
                fail(file, key, "readable", readable, n_value)
        if name in ("DateTime", "DateTimeOriginal", "DateTimeDigitized"):
            if readable.replace("-", ":", 2) != p_value:
                fail(file, key, "readable", readable, p_value)

# get --json gives the same object for one property, an array for several files.
got = run_json(cli, "get", "--json", "--tag", "FNumber", files[0], files[1])
if [g["properties"][0]["readable"] for g in got] != ["f/7.1", "f/5.9"] or got[0]["file"] != files[0]:
    failures.append(f"get --json: {got!r}")

# A file name that is no UTF-8 (byte FF) and holds a quote and a tab still gives valid JSON.
with tempfile.TemporaryDirectory() as folder:
    odd = os.path.join(os.fsencode(folder), b'odd "name"\t\xff.jpg')
    shutil.copyfile(files[0], odd)
    out = subprocess.run([cli, "show", "--json", "--tag", "FNumber", odd], capture_output=True, check=True).stdout
    shown = json.loads(out.decode("utf-8", errors="strict"))
    if shown["file"] != os.fsdecode(folder) + '/odd "name"\t\ufffd.jpg' or len(shown["properties"]) != 1:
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
