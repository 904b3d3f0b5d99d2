# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

"""Runs Orca with its debug log written a line at a time.

Orca opens the file that --debug-file names block-buffered, so what it says
reaches the file only kilobytes later; a test that waits for each utterance
needs every line as Orca writes it. Arguments are Orca's own.
"""

import builtins
import runpy
import sys

log = next(arg.split("=", 1)[1] for arg in sys.argv[1:] if arg.startswith("--debug-file="))
_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
