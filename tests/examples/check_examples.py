#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every example a user reads prints what the program prints: each example block of the README,
both man pages and the help pages of both languages is run, and its lines compared.

    check_examples.py <tavrel> <window_lines> <source dir> [--without-labels]

--without-labels: the build has no labels module (the model alone), so the labels command's
examples are left out, and counted as such.

How an example is marked, so that this test finds it (an unmarked <pre> or a <tt> broken into
lines in a help page is refused, so that no example escapes the test):

Terminal examples: lines starting "$ " are commands; the lines after one, up to the next "$ "
line or the end of the block, are exactly what it prints (standard output and standard error
as a terminal shows them). A command is `tavrel ...`, optionally fed by `echo ...` or
`printf ...` through a pipe; nothing else runs.
  - README.md: a ```console fenced block.
  - packaging/tavrel.1, packaging/tavrel.de.1: under EXAMPLES (BEISPIELE), between .nf and .fi;
    roff escapes (\\-, \\(dq, \\e, \\&) are undone and requests such as .sp are left out.
  - help pages (help/pages/en, help/pages/de): <pre class="example">...</pre>.

Window examples, in help pages only: a comment saying what the user did, right before
<pre class="window">...</pre> holding the lines the window shows for it:
    <!-- window: copy brown black black red brown -->
        what Ctrl+C copies once those bands are clicked, in reading order (their number is the
        band count);
    <!-- window: measure 470 yellow violet red gold -->
        the answer to a measured value (Ctrl+M, then the value) after those clicks, as the
        popup and the details show it; with no colours, at start (4 bands, none chosen).
Colours are written as the terminal takes them, in the page's language or English.

Commands run in an empty scratch directory: a file an example writes (tavrel labels -o) lands
there and nowhere else.

Inside a block, HTML entities are undone and tags (<b>, <i>) left out. English documents run
with LANG=en_GB.UTF-8, German ones with LANG=de_DE.UTF-8.
"""

import glob
import html
import os
import re
import shlex
import subprocess
import sys
import tempfile

LOCALES = {"en": "en_GB.UTF-8", "de": "de_DE.UTF-8"}
FEEDERS = {"echo", "printf"}


class Example:
    def __init__(self, document, line, language, kind, steps):
        self.document = document  # path relative to the source dir
        self.line = line  # the block's first line in the document
        self.language = language
        self.kind = kind  # "terminal" or "window"
        self.steps = steps  # [(input, expected lines, line of the input)]


def terminal_steps(pairs, where):
    """Commands and their expected lines from a block's (line, line number) pairs in the "$ "
    convention."""
    steps = []
    for line, number in pairs:
        if line.startswith("$ "):
            steps.append((line[2:], [], number))
        elif steps:
            steps[-1][1].append(line)
        elif line.strip():
            raise ValueError(f"{where}:{number}: output before any \"$ \" command")
    if not steps:
        raise ValueError(f"{where}:{pairs[0][1] if pairs else 0}: an example block "
                         "without a \"$ \" command")
    return steps


def numbered(lines, first_line):
    return [(line, first_line + offset) for offset, line in enumerate(lines)]


def readme_examples(path, relative):
    examples = []
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        if lines[i].strip() == "```console":
            start = i + 1
            end = start
            while end < len(lines) and lines[end].strip() != "```":
                end += 1
            examples.append(Example(relative, start + 1, "en", "terminal",
                                    terminal_steps(numbered(lines[start:end], start + 1), relative)))
            i = end
        i += 1
    return examples


ROFF_ESCAPES = [("\\-", "-"), ("\\(dq", '"'), ("\\(aq", "'"), ("\\(em", "\u2014"),
                ("\\(en", "\u2013"), ("\\&", ""), ("\\e", "\\")]


def unroff(line):
    out = ""
    i = 0
    while i < len(line):
        for escape, text in ROFF_ESCAPES:
            if line.startswith(escape, i):
                out += text
                i += len(escape)
                break
        else:
            out += line[i]
            i += 1
    return out


def man_examples(path, relative, language):
    examples = []
    lines = open(path, encoding="utf-8").read().split("\n")
    in_examples = False
    block = None
    for number, line in enumerate(lines, 1):
        if line.startswith(".SH"):
            in_examples = line.split(None, 1)[1:] in (["EXAMPLES"], ["BEISPIELE"])
            continue
        if not in_examples:
            continue
        if line.startswith(".nf"):
            block = (number + 1, [])
        elif line.startswith(".fi") and block:
            start, kept = block
            examples.append(Example(relative, start, language, "terminal",
                                    terminal_steps(kept, relative)))
            block = None
        elif block is not None and not line.startswith("."):
            block[1].append((unroff(line), number))
    if not examples:
        raise ValueError(f"{relative}: no example under EXAMPLES")
    return examples


def block_lines(text):
    """A <pre>'s content as lines: tags left out, entities undone, the first line end (which
    HTML drops after <pre>) too."""
    text = re.sub(r"<[^>]*>", "", text)
    text = html.unescape(text)
    if text.startswith("\n"):
        text = text[1:]
    return text.split("\n")


