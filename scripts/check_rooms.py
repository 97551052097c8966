#!/usr/bin/env python3
"""Checks that the rooms of src/ include only what they declare.

Usage: check_rooms.py [SRC_DIR]   (default: the src/ beside this script)

SRC_DIR/rooms.txt names every room (a folder under SRC_DIR) and the rooms its
files may include, one room a line:

    shell: content toolkit platform/base

A file belongs to the room of the longest declared folder that holds it; a room
may always include itself. The check fails on a file in no declared room, on an
include of a room that its room does not declare, and on declarations that are
malformed, name an unknown room or form a cycle. Includes are taken as written
("shell/x.h"), or relative to the including file ("../shell/x.h"); includes
of anything outside SRC_DIR (system and library headers) are not rooms.
"""

import os
import re
import sys

SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
ROOM_NAME = re.compile(r"^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$")


def read_table(path, errors):
    """The declared rooms, each with the set of rooms it may include, in order."""
    rooms = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        errors.append(f"{path}: cannot read the rooms: {e.strerror}")
        return rooms
    for number, line in enumerate(lines, 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        room, colon, rest = text.partition(":")
        room = room.strip()
        deps = rest.split()
        if not colon or not ROOM_NAME.match(room) or not all(ROOM_NAME.match(d) for d in deps):
            errors.append(f"{path}:{number}: not 'room: rooms it may include': {line.strip()}")
            continue
        if room in rooms:
            errors.append(f"{path}:{number}: {room} is declared twice")
            continue
        rooms[room] = set(deps)
    for room, deps in rooms.items():
        for dep in sorted(deps - rooms.keys()):
            errors.append(f"{path}: {room} may include {dep}, which is no declared room")
    return rooms


def find_cycle(rooms):
    """One cycle of the declarations as a list of rooms, first repeated at the end; or None."""
    state = {}  # room -> "open" while on the path, "done" after
    path = []

    def visit(room):
        state[room] = "open"
        path.append(room)
        for dep in sorted(rooms.get(room, ())):
            if dep == room:
                continue  # a room always includes itself
            if state.get(dep) == "open":
                return path[path.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        path.pop()
        state[room] = "done"
        return None

    for room in rooms:
        if room not in state:
            found = visit(room)
            if found:
                return found
    return None


def room_of(relpath, rooms):
    """The declared room whose folder holds relpath (a path under SRC_DIR), or None."""
    parts = relpath.split("/")
    for n in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in rooms:
            return candidate
    return None


def included_path(include, file_dir, src):
    """The path under SRC_DIR that an include names, or None for a file outside it."""
    include = include.replace("\\", "/")
    first = include.split("/", 1)[0]
    if "/" in include and first not in (".", "..") and os.path.isdir(os.path.join(src, first)):
        return os.path.normpath(include).replace(os.sep, "/")
    beside = os.path.normpath(os.path.join(src, file_dir, include))
    if os.path.isfile(beside):
        rel = os.path.relpath(beside, src)
        if not rel.startswith(".."):
            return rel.replace(os.sep, "/")
    return None


def check(src):
    errors = []
    rooms = read_table(os.path.join(src, "rooms.txt"), errors)
    for room in rooms:
        if not os.path.isdir(os.path.join(src, room)):
            errors.append(f"rooms.txt: {room} has no folder")
    cycle = find_cycle(rooms)
    if cycle:
        errors.append("rooms.txt: the declarations form a cycle: " + " -> ".join(cycle))

    files = 0
    crossings = 0
    for folder, dirs, names in os.walk(src):
        dirs.sort()
        for name in sorted(names):
            if not name.endswith(SOURCE_EXTENSIONS):
                continue
            rel = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            files += 1
            room = room_of(rel, rooms)
            if room is None:
                errors.append(f"{rel}: in no declared room (add its folder to rooms.txt)")
                continue
            with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = included_path(m.group(1), os.path.dirname(rel), src)
                    if target is None:
                        continue
                    target_room = room_of(target, rooms)
                    if target_room == room:
                        continue
                    crossings += 1
                    if target_room is None:
                        errors.append(f"{rel}:{number}: {room} includes {m.group(1)}, "
                                      "which is in no declared room")
                    elif target_room not in rooms[room]:
                        errors.append(f"{rel}:{number}: {room} may not include {target_room} "
                                      f"({m.group(1)})")
    return errors, len(rooms), files, crossings


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    errors, rooms, files, crossings = check(src)
    for error in errors:
        print(f"rooms: {error}", file=sys.stderr)
    if errors:
        print(f"rooms: {len(errors)} problem(s) in {src}", file=sys.stderr)
        return 1
    print(f"rooms: {rooms} rooms, {files} files, {crossings} includes between rooms, all declared")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
