#!/usr/bin/env python3
"""Writes PNGs and a GIF of every pixel layout those formats have, written byte by byte here so no
picture library stands between the file and what it must show. For each NAME.png (or .gif) it
writes NAME.rgba: the picture's straight RGBA pixels, WIDTH x HEIGHT, row after row.

usage: make_picture_kinds.py FOLDER
"""
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 240, 160


def block(x, y):
    """Which of four blocks (left to right, then top to bottom) the pixel is in."""
    return (2 if y >= HEIGHT // 2 else 0) + (1 if x >= WIDTH // 2 else 0)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def packed_row(values, bits):
    """Samples of `bits` bits each, packed from the high bits of each byte."""
    if bits >= 8:
        size = bits // 8
        return b"".join(value.to_bytes(size, "big") for value in values)
    out = bytearray()
    per_byte = 8 // bits
    for start in range(0, len(values), per_byte):
        byte = 0
        group = values[start:start + per_byte]
        for index, value in enumerate(group):
            byte |= value << (8 - bits * (index + 1))
        out.append(byte)
    return bytes(out)


# Adam7: start x, start y, step x, step y of each pass.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png(color_type, bits, samples, extra=b"", interlaced=False):
    """samples(x, y) gives the pixel's samples (a tuple) in the file's own values."""
    passes = ADAM7 if interlaced else [(0, 0, 1, 1)]
    raw = bytearray()
    for start_x, start_y, step_x, step_y in passes:
        for y in range(start_y, HEIGHT, step_y):
            row = [value for x in range(start_x, WIDTH, step_x) for value in samples(x, y)]
            if row:
                raw += b"\0" + packed_row(row, bits)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, bits, color_type, 0, 0, 1 if interlaced else 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(bytes(raw)))
            + chunk(b"IEND", b""))


ORANGE, BLUE, GREEN, WHITE = (255, 128, 0), (20, 40, 200), (0, 160, 60), (250, 250, 250)


def palette_kind(bits, with_transparency=False):
    colours = [ORANGE, BLUE, GREEN, WHITE][:min(4, 1 << bits)]
    alphas = [255, 0, 128, 255][:len(colours)]
    index = lambda x, y: block(x, y) % len(colours)
    extra = chunk(b"PLTE", b"".join(bytes(colour) for colour in colours))
    if with_transparency:
        extra += chunk(b"tRNS", bytes(alphas))
    picture = png(3, bits, lambda x, y: (index(x, y),), extra)
    reference = lambda x, y: colours[index(x, y)] + ((alphas[index(x, y)],) if with_transparency else (255,))
    return picture, reference


def grey_kind(bits, with_transparency=False):
    top = (1 << bits) - 1
    levels = [top, 0, top // 3, 2 * top // 3] if bits > 1 else [1, 0, 0, 1]
    level = lambda x, y: levels[block(x, y)]
    extra = chunk(b"tRNS", struct.pack(">H", levels[1])) if with_transparency else b""
    picture = png(0, bits, lambda x, y: (level(x, y),), extra)
    eight = lambda value: round(value * 255 / top)
    reference = lambda x, y: (eight(level(x, y)),) * 3 + ((0 if with_transparency and level(x, y) == levels[1] else 255),)
    return picture, reference


def rgba16_kind(interlaced=False):
    colours = [ORANGE + (255,), BLUE + (128,), GREEN + (0,), WHITE + (200,)]
    wide = lambda x, y: tuple(value * 257 for value in colours[block(x, y)])
    picture = png(6, 16, wide, interlaced=interlaced)
    return picture, lambda x, y: colours[block(x, y)]


def rgb8_kind(interlaced):
    colours = [ORANGE, BLUE, GREEN, WHITE]
    picture = png(2, 8, lambda x, y: colours[block(x, y)], interlaced=interlaced)
    return picture, lambda x, y: colours[block(x, y)] + (255,)


def gif_kind():
    """A GIF of the four colours, its codes left 9 bits wide by clearing the table every 254."""
    colours = [ORANGE, BLUE, GREEN, WHITE]
    clear, end = 256, 257
    codes = []
    indices = [block(x, y) for y in range(HEIGHT) for x in range(WIDTH)]
    for start in range(0, len(indices), 254):
        codes.append(clear)
        codes += indices[start:start + 254]
    codes.append(end)
    bits = 0
    count = 0
    stream = bytearray()
    for code in codes:
        bits |= code << count
        count += 9
        while count >= 8:
            stream.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        stream.append(bits & 0xFF)
    blocks = b"".join(bytes([len(stream[i:i + 255])]) + stream[i:i + 255] for i in range(0, len(stream), 255))
    table = b"".join(bytes(colour) for colour in colours) + bytes(3 * (256 - len(colours)))
    picture = (b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF7, 0, 0) + table
               + b"," + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0) + b"\x08" + blocks + b"\0;")
    return picture, lambda x, y: colours[block(x, y)] + (255,)


KINDS = {
    "palette-1bit.png": lambda: palette_kind(1),
    "palette-2bit.png": lambda: palette_kind(2),
    "palette-4bit.png": lambda: palette_kind(4),
    "palette-8bit.png": lambda: palette_kind(8),
    "palette-8bit-trns.png": lambda: palette_kind(8, True),
    "grey-1bit.png": lambda: grey_kind(1),
    "grey-8bit.png": lambda: grey_kind(8),
    "grey-8bit-trns.png": lambda: grey_kind(8, True),
    "grey-16bit.png": lambda: grey_kind(16),
    "rgba-16bit.png": lambda: rgba16_kind(),
    "rgba-16bit-interlaced.png": lambda: rgba16_kind(True),
    "rgb-8bit-interlaced.png": lambda: rgb8_kind(True),
    "four-colours.gif": gif_kind,
}


def main():
    folder = Path(sys.argv[1])
    for name, make in KINDS.items():
        picture, reference = make()
        (folder / name).write_bytes(picture)
        pixels = bytes(value for y in range(HEIGHT) for x in range(WIDTH) for value in reference(x, y))
        (folder / (name + ".rgba")).write_bytes(pixels)


if __name__ == "__main__":
    main()