def help_examples(path, relative, language):
    examples = []
    source = open(path, encoding="utf-8").read()

    def line_of(offset):
        return source.count("\n", 0, offset) + 1

    for tt in re.finditer(r"<tt>(?:(?!</tt>).)*<br>", source, re.S):
        raise ValueError(f"{relative}:{line_of(tt.start())}: lines in <tt>; an example is a "
                         "<pre class=\"example\"> or <pre class=\"window\">")
    for pre in re.finditer(r"(<!--\s*window:(?P<what>[^>]*?)-->\s*)?<pre(?P<attrs>[^>]*)>"
                           r"(?P<body>.*?)</pre>", source, re.S):
        at = line_of(pre.start("body"))
        cls = re.search(r'class="([^"]*)"', pre.group("attrs"))
        kind = cls.group(1) if cls else ""
        lines = block_lines(pre.group("body"))
        if kind == "example":
            examples.append(Example(relative, at, language, "terminal",
                                    terminal_steps(numbered(lines, at), relative)))
        elif kind == "window":
            if not pre.group("what"):
                raise ValueError(f"{relative}:{at}: <pre class=\"window\"> without the "
                                 "<!-- window: ... --> comment before it")
            examples.append(Example(relative, at, language, "window",
                                    [(html.unescape(pre.group("what")).strip(), lines, at)]))
        else:
            raise ValueError(f"{relative}:{at}: a <pre> that is neither class=\"example\" "
                             "nor class=\"window\"")
    return examples


def environment(language):
    env = {k: v for k, v in os.environ.items()
           if not (k.startswith("LC_") or k in ("LANG", "LANGUAGE"))}
    env["LANG"] = LOCALES[language]
    return env


def run_terminal(command, tavrel, env, where):
    stages = [shlex.split(stage) for stage in split_pipe(command)]
    *feeders, last = stages
    if not last or last[0] != "tavrel" or len(feeders) > 1 or \
            any(not f or f[0] not in FEEDERS for f in feeders):
        raise ValueError(f"{where}: only `tavrel ...`, fed by echo or printf, may run: {command}")
    stdin = subprocess.DEVNULL
    if feeders:
        stdin = subprocess.run(feeders[0], env=env, check=True, stdout=subprocess.PIPE).stdout
    with tempfile.TemporaryDirectory() as scratch:
        result = subprocess.run(last, executable=tavrel, env=env, cwd=scratch,
                                input=stdin if feeders else None,
                                stdin=None if feeders else stdin, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, timeout=30)
    return result.stdout.decode("utf-8").split("\n")


def split_pipe(command):
    """The stages of a pipeline, split at each | that is not quoted."""
    lexer = shlex.shlex(command, posix=True, punctuation_chars="|")
    lexer.whitespace_split = True
    stages, current = [], []
    for token in lexer:
        if token == "|":
            stages.append(shlex.join(current))
            current = []
        else:
            current.append(token)
    stages.append(shlex.join(current))
    return stages


def run_window(what, window_lines, env, where):
    args = shlex.split(what)
    if not args or args[0] not in ("copy", "measure"):
        raise ValueError(f"{where}: a window example is \"copy ...\" or \"measure ...\": {what}")
    result = subprocess.run([window_lines] + args, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=30)
    if result.returncode != 0:
        raise ValueError(f"{where}: {what}: {result.stderr.decode('utf-8').strip()}")
    return result.stdout.decode("utf-8").split("\n")


def trimmed(lines):
    """Without the blank lines at the end: a block's closing line, a program's last line end."""
    lines = list(lines)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


def is_labels(what):
    return re.search(r"\btavrel\s+labels\b", what) is not None


def check(example, tavrel, window_lines, labels=True):
    failures = []
    env = environment(example.language)
    for what, expected, at in example.steps:
        where = f"{example.document}:{at}"
        if not labels and is_labels(what):
            continue
        if example.kind == "terminal":
            actual = run_terminal(what, tavrel, env, where)
        else:
            actual = run_window(what, window_lines, env, where)
        expected, actual = trimmed(expected), trimmed(actual)
        if expected != actual:
            diff = [f"{where}: {what}"]
            for i in range(max(len(expected), len(actual))):
                want = expected[i] if i < len(expected) else "(no line)"
                got = actual[i] if i < len(actual) else "(no line)"
                if want != got:
                    diff.append(f"  line {i + 1}: the example says {want!r}")
                    diff.append(f"          the program prints {got!r}")
            failures.append("\n".join(diff))
    return failures


def collect(source):
    examples = readme_examples(os.path.join(source, "README.md"), "README.md")
    for name, language in (("tavrel.1", "en"), ("tavrel.de.1", "de")):
        relative = os.path.join("packaging", name)
        examples += man_examples(os.path.join(source, relative), relative, language)
    for language in LOCALES:
        pages = sorted(glob.glob(os.path.join(source, "help", "pages", language, "*.htm")))
        if not pages:
            raise ValueError(f"no help pages in help/pages/{language}")
        for page in pages:
            examples += help_examples(page, os.path.relpath(page, source), language)
    return examples


def main():
    labels = sys.argv[4:] != ["--without-labels"]
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and labels):
        print(__doc__, file=sys.stderr)
        return 2
    # Absolute: the commands run in a scratch directory of their own.
    tavrel, window_lines, source = (os.path.abspath(a) for a in sys.argv[1:4])
    try:
        examples = collect(source)
        failures = []
        for example in examples:
            failures += check(example, tavrel, window_lines, labels)
    except ValueError as error:
        print(f"FAIL {error}")
        return 1
    for failure in failures:
        print(f"FAIL {failure}")
    steps = sum(len(e.steps) for e in examples)
    left_out = "" if labels else \
        f", {sum(is_labels(w) for e in examples for w, _, _ in e.steps)} labels inputs left out"
    print(f"{len(examples)} example blocks, {steps} inputs, {len(failures)} wrong{left_out}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
