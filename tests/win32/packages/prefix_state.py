"""What a Wine prefix holds: its files and its registry, compared before and after a change.

The registry is read from the prefix's .reg files, which the server writes when it ends, so a
state is taken while no server runs in the prefix.
"""

import os
import re

_REGISTRY_FILES = ("system.reg", "user.reg", "userdef.reg")
_KEY = re.compile(r"^\[(.*)\](?: \d+)?$")


def take(prefix):
    """{what: description} for every file, folder and registry value in the prefix."""
    state = {}
    for folder, folders, files in os.walk(prefix):
        relative = os.path.relpath(folder, prefix)
        for name in folders:
            state["folder " + os.path.join(relative, name)] = ""
        for name in files:
            if folder == prefix and name in _REGISTRY_FILES:
                continue
            path = os.path.join(folder, name)
            info = os.lstat(path)
            state["file " + os.path.normpath(os.path.join(relative, name))] = \
                "%d bytes, modified %d" % (info.st_size, info.st_mtime_ns)
    for name in _REGISTRY_FILES:
        path = os.path.join(prefix, name)
        if os.path.exists(path):
            state.update(_registry(path, name))
    return state


def _registry(path, name):
    """Each value as "registry <file> [key] name" -> data; a key without values as itself."""
    found = {}
    key = None
    with open(path, encoding="utf-8", errors="replace") as reg:
        for line in _logical_lines(reg):
            header = _KEY.match(line)
            if header:
                key = header.group(1)
                found["registry %s [%s]" % (name, key)] = ""
            elif key is not None and "=" in line and not line.startswith("#"):
                value, data = _split_value(line)
                found["registry %s [%s] %s" % (name, key, value)] = data
    return found


def _logical_lines(reg):
    """Lines of a .reg file with the backslash continuations of long values joined."""
    pending = ""
    for line in reg:
        line = line.rstrip("\n")
        if line.endswith("\\"):
            pending += line[:-1].lstrip() if pending else line[:-1]
            continue
        yield (pending + line.lstrip()) if pending else line
        pending = ""


def _split_value(line):
    if line.startswith("@="):
        return "@", line[2:]
    # "name"=data, where the name may hold escaped quotes.
    end = 1
    while line[end] != '"':
        end += 2 if line[end] == "\\" else 1
    return line[1:end], line[end + 2:]


def differences(before, after, left_out=frozenset()):
    """Lines naming what was added, removed or changed between two states, sorted, but for the
    entries left_out names."""
    lines = []
    for what in sorted((set(before) | set(after)) - set(left_out)):
        if what not in before:
            lines.append("added   %s %s" % (what, after[what]))
        elif what not in after:
            lines.append("removed %s" % what)
        elif before[what] != after[what]:
            lines.append("changed %s: %s -> %s" % (what, before[what], after[what]))
    return lines
