#!/usr/bin/env python3
"""Makes the seed folder of every fuzz target from tools/fuzz/seeds.tsv, and prints each target's
name and dictionary ("-" for none), one target a line. A target the table does not name is an
error, so a new target cannot start from an empty corpus unnoticed."""
import argparse
import glob
import hashlib
import os
import re
import shutil
import sys

MAX_PER_GLOB = 300
MAX_SEED_BYTES = 1 << 20


def read_table(path):
    table = {}
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            table[cols[0]] = (cols[1], cols[2:])
    return table


def seeds_of(pattern, src, bundle):
    attribute = None
    if "@" in pattern:
        pattern, attribute = pattern.rsplit("@", 1)
    root = bundle if pattern.startswith("bundle/") else src
    rel = pattern[len("bundle/"):] if pattern.startswith("bundle/") else pattern
    files = sorted(p for p in glob.glob(os.path.join(root, rel), recursive=True) if os.path.isfile(p))
    out = []
    for path in files:
        if os.path.getsize(path) > MAX_SEED_BYTES:
            continue
        with open(path, "rb") as f:
            data = f.read()
        if attribute:
            out += re.findall(rb'\s' + attribute.encode() + rb'="([^"]*)"', data)
        else:
            out.append(data)
        if len(out) >= MAX_PER_GLOB:
            break
    return out[:MAX_PER_GLOB]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--table", required=True)
    ap.add_argument("--src", required=True, help="the source tree")
    ap.add_argument("--bundle", required=True, help="the fuzz build's asset bundle")
    ap.add_argument("--out", required=True, help="the folder to make one seed folder per target in")
    ap.add_argument("targets", nargs="+")
    args = ap.parse_args()
    table = read_table(args.table)
    missing = [t for t in args.targets if t not in table]
    if missing:
        sys.exit("fuzz targets without seeds in " + args.table + ": " + ", ".join(missing))
    for target in args.targets:
        dictionary, patterns = table[target]
        folder = os.path.join(args.out, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        count = 0
        for pattern in patterns:
            for data in seeds_of(pattern, args.src, args.bundle):
                with open(os.path.join(folder, hashlib.sha1(data).hexdigest()), "wb") as f:
                    f.write(data)
                count += 1
        if count == 0:
            sys.exit(f"{target}: no seed file matches {' '.join(patterns)}")
        print(target, dictionary)


if __name__ == "__main__":
    main()
