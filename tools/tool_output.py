"""What the asset generators write, told as they write it, one line a file
("writing assets/pictures/heart.png"). `--quiet` on a generator's command line
keeps it silent for scripts: it is taken off the command line here, before the
generator reads its own arguments.
"""
import os
import sys

QUIET = "--quiet" in sys.argv[1:]
if QUIET:
    sys.argv = [arg for arg in sys.argv if arg != "--quiet"]

_REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def writing(path):
    """Tells the file about to be written (relative to the repository when it lies inside it)."""
    if QUIET:
        return
    full = os.path.abspath(path)
    shown = os.path.relpath(full, _REPO) if full.startswith(_REPO + os.sep) else path
    print(f"writing {shown}", flush=True)
