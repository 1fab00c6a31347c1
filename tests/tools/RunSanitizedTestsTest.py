# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""tools/run-sanitized-tests against small CTest trees whose tests print what a sanitized test
would: a test runs again only after the tracer's own crash, anything else fails at once."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "run-sanitized-tests")

PASSED = "[  PASSED  ] 1 test."
TRACER_CRASH = ("Tracer caught signal 11: addr=0x7f0000000000 pc=0x55 sp=0x7f\n"
                "==1==LeakSanitizer has encountered a fatal error.")
LEAK = ("==1==ERROR: LeakSanitizer: detected memory leaks\n"
        "Direct leak of 77 byte(s) in 1 object(s) allocated from:\n"
        "SUMMARY: AddressSanitizer: 77 byte(s) leaked in 1 allocation(s).")


class TTree:
    """A CTest tree of shell tests; each test prints, run after run, the outputs it is given
    (the last one again once they run out) and counts its runs."""

    def __init__(self, tests):
        self.Dir = tempfile.mkdtemp(prefix="morvex-ctest-")
        self.Files = {}  # test name: the name its files start with
        lines = []
        for name, runs in tests.items():
            t = self.Files[name] = "t%d" % len(self.Files)
            for n, (output, status) in enumerate(runs):
                with open(os.path.join(self.Dir, "%s.%d" % (t, n)), "w") as f:
                    f.write(output + "\n")
                with open(os.path.join(self.Dir, "%s.%d.status" % (t, n)), "w") as f:
                    f.write(str(status))
            script = ('d=%s; n=$(cat $d/{t}.count 2>/dev/null || echo 0); echo $((n+1)) > $d/{t}.count; '
                      'k=$n; [ $k -ge {runs} ] && k=$(({runs}-1)); cat $d/{t}.$k; exit $(cat $d/{t}.$k.status)'
                      ).format(t=t, runs=len(runs)) % self.Dir
            lines.append('add_test("%s" "/bin/sh" "-c" "%s")' % (name, script.replace('"', '\\"').replace("$", "\\$")))
        with open(os.path.join(self.Dir, "CTestTestfile.cmake"), "w") as f:
            f.write("\n".join(lines) + "\n")

    def Runs(self, name):
        try:
            with open(os.path.join(self.Dir, self.Files[name] + ".count")) as f:
                return int(f.read())
        except FileNotFoundError:
            return 0

    def Run(self, *args):
        result = subprocess.run([sys.executable, SCRIPT, self.Dir] + list(args), stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        return result.returncode, result.stdout


class RunSanitizedTests(unittest.TestCase):
    def test_a_tracer_crash_after_a_passed_test_is_run_again_and_counted(self):
        tree = TTree({"Good": [(PASSED, 0)],
                      "Flaky.Tracer": [(PASSED + "\n" + TRACER_CRASH, 1), (PASSED, 0)]})
        status, out = tree.Run()
        self.assertEqual(status, 0, out)
        self.assertEqual((tree.Runs("Good"), tree.Runs("Flaky.Tracer")), (1, 2))
        self.assertIn("1 test run(s) repeated because LeakSanitizer's tracer crashed", out)
        self.assertIn("after run 1: Flaky.Tracer", out)

    def test_nothing_rerun_is_said_too(self):
        status, out = TTree({"Good": [(PASSED, 0)]}).Run()
        self.assertEqual(status, 0, out)
        self.assertIn("no test was run again", out)

    def test_any_other_failure_fails_at_once(self):
        cases = {
            "a leak report": (LEAK, 23),
            "a leak report and then the tracer's crash": (PASSED + "\n" + LEAK + "\n" + TRACER_CRASH, 23),
            "a failed assertion and the tracer's crash": ("[  FAILED  ] A.B\n" + TRACER_CRASH, 1),
            "an AddressSanitizer report": ("==1==ERROR: AddressSanitizer: heap-use-after-free", 23),
            "an UndefinedBehaviorSanitizer report": ("x.cpp:3:5: runtime error: signed integer overflow", 23),
            "the tracer's crash before the test had passed": (TRACER_CRASH, 1),
            "a crash with no sanitizer line": ("Segmentation fault", 139),
        }
        for what, (output, status) in cases.items():
            with self.subTest(what):
                tree = TTree({"Good": [(PASSED, 0)], "Bad": [(output, status), (PASSED, 0)]})
                code, out = tree.Run()
                self.assertNotEqual(code, 0, out)
                self.assertEqual(tree.Runs("Bad"), 1, out)
                self.assertIn("not run again: Bad", out)

    def test_a_tracer_crash_in_every_run_fails_after_three(self):
        tree = TTree({"Tracer(1)": [(PASSED + "\n" + TRACER_CRASH, 1)], "Good": [(PASSED, 0)]})
        status, out = tree.Run()
        self.assertNotEqual(status, 0, out)
        self.assertEqual((tree.Runs("Tracer(1)"), tree.Runs("Good")), (3, 1))

    def test_a_rerun_that_fails_otherwise_fails(self):
        tree = TTree({"T": [(PASSED + "\n" + TRACER_CRASH, 1), (LEAK, 23)]})
        status, out = tree.Run()
        self.assertNotEqual(status, 0, out)
        self.assertEqual(tree.Runs("T"), 2)
        self.assertIn("not run again: T", out)

    def test_ctest_arguments_choose_the_tests(self):
        tree = TTree({"One": [(PASSED, 0)], "Two": [(PASSED, 0)]})
        status, out = tree.Run("-R", "^One$")
        self.assertEqual(status, 0, out)
        self.assertEqual((tree.Runs("One"), tree.Runs("Two")), (1, 0))


if __name__ == "__main__":
    unittest.main()
