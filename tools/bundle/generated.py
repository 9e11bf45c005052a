"""Helpers for the scripts that write committed bundle sources from compact tables (the phonics data
set, the editions' and the activity game's content): which outputs are out of date, writing only
those, and the command line they share."""
import json
import os


def _differs(path, text):
    if not os.path.exists(path):
        return True
    with open(path, encoding="utf-8") as f:
        return f.read() != text


def out_of_date(root, outputs):
    """The outputs (relative path -> text) whose file under root is missing or holds other text."""
    return [rel for rel, text in outputs.items() if _differs(os.path.join(root, rel), text)]


def write_changed(root, outputs):
    """Writes every output whose file is missing or differs; the others keep their dates."""
    for rel in out_of_date(root, outputs):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(outputs[rel])


def dump_library(lib):
    """A clip-library description as text: one shape and one clip a line, so a change shows as the
    lines it touches."""
    def c(v):
        return json.dumps(v, separators=(",", ":"), ensure_ascii=False)
    lines = ['{"out":' + c(lib["out"]) + ',"shapes":{']
    lines.append(",\n".join(c(k) + ":" + c(v) for k, v in lib["shapes"].items()))
    lines.append('},"clips":[')
    lines.append(",\n".join(c(x) for x in lib["clips"]))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def main(description, label, script, root, build, errors=()):
    """The command line every source generator shares. `build` returns the outputs (relative path ->
    text) and may raise one of `errors` for a fault in its tables; with --check nothing is written and
    the run fails when an output is out of date, otherwise the changed outputs are written."""
    import argparse
    import sys

    ap = argparse.ArgumentParser(description=description.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when a written output is out of date")
    args = ap.parse_args()
    try:
        outputs = build()
    except errors as e:
        sys.exit(f"{label}: {e}")
    if args.check:
        bad = out_of_date(root, outputs)
        if bad:
            sys.exit(f"{label} out of date (run {script}): " + ", ".join(bad[:10]))
        return
    write_changed(root, outputs)
    print(f"{label}: {len(outputs)} files")
