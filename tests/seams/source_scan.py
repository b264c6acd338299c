"""What the source checks share: the C++ lines of a tree, and how a check reports and exits."""
import pathlib
import sys

SOURCE_SUFFIXES = (".h", ".cpp", ".def")


def source_lines(root, folders):
    """(path relative to root, line number, line) of every C++ source under the folders, in order."""
    for folder in folders:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            rel = source.relative_to(root).as_posix()
            for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                yield rel, number, line


def run(check, failure_summary, success_text):
    """Runs check(root) on the tree named by the first argument; prints its problems; the exit code."""
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} {failure_summary}")
        return 1
    print(success_text)
    return 0
