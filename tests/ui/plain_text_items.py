"""Every text item of the app's views shows its text as written unless it says otherwise.

Qt Quick's Text and the Controls' Label guess markup (Text.AutoText): a name, a message or a
copied text holding "<b>" or "<img src=...>" would be drawn as rich text and its images fetched.
Views use the kit's PlainText; a bare Text or Label must name its textFormat. Prints each item
that does neither, with its file and line, and exits non-zero.
Usage: plain_text_items.py SOURCE_DIR
"""
import pathlib
import re
import sys

# Types that guess markup when not told; PlainText, TextEdit and TextArea show plain text by default.
GUESSING_TYPES = re.compile(r"(?<![\w.])(?:\w+\.)?(Text|Label)\s*\{")
STRING_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|`[^`]*`|//[^\n]*|/\*.*?\*/', re.S)


def blanked(source):
    """The source with strings and comments replaced by spaces, line breaks kept."""
    return STRING_OR_COMMENT.sub(lambda found: re.sub(r"[^\n]", " ", found.group()), source)


def body(code, opening):
    """The text between the brace at `opening` and its partner."""
    depth = 0
    for index in range(opening, len(code)):
        depth += {"{": 1, "}": -1}.get(code[index], 0)
        if depth == 0:
            return code[opening + 1:index]
    return code[opening + 1:]


def own_lines(element_body):
    """The element's own lines: what its nested elements and blocks hold is left out."""
    depth, kept = 0, []
    for character in element_body:
        if character == "}":
            depth -= 1
        if depth == 0:
            kept.append(character)
        if character == "{":
            depth += 1
    return "".join(kept)


def guessing_items(path):
    code = blanked(path.read_text(encoding="utf-8"))
    for found in GUESSING_TYPES.finditer(code):
        if not re.search(r"^\s*textFormat\s*:", own_lines(body(code, found.end() - 1)), re.M):
            yield code.count("\n", 0, found.start()) + 1, found.group(1)


def main():
    root = pathlib.Path(sys.argv[1]) / "Quorvanta"
    faults = [f"{path.relative_to(root.parent)}:{line}: {kind} without textFormat (use PlainText)"
              for path in sorted(root.rglob("*.qml")) for line, kind in guessing_items(path)]
    print("\n".join(faults) if faults else f"every text item of {root} shows plain text or names its format")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
