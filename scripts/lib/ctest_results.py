#!/usr/bin/env python3
"""Reads a ctest JUnit file (argument) and ctest's test list (json-v1, on
standard input), or with --gtest FILE a GoogleTest XML report, and prints
tab-separated lines for scripts/lib/test_parts.sh:
  counts PASSED FAILED
  skipped PARTS TEST REASON   (PARTS: the test's labels, blank-separated, else its name)
  own-skip TEST REASON        (a test that skipped itself: GoogleTest's GTEST_SKIP)
Only a test's exit status 77 (SKIP_RETURN_CODE) is a skip for a missing tool.
"""
import json
import sys
import xml.etree.ElementTree as ET


def gtest_results(path):
    """The same lines from a GoogleTest XML report (--gtest_output=xml)."""
    passed = failed = 0
    for case in ET.parse(path).getroot().iter("testcase"):
        name = f"{case.get('classname')}.{case.get('name')}"
        if case.find("failure") is not None or case.find("error") is not None:
            failed += 1
        elif case.get("result") == "skipped" or case.find("skipped") is not None:
            skipped = case.find("skipped")
            reason = (skipped.get("message") if skipped is not None else "") or "no reason given"
            print(f"own-skip\t{name}\t{reason.strip().splitlines()[-1]}")
        elif case.get("status") == "run":
            passed += 1
    print(f"counts\t{passed}\t{failed}")


if sys.argv[1] == "--gtest":
    gtest_results(sys.argv[2])
    sys.exit(0)

labels = {}
for test in json.load(sys.stdin).get("tests", []):
    for prop in test.get("properties", []):
        if prop.get("name") == "LABELS" and prop.get("value"):
            labels[test["name"]] = " ".join(prop["value"])

passed = failed = 0
skips = []
own_skips = []
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    name = case.get("name")
    status = case.get("status")
    if status == "run":
        passed += 1
    elif status == "notrun" and case.find("skipped") is not None:
        out = [line.strip() for line in (case.findtext("system-out") or "").strip().splitlines()]
        if case.find("skipped").get("message") == "SKIP_REGULAR_EXPRESSION_MATCHED":
            # GoogleTest prints "FILE:LINE: Skipped", then the message.
            at = next((k for k, line in enumerate(out) if line.endswith(": Skipped")), None)
            reason = out[at + 1] if at is not None and at + 1 < len(out) else "no reason given"
            own_skips.append((name, reason))
        else:
            reason = out[-1] if out else "no reason given"
            skips.append((labels.get(name, name), name, reason))
    else:
        failed += 1

print(f"counts\t{passed}\t{failed}")
for name, reason in own_skips:
    print(f"own-skip\t{name}\t{reason}")
for part, name, reason in skips:
    print(f"skipped\t{part}\t{name}\t{reason}".replace("\n", " "))
