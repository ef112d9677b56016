#!/usr/bin/env python3
"""Runs a command and checks its output.

    expect_output.py --contains TEXT -- COMMAND...   the output holds TEXT (escapes like \\n work)
    expect_output.py --json-null PATH -- COMMAND...  the output is JSON whose value at PATH
                                                      (e.g. Results.1.Rating.1) is null

The command must exit 0: any other status, a sanitizer's included, fails the check.
"""
import json
import subprocess
import sys


def main(argv):
    split = argv.index("--")
    mode, expected, command = argv[0], argv[1], argv[split + 1:]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        print(f"exit status {run.returncode}\n{run.stderr}", file=sys.stderr)
        return 1
    if mode == "--contains":
        text = expected.encode().decode("unicode_escape")
        if text not in run.stdout:
            print(f"missing:\n{text}\nin:\n{run.stdout}", file=sys.stderr)
            return 1
        return 0
    value = json.loads(run.stdout)
    for key in expected.split("."):
        value = value[int(key)] if isinstance(value, list) else value[key]
    if value is not None:
        print(f"{expected} is {value!r}, not null", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
