"""What a player's data folder must look like after any crash: every file whole, and everything
the game had confirmed still there."""

import json
import os
import re
import shutil
import sqlite3
import tempfile

PREFS = "PlayerPrefs.sqlite"
OWNED_LISTS = ("BodyJsonSave/BodyItemSave.json", "BodyJsonSave/TaoSave.json")
# Files the game writes through a temporary file, which a kill can leave behind.
TEMPORARY = re.compile(r"\.tmp-(\d+)-\d+$")
# Names the game gives a file it could not read.
SET_ASIDE = re.compile(r"\.unreadable\d*$|\.damaged-")
PNG_START = b"\x89PNG\r\n\x1a\n"
PNG_END = b"IEND\xaeB`\x82"


def files(folder):
    """Every file under the folder, as paths relative to it."""
    for root, _, names in os.walk(folder):
        for name in names:
            yield os.path.relpath(os.path.join(root, name), folder)


def prefs_copy(folder, work):
    """A copy of the preference database (with its log) in `work`, or None when there is none.
    Checks run on the copy, so they cannot repair or change anything."""
    if not os.path.exists(os.path.join(folder, PREFS)):
        return None
    for part in ("", "-wal", "-shm"):
        source = os.path.join(folder, PREFS + part)
        if os.path.exists(source):
            shutil.copyfile(source, os.path.join(work, PREFS + part))
    return os.path.join(work, PREFS)


def query(database, sql, *args):
    db = sqlite3.connect(database)
    try:
        return db.execute(sql, args).fetchall()
    finally:
        db.close()


def prefs_problem(folder):
    with tempfile.TemporaryDirectory(prefix="dresscat-soak-") as work:
        copy = prefs_copy(folder, work)
        if copy is None:
            return None
        try:
            result = query(copy, "PRAGMA integrity_check")
        except sqlite3.Error as error:
            return f"{PREFS}: {error}"
    return None if result == [("ok",)] else f"{PREFS}: integrity check says {result}"


def prefs_values(folder, keys):
    """The stored values of `keys` (None for a missing key)."""
    with tempfile.TemporaryDirectory(prefix="dresscat-soak-") as work:
        copy = prefs_copy(folder, work)
        if copy is None:
            return {key: None for key in keys}
        return {key: next(iter(query(copy, "SELECT value FROM prefs WHERE key = ?", key)), (None,))[0]
                for key in keys}


def file_problem(folder, name):
    """Why a file the game wrote does not read, or None."""
    path = os.path.join(folder, name)
    with open(path, "rb") as stream:
        data = stream.read()
    if name.endswith(".json"):
        if name in OWNED_LISTS and not data:
            return None
        try:
            value = json.loads(data.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            return f"{name}: not JSON ({error})"
        if not isinstance(value, list) or not all(isinstance(row, dict) for row in value):
            return f"{name}: not a list of records"
    elif name.endswith(".jsonl"):
        # The last line of a log may be torn by a kill; every line before it is whole.
        lines = data.split(b"\n")
        for number, line in enumerate(lines[:-1], 1):
            try:
                json.loads(line)
            except (UnicodeDecodeError, json.JSONDecodeError):
                return f"{name}: line {number} is not JSON"
    elif name.endswith(".jpg") or name.endswith(".png"):
        if not data.startswith(PNG_START) or not data.endswith(PNG_END):
            return f"{name}: not a whole picture"
    return None


def problems(folder):
    """Everything wrong with the folder: torn files, a failed integrity check, files set aside."""
    found = []
    for name in sorted(files(folder)):
        base = os.path.basename(name)
        if SET_ASIDE.search(base):
            found.append(f"{name}: the game could not read a file and set it aside")
        elif TEMPORARY.search(base) or base.startswith(PREFS):
            continue
        else:
            problem = file_problem(folder, name)
            if problem:
                found.append(problem)
    problem = prefs_problem(folder)
    if problem:
        found.append(problem)
    return found


def owned_ids(text):
    """The ids of an owned-items or owned-suits list ("" holds nothing)."""
    if not text:
        return set()
    return {row.get("dressupID", row.get("packageId")) for row in json.loads(text)}


def lost(confirmed_files, confirmed_prefs, folder, settled):
    """What the game had confirmed that the folder no longer holds. Owned lists only grow. When
    `settled` (nothing was asked of the game after its last confirmation) every other confirmed
    file and preference must hold exactly its confirmed value."""
    missing = []
    for name, text in confirmed_files.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            missing.append(f"{name}: confirmed, now missing")
            continue
        with open(path, encoding="utf-8", errors="replace") as stream:
            now = stream.read()
        if name in OWNED_LISTS:
            gone = owned_ids(text) - owned_ids(now) if not file_problem(folder, name) else {"all"}
            if gone:
                missing.append(f"{name}: confirmed ids {sorted(gone, key=str)} are gone")
        elif settled and now != text:
            missing.append(f"{name}: differs from its confirmed content")
    if settled:
        for key, value in prefs_values(folder, list(confirmed_prefs)).items():
            if value != confirmed_prefs[key]:
                missing.append(f"preference {key}: confirmed {confirmed_prefs[key]!r}, now {value!r}")
    return missing


# Entries of the data folder that are the game's housekeeping, never progress.
HOUSEKEEPING = ("dresscat.lock", "backups", ".swap")


def progress(folder):
    """The player's progress in the folder: every progress file's bytes and every preference row."""
    found = {}
    for name in files(folder):
        top, base = name.split(os.sep)[0], os.path.basename(name)
        if top in HOUSEKEEPING or top.startswith(PREFS) or TEMPORARY.search(base) or SET_ASIDE.search(base):
            continue
        with open(os.path.join(folder, name), "rb") as stream:
            found[name] = stream.read()
    with tempfile.TemporaryDirectory(prefix="dresscat-soak-") as work:
        copy = prefs_copy(folder, work)
        found[PREFS] = None if copy is None else query(copy, "SELECT key, value FROM prefs ORDER BY key")
    return found
