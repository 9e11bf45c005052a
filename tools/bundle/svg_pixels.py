"""An SVG's pixels as the bundle makes them (rsvg-convert), for checks that look at what a picture shows."""
import struct
import subprocess
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def png_rgba(data):
    """(width, height, rows of straight RGBA bytes) of an 8-bit RGBA PNG that is not interlaced,
    the form rsvg-convert writes."""
    if data[:8] != PNG_SIGNATURE:
        raise ValueError("not a PNG")
    pos, packed, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise ValueError("only 8-bit RGBA PNGs without interlacing are read")
        elif kind == b"IDAT":
            packed += body
        pos += 12 + length
    raw, stride = zlib.decompress(packed), width * 4
    rows, above = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            corner = above[i - 4] if i >= 4 else 0
            guess = (0, left, above[i], (left + above[i]) // 2, _paeth(left, above[i], corner))[kind]
            row[i] = (row[i] + guess) & 255
        rows.append(bytes(row))
        above = row
    return width, height, rows


def mean_colour(svg_path, size=48):
    """The mean (r, g, b) of an SVG's painted pixels, each weighted by its opacity, rasterised at
    size x size."""
    png = subprocess.run(["rsvg-convert", "-f", "png", "-w", str(size), "-h", str(size), svg_path],
                         capture_output=True, check=True).stdout
    _, _, rows = png_rgba(png)
    sums, weight = [0.0, 0.0, 0.0], 0.0
    for row in rows:
        for i in range(0, len(row), 4):
            alpha = row[i + 3] / 255
            for k in range(3):
                sums[k] += row[i + k] * alpha
            weight += alpha
    if not weight:
        raise ValueError(f"{svg_path} paints nothing")
    return tuple(s / weight for s in sums)
