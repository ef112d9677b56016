#!/usr/bin/env python3
"""Tests of compare.py (the comparison the example tests rely on) and of a few rules that
crosscheck.py computes, on cases worked out by hand from the written sizing rules.

Run with: python3 -m unittest discover tests/reference
"""
import contextlib
import io
import math
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402
import crosscheck as cc  # noqa: E402


class CompareTest(unittest.TestCase):
    # (expected, actual, differing paths)
    CASES = [
        ({"a": 1.0}, {"a": 1.0}, []),
        ({"a": 100.0}, {"a": 100.0009}, []),                # 9e-6 relative
        ({"a": 100.0}, {"a": 100.0011}, ["a"]),             # 1.1e-5 relative
        ({"a": 0.0}, {"a": 9e-7}, []),                      # absolute 1e-6 near zero
        ({"a": 0.0}, {"a": 2e-6}, ["a"]),
        ({"a": -5.0}, {"a": 5.0}, ["a"]),
        ({"a": 3}, {"a": 4}, ["a"]),                        # integers exactly
        ({"a": 12345678}, {"a": 12345679}, ["a"]),
        ({"a": True}, {"a": 1}, ["a"]),                     # a boolean is not a number
        ({"a": False}, {"a": True}, ["a"]),
        ({"a": "Passed "}, {"a": "Passed"}, ["a"]),         # blanks count in texts
        ({"a": "x"}, {"a": 1}, ["a"]),
        ({"a": 1}, {}, ["a"]),                              # missing key
        ({}, {"b": 1}, ["b"]),                              # unexpected key
        ({"a": [1, 2, 3]}, {"a": [1, 2]}, ["a"]),           # length
        ({"R": [{"S": [0, 10]}]}, {"R": [{"S": [0, 10.5]}]}, ["R[0].S[1]"]),
        ({"R": [{"S": [0, 10]}]}, {"R": [{"S": [0, 10.00001]}]}, []),
    ]

    def test_cases(self):
        for expected, actual, paths in self.CASES:
            with self.subTest(expected=expected, actual=actual):
                diffs = compare.differences(expected, actual)
                self.assertEqual([d.split(":")[0] for d in diffs], paths)

    def test_message_names_path_and_both_values(self):
        diffs = compare.differences({"Results": [{"Speed": [0, 10]}]},
                                    {"Results": [{"Speed": [0, 10.5]}]})
        self.assertEqual(diffs, ["Results[0].Speed[1]: expected 10, got 10.5"])

    def test_exit_status_and_saved_outputs(self):
        with tempfile.TemporaryDirectory() as tmp:
            exp, same, other = (os.path.join(tmp, n) for n in ("e.json", "s.json", "o.json"))
            with open(exp, "w") as f:
                f.write('{"Results": [{"Speed": [0, 10]}]}')
            with open(same, "w") as f:
                f.write('{"Results": [{"Speed": [0, 10.0000001]}]}\nrc=0\n')
            with open(other, "w") as f:
                f.write('{"Results": [{"Speed": [0, 11]}]}')
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertEqual(compare.main([exp, same]), 0)
                self.assertEqual(out.getvalue(), "")
                self.assertEqual(compare.main([exp, other]), 1)
            self.assertEqual(out.getvalue(), "Results[0].Speed[1]: expected 10, got 11\n")


class RulesTest(unittest.TestCase):
    def test_number_pictures(self):
        for value, pic, text in [
            (0.5, ".0", ".5"), (22.174002, "0.0 ", "22.2 "), (0.625, " 0.0", " 0.6"),
            (1.25, " 0.0", " 1.3"), (3.0, "0.0#", "3.0"), (3.014, "0.0#", "3.01"),
            (30.0, "#####0.000", "30.000"), (4.109, "##0.0##", "4.109"),
            (3.0, "##0.0##", "3.0"), (4.5, ".0##", "4.5"), (40.0, "0.00", "40.00"),
        ]:
            with self.subTest(value=value, pic=pic):
                self.assertEqual(cc.picture(cc.f32(value), pic), text)

    def test_shortest_form_of_singles(self):
        for value, text in [(1.2, "1.2"), (35.0, "35"), (26.7, "26.7"), (0.0001, "0.0001")]:
            self.assertEqual(cc.shortest(cc.f32(value)), text)

    def test_dynamic_pressure_loss(self):
        self.assertEqual(cc.DynamicPressureLoss(0, 1), 0)
        self.assertAlmostEqual(cc.DynamicPressureLoss(10, 1), 0.019 * 12 ** 1.5, places=6)
        self.assertAlmostEqual(cc.DynamicPressureLoss(10, 0.75), 0.008 * 12 ** 1.5, places=6)

    @staticmethod
    def move(**fields):
        seg = {"IsMotion": -1, "ByTime": 0, "Method": 0, "MoveDistance": 12.0,
               "MaxVel": 6.0, "MoveTime": 3.0, "AccDecOrConst": 0.0, "FinalVelocity": 0.0,
               "DwellTime": 0.0, "SegDistance": 0.0, "Loads": []}
        seg.update(fields)
        return seg

    def test_profile_summaries(self):
        dwell = self.move(IsMotion=0, DwellTime=2.0, MaxVel=0.0)
        for name, motions, used, peak, total in [
            ("trapezoid by speed", [self.move()], 12, 6, 3),
            ("trapezoid by time", [self.move(ByTime=-1)], 12, 6, 3),
            ("triangle by speed", [self.move(Method=1)], 12, 6, 4),
            ("move, dwell, return",
             [self.move(), dwell, self.move(MoveDistance=-12.0)], 12, 6, 8),
        ]:
            with self.subTest(name):
                app = {}
                cc.recompute_profile(app, motions)
                self.assertAlmostEqual(app["StrokeUsed"], used, places=5)
                self.assertAlmostEqual(app["PeakSpeed"], peak, places=5)
                self.assertAlmostEqual(app["TotalCycleTime"], total, places=5)

    def test_tnuts_included(self):
        for stroke, nuts in [(24, 4), (24.5, 6), (44, 8), (64, 10)]:
            sizing = cc.Sizing({"UnitSystem": "English", "StrokeLength": stroke}, [], [], [])
            sizing.rec = cc.fresh_record()
            sizing.count_tnuts()
            self.assertEqual(sizing.rec["TNutsIncluded"], nuts, stroke)

    def test_segment_mass_in_english_units(self):
        load = {"IsLoad": -1, "Load": 386.0, "Force": [0, 0, 0]}
        force = {"IsLoad": 0, "Load": 0.0, "Force": [5.0, 0, 2.0]}
        sizing = cc.Sizing({"UnitSystem": "English"},
                           [{"Loads": [load, force]}, {"Loads": [force]}], [], [])
        self.assertEqual(sizing.seg_mass(0), 1.0)
        self.assertEqual(sizing.seg_mass(1), 0.0)
        self.assertEqual(sizing.seg_force(0, 0), 5.0)
        self.assertTrue(math.isclose(sizing.seg_force(1, 2), 2.0))


if __name__ == "__main__":
    unittest.main()
