#!/usr/bin/env python3
"""Builds the game's asset bundle from the committed text sources in assets-src/.

Every output is made from a recipe; an output is rebuilt only when the hash of its recipe and
inputs changes (stamps kept beside the bundle), and outputs no recipe names any more are removed,
so the bundle always equals what the sources describe. The tools used (espeak-ng, oggenc with a
fixed stream serial, sox in its repeatable mode -R (its dither noise is otherwise seeded afresh),
rsvg-convert, the project's font generator) give the same bytes on every run.
Outputs are made by a pool of worker processes (--jobs, else KQ_JOBS, else the core count), each in a
staging folder beside the bundle and renamed in whole; progress is one count and percentage line.

Sources: one folder per area (core/ holds what several areas share; phonics/ also holds the phonics
data sources that tools/phonics/make_phonics.py writes its tables from). In each area folder:
  files/<path>            copied as is to <path>
  raster/<path>.svg       rasterised to <path>.png (size from the SVG, or "WxH" in a .size file beside it)
  fonts.tsv               out.fnt <TAB> ttf file <TAB> pixel size       (AngelCode text font + page PNG)
  ttf.tsv                 out.ottf <TAB> ttf file                       (TrueType copied under a bundle name)
  narration.tsv           out.ogg <TAB> sentence spoken by espeak-ng
  sounds.tsv              out.ogg <TAB> espeak-ng phoneme input, e.g. [[s]] [<TAB> sox effects that shape it]
                          (letter sounds: espeak-ng's pauses cut, shaped, raised to full loudness (a lone
                          consonant comes out far quieter than speech), faded in and out against clicks,
                          then framed in LETTER_LEAD and LETTER_TAIL seconds of silence)
  sfx.tsv                 out.ogg <TAB> sox synthesis arguments (after "sox -n -r 22050 -c 1 out.wav")
  music.tsv               the same for music loops (allowed to be longer than effects)
  libraries/*.json        clip libraries in the compact form that cliplib.py reads
  required*.txt           what the code names (read by the bundle check, not here)
Lines starting with "#" and blank lines are ignored. Two areas may not make the same bundle path.
"""
import argparse
import concurrent.futures
import hashlib
import json
import multiprocessing
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import cliplib

RECIPE_VERSION = "1"
DEJAVU_DIR = "/usr/share/fonts/truetype/dejavu"
# The ellipsis and the replacement character let texts from outside (players' names) be cut and
# show letters the fonts lack.
FONT_CHARSET = "latin1+ĒēĪīŌōŪūŒœ£…\ufffd"
VOICE = "en-gb"
SPEECH_RATE = "140"  # words per minute: slower than the default for young listeners
# A letter sound's silence before and after: short, as the games wait for a letter sound to end.
LETTER_LEAD = "0.02"
LETTER_TAIL = "0.1"
# Trims espeak-ng's pauses at either end (sox's silence effect works from the start only).
TRIM_PAUSES = ["silence", "1", "0.001", "-60d", "reverse", "silence", "1", "0.001", "-60d", "reverse"]
# Fade in and out so a sound cut from a longer one, or a stretched one, starts and stops without a click.
DECLICK = ["fade", "0.005", "-0", "0.03"]


TABLES = ("narration", "sounds", "sfx", "music", "fonts", "ttf")
# A table still named the old way ("narration.<area>.tsv") would be skipped without a word.
MISPLACED_TABLE = re.compile(r"^(%s|required[-a-z]*)\.[^.]+\.(tsv|txt)$" % "|".join(TABLES))


def area_dirs(src):
    """The area folders, core/ first, then the others in name order. Files belong in an area."""
    names = sorted(n for n in os.listdir(src) if not n.startswith("."))
    for n in names:
        if not os.path.isdir(os.path.join(src, n)):
            sys.exit(f"{os.path.join(src, n)}: put it in an area folder ({src}/<area>/)")
        for f in os.listdir(os.path.join(src, n)):
            if MISPLACED_TABLE.match(f):
                sys.exit(f"{os.path.join(src, n, f)}: name the table without its area ({f.split('.')[0]}.{f.split('.')[-1]})")
    return [os.path.join(src, n) for n in sorted(names, key=lambda n: (n != "core", n))]


def read_table(path, columns=2):
    rows = []
    if not os.path.exists(path):
        return rows
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) < columns:
                sys.exit(f"{path}:{n}: expected {columns} tab-separated columns")
            rows.append((n, cols))
    return rows


