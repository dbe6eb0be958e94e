#!/usr/bin/env python3
"""Reads a ctest JUnit file (argument) and ctest's test list (json-v1, on
standard input) and prints tab-separated lines for scripts/lib/test_parts.sh:
  counts PASSED FAILED
  skipped PARTS TEST REASON   (PARTS: the test's labels, blank-separated, else its name)
"""
import json
import sys
import xml.etree.ElementTree as ET

labels = {}
for test in json.load(sys.stdin).get("tests", []):
    for prop in test.get("properties", []):
        if prop.get("name") == "LABELS" and prop.get("value"):
            labels[test["name"]] = " ".join(prop["value"])

passed = failed = 0
skips = []
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    name = case.get("name")
    status = case.get("status")
    if status == "run":
        passed += 1
    elif status == "notrun" and case.find("skipped") is not None:
        out = (case.findtext("system-out") or "").strip().splitlines()
        reason = out[-1].strip() if out else "no reason given"
        skips.append((labels.get(name, name), name, reason))
    else:
        failed += 1

print(f"counts\t{passed}\t{failed}")
for part, name, reason in skips:
    print(f"skipped\t{part}\t{name}\t{reason}".replace("\n", " "))
