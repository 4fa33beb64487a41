"""Checks of the installed desktop files that need a reader of their own.

    desktop_files.py nemo PREFIX
    desktop_files.py nautilus PREFIX WORK
    desktop_files.py translations PREFIX SOURCE_DIR

Prints what is wrong and exits 1; exits 0 when all is well. "nautilus" runs with
XDG_DATA_DIRS naming a mime database that knows the type of checksum lists.
"""
import glob
import importlib.util
import os
import shlex
import sys
import time
import xml.etree.ElementTree as ElementTree

# The installed tree stays as installed: no __pycache__ beside the extension.
sys.dont_write_bytecode = True

LIST_TYPE = "text/x-kestrune-checksums"
CONTEXT = "DesktopIntegration"
failures = []


def fail(text):
    failures.append(text)


def read_nemo_action(path):
    """The keys of a .nemo_action file: one group [Nemo Action], KEY=VALUE lines, comments
    and blank lines; anything else is an error."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("["):
                if group is not None or line != "[Nemo Action]":
                    fail(f"{path}:{number}: unexpected group {line}")
                group = line
                continue
            key, separator, value = line.partition("=")
            if group is None or not separator or key != key.strip():
                fail(f"{path}:{number}: not a KEY=VALUE line of [Nemo Action]: {line}")
                continue
            if key in keys:
                fail(f"{path}:{number}: {key} given twice")
            keys[key] = value
    if group is None:
        fail(f"{path}: no [Nemo Action] group")
    return keys


def check_nemo(prefix):
    actions = sorted(glob.glob(f"{prefix}/share/nemo/actions/*.nemo_action"))
    if len(actions) != 3:
        fail(f"expected three Nemo actions, found {actions}")
    list_action = folder_action = False
    for path in actions:
        keys = read_nemo_action(path)
        for key in ("Name", "Exec", "Selection"):
            if not keys.get(key):
                fail(f"{path}: no {key}")
        if "Extensions" not in keys and "Mimetypes" not in keys:
            fail(f"{path}: neither Extensions nor Mimetypes")
        for key in ("Extensions", "Mimetypes", "Dependencies"):
            if key in keys and not keys[key].endswith(";"):
                fail(f"{path}: {key} is a list and must end with ';'")
        # One path, as its own argument: Nemo quotes it and splits the line itself.
        if shlex.split(keys.get("Exec", "")) != ["ksv", "%F"] or keys.get("Selection") != "s":
            fail(f"{path}: Exec={keys.get('Exec')} Selection={keys.get('Selection')}, "
                 "expected Exec=ksv %F for a single selection")
        if keys.get("Dependencies") != "ksv;":
            fail(f"{path}: the action must depend on ksv")
        if keys.get("Mimetypes") == f"{LIST_TYPE};":
            list_action = True
        elif keys.get("Extensions") == "dir;":
            folder_action = True
        elif keys.get("Extensions") != "nodirs;":
            fail(f"{path}: neither for checksum lists, folders nor every file that is no folder")
    if not list_action:
        fail("no Nemo action for checksum lists")
    if not folder_action:
        fail("no Nemo action for folders")


def load_extension(prefix):
    path = f"{prefix}/share/nautilus-python/extensions/kestrune.py"
    found = importlib.util.spec_from_file_location("kestrune_extension", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def check_nautilus(prefix, work):
    import gi
    gi.require_version("Nautilus", "4.0")
    from gi.repository import GObject, Gio, Nautilus

    class File(GObject.GObject, Nautilus.FileInfo):
        """A file as Nautilus describes it, its type from the mime database."""

        def __init__(self, path, scheme="file"):
            super().__init__()
            self.path, self.scheme = path, scheme
            self.type = Gio.File.new_for_path(path).query_info(
                "standard::content-type", Gio.FileQueryInfoFlags.NONE, None).get_content_type()

        def do_get_uri_scheme(self):
            return self.scheme

        def do_is_directory(self):
            return os.path.isdir(self.path)

        def do_get_location(self):
            return Gio.File.new_for_path(self.path)

        def do_get_mime_type(self):
            return self.type

        def do_is_mime_type(self, mime_type):
            return Gio.content_type_is_a(self.type, mime_type)

    files = os.path.join(work, "files")
    folder = os.path.join(files, "it's a \"download\" folder")
    os.makedirs(folder)
    named = {}
    for name in ("SHA256SUMS", "it's a \"debian 12\".iso"):
        named[name] = os.path.join(files, name)
        with open(named[name], "w") as file:
            file.write("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  x\n")

    # A ksv of our own on the PATH, which writes down its arguments.
    record = os.path.join(work, "arguments")
    bin_dir = os.path.join(work, "bin")
    os.makedirs(bin_dir)
    with open(os.path.join(bin_dir, "ksv"), "w") as file:
        file.write(f"#!/bin/sh\nprintf '%s\\0' \"$@\" > '{record}.part'\n"
                   f"mv '{record}.part' '{record}'\n")
    os.chmod(os.path.join(bin_dir, "ksv"), 0o755)
    os.environ["PATH"] = bin_dir + os.pathsep + os.environ.get("PATH", "")
    os.environ["LANGUAGE"] = "C"

    menu = load_extension(prefix).KestruneMenu()
    cases = [
        ("a checksum list", [File(named["SHA256SUMS"])],
         ["Verify Checksum…", "Verify Checksum List"]),
        ("a plain file", [File(named["it's a \"debian 12\".iso"])], ["Verify Checksum…"]),
        ("a folder", [File(folder)], ["Create Checksum List…"]),
        ("two files", [File(named["SHA256SUMS"]), File(named["SHA256SUMS"])], []),
        ("two folders", [File(folder), File(files)], []),
        ("a folder and a file", [File(folder), File(named["SHA256SUMS"])], []),
        ("a remote file", [File(named["SHA256SUMS"], scheme="sftp")], []),
        ("a remote folder", [File(folder, scheme="sftp")], []),
    ]
    for what, selection, expected in cases:
        labels = [item.props.label for item in menu.get_file_items(selection)]
        if labels != expected:
            fail(f"Nautilus items for {what}: {labels}, expected {expected}")

    os.environ["LANGUAGE"] = "de_DE"
    labels = [item.props.label for item in menu.get_file_items([File(named["SHA256SUMS"])])]
    labels += [item.props.label for item in menu.get_file_items([File(folder)])]
    if labels != ["Prüfsumme prüfen…", "Prüfsummenliste prüfen", "Prüfsummenliste erstellen…"]:
        fail(f"Nautilus items in German: {labels}")

    # Each item runs ksv with the path alone, a folder's as a file's.
    for path in (named["it's a \"debian 12\".iso"], folder):
        if os.path.exists(record):
            os.remove(record)
        menu.get_file_items([File(path)])[0].activate()
        deadline = time.monotonic() + 20
        while not os.path.exists(record) and time.monotonic() < deadline:
            time.sleep(0.05)
        if not os.path.exists(record):
            fail(f"activating the Nautilus item for {path} did not run ksv")
            continue
        with open(record, "rb") as file:
            arguments = file.read().split(b"\0")[:-1]
        if arguments != [os.fsencode(path)]:
            fail(f"the Nautilus item ran ksv with {arguments}, expected {path} alone")

    os.environ["PATH"] = os.path.join(work, "nowhere")
    for path in (named["SHA256SUMS"], folder):
        if menu.get_file_items([File(path)]):
            fail(f"Nautilus offers items for {path} while ksv is not on the PATH")


def source_texts(source_dir):
    """{language code of the .ts: {context: {English: translation}}}."""
    result = {}
    for path in sorted(glob.glob(f"{source_dir}/translations/*.ts")):
        root = ElementTree.parse(path).getroot()
        contexts = {}
        for context in root.iter("context"):
            texts = contexts.setdefault(context.findtext("name"), {})
            for message in context.iter("message"):
                texts[message.findtext("source")] = message.findtext("translation")
        result[root.get("language")] = contexts
    return result


def check_translations(prefix, source_dir):
    from gi.repository import GLib

    contexts = source_texts(source_dir)
    languages = {code: texts.get(CONTEXT, {}) for code, texts in contexts.items()}
    if len(languages) < 12:
        fail(f"only {len(languages)} translations in {source_dir}/translations")
    english = set().union(*(texts.keys() for texts in languages.values()))
    used = set()

    # Desktop-style files, read as the desktops read them, in each language of a .ts.
    files = glob.glob(f"{prefix}/share/applications/*.desktop")
    files += glob.glob(f"{prefix}/share/kio/servicemenus/*.desktop")
    files += glob.glob(f"{prefix}/share/nemo/actions/*.nemo_action")
    for path in files:
        keyfile = GLib.KeyFile()
        keyfile.load_from_file(path, GLib.KeyFileFlags.KEEP_TRANSLATIONS)
        groups = keyfile.get_groups()[0]
        for group in groups:
            # The entry's own name is the product's; every other name is a new text.
            if group == "Desktop Entry" and keyfile.get_string(group, "Type") == "Application":
                continue
            name = keyfile.get_string(group, "Name")
            if name not in english:
                fail(f"{path} [{group}]: Name={name} is no text of translations/*.ts")
                continue
            used.add(name)
            for code, texts in languages.items():
                shown = keyfile.get_locale_string(group, "Name", code)
                if shown != texts.get(name):
                    fail(f"{path} [{group}] in {code}: '{shown}', the .ts has '{texts.get(name)}'")

    # The file type's name, by the language part as shared-mime-info matches it.
    mime = f"{prefix}/share/mime/packages/kestrune-checksums.xml"
    space = "{http://www.freedesktop.org/standards/shared-mime-info}"
    language_attribute = "{http://www.w3.org/XML/1998/namespace}lang"
    for mime_type in ElementTree.parse(mime).getroot().iter(f"{space}mime-type"):
        comments = {c.get(language_attribute): c.text for c in mime_type.iter(f"{space}comment")}
        used.add(comments.get(None))
        for code, texts in languages.items():
            shown = comments.get(code, comments.get(code.split("_")[0]))
            if shown != texts.get(comments.get(None)):
                fail(f"{mime}: comment in {code} is '{shown}', the .ts has "
                     f"'{texts.get(comments.get(None))}'")

    # The Nautilus extension, in each language as the process's locale.
    module = load_extension(prefix)
    for code, texts in languages.items():
        os.environ["LANGUAGE"] = code
        for text in ("Verify Checksum…", "Verify Checksum List", "Create Checksum List…"):
            if module.translated(text) != texts.get(text):
                fail(f"Nautilus extension in {code}: '{module.translated(text)}' for '{text}'")

    # A menu text the window shows too reads the same in both.
    for code, by_context in contexts.items():
        for context, texts in by_context.items():
            for text in english & texts.keys():
                if context != CONTEXT and texts[text] != languages[code].get(text):
                    fail(f"'{text}' in {code}: '{languages[code].get(text)}' in the menus, "
                         f"'{texts[text]}' in {context}")

    for text in sorted(english - used):
        fail(f"'{text}' of the context {CONTEXT} is used by no installed desktop file")


def main(arguments):
    check, prefix = arguments[0], arguments[1]
    if check == "nemo":
        check_nemo(prefix)
    elif check == "nautilus":
        check_nautilus(prefix, arguments[2])
    elif check == "translations":
        check_translations(prefix, arguments[2])
    else:
        sys.exit(f"unknown check {check}")
    for text in failures:
        print(f"FAIL: {text}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
