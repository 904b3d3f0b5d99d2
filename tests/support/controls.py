# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

"""The running program's controls as AT-SPI gives them: found by role and
accessible name, wherever the form puts them.

As a module: find_app, walk and by_role_and_name. As a command, run on the
session bus the program uses:

    controls.py [--pid PID] [--seconds N] ROLE NAME extents|text

prints the control's extents on the screen ("x y width height") or its
text; fails, saying so on stderr, when the program (that process, if given)
or the control is not showing within the seconds (30 by default).
ROLE is one of ROLES' keys.
"""

import argparse
import sys
import time

import pyatspi

# Roles by their AT-SPI value: the names change between releases
# (at-spi2-core 2.56 says "button" where 2.46 says "push button").
ROLES = {"push button": pyatspi.ROLE_PUSH_BUTTON, "text": pyatspi.ROLE_TEXT,
         "label": pyatspi.ROLE_LABEL}


def find_app(name, seconds=30, pid=None):
    end = time.time() + seconds
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and pid in (None, app.get_process_id()):
                return app
        if time.time() >= end:
            return None
        time.sleep(0.2)


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def by_role_and_name(app, role, name):
    for accessible in walk(app):
        if accessible.getRole() == ROLES[role] and accessible.name == name:
            return accessible
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int)
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("role", choices=ROLES)
    parser.add_argument("name")
    parser.add_argument("what", choices=["extents", "text"])
    arguments = parser.parse_args()

    end = time.time() + arguments.seconds
    app = find_app("quistel", arguments.seconds, arguments.pid)
    control = None
    while app is not None:
        control = by_role_and_name(app, arguments.role, arguments.name)
        if (control is not None and showing(control)) or time.time() >= end:
            break
        time.sleep(0.2)
    if control is None or not showing(control):
        print(f"no {arguments.role} named {arguments.name!r} is showing"
              + ("" if app else ": the program is not on the accessibility bus"),
              file=sys.stderr)
        return 1
    if arguments.what == "extents":
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
    else:
        print(control.queryText().getText(0, -1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
