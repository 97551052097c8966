#!/usr/bin/env python3
"""Writes an ISO 9660 image as a Nero image (.nrg, version 2): the ISO's
sectors after a 150-sector pregap, then the footer's chunk chain (ETN2: one
track of 2048-byte sectors; SINF; MTYP; END!) and "NER5" with the chain's
offset, from the format's public description (no Debian package writes one).

usage: iso_to_nrg.py IMAGE.iso OUT.nrg
"""
import struct
import sys

PREGAP = 150 * 2048


def main():
    iso, out = sys.argv[1], sys.argv[2]
    size = 0
    with open(out, "wb") as o, open(iso, "rb") as i:
        o.write(b"\0" * PREGAP)
        while True:
            chunk = i.read(1 << 20)
            if not chunk:
                break
            o.write(chunk)
            size += len(chunk)
        chain = PREGAP + size
        track = struct.pack(">QQIIQ", PREGAP, size, 0, 0, 0)
        o.write(b"ETN2" + struct.pack(">I", len(track)) + track)
        o.write(b"SINF" + struct.pack(">II", 4, 1))
        o.write(b"MTYP" + struct.pack(">II", 4, 1))
        o.write(b"END!" + struct.pack(">I", 0))
        o.write(b"NER5" + struct.pack(">Q", chain))


if __name__ == "__main__":
    main()
