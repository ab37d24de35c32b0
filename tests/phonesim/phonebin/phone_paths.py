"""Maps phone paths (absolute, as the phone's shell sees them) into the simulated phone's
folder tree and back, for the phone tools in this folder."""

import os

ROOT = os.environ["PHONESIM_PHONE_ROOT"]
PHONE = os.environ["PHONESIM_PHONE"]


def to_local(path):
    if path.startswith("/"):
        return os.path.join(ROOT, path.lstrip("/"))
    return path


def to_phone(text):
    return text.replace(ROOT.rstrip("/") + "/", "/").replace(ROOT, "/")
