# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

"""What a screen reader gets from the running program over AT-SPI.

Prints one "ok: ..." or "FAILED: ..." line per check and exits 1 when any
check failed. Run on the session bus the program uses.
"""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

# The shared look-ups, imported without leaving compiled files in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from controls import by_role_and_name, find_app, walk  # noqa: E402

failed = 0


def check(what, good):
    global failed
    print(("ok: " if good else "FAILED: ") + what)
    failed += 0 if good else 1


def text_attributes(accessible):
    run, start, end = accessible.queryText().getAttributeRun(0, False)
    return dict(item.split(":", 1) for item in run)


app = find_app("quistel")
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)

entry = by_role_and_name(app, "text", "Code entry")
check("the entry is there with its name", entry is not None)
change = by_role_and_name(app, "push button", "Change Code")
check("the Change Code button is there with its name", change is not None)
hint = "* حساس به حروف  کوچک و بزرگ *"
if entry is None or change is None:
    sys.exit(1)

code = change.description
labels = []
for relation in entry.getRelationSet():
    if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
        labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
check(f"the entry is labelled by the code and the hint (saw {labels})",
      sorted(labels) == sorted([code, hint]))
check(f"the code is a labelled display ({code!r})",
      by_role_and_name(app, "label", code) is not None and len(code.split()) == 5)

# The hint says it is Persian, in its text's attributes, from which a screen
# reader picks a Persian voice rather than spelling it out in English.
hint_label = by_role_and_name(app, "label", hint)
attributes = text_attributes(hint_label) if hint_label else {}
check(f"the hint's text is Persian, right to left (saw {attributes})",
      attributes.get("language") == "fa" and attributes.get("direction") == "rtl")

# Pressing Change Code: a screen reader hears the description of the focused
# button change to the new code.
heard = []


def on_description(event):
    # Qt 6.4 sends the object, not the new text, as the event's data: what
    # changed is read from the source.
    if event.source.name == "Change Code":
        heard.append(event.source.description)


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
loop = GLib.MainLoop()
GLib.timeout_add(200, lambda: change.queryAction().doAction(0) and False)
GLib.timeout_add(3000, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(on_description,
                                         "object:property-change:accessible-description")
new_code = by_role_and_name(app, "push button", "Change Code").description
check(f"pressing Change Code announces the new code ({heard})",
      heard and heard[-1] == new_code and by_role_and_name(app, "label", new_code) is not None)

# The About box's text says it is Persian too.

about = by_role_and_name(app, "push button", "About ...")
about.queryAction().doAction(0)
box = None
end = time.time() + 10
while box is None and time.time() < end:
    time.sleep(0.2)
    box = next((window for window in app if window is not None
                and window.name == "درباره ما..."), None)
prompt = next((accessible for accessible in walk(box) if accessible.getRoleName() == "label"
               and "Quistel" in accessible.name), None) if box else None
attributes = text_attributes(prompt) if prompt else {}
check(f"the About box's text is Persian, right to left (saw {attributes})",
      attributes.get("language") == "fa" and attributes.get("direction") == "rtl")
if box is not None:
    by_role_and_name(box, "push button", "OK").queryAction().doAction(0)

sys.exit(1 if failed else 0)