def file_hash(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def checked_bundle_path(table, n, path):
    norm = os.path.normpath(path)
    if os.path.isabs(path) or norm.startswith("..") or "\\" in path:
        sys.exit(f"{table}:{n}: output path must stay inside the bundle: {path}")
    return norm


class Recipe:
    def __init__(self, outputs, inputs, key, make):
        self.outputs = outputs  # bundle-relative paths
        self.inputs = inputs    # absolute paths whose contents matter
        self.key = key          # text describing the recipe
        self.make = make        # function(out_dir) -> None

    def digest(self):
        h = hashlib.sha256((RECIPE_VERSION + "\0" + self.key).encode())
        for p in self.inputs:
            h.update(file_hash(p).encode())
        return h.hexdigest()


def run(cmd, **kw):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **kw)


def encode_ogg(wav, out):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    run(["oggenc", "-Q", "-s", "1", "-q", "4", "-o", out, wav])


def collect(src, fontgen):
    recipes = []
    for area in area_dirs(src):
        recipes += collect_area(area, fontgen)
    return recipes


def collect_area(src, fontgen):
    """The recipes of one area folder."""
    recipes = []

    files_root = os.path.join(src, "files")
    for root, _, names in os.walk(files_root):
        for name in sorted(names):
            full = os.path.join(root, name)
            rel = os.path.relpath(full, files_root)
            recipes.append(Recipe([rel], [full], "copy " + rel,
                                  lambda out, full=full, rel=rel: copy_file(full, os.path.join(out, rel))))

    raster_root = os.path.join(src, "raster")
    for root, _, names in os.walk(raster_root):
        for name in sorted(names):
            if not name.endswith(".svg"):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, raster_root)[:-4] + ".png"
            size_file = full[:-4] + ".size"
            inputs = [full] + ([size_file] if os.path.exists(size_file) else [])
            recipes.append(Recipe([rel], inputs, "raster " + rel,
                                  lambda out, full=full, rel=rel, sf=size_file: rasterise(full, sf, os.path.join(out, rel))))

    for n, cols in read_table(os.path.join(src, "ttf.tsv")):
        rel = checked_bundle_path(os.path.join(src, "ttf.tsv"), n, cols[0])
        ttf = os.path.join(DEJAVU_DIR, cols[1])
        recipes.append(Recipe([rel], [ttf], "ttf " + rel,
                              lambda out, ttf=ttf, rel=rel: copy_file(ttf, os.path.join(out, rel))))

    for n, cols in read_table(os.path.join(src, "fonts.tsv"), columns=3):
        rel = checked_bundle_path(os.path.join(src, "fonts.tsv"), n, cols[0])
        ttf = os.path.join(DEJAVU_DIR, cols[1])
        size = cols[2]
        page = rel[:-4] + ".png"
        recipes.append(Recipe([rel, page], [ttf, fontgen], f"font {rel} {size} {FONT_CHARSET}",
                              lambda out, ttf=ttf, rel=rel, size=size: make_font(
                                  fontgen, ttf, size, os.path.join(out, rel))))

    for n, cols in read_table(os.path.join(src, "narration.tsv")):
        rel = checked_bundle_path(os.path.join(src, "narration.tsv"), n, cols[0])
        words = cols[1]
        recipes.append(Recipe([rel], [], f"speak {VOICE} {SPEECH_RATE} {rel} {words}",
                              lambda out, rel=rel, words=words: speak(words, os.path.join(out, rel))))

    for n, cols in read_table(os.path.join(src, "sounds.tsv")):
        rel = checked_bundle_path(os.path.join(src, "sounds.tsv"), n, cols[0])
        phonemes = cols[1]
        effects = cols[2].split() if len(cols) > 2 else []
        key = " ".join(["letter", VOICE, SPEECH_RATE, rel, phonemes] + TRIM_PAUSES + effects + DECLICK
                       + [LETTER_LEAD, LETTER_TAIL])
        recipes.append(Recipe([rel], [], key, lambda out, rel=rel, phonemes=phonemes, effects=effects: speak_letter(
            phonemes, effects, os.path.join(out, rel))))

    for table in ("sfx.tsv", "music.tsv"):
        for n, cols in read_table(os.path.join(src, table)):
            rel = checked_bundle_path(os.path.join(src, table), n, cols[0])
            args = cols[1].split()
            recipes.append(Recipe([rel], [], f"sfx {rel} {cols[1]}",
                                  lambda out, rel=rel, args=args: synth(args, os.path.join(out, rel))))
    lib_root = os.path.join(src, "libraries")
    cliplib_src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cliplib.py")
    if os.path.isdir(lib_root):
        for name in sorted(os.listdir(lib_root)):
            if not name.endswith(".json"):
                continue
            full = os.path.join(lib_root, name)
            try:
                rel = checked_bundle_path(full, 0, cliplib.output_of(full))
            except (ValueError, KeyError) as e:
                sys.exit(f"{full}: {e}")
            recipes.append(Recipe([rel], [full, cliplib_src], "library " + rel,
                                  lambda out, full=full, rel=rel: make_library(full, os.path.join(out, rel))))
    return recipes


