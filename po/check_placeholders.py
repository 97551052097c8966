#!/usr/bin/env python3
"""Fails when a translation in LANG.po loses or adds a {name} the program
fills in, or a menu text loses its '&' mnemonic mark: msgfmt checks neither."""
import re
import sys


def entries(path):
    """(msgid, msgstr) pairs of a .po file, the header left out."""
    text = open(path, encoding="utf-8").read()
    for block in text.split("\n\n"):
        fields = {}
        key = None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            m = re.match(r'^(msgid|msgstr) "(.*)"$', line)
            if m:
                key = m.group(1)
                fields[key] = m.group(2)
            elif key and line.startswith('"'):
                fields[key] += line[1:-1]
        if fields.get("msgid"):
            yield fields["msgid"], fields.get("msgstr", "")


def main(path):
    faults = 0
    for msgid, msgstr in entries(path):
        names = sorted(re.findall(r"\{[a-z]+\}", msgid))
        if sorted(re.findall(r"\{[a-z]+\}", msgstr)) != names:
            print(f"{path}: \"{msgid}\" -> \"{msgstr}\": the translation must hold {names}")
            faults += 1
        if msgid.replace("&&", "").count("&") != msgstr.replace("&&", "").count("&"):
            print(f"{path}: \"{msgid}\" -> \"{msgstr}\": the mnemonic '&' is lost or doubled")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
