#!/usr/bin/python3
"""Reads the main window of Oscilora as a screen reader does, through AT-SPI,
and checks that it exposes what a user sees: the pictures with their roles,
the caption boxes as plain texts without the parts they never show. Exit code
0 when it does, 1 with the faults listed when it does not."""
import sys
import time

import pyatspi


def find_application(seconds):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(seconds * 10):
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == "Oscilora":
                return application
        time.sleep(0.1)
    return None


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        yield from walk(accessible.getChildAtIndex(index))


def faults_in(application):
    nodes = list(walk(application))
    faults = []

    roles = {node.name: node.getRoleName() for node in nodes}
    for name, role in (("Rysunek wahadła", "image"), ("Wykres wychylenia w czasie", "chart")):
        if roles.get(name) != role:
            faults.append(f"{name!r} has the role {roles.get(name)!r}, expected {role!r}")

    captions = [node for node in nodes if node.getRoleName() == "text"]
    if len(captions) != 4:
        faults.append(f"{len(captions)} caption boxes, expected 4")
    for caption in captions:
        if caption.childCount != 0:
            faults.append(f"the caption box {caption.name!r} has {caption.childCount} children")
        if not caption.queryText().getText(0, -1):
            faults.append(f"the caption box {caption.name!r} gives no text")
    return faults


def main():
    application = find_application(30)
    if application is None:
        print("FAIL: Oscilora is not on the AT-SPI desktop")
        return 1
    # The tree fills in while the program starts up: look again until it
    # shows what a user sees, for at most 30 s.
    for _ in range(60):
        faults = faults_in(application)
        if not faults:
            return 0
        time.sleep(0.5)
    for fault in faults:
        print("FAIL:", fault)
    return 1


if __name__ == "__main__":
    sys.exit(main())
