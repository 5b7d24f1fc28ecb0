#!/usr/bin/env python3
"""Checks the links of the project's Markdown pages: every relative link names a file or folder that
exists, every #anchor a heading of the page it points into, and no link leaves the repository.

    scripts/check_doc_links.py [ROOT]

ROOT defaults to the folder above this script. Prints one line per broken link and exits 1 when
there is any; ctest runs it as docs.LinksResolve.
"""

import pathlib
import re
import sys

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:.+?)\1")


def pages(root):
    found = [root / "README.md", root / "CONTRIBUTING.md", root / "resources" / "README.md"]
    found += sorted((root / "docs").rglob("*.md"))
    return [p for p in found if p.is_file()]


def prose_lines(text):
    """The page's lines outside fenced code blocks: number, the line, the line with code spans blanked."""
    inside = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            inside = not inside
            continue
        if not inside:
            yield number, line, CODE_SPAN.sub("", line)


def slug(heading):
    """The anchor a heading gets: lower case, punctuation dropped, spaces as hyphens."""
    text = CODE_SPAN.sub(lambda m: m.group(0).strip("`"), heading.strip()).lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen = {}
        names = set()
        for _, line, _ in prose_lines(path.read_text(encoding="utf-8")):
            m = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
            if not m:
                continue
            base = slug(m.group(1))
            n = seen.get(base, 0)
            seen[base] = n + 1
            names.add(base if n == 0 else f"{base}-{n}")
        cache[path] = names
    return cache[path]


def check(root):
    problems = []
    for page in pages(root):
        text = page.read_text(encoding="utf-8")
        for number, _, line in prose_lines(text):
            for target in LINK.findall(line):
                where = f"{page.relative_to(root)}:{number}: {target}"
                if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I):
                    problems.append(f"{where}: leads outside the repository")
                    continue
                file_part, _, anchor = target.partition("#")
                dest = page if not file_part else (page.parent / file_part).resolve()
                try:
                    dest.relative_to(root)
                except ValueError:
                    problems.append(f"{where}: leads outside the repository")
                    continue
                if not dest.exists():
                    problems.append(f"{where}: no such file")
                    continue
                if anchor and dest.suffix == ".md" and anchor not in anchors(dest):
                    problems.append(f"{where}: no heading #{anchor} in {dest.relative_to(root)}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    problems = check(root)
    for p in problems:
        print(p)
    print(f"check_doc_links: {len(pages(root))} pages, {len(problems)} broken links")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
