#!/usr/bin/env python3
"""Makes room for a new chapter or level in the middle of a book, so nothing is renumbered by hand.

The files of a book depend on position: story/storyC.xml and atlas/chapterC/ follow the chapter's
place, atlas/chapterC/levelL/ and the <Level> of every <LevelClue> row the level's place in its
chapter, and <ChapterCount> and <LevelCount> the number written. This script shifts all of them by
one from the given place on and writes an empty placeholder where the new one goes:

  scripts/story_make_room.py RESOURCES BOOK chapter C      # a new chapter C (1-based)
  scripts/story_make_room.py RESOURCES BOOK level C L      # a new level L in chapter C

Then fill in the placeholder (marked NEW) and run fingertip --resources RESOURCES --check-story.
"""
import os
import re
import sys

PLACEHOLDER_LEVEL = """      <Level setting="study" seed="1">
        <Title>NEW level</Title>
        <Points>
          <Point name="new_point">300,300</Point>
        </Points>
      </Level>
"""

PLACEHOLDER_CHAPTER = """  <Chapter>
    <Title>NEW chapter</Title>
    <Description>NEW: what the player reads before the first level.</Description>
    <LevelCount>1</LevelCount>
    <Levels>
""" + PLACEHOLDER_LEVEL + """    </Levels>
    <ClueList>
      <Clue>
        <Name>clue_new</Name>
        <Description>NEW: what the clue tells.</Description>
      </Clue>
    </ClueList>
    <LevelClues>
      <LevelClue><Level>1</Level><Point>new_point</Point><Clue>clue_new</Clue></LevelClue>
    </LevelClues>
  </Chapter>
"""

PLACEHOLDER_STORY = """<Story>
  <Piece name="sky" size="1080,1920" color="#1c2a44"/>
  <Piece name="caption" pos="0,600" size="900,200">
    <Text size="56" color="#ffffff" align="center">NEW</Text>
    <Time duration="0.8" inDelay="0.5"/>
  </Piece>
</Story>
"""


def fail(message):
    sys.exit("story_make_room: " + message)


def chapter_spans(text):
    """(start, end) of every <Chapter>...</Chapter>, in order."""
    return [(m.start(), m.end()) for m in re.finditer(r"[ \t]*<Chapter>.*?</Chapter>\n?", text, re.S)]


def shift_folders(folder, prefix, first):
    """Renames prefixN to prefix(N+1) for every N >= first, highest first."""
    if not os.path.isdir(folder):
        return
    numbers = []
    for name in os.listdir(folder):
        m = re.fullmatch(re.escape(prefix) + r"(\d+)(\.xml)?", name)
        if m and int(m.group(1)) >= first:
            numbers.append((int(m.group(1)), m.group(2) or ""))
    for n, ext in sorted(numbers, reverse=True):
        os.rename(os.path.join(folder, f"{prefix}{n}{ext}"), os.path.join(folder, f"{prefix}{n + 1}{ext}"))


def bump(pattern, text, delta=1):
    m = re.search(pattern, text)
    if not m:
        fail("no " + pattern)
    return text[: m.start(1)] + str(int(m.group(1)) + delta) + text[m.end(1) :]


def new_chapter(root, book, c, text):
    spans = chapter_spans(text)
    if not 1 <= c <= len(spans) + 1:
        fail(f"chapter {c} is not 1 to {len(spans) + 1}")
    at = spans[c - 1][0] if c <= len(spans) else spans[-1][1]
    text = text[:at] + PLACEHOLDER_CHAPTER + text[at:]
    text = bump(r"<ChapterCount>\s*(\d+)\s*</ChapterCount>", text)
    shift_folders(os.path.join(root, book, "story"), "story", c)
    shift_folders(os.path.join(root, book, "atlas"), "chapter", c)
    os.makedirs(os.path.join(root, book, "story"), exist_ok=True)
    with open(os.path.join(root, book, "story", f"story{c}.xml"), "w", encoding="utf-8") as f:
        f.write(PLACEHOLDER_STORY)
    return text


def new_level(root, book, c, l, text):
    spans = chapter_spans(text)
    if not 1 <= c <= len(spans):
        fail(f"chapter {c} is not 1 to {len(spans)}")
    start, end = spans[c - 1]
    chapter = text[start:end]
    levels = [m for m in re.finditer(r"[ \t]*<Level\b[^>]*>\s*(?:(?!</Level>).)*?<Points>.*?</Level>\n?", chapter, re.S)]
    if not 1 <= l <= len(levels) + 1:
        fail(f"level {l} is not 1 to {len(levels) + 1}")
    at = levels[l - 1].start() if l <= len(levels) else levels[-1].end()
    chapter = chapter[:at] + PLACEHOLDER_LEVEL + chapter[at:]
    chapter = bump(r"<LevelCount>\s*(\d+)\s*</LevelCount>", chapter)

    # The rows count levels within the chapter: those at or after the new one move down by one.
    def row(m):
        n = int(m.group(2))
        return m.group(1) + str(n + 1 if n >= l else n) + m.group(3)

    chapter = re.sub(r"(<LevelClue>\s*<Level>\s*)(\d+)(\s*</Level>)", row, chapter)
    shift_folders(os.path.join(root, book, "atlas", f"chapter{c}"), "level", l)
    return text[:start] + chapter + text[end:]


def main(argv):
    if len(argv) < 4 or argv[3] not in ("chapter", "level") or len(argv) != (5 if argv[3] == "chapter" else 6):
        sys.exit(__doc__)
    root, book = argv[1], "book" + argv[2]
    path = os.path.join(root, book, "book.xml")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        numbers = [int(a) for a in argv[4:]]
    except ValueError:
        fail("chapter and level are whole numbers counted from 1")
    text = new_chapter(root, book, numbers[0], text) if argv[3] == "chapter" else new_level(root, book, *numbers, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{path}: room made; fill in what is marked NEW, then run: fingertip --resources {root} --check-story")


if __name__ == "__main__":
    main(sys.argv)
