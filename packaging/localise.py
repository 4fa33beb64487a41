#!/usr/bin/env python3
"""Writes the translations of translations/*.ts into a desktop file, a shared-mime-info
package or the Nautilus extension.

    localise.py INPUT OUTPUT TS_FILE...

The English texts are those of the context DesktopIntegration (packaging/desktop-texts.h).
A desktop-style file (.desktop, .nemo_action) gets KEY[LANGUAGE]= lines after each Name,
GenericName or Comment line holding such a text, a .xml file gets <comment xml:lang=...>
after its <comment>, and a .py.in file gets its @TRANSLATIONS@ replaced by a dictionary.
"""
import html
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "DesktopIntegration"
LOCALISED_KEYS = ("Name", "GenericName", "Comment")


def read_translations(ts_files):
    """{locale key: {English: translation}}, the locale key as desktop files use it: the
    language alone for its first file, as the program picks the first translation of a
    language, the full code for any other file of the same language."""
    result = {}
    for path in sorted(ts_files):
        root = ElementTree.parse(path).getroot()
        code = root.get("language")
        language = code.split("_")[0]
        key = language if language not in result else code
        texts = {}
        for context in root.iter("context"):
            if context.findtext("name") != CONTEXT:
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                finished = translation is not None and translation.get("type") is None
                if finished and translation.text:
                    texts[message.findtext("source")] = translation.text
        result[key] = texts
    return result


def desktop_escaped(text):
    return (text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
            .replace("\r", "\\r"))


def localise_desktop(lines, translations):
    out = []
    for line in lines:
        out.append(line)
        key, separator, value = line.rstrip("\n").partition("=")
        if not separator or key not in LOCALISED_KEYS:
            continue
        for locale, texts in translations.items():
            if value in texts:
                out.append(f"{key}[{locale}]={desktop_escaped(texts[value])}\n")
    return out


def localise_mime(lines, translations):
    out = []
    for line in lines:
        out.append(line)
        match = re.fullmatch(r"(\s*)<comment>([^<]*)</comment>\s*", line)
        if not match:
            continue
        indent, value = match.group(1), html.unescape(match.group(2))
        for locale, texts in translations.items():
            if value in texts:
                text = html.escape(texts[value], quote=False)
                out.append(f'{indent}<comment xml:lang="{locale}">{text}</comment>\n')
    return out


def localise_python(lines, translations):
    table = {locale: dict(sorted(texts.items())) for locale, texts in translations.items()}
    return [line.replace("@TRANSLATIONS@", repr(table)) for line in lines]


def main(arguments):
    if len(arguments) < 3:
        sys.exit("usage: localise.py INPUT OUTPUT TS_FILE...")
    source, target, ts_files = arguments[0], arguments[1], arguments[2:]
    translations = read_translations(ts_files)
    with open(source, encoding="utf-8") as file:
        lines = file.readlines()
    if source.endswith(".xml"):
        lines = localise_mime(lines, translations)
    elif source.endswith(".py.in"):
        lines = localise_python(lines, translations)
    else:
        lines = localise_desktop(lines, translations)
    with open(target, "w", encoding="utf-8") as file:
        file.writelines(lines)


if __name__ == "__main__":
    main(sys.argv[1:])