def make_library(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    try:
        cliplib.build_file(src, dst)
    except (ValueError, KeyError, TypeError) as e:
        sys.exit(f"{src}: {e}")


def make_font(fontgen, ttf, size, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    run([fontgen, ttf, size, FONT_CHARSET, dst])


def copy_file(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src, dst)


def rasterise(svg, size_file, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    cmd = ["rsvg-convert", "-f", "png", "-o", dst]
    if os.path.exists(size_file):
        w, h = open(size_file).read().strip().split("x")
        cmd += ["-w", w, "-h", h]
    run(cmd + [svg])


def speak(words, dst):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "speech.wav")
        run(["espeak-ng", "-v", VOICE, "-s", SPEECH_RATE, "-w", wav, words])
        encode_ogg(wav, dst)


def speak_letter(phonemes, effects, dst):
    with tempfile.TemporaryDirectory() as tmp:
        wav, bare, shaped = (os.path.join(tmp, n) for n in ("speech.wav", "bare.wav", "shaped.wav"))
        run(["espeak-ng", "-v", VOICE, "-s", SPEECH_RATE, "-w", wav, phonemes])
        # Two passes: the fade needs the length, which sox does not know after the silence effect.
        run(["sox", "-R", wav, bare] + TRIM_PAUSES)
        run(["sox", "-R", bare, shaped] + effects + ["norm", "-1"] + DECLICK + ["pad", LETTER_LEAD, LETTER_TAIL])
        encode_ogg(shaped, dst)


def synth(args, dst):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sfx.wav")
        run(["sox", "-R", "-n", "-r", "22050", "-c", "1", "-b", "16", wav] + args)
        encode_ogg(wav, dst)


def default_jobs():
    """KQ_JOBS when set (the build's job count), else the processors this process may use."""
    env = os.environ.get("KQ_JOBS", "").strip()
    if env:
        try:
            return max(1, int(env))
        except ValueError:
            sys.exit(f"KQ_JOBS must be a number of jobs, not {env!r}")
    return len(os.sched_getaffinity(0))


class Progress:
    """One status line: rewritten in place on a terminal, a line every tenth of the way in a log."""

    def __init__(self, total):
        self.total = total
        self.done = 0
        self.tty = sys.stdout.isatty()
        self.shown_tenth = 0

    def advance(self):
        self.done += 1
        percent = self.done * 100 // self.total
        if self.tty:
            bar = "#" * (percent // 5)
            print(f"\rbundle: [{bar:<20}] {self.done}/{self.total} ({percent}%)", end="", flush=True)
        elif percent // 10 > self.shown_tenth or self.done == self.total:
            self.shown_tenth = percent // 10
            print(f"bundle: {self.done}/{self.total} ({percent}%)", flush=True)

    def finish(self):
        if self.tty and self.done:
            print(flush=True)


class StampFile:
    """The digests of the finished outputs, kept beside the bundle. Saved whole through a rename,
    at most every SAVE_SECONDS and at the end, so an interrupted build loses at most the last few
    seconds of stamps (those outputs are made again) and never reads a half-written file."""

    SAVE_SECONDS = 2.0

    def __init__(self, path):
        self.path = path
        self.stamps = {}
        self.saved_at = time.monotonic()
        if os.path.exists(path):
            try:
                with open(path) as f:
                    self.stamps = json.load(f)
            except (OSError, ValueError):
                self.stamps = {}  # a damaged stamp file only costs a full rebuild

    def record(self, outputs, digest):
        for o in outputs:
            self.stamps[o] = digest
        if time.monotonic() - self.saved_at >= self.SAVE_SECONDS:
            self.save()

    def save(self):
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        tmp = self.path + ".tmp"
        with open(tmp, "w") as f:
            json.dump(self.stamps, f, indent=0, sort_keys=True)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, self.path)
        self.saved_at = time.monotonic()


def make_whole(recipe, out, staging):
    """Makes the recipe's outputs in a folder of its own under staging, then renames each into the
    bundle: a reader (or a build killed half-way) sees an output complete or not at all."""
    work = tempfile.mkdtemp(dir=staging)
    try:
        recipe.make(work)
        for o in recipe.outputs:
            dst = os.path.join(out, o)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            os.replace(os.path.join(work, o), dst)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def failure_text(recipe, error):
    if isinstance(error, subprocess.CalledProcessError):
        return f"failed to make {recipe.outputs[0]}: {error.stderr.decode(errors='replace').strip()}"
    if isinstance(error, SystemExit):
        return str(error.code)
    return f"failed to make {recipe.outputs[0]}: {error}"


# What the worker processes make: set before the pool forks them, so each inherits the recipes
# (they hold functions, which cannot be sent to another process) and is sent only an index.
_work = None


def _ignore_interrupts():
    # The main process decides what happens on Ctrl-C or SIGTERM; a worker finishes its output.
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)


def _make_indexed(i):
    """Makes recipe i; None when done, else the failure's text (an exception's details, such as
    a tool's error output, do not all survive the way back to the main process)."""
    recipes, out, staging = _work
    try:
        make_whole(recipes[i], out, staging)
        return None
    except BaseException as e:  # also a recipe's sys.exit
        return failure_text(recipes[i], e)


def build(todo, out, stamps, jobs):
    """Runs the recipes on a pool of worker processes: threads would queue behind one another
    starting the tools' processes, so more than about three jobs would gain nothing.
    The first failure stops new work; what finished is kept and stamped, also when the build is
    stopped from outside."""
    global _work
    staging = os.path.normpath(out) + ".staging"
    shutil.rmtree(staging, ignore_errors=True)  # what a killed build left half-made
    os.makedirs(staging)
    progress = Progress(len(todo))
    failure = None
    _work = ([r for r, _ in todo], out, staging)
    pool = concurrent.futures.ProcessPoolExecutor(
        max_workers=min(jobs, len(todo)), mp_context=multiprocessing.get_context("fork"),
        initializer=_ignore_interrupts)
    running = {pool.submit(_make_indexed, i): rd for i, rd in enumerate(todo)}

    def finished(future):
        return future.done() and not future.cancelled() and future.exception() is None and future.result() is None

    try:
        for future in concurrent.futures.as_completed(running):
            recipe, digest = running.pop(future)
            if finished(future):
                stamps.record(recipe.outputs, digest)
                progress.advance()
            elif failure is None and not future.cancelled():
                failure = future.result() if future.exception() is None else failure_text(recipe, future.exception())
                for f in running:
                    f.cancel()
    finally:
        pool.shutdown(wait=True, cancel_futures=True)
        for future, (recipe, digest) in running.items():
            if finished(future):
                stamps.record(recipe.outputs, digest)
        progress.finish()
        stamps.save()
        shutil.rmtree(staging, ignore_errors=True)
        _work = None
    if failure:
        sys.exit(failure)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", required=True, help="the assets-src folder")
    ap.add_argument("--out", required=True, help="the bundle folder to write")
    ap.add_argument("--fontgen", required=True, help="path of the font generator program")
    ap.add_argument("--jobs", type=int, default=None, help="outputs made at once (default: KQ_JOBS, else the core count)")
    args = ap.parse_args()
    jobs = max(1, args.jobs) if args.jobs else default_jobs()
    # A build stopped from outside still keeps (and stamps) what it finished.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("bundle: stopped"))
    if signal.getsignal(signal.SIGINT) is signal.default_int_handler:  # not when started to ignore it
        signal.signal(signal.SIGINT, lambda *_: sys.exit("bundle: stopped"))

    recipes = collect(args.src, args.fontgen)
    owners = {}
    for r in recipes:
        for o in r.outputs:
            if o in owners:
                sys.exit(f"two recipes make {o}: {owners[o]} and {r.key}")
            owners[o] = r.key

    # Beside the bundle, not in it: the bundle holds only game files.
    stamps = StampFile(os.path.normpath(args.out) + ".stamps.json")
    todo = []
    for r in recipes:
        d = r.digest()
        if any(stamps.stamps.get(o) != d or not os.path.exists(os.path.join(args.out, o)) for o in r.outputs):
            todo.append((r, d))
    # The slowest kinds first, so the pool does not end waiting on one long job.
    todo.sort(key=lambda rd: not rd[0].key.startswith(("sfx ", "font ", "library ")))

    if todo:
        build(todo, args.out, stamps, jobs)

    stale = sorted(set(stamps.stamps) - set(owners))
    for rel in stale:
        path = os.path.join(args.out, rel)
        if os.path.exists(path):
            os.remove(path)
        del stamps.stamps[rel]
    if stale or not os.path.exists(stamps.path):
        stamps.save()
    print(f"bundle: {len(owners)} files, {len(todo)} rebuilt with {jobs} jobs", flush=True)


if __name__ == "__main__":
    main()
