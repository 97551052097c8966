#!/usr/bin/env python3
"""Writes an ISO 9660 image as a BIN/CUE pair with one MODE1/2352 track: each
2048-byte sector gets its sync pattern, its address header, its EDC and its
P and Q parity, as a CD writer records them.

usage: iso_to_bincue.py IMAGE.iso OUT.bin OUT.cue
"""
import os
import sys

SYNC = b"\x00" + b"\xff" * 10 + b"\x00"

# EDC: a CRC-32 over sync, header and data, polynomial 0x8001801B bit-reversed.
EDC_TABLE = []
for i in range(256):
    edc = i
    for _ in range(8):
        edc = (edc >> 1) ^ (0xD8018001 if edc & 1 else 0)
    EDC_TABLE.append(edc)


# The same, two bytes a step.
EDC_TABLE16 = []
for i in range(65536):
    v = (i >> 8) ^ EDC_TABLE[i & 0xFF]
    EDC_TABLE16.append((v >> 8) ^ EDC_TABLE[v & 0xFF])


def edc(data):
    value = 0
    for w in memoryview(bytes(data)).cast("H"):  # little-endian pairs; len(data) is even
        value = (value >> 16) ^ EDC_TABLE16[(value ^ w) & 0xFFFF]
    return value


# GF(2^8) with the field polynomial x^8 + x^4 + x^3 + x^2 + 1.
ECC_F = [0] * 256
ECC_B = [0] * 256
for i in range(256):
    j = ((i << 1) ^ (0x11D if i & 0x80 else 0)) & 0xFF
    ECC_F[i] = j
    ECC_B[i ^ j] = i


def xor(a, b):
    return (int.from_bytes(a, "little") ^ int.from_bytes(b, "little")).to_bytes(len(a), "little")


F_TABLE = bytes(ECC_F)
B_TABLE = bytes(ECC_B)


def parity(rows):
    """The two parity bytes of each column of `rows` (equal-length byte rows):
    a is the column's bytes as a polynomial evaluated at x over GF(2^8) and
    taken back through B, b their plain sum."""
    a = bytes(len(rows[0]))
    b = a
    for row in rows:
        a = xor(a, row).translate(F_TABLE)
        b = xor(b, row)
    a = xor(a.translate(F_TABLE), b).translate(B_TABLE)
    return a, xor(a, b)


# P parity: 86 columns of 24 bytes, column m the bytes m, m + 86, ...
# Q parity: 52 diagonals of 43 bytes, each step 88 bytes on, wrapping at 2236.
from operator import itemgetter
Q_ROWS = [itemgetter(*[((m >> 1) * 86 + (m & 1) + 88 * k) % 2236 for m in range(52)]) for k in range(43)]


def ecc(s):
    body = bytes(s[12:2076])  # header, data, EDC and the 8 zero bytes
    p_a, p_b = parity([body[86 * k:86 * k + 86] for k in range(24)])
    s[2076:2162] = p_a
    s[2162:2248] = p_b
    body = bytes(s[12:2248])
    q_a, q_b = parity([bytes(row(body)) for row in Q_ROWS])
    s[2248:2300] = q_a
    s[2300:2352] = q_b


def bcd(n):
    return ((n // 10) << 4) | (n % 10)


def raw_sector(lba, data):
    s = bytearray(2352)
    s[0:12] = SYNC
    address = lba + 150  # the two-second pregap before sector 0
    s[12] = bcd(address // (75 * 60))
    s[13] = bcd((address // 75) % 60)
    s[14] = bcd(address % 75)
    s[15] = 1  # mode 1
    s[16:2064] = data
    s[2064:2068] = edc(s[0:2064]).to_bytes(4, "little")
    ecc(s)
    return bytes(s)


def main():
    iso, out_bin, out_cue = sys.argv[1:4]
    with open(iso, "rb") as src, open(out_bin, "wb") as dst:
        lba = 0
        while True:
            data = src.read(2048)
            if not data:
                break
            dst.write(raw_sector(lba, data.ljust(2048, b"\0")))
            lba += 1
    with open(out_cue, "w") as cue:
        cue.write('FILE "%s" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n' % os.path.basename(out_bin))


if __name__ == "__main__":
    main()
