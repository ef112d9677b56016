#!/usr/bin/env python3
"""Compare two `sorvantis-size --json` outputs field by field.

    compare.py EXPECTED.json ACTUAL.json
    compare.py --run PROGRAM APPFILE EXPECTED.json [extra program args]

The second form runs `PROGRAM --json [extra args] APPFILE` and compares its output.
Texts, integers and booleans must be equal; other numbers may differ by 1e-5 relative
(1e-6 absolute near zero); arrays are compared element by element and objects must have
the same keys. Every difference is printed as `path: expected X, got Y`; the exit status
is 0 when there is none, 1 otherwise (and 2 when the program cannot be run or its output
is not JSON).
"""
import json
import math
import subprocess
import sys

REL_TOL = 1e-5
ABS_TOL = 1e-6


def _kind(v):
    if isinstance(v, bool):
        return "boolean"
    if isinstance(v, (int, float)):
        return "number"
    if isinstance(v, str):
        return "text"
    if isinstance(v, list):
        return "array"
    if isinstance(v, dict):
        return "object"
    return "null"


def _show(v):
    return json.dumps(v, ensure_ascii=False)


def numbers_match(e, a):
    if isinstance(e, int) and isinstance(a, int):
        return e == a
    if math.isnan(e) or math.isnan(a):
        return math.isnan(e) and math.isnan(a)
    if math.isinf(e) or math.isinf(a):
        return e == a
    return abs(e - a) <= max(ABS_TOL, REL_TOL * max(abs(e), abs(a)))


def differences(expected, actual, path=""):
    """Return a list of 'path: expected X, got Y' lines."""
    ke, ka = _kind(expected), _kind(actual)
    if ke != ka:
        return [f"{path}: expected {_show(expected)}, got {_show(actual)}"]
    out = []
    if ke == "object":
        for key in expected:
            sub = f"{path}.{key}" if path else key
            if key not in actual:
                out.append(f"{sub}: missing")
            else:
                out.extend(differences(expected[key], actual[key], sub))
        for key in actual:
            if key not in expected:
                sub = f"{path}.{key}" if path else key
                out.append(f"{sub}: unexpected key")
    elif ke == "array":
        if len(expected) != len(actual):
            out.append(f"{path}: expected {len(expected)} elements, got {len(actual)}")
        for i, (e, a) in enumerate(zip(expected, actual)):
            out.extend(differences(e, a, f"{path}[{i}]"))
    elif ke == "number":
        if not numbers_match(expected, actual):
            out.append(f"{path}: expected {expected!r}, got {actual!r}")
    elif expected != actual:
        out.append(f"{path}: expected {_show(expected)}, got {_show(actual)}")
    return out


def load_json_text(text, origin):
    # Outputs saved by the batch runs end with an "rc=N" line; ignore it.
    lines = text.rstrip().splitlines()
    if lines and lines[-1].startswith("rc="):
        text = "\n".join(lines[:-1])
    try:
        return json.loads(text)
    except ValueError as err:
        print(f"{origin}: not JSON ({err})", file=sys.stderr)
        sys.exit(2)


def main(argv):
    if len(argv) >= 4 and argv[0] == "--run":
        program, appfile, expected_path, extra = argv[1], argv[2], argv[3], argv[4:]
        try:
            run = subprocess.run([program, "--json", *extra, appfile],
                                 capture_output=True, text=True, timeout=300)
        except OSError as err:
            print(f"{program}: {err}", file=sys.stderr)
            return 2
        if run.returncode != 0:
            print(f"{program} exited with {run.returncode}: {run.stderr.strip()}",
                  file=sys.stderr)
            return 2
        actual = load_json_text(run.stdout, program)
    elif len(argv) == 2:
        expected_path = argv[0]
        with open(argv[1], encoding="utf-8") as f:
            actual = load_json_text(f.read(), argv[1])
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(expected_path, encoding="utf-8") as f:
        expected = load_json_text(f.read(), expected_path)
    diffs = differences(expected, actual)
    for line in diffs:
        print(line)
    return 1 if diffs else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
