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


def edc(data):
    value = 0
    for b in data:
        value = (value >> 8) ^ EDC_TABLE[(value ^ b) & 0xFF]
    return value


# GF(2^8) with the field polynomial x^8 + x^4 + x^3 + x^2 + 1.
ECC_F = [0] * 256
ECC_B = [0] * 256
for i in range(256):
    j = ((i << 1) ^ (0x11D if i & 0x80 else 0)) & 0xFF
    ECC_F[i] = j
    ECC_B[i ^ j] = i


def ecc_block(sector, major_count, minor_count, major_mult, minor_inc, dest):
    # The parity of the bytes from the header on (offset 12), written at dest.
    size = major_count * minor_count
    for major in range(major_count):
        index = (major >> 1) * major_mult + (major & 1)
        a = b = 0
        for _ in range(minor_count):
            t = sector[12 + index]
            index += minor_inc
            if index >= size:
                index -= size
            a ^= t
            b ^= t
            a = ECC_F[a]
        a = ECC_B[ECC_F[a] ^ b]
        sector[dest + major] = a
        sector[dest + major + major_count] = a ^ b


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
    ecc_block(s, 86, 24, 2, 86, 2076)   # P parity
    ecc_block(s, 52, 43, 86, 88, 2248)  # Q parity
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
