#!/usr/bin/env python3
"""Lists the failed tests of a CTest JUnit report, one a line: "crash-at-exit NAME" when the only
fault is the leak checker's own crash while the process exits, else "failed NAME", followed by the
names of the failed tests inside when NAME ran several (a suite to a process)."""
import re
import sys
import xml.etree.ElementTree as ET

# LeakSanitizer prints these when it cannot finish its scan (it stops the threads still running,
# and that can fail while a driver's threads wind down); the test itself has finished by then.
LEAK_CHECKER_CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
# Any of these means the test found a fault of its own, whatever happened at exit.
TEST_FAULTS = ("[  FAILED  ]", "ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer: detected")
# A run that did not get to its summary line ended before the leak checker could start.
TESTS_FINISHED = "[  PASSED  ]"
# Google Test's line for each failed test as it ends ("[  FAILED  ] Suite.Test (12 ms)"); the
# summary repeats them without a time.
FAILED_TEST = re.compile(r"^\[  FAILED  \] (\S+) \(\d+ ms\)$", re.MULTILINE)
# A test that started and never ended took the process down (a sanitizer report, a crash).
STARTED_TEST = re.compile(r"^\[ RUN      \] (\S+)$", re.MULTILINE)
ENDED_TEST = re.compile(r"^\[  (?:     OK|FAILED |SKIPPED) \] (\S+) \(\d+ ms\)$", re.MULTILINE)


def crashed_only_at_exit(out):
    return (any(c in out for c in LEAK_CHECKER_CRASH) and TESTS_FINISHED in out
            and not any(f in out for f in TEST_FAULTS))


def failed_tests(out):
    names = list(dict.fromkeys(FAILED_TEST.findall(out)))
    ended = set(ENDED_TEST.findall(out))
    names += [name + " did not end" for name in STARTED_TEST.findall(out) if name not in ended]
    return " (" + ", ".join(names) + ")" if names else ""


def main():
    root = ET.parse(sys.argv[1]).getroot()
    for case in root.iter("testcase"):
        status = case.get("status")
        if status == "notrun":
            # Skipped and disabled tests pass; one that could not start (no program) fails.
            reason = case.find("skipped")
            reason = reason.get("message", "") if reason is not None else ""
            if "SKIP" in reason or "Disabled" in reason:
                continue
            print("failed " + case.get("name"))
            continue
        if status != "fail":
            continue
        out = case.findtext("system-out") or ""
        if crashed_only_at_exit(out):
            print("crash-at-exit " + case.get("name"))
        else:
            print("failed " + case.get("name") + failed_tests(out))


if __name__ == "__main__":
    main()
