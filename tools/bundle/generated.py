"""Helpers for the scripts that write committed bundle sources from compact tables (the phonics data
set, the first edition's content): which outputs are out of date, and writing only those."""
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
