#!/usr/bin/python3
"""The game as a screen reader finds it over AT-SPI, for the desktop tests (see lib.sh).

    atspi.py tree                 the game's objects, one a line:
                                  DEPTH ROLE NAME STATES X,Y,W,H VALUE TEXT (tab-separated)
    atspi.py listen FILE [LAG]    appends the game's events to FILE, one a line, until killed:
                                  SECONDS TYPE ROLE NAME DETAIL VALUE (tab-separated), a
                                  notification named by the labels it holds; the
                                  first line, "listening", comes once it hears, also before
                                  the game has started. With LAG, each event's source is read
                                  LAG seconds after the event, as by a screen reader that is
                                  behind with its events
    atspi.py overhear FILE        appends every event of the game to FILE, one a line, until killed,
                                  with all it carries and what its source answers when asked:
                                  TYPE ROLE NAME DETAIL1 DETAIL2 DATA TEXT DESCRIPTION; the
                                  first line, "listening", comes once it hears
    atspi.py press NAME [ROLE]    the action "Press" of the showing object of that name
    atspi.py focus NAME [ROLE]    gives the keyboard focus to the object of that name
    atspi.py wait NAME [ROLE]     waits up to 20 s for a showing object of that name

The states listed are those a screen reader goes by: showing, focused, expanded, collapsed,
enabled (for buttons); STATES is "-" when none holds. A password box that offered its text would
show it in TEXT.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP = "zvrkotin"
STATES = [
    ("showing", pyatspi.STATE_SHOWING),
    ("focused", pyatspi.STATE_FOCUSED),
    ("expanded", pyatspi.STATE_EXPANDED),
    ("collapsed", pyatspi.STATE_COLLAPSED),
    ("enabled", pyatspi.STATE_ENABLED),
]


def game():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    sys.exit("atspi.py: the game is not on the accessibility bus")


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def states(obj):
    held = obj.getState()
    names = [name for name, state in STATES if held.contains(state)]
    return ",".join(names) or "-"


def extents(obj):
    try:
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%d,%d,%d,%d" % (box.x, box.y, box.width, box.height)
    except NotImplementedError:
        return ""


def value(obj):
    try:
        return "%g" % obj.queryValue().currentValue
    except NotImplementedError:
        return ""


def text(obj):
    try:
        content = obj.queryText()
        return clean(content.getText(0, content.characterCount))
    except NotImplementedError:
        return ""


def walk(obj, depth=0):
    yield depth, obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def said(obj):
    """What a screen reader says an object is called: a notification says the labels it holds."""
    if obj.getRoleName() == "notification" and not obj.name:
        return " ".join(child.name for _, child in walk(obj) if child.getRoleName() == "label")
    return obj.name


def describe(obj):
    return "\t".join([obj.getRoleName(), clean(obj.name), states(obj), extents(obj), value(obj),
                      text(obj)])


def find(name, role=None):
    """The showing object of that name, or a menu item, which shows only while its menu is open."""
    for _, obj in walk(game()):
        if obj.name != name or (role and obj.getRoleName() != role):
            continue
        if obj.getState().contains(pyatspi.STATE_SHOWING) or obj.getRoleName() == "menu item":
            return obj
    return None


def tree():
    for depth, obj in walk(game()):
        print("%d\t%s" % (depth, describe(obj)))


def listen(path, lag=0.0):
    out = open(path, "a", buffering=1)
    start = time.monotonic()

    def record(event):
        if not lag:
            read(event)
            return

        def late():
            read(event)
            return False  # once

        GLib.timeout_add(int(lag * 1000), late)

    def read(event):
        source = event.source
        try:
            if source.getApplication().name != APP:
                return
            line = [event.type, source.getRoleName(), clean(said(source)), str(event.detail1),
                    value(source)]
        except Exception:  # an object gone before it could be read
            return
        out.write("%.3f\t%s\n" % (time.monotonic() - start, "\t".join(line)))

    pyatspi.Registry.registerEventListener(
        record, "object:property-change:accessible-value", "object:property-change:accessible-name",
        "object:state-changed:showing", "object:state-changed:expanded",
        "object:children-changed", "window:activate", "focus:")
    out.write("0.000\tlistening\n")
    pyatspi.Registry.start()


def overhear(path):
    out = open(path, "a", buffering=1)

    def record(event):
        source = event.source
        try:
            if source.getApplication().name != APP:
                return
            line = [event.type, source.getRoleName(), clean(source.name), str(event.detail1),
                    str(event.detail2), clean(str(event.any_data)), text(source),
                    clean(source.description)]
        except Exception:  # an object gone before it could be read
            return
        out.write("\t".join(line) + "\n")

    pyatspi.Registry.registerEventListener(record, "object", "window", "focus", "document")
    out.write("listening\n")
    pyatspi.Registry.start()


def act(name, role, what):
    for _ in range(100):
        obj = find(name, role)
        if obj is not None:
            if what == "press":
                actions = obj.queryAction()
                for i in range(actions.nActions):
                    if actions.getName(i) == "Press":
                        actions.doAction(i)
                        return
                sys.exit("atspi.py: %s has no action Press" % name)
            obj.queryComponent().grabFocus()
            return
        time.sleep(0.2)
    sys.exit("atspi.py: nothing named %r%s" % (name, " (%s)" % role if role else ""))


def wait(name, role):
    for _ in range(100):
        if find(name, role) is not None:
            return
        time.sleep(0.2)
    sys.exit("atspi.py: nothing named %r showed" % name)


def main(args):
    if not args:
        sys.exit(__doc__)
    command, rest = args[0], args[1:]
    role = rest[1] if len(rest) > 1 else None
    if command == "tree":
        tree()
    elif command == "listen":
        listen(rest[0], float(rest[1]) if len(rest) > 1 else 0.0)
    elif command == "overhear":
        overhear(rest[0])
    elif command in ("press", "focus"):
        act(rest[0], role, command)
    elif command == "wait":
        wait(rest[0], role)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
