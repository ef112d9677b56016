#!/usr/bin/env python3
"""Independent computation of what `sorvantis-size --json` prints, from the written sizing rules.

This is a second implementation of the sizing rules in plain Python, written from the
written rules alone and not from the C++ engine, to check the engine's figures: the profile
summaries (theoretical kinematics) and, for every catalog row and carrier option, the
result record with its motion table (loads, forces and moments over the profile, the
candidate motion table, the belt, brake and support checks, the order string and list
price). It reads the application file (.tsp) and the catalog's CSV sources.

Fields typed "single" in the rules are held as 32-bit floats (rounded with f32()); the
arithmetic in between is double, as in the program. Where the rules leave a precision or a
rounding open, this computation takes: the segment sums (SegmentMass, SegmentForceX/Z) and
the belt tension of each step as singles; number pictures round halves away from zero, on
the shortest decimal digits of a single (15 significant digits of a double); the radian of
every angle is 3.14159/180, as the rules give it for the incline.

Usage:
    crosscheck.py APPFILE                     print the computed JSON
    crosscheck.py APPFILE ACTUAL.json         compare with a program output (exit 1 on a difference)
    crosscheck.py --examples                  compare every tests/reference/<name>.json with
                                              the computation for examples/<name>.tsp
    crosscheck.py --reference APPFILE PROGRAM_OUTPUT.json
                                              print the program output laid out as a reference
                                              file, or the differences (exit 1) when it does
                                              not agree with the computation
    crosscheck.py --sample APPDIR OUTDIR [N]  compare N (default all) generated applications
                                              APPDIR/<name>.tsp with OUTDIR/<name>.en.json and
                                              print the agreement rate and the differing fields
Options:
    --language French     French result texts (compared with OUTDIR/<name>.fr.json by --sample)
    --catalog DIR         the catalog's CSV sources (default data/catalog of this repository)
    --first-reading A,B,...
                          compute the named rules as they were first written, before the
                          program settled them as below (all four are on by default):
        table-per-candidate   every candidate keeps its own motion table and its StepTableRow
                              is its index in Results (first written: one table per catalog
                              row, StepTableRow = catalog row, so an auxiliary-carrier
                              candidate overwrote the table of the single-carrier one)
        restore-figures-only  when the record is set back to the copy taken at the worst
                              segment, the result texts, Passed and SupportsRequired keep
                              their values after the last segment: a check that failed in any
                              segment stays failed (first written: all restored)
        no-maxvel-writeback   sizing never writes into the user's segments: a segment defined
                              by time keeps its MaxVel, so no result depends on catalog order
                              (first written: the candidate's peak speed was written back)
        empty-profile         with no segment, the order string and list price come from the
                              candidate's own record and PeakSegment reads -1 (first written:
                              from whatever ChosenResult held before the candidate)
"""
import copy
import csv
import decimal
import glob
import json
import math
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402

# The rules as the program settled them; --first-reading takes some back to their first wording.
SETTLED = {"table-per-candidate", "restore-figures-only", "no-maxvel-writeback", "empty-profile"}

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# ----------------------------------------------------------------------------- numbers


def f32(x):
    """Round a double to the nearest 32-bit float (what a "single" field stores)."""
    try:
        return struct.unpack("f", struct.pack("f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def i16(x):
    return int(x)


def div(a, b):
    """IEEE division: x/0 gives an infinity or NaN instead of an exception."""
    if b == 0:
        if a == 0 or math.isnan(a):
            return math.nan
        return math.copysign(math.inf, a) * math.copysign(1.0, b)
    return a / b


def vb_int(x):
    """Int(): the largest whole number not above x."""
    return math.floor(x)


def round_half_even(x, nd=0):
    return round(x, nd)


def shortest(x):
    """A single's shortest form: as many digits as needed, no trailing zeros."""
    for p in range(1, 10):
        s = "%.*g" % (p, x)
        if f32(float(s)) == x:
            break
    s = format(decimal.Decimal(s), "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def picture(x, pic):
    """Format x with a number picture such as "0.00", "0.0#", " 0.0", "0.0 ", ".0"."""
    i = 0
    while i < len(pic) and pic[i] not in "0#.":
        i += 1
    j = i
    while j < len(pic) and pic[j] in "0#.":
        j += 1
    prefix, body, suffix = pic[:i], pic[i:j], pic[j:]
    intpart, _, decpart = body.partition(".")
    min_int = intpart.count("0")
    max_dec = len(decpart)
    min_dec = len(decpart.rstrip("#"))
    # The number is first written in decimal (a single with its shortest digits, a double
    # with 15 significant digits), then rounded with halves away from zero.
    digits = shortest(abs(x)) if f32(x) == x else "%.15g" % abs(x)
    q = decimal.Decimal(digits).quantize(decimal.Decimal(1).scaleb(-max_dec),
                                         rounding=decimal.ROUND_HALF_UP)
    s = "%.*f" % (max_dec, q)
    neg = x < 0 and float(s) != 0
    whole, _, frac = s.partition(".")
    while len(frac) > min_dec and frac.endswith("0"):
        frac = frac[:-1]
    if min_int == 0 and whole == "0":
        whole = ""
    text = whole + ("." + frac if frac else "")
    return prefix + ("-" if neg else "") + text + suffix


# ----------------------------------------------------------------------------- units

def BarToPsi(x):
    return f32(f32(x) * 14.5)


def InchToMm(x):
    return f32(f32(x) * 25.4)


def MmToInch(x):
    return f32(f32(x) * 0.03937)


def LbinToNm(x):
    return f32(f32(x) * 0.1129842)


def KgToLb(x):
    return f32(f32(x) * 2.20462)


def LbToKg(x):
    return f32(x) * 0.45359  # returned in double precision


def NewtonToLbf(x):
    return f32(f32(x) * 0.2248)


def LbfToNewton(x):
    return f32(f32(x) * 4.4484)


def SpeedToRpm(v, d):
    return f32(div(3.8 * f32(v) * 60 / 12, f32(d)))


BORE_K = {0.5: 0.075, 0.625: 0.016, 1.0: 0.019, 1.25: 0.0065, 1.5: 0.002,
          2.0: 0.006, 2.5: 0.006, 3.0: 0.027, 4.0: 0.011}


def DynamicPressureLoss(v, bore):
    k = BORE_K.get(f32(bore), 0.008)
    return f32(k * (1.2 * abs(f32(v))) ** 1.5)


# Labels and constants of the two unit systems (English is taken for any other text).
UNITS = {
    "English": dict(LengthUnit="in", MassUnit="lb", MomentUnit="lbin", ForceUnit="lbf",
                    Gravity=f32(386.4)),
    "Metric": dict(LengthUnit="mm", MassUnit="kg", MomentUnit="N-m", ForceUnit="N",
                   Gravity=f32(9.8)),
}

# The numbered message texts used by the sizing (English).
TEXTS = {
    0: "Failed Load and Moment Combination Factor  ",
    6: "Failed Belt Max Linear Speed.  ",
    7: "Failed Belt Max Thrust.  ",
    15: " Failed Force in Y",
    16: " Failed Force in Z",
    17: " Failed Moment in X",
    18: " Failed Moment in Y",
    19: " Failed Moment in Z",
    20: "Failed Load Combination Factor  ",
    21: "Failed Moment Combination Factor  ",
    23: "Distance between Carriers is less than minimum",
    65: "Force created by pressure is not geater than weight to move.",
}
# In French each message takes the text of its number in the language table.
FRENCH_MESSAGE = {0: 467, 6: 471, 7: 363, 15: 366, 16: 231, 17: 367, 18: 368, 19: 369,
                  20: 478, 21: 479, 23: 481, 65: 621}


def read_language_table(path):
    with open(path, newline="", encoding="utf-8") as f:
        return {int(row[0]): row[2] for row in list(csv.reader(f))[1:]}

# ----------------------------------------------------------------------------- application file


def split_items(line):
    items, cur, quoted, was_quoted = [], "", False, False
    for ch in line:
        if quoted:
            if ch == '"':
                quoted = False
            else:
                cur += ch
        elif ch == '"':
            quoted, was_quoted = True, True
        elif ch == ",":
            items.append(cur if was_quoted else cur.strip())
            cur, was_quoted = "", False
        else:
            cur += ch
    items.append(cur if was_quoted else cur.strip())
    return items


def as_bool(s):
    s = s.strip().upper()
    if s == "#TRUE#":
        return -1
    if s == "#FALSE#":
        return 0
    return -1 if float(s) != 0 else 0


def as_single(s):
    return f32(float(s))


def read_application(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = [ln.rstrip("\r\n") for ln in f]
    pos = [0]

    def nxt():
        line = lines[pos[0]]
        pos[0] += 1
        return split_items(line)

    app = {}
    header = nxt()[0]
    app["UnitSystem"] = nxt()[0]
    app["StrokeLength"] = as_single(nxt()[0])
    app["BrakeEndPosition"] = i16(nxt()[0])
    app["Orientation"] = i16(nxt()[0])
    app["PeakSpeedPressure"] = as_single(nxt()[0])
    app["TotalCycleTime"] = as_single(nxt()[0])
    for key in ("ReservedText", "Description", "Customer", "Distributor", "FileRef",
                "Engineer", "OrderString"):
        app[key] = nxt()[0]
    app["TotalPrice"] = as_single(nxt()[0])
    app["PriceLineLast"] = i16(nxt()[0])
    app["DateSized"] = nxt()[0]
    app["Keypad"] = i16(nxt()[0])
    app["Cable"] = i16(nxt()[0])
    app["AllowedDeflection"] = as_single(nxt()[0])
    app["TNuts"] = i16(nxt()[0])
    app["Incline"] = as_single(nxt()[0])
    app["ActuatorTilt"] = as_single(nxt()[0])
    app["TubeSupports"] = i16(nxt()[0])
    app["MountingPlates"] = i16(nxt()[0])
    app["SelectedIndex"] = i16(nxt()[0])
    c = nxt()
    app["Carrier"] = [i16(c[0]), i16(c[1])]
    app["UseDefaultDistance"] = as_bool(nxt()[0])
    app["AuxCarDistance"] = as_single(nxt()[0])
    switch_last = i16(nxt()[0])
    app["Switches"] = []
    for _ in range(switch_last + 1):
        lead, typ = nxt()[:2]
        app["Switches"].append({"LeadType": i16(lead), "SwitchType": i16(typ)})
    app["QuoteExpires"] = nxt()[0]
    app["IsModifiedStandard"] = i16(nxt()[0])
    app["ModDescription"] = nxt()[0]
    app["PriceAdjustment"] = as_single(nxt()[0])
    app["CurrentScreen"] = i16(nxt()[0])
    app["ReservedSingle"] = as_single(nxt()[0])
    app["SelectedActuator"] = nxt()[0]
    app["MetricPort"] = i16(nxt()[0])
    app["QuoteText"] = nxt()[0]
    # Not kept in the file: a freshly opened application has no shock and no homing load.
    app["ShockOption"] = 0
    app["HomeLoad"] = 0.0
    current = "3.015" in header
    motions = []
    for _ in range(i16(nxt()[0]) + 1):
        a, b, c = nxt(), nxt(), nxt()
        seg = {
            "ByTime": as_bool(a[0]), "MaxVel": as_single(a[1]), "MoveDistance": as_single(a[2]),
            "SegDistance": as_single(a[3]), "DwellTime": as_single(a[4]),
            "FinalVelocity": as_single(b[0]), "IsMotion": as_bool(b[1]),
            "AccDecOrConst": as_single(b[2]), "SegAccel": as_single(b[3]),
            "Method": i16(c[0]), "Selected": as_bool(c[2]), "MoveTime": as_single(c[3]),
        }
        load_last = i16(c[1])
        if current:
            seg["PressureAvail"] = as_single(c[4])
        else:
            seg["Method"] = 0
            seg["IsMotion"] = -1
            seg["PressureAvail"] = app["PeakSpeedPressure"]
        seg["Loads"] = []
        for _ in range(load_last + 1):
            e1, e2, e3, e4 = nxt(), nxt(), nxt(), nxt()
            seg["Loads"].append({
                "Load": as_single(e1[0]), "Centre": [as_single(v) for v in e1[1:4]],
                "Force": [as_single(v) for v in e2[0:3]],
                "IsLoad": as_bool(e3[0]), "PercentLoad": as_single(e3[1]),
                "Prevent": [i16(v) for v in e3[2:5]], "Description": e4[0],
            })
        motions.append(seg)
    return app, motions


# ----------------------------------------------------------------------------- catalog

ACT_SINGLE_COLUMNS = {  # field: column (all read as singles)
    "Bore": 2, "LoadFactorLimit": 5, "Spare11": 11, "CarrierWeight": 12, "WeightPerInch": 13,
    "BaseWeight": 14, "TubeInertia": 15, "MinCarrierDistance": 19, "BeltLengthAllowance": 20,
    "MaxStroke": 23, "BrakeDissipation": 26, "BrakeTorque": 27, "Inertia1": 29,
    "DriveTorque": 31, "BeltWeightPerInch": 33, "PulleyDiameter": 35, "Inertia2": 36,
    "MaxBeltSpeed": 37, "DragForce": 38, "MaxBeltThrust": 43, "DriveRatio": 44,
}


def read_catalog(folder):
    catalog, prices = [], []
    with open(os.path.join(folder, "SVActdat.csv"), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))[1:]
    for row in rows:
        c = {"Model": row[0], "SecondText": row[1], "TypeCode": i16(float(row[3])),
             "TubeSupportCode": i16(float(row[4]))}
        for field, col in ACT_SINGLE_COLUMNS.items():
            c[field] = f32(float(row[col]))
        c["MaxMoment"] = [f32(float(row[k])) for k in (6, 7, 8)]
        c["RatedForce"] = [f32(float(row[10])), f32(float(row[9])), 0.0]
        c["Breakaway"] = [f32(float(row[21])), f32(float(row[22]))]
        c["ThrustCoef"] = [f32(float(row[k])) for k in (39, 40, 41, 42)]
        catalog.append(c)
    with open(os.path.join(folder, "SVPrices.csv"), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))[1:]
    for row in rows:
        prices.append({"Models": row[0], "OptionCode": row[1], "Price": f32(float(row[2])),
                       "Description": row[3]})
    return catalog, prices


# ----------------------------------------------------------------------------- profile kinematics


def recompute_profile(app, motions):
    """Theoretical profile: CurApp.StrokeUsed, PeakSpeed and TotalCycleTime."""
    app["StrokeUsed"] = 0.0
    if not motions:
        return
    t = p = peak = 0.0
    for i, seg in enumerate(motions):
        u = motions[i - 1]["FinalVelocity"] if i > 0 else 0.0
        points = []
        if seg["IsMotion"]:
            D = seg["MoveDistance"]
            method = seg["Method"]
            if seg["ByTime"]:
                T = seg["MoveTime"]
                if method == 1:
                    ta, tc, td = T / 2, 0.0, T / 2
                elif method == 2:
                    ta = seg["AccDecOrConst"]
                    tc, td = T - 2 * ta, ta
                else:
                    ta = tc = td = T / 3
                V = div(D, T - (ta + td) * 0.5)
                a = div(V, ta)
                dA = a * ta * ta / 2 + u * ta
                dC = V * tc
            else:
                V = seg["MaxVel"]
                if D < 0 and V > 0:
                    V = -V
                if method == 1:
                    T = div(2 * D, V)
                    ta = td = T / 2
                    tc = 0.0
                    dA, dC = V * ta * 0.5, 0.0
                elif method == 2:
                    Dc = seg["AccDecOrConst"]
                    dA = (D - Dc) / 2
                    ta = td = abs(div(2 * dA, V))
                    tc = abs(div(Dc, V))
                    dC = Dc
                else:
                    T = div(1.5 * D, V)
                    ta = tc = td = T / 3
                    dA, dC = V * ta * 0.5, V * tc
            dD = dA
            points.append((ta, dA, V))
            if tc > 0:
                points.append((tc, dC, V))
            points.append((td, dD, u))
        else:
            points.append((seg["DwellTime"], seg["SegDistance"], seg["FinalVelocity"]))
        for dt, dp, vel in points:
            t += dt
            p += dp
            peak = max(peak, abs(vel))
        app["StrokeUsed"] = max(app["StrokeUsed"], f32(abs(p)))
    app["PeakSpeed"] = f32(peak)
    app["TotalCycleTime"] = f32(t)


# ----------------------------------------------------------------------------- sizing

# Pass texts set by the reset of a record: English text and French text number. The French
# "Passed Belt Thrust Capacity Check" has no number of its own in the rules; the language
# table holds it as 9002.
PASS_TEXTS = {
    "LoadFactorText": ("Passed Load Factor", 352),
    "AuxCarrierText": ("Passed Aux Carrier Test", 349),
    "StrokeText": ("Passed Stroke Length", 356),
    "PressureText": ("Passed System Pressure", 622),
    "BeltText": ("Passed Belt Thrust Capacity Check", 9002),
    "BrakeText": ("Passed Brake Check", 623),
    "ForceText1": ("Passed Force in Y", 350),
    "ForceText2": ("Passed Force in Z", 351),
    "MomentText0": ("Passed Moment in X", 233),
    "MomentText1": ("Passed Moment in Y", 234),
    "MomentText2": ("Passed Moment in Z", 235),
}

RESULT_FIELDS = [
    "AirUsage", "UnitWeight", "CarrierWeight", "CatalogRow", "ListPrice", "DisplayName",
    "OrderCode", "Model", "CarrierOption", "CycleTime", "Passed", "StrokeText", "PressureText",
    "BrakeForce", "AuxCarrierText", "DefaultCarrierDistance", "Bore", "TypeCode",
    "ExtraCycleTime", "BrakeText", "NeedsCoolTime", "PulleyDiameter", "TubeSupportCode",
    "ForceText", "PressureForce", "RequiredForce", "MomentText", "Moment", "Force", "Rating",
    "SupportsRequired", "StepTableRow", "BeltText", "TNutsIncluded", "LoadFactorLimit",
    "MaxBeltSpeed", "PeakSpeed", "PeakSpeedStep", "PeakTension", "PeakTensionStep",
    "LoadFactorText",
]

SWITCH_CODES = [["BT", "BM"], ["RT", "RM"], ["CT", "CM"], ["KT", "KM"], ["TT", "TM"]]
SWITCH_ORDER = ["BT", "BM", "RT", "RM", "CT", "CM", "KT", "KM", "TT", "TM"]


def fresh_record():
    rec = {k: 0.0 for k in RESULT_FIELDS}
    for k in ("DisplayName", "OrderCode", "Model", "StrokeText", "PressureText",
              "AuxCarrierText", "BrakeText", "BeltText", "LoadFactorText"):
        rec[k] = ""
    for k in ("CatalogRow", "CarrierOption", "TypeCode", "TubeSupportCode", "SupportsRequired",
              "StepTableRow", "TNutsIncluded"):
        rec[k] = 0
    rec["Passed"] = False
    rec["NeedsCoolTime"] = False
    rec["ForceText"] = ["", "", ""]
    rec["MomentText"] = ["", "", ""]
    rec["Moment"] = [0.0, 0.0, 0.0]
    rec["Force"] = [0.0, 0.0, 0.0]
    rec["Rating"] = [0.0] * 5
    return rec


class Sizing:
    def __init__(self, app, motions, catalog, prices, french=None):
        self.app, self.motions, self.catalog, self.prices = app, motions, catalog, prices
        # french: the language table (number -> French text) when the language is French
        if french is None:
            self.texts = TEXTS
            self.pass_texts = {k: v[0] for k, v in PASS_TEXTS.items()}
        else:
            self.texts = {m: french[n] for m, n in FRENCH_MESSAGE.items()}
            self.pass_texts = {k: french[v[1]] for k, v in PASS_TEXTS.items()}
        self.metric = app["UnitSystem"] == "Metric"
        self.english = app["UnitSystem"] == "English"
        self.units = UNITS["Metric" if self.metric else "English"]
        self.results = []
        self.motion_tables = {}
        self.chosen = fresh_record()  # ChosenResult
        self.peak_segment = app.get("PeakSegment", 0)

    # segment sums
    def seg_mass(self, i):
        s = 0.0
        for e in self.motions[i]["Loads"]:
            if e["IsLoad"]:
                s += e["Load"]
        return f32(s / 386 if self.english else s)

    def seg_force(self, i, k):
        s = 0.0
        for e in self.motions[i]["Loads"]:
            if not e["IsLoad"]:
                s += e["Force"][k]
        return f32(s)

    # ---- driver
    def run(self):
        for r, c in enumerate(self.catalog):
            for k in (0, 1):
                if self.app["Carrier"][k] != 1:
                    continue
                self.rec = fresh_record()
                self.reset_result()
                self.rec["Passed"] = True
                self.rec["CatalogRow"] = r
                self.describe(k, c)
                self.check_stroke(k, c)
                self.check_profile(k, r, c)
                self.format_force_texts()
                self.check_brake_heat(c)
                self.count_tnuts()
                self.unit_weight(c)
                self.belt_steps(c)
                self.check_belt(c)
                self.chosen["ListPrice"] = 0
                self.rec["OrderCode"] = self.build_order_string()
                self.rec["ListPrice"] = self.chosen["ListPrice"] / 10000.0
                self.rec["PeakSegment"] = self.peak_segment
                self.results.append(self.rec)
        return self.results

    def reset_result(self):
        rec = self.rec
        rec["DisplayName"] = rec["Model"] = ""
        rec["CarrierOption"] = 0
        rec["Passed"] = True
        rec["Bore"] = 0.0
        p = self.pass_texts
        for key in ("LoadFactorText", "AuxCarrierText", "StrokeText", "PressureText",
                    "BeltText", "BrakeText"):
            rec[key] = p[key]
        rec["ForceText"] = ["", p["ForceText1"], p["ForceText2"]]
        rec["MomentText"] = [p["MomentText0"], p["MomentText1"], p["MomentText2"]]
        rec["Moment"] = [0.0] * 3
        rec["Force"] = [0.0] * 3
        rec["Rating"] = [0.0] * 5
        rec["PressureForce"] = rec["RequiredForce"] = 0.0
        rec["SupportsRequired"] = 0
        rec["LoadFactorLimit"] = 0.0

    def describe(self, option, c):
        rec = self.rec
        if self.metric:
            name = c["Model"] + picture(InchToMm(c["Bore"]), " 0.0") + " mm bore"
        else:
            name = c["Model"] + picture(c["Bore"], " 0.0") + " inch bore"
        rec["Model"] = c["Model"]
        rec["CarrierOption"] = option
        rec["Bore"] = c["Bore"]
        rec["TypeCode"] = c["TypeCode"]
        rec["TubeSupportCode"] = c["TubeSupportCode"]
        rec["DisplayName"] = name + (" with Single Carrier" if option == 0
                                     else " with Auxiliary Carrier")

    def check_stroke(self, option, c):
        rec, app = self.rec, self.app
        d = 0.0
        if option == 1:
            if app["UseDefaultDistance"]:
                d = c["MinCarrierDistance"]
                rec["DefaultCarrierDistance"] = d
            else:
                d = MmToInch(app["AuxCarDistance"]) if self.metric else app["AuxCarDistance"]
        if self.metric:
            total, limit = f32(app["StrokeLength"] + InchToMm(d)), InchToMm(c["MaxStroke"])
        else:
            total, limit = f32(app["StrokeLength"] + d), c["MaxStroke"]
        if total > limit:
            rec["Passed"] = False
            num = shortest(total)
            num = num if num.startswith("-") else " " + num
            rec["StrokeText"] = ("Stroke of " + num + " is greater than max of "
                                 + picture(limit, "0.000"))
        else:
            rec["StrokeText"] = "Passed Max Stroke Test"

    # ---- loads, forces and moments over the profile
    def check_profile(self, option, row, c):
        rec, app, metric = self.rec, self.app, self.metric
        units = self.units
        if "table-per-candidate" in SETTLED:
            row = len(self.results)
        rec["StepTableRow"] = row
        table = {"Time": [0.0], "Speed": [0.0], "Dist": [0.0], "SegIndex": [-1]}
        self.motion_tables[row] = table
        self.feasible = True
        if option == 1 and not app["UseDefaultDistance"]:
            d = MmToInch(app["AuxCarDistance"]) if metric else app["AuxCarDistance"]
            if d < c["MinCarrierDistance"]:
                rec["Passed"] = False
                rec["AuxCarrierText"] = self.texts[23]
            else:
                rec["AuxCarrierText"] = "Passed minimum distance between carriers"
        if option == 0:
            mx, my, mz = c["MaxMoment"]
            fy, fz = c["RatedForce"][0], c["RatedForce"][1]
        else:
            if app["UseDefaultDistance"]:
                D = c["MinCarrierDistance"]
                rec["DefaultCarrierDistance"] = D
            else:
                D = MmToInch(app["AuxCarDistance"]) if metric else app["AuxCarDistance"]
            if D == 0:
                D = 0.0001
            mx = 2 * c["MaxMoment"][0]
            my = c["MaxMoment"][1] * D
            mz = c["MaxMoment"][2] * D
            fy = 2 * c["RatedForce"][0]
            fz = 2 * c["RatedForce"][1]
        rec["PulleyDiameter"] = c["PulleyDiameter"]
        if not self.motions and "empty-profile" in SETTLED:
            self.chosen = copy.deepcopy(rec)
            self.peak_segment = -1
        G = -1.0
        bore = c["Bore"]
        area = 3.14159 * (bore / 2) ** 2
        dec = 0.0
        grav = units["Gravity"]
        rad = 3.14159 / 180
        orient = app["Orientation"]
        for i, seg in enumerate(self.motions):
            M = [0.0, 0.0, 0.0]
            Fsum = [0.0, 0.0, 0.0]
            Wsup = [0.0, 0.0, 0.0]
            Ff = c["Breakaway"][option] * area
            if metric:
                W = KgToLb(self.seg_mass(i))
                S = MmToInch(app["StrokeLength"])
                Peff = 0.8 * BarToPsi(seg["PressureAvail"]) - DynamicPressureLoss(
                    MmToInch(seg["MaxVel"]), bore)
                Fx = NewtonToLbf(self.seg_force(i, 0))
            else:
                W = self.seg_mass(i) * grav
                S = app["StrokeLength"]
                Peff = 0.85 * seg["PressureAvail"] - DynamicPressureLoss(seg["MaxVel"], bore)
                Fx = self.seg_force(i, 0)
            Fp = area * Peff
            rec["PressureForce"] = f32(Fp)
            if seg["DwellTime"] > 0:
                net = Fp - Fx if Fx > 0 else 1.0
            else:
                net = Fp - Fx - Ff - c["DragForce"]
            if orient in (4, 5):
                Wg = W * math.sin(app["Incline"] * rad) if orient == 4 else W
                md, be = seg["MoveDistance"], app["BrakeEndPosition"]
                if (be == 0 and md > 0) or (be == 1 and md < 0):
                    net += Wg
                elif (be == 1 and md > 0) or (be == 0 and md < 0):
                    net -= Wg
            m = (W + c["CarrierWeight"] + c["BeltWeightPerInch"] * S * 2) / 386
            if net < 1:
                rec["Passed"] = False
                rec["PressureText"] = self.texts[65]
                acc = 500.0
            else:
                acc = div(0.75 * net, m)
            if seg["IsMotion"]:
                v = MmToInch(seg["MaxVel"]) if metric else seg["MaxVel"]
                E = 0.5 * m * v * v
                Q = div(0.25 * c["BrakeTorque"], c["PulleyDiameter"] / 2)
                rec["BrakeForce"] = f32(Q)
                t = div(2 * E, Q * v)
                dec = div(v, t)
            if metric:
                acc_u, dec_u = InchToMm(acc), InchToMm(dec)
            else:
                acc_u, dec_u = acc, dec
            for e in seg["Loads"]:
                w = e["Load"]
                x, y, z = e["Centre"]
                fex, fey, fez = e["Force"]
                if orient in (1, 2):
                    wv = [0.0, 0.0, w]
                elif orient == 3:
                    wv = [0.0, w, 0.0]
                elif orient == 5:
                    wv = [w, 0.0, 0.0]
                elif orient == 4:
                    inc, tilt = app["Incline"] * rad, app["ActuatorTilt"] * rad
                    wv = [w * math.sin(inc), w * math.sin(tilt),
                          w * math.cos(inc) * math.cos(tilt)]
                else:
                    wv = [0.0, 0.0, 0.0]
                wf = [v_ * grav for v_ in wv] if metric else list(wv)
                if metric:
                    fa, fd = acc_u * w / 1000, dec_u * w / 1000
                else:
                    fa, fd = acc_u * w / 386.4, dec_u * w / 386.4
                mxe = z * (wf[1] + fey) - y * (wf[2] + fez)
                mye = z * (wf[0] + fex) - x * (wf[2] + fez)
                ay, dy = z * fa, z * fd
                mze = y * (wf[0] + fex) - x * (wf[1] + fey)
                az, dz = y * fa, y * fd
                if e["Prevent"][0]:
                    mxe = 0.0
                if e["Prevent"][1]:
                    mye = ay = dy = 0.0
                if e["Prevent"][2]:
                    mze = az = dz = 0.0
                if metric:
                    mxe, mye, ay, dy, mze, az, dz = (
                        q / 1000 for q in (mxe, mye, ay, dy, mze, az, dz))
                M[0] += mxe
                M[1] += mye + (ay if ay > dy else dy)
                M[2] += mze + (az if az > dz else dz)
                for k in range(3):
                    Fsum[k] += e["Force"][k]
                    Wsup[k] += e["PercentLoad"] * wv[k] / 100
                rec["LoadFactorLimit"] = c["LoadFactorLimit"]
            if metric:
                rec["Rating"] = [LbinToNm(mx), LbinToNm(my), LbinToNm(mz),
                                 LbfToNewton(fy), LbfToNewton(fz)]
                g = grav
            else:
                rec["Rating"] = [f32(mx), f32(my), f32(mz), f32(fy), f32(fz)]
                g = 1.0
            rec["Moment"] = [f32(abs(q)) for q in M]
            if orient == 3:
                F = [abs(Fsum[0]), abs(g * Wsup[1] + Fsum[1]), abs(Fsum[2])]
            elif orient == 5:
                F = [abs(g * Wsup[0] + Fsum[0]), abs(Fsum[1]), abs(Fsum[2])]
            else:
                F = [abs(Fsum[0]), abs(Fsum[1]), abs(g * Wsup[2] + Fsum[2])]
            rec["Force"] = [f32(q) for q in F]
            Lf, Mf = self.profile_checks()
            self.count_supports(i, c)
            self.add_steps(i, seg, table, acc, dec, acc_u, dec_u)
            if Lf + Mf > G:
                self.peak_segment = i
                self.chosen = copy.deepcopy(rec)
                G = Lf + Mf
        if self.motions and len(self.motions) - 1 != self.peak_segment:
            kept = {k: copy.deepcopy(v) for k, v in rec.items()
                    if k.endswith("Text") or k in ("Passed", "SupportsRequired")}
            self.rec = rec = copy.deepcopy(self.chosen)
            if "restore-figures-only" in SETTLED:
                rec.update(kept)
        if not self.feasible:
            rec["Passed"] = False
            rec["BeltText"] = "Could not reach velocity or not enough time to complete move"

    def profile_checks(self):
        rec, units = self.rec, self.units
        F, R, Mo = rec["Force"], rec["Rating"], rec["Moment"]
        fu, mu = units["ForceUnit"], units["MomentUnit"]
        if F[2] > R[4]:
            rec["Passed"] = False
            rec["ForceText"][2] = (self.texts[16] + " " + picture(F[2], "0.0 ") + fu + " > "
                                   + picture(R[4], "0.0 ") + fu)
        if F[1] > R[3]:
            rec["Passed"] = False
            rec["ForceText"][1] = (self.texts[15] + " " + picture(F[1], "0.0 ") + fu + " > "
                                   + picture(R[3], "0.0 ") + fu)
        for k in range(3):
            if Mo[k] > R[k]:
                rec["Passed"] = False
                rec["MomentText"][k] = (self.texts[17 + k] + "  " + picture(Mo[k], "0.0 ") + mu
                                        + " > " + picture(R[k], "0.0 ") + mu)
        Lf = 0.0
        if R[4] != 0:
            Lf += F[2] / R[4]
        if R[3] != 0:
            Lf += F[1] / R[3]
        Mf = 0.0
        for k in (2, 1, 0):
            if R[k] != 0:
                Mf += Mo[k] / R[k]
        if Lf > 1:
            rec["Passed"] = False
            rec["LoadFactorText"] = self.texts[20] + "  " + picture(Lf, "0.0#") + " > 1"
        if Mf > 1:
            rec["Passed"] = False
            rec["LoadFactorText"] = self.texts[21] + "  " + picture(Mf, "0.0#") + " > 1"
        if Lf + Mf > rec["LoadFactorLimit"]:
            rec["Passed"] = False
            rec["LoadFactorText"] = (self.texts[0] + "  " + picture(Lf + Mf, "0.0#") + " > "
                                     + shortest(rec["LoadFactorLimit"]))
        return Lf, Mf

    def format_force_texts(self):
        rec = self.rec
        F, R = rec["Force"], rec["Rating"]
        a, b = (" lbs > ", " lbs") if self.english else (" N > ", " N")
        if F[2] > R[4]:
            rec["Passed"] = False
            rec["ForceText"][2] = self.texts[16] + " " + picture(F[2], ".0") + a + picture(R[4], ".0") + b
        if F[1] > R[3]:
            rec["Passed"] = False
            rec["ForceText"][1] = self.texts[15] + " " + picture(F[1], ".0") + a + picture(R[3], ".0") + b

    # ---- candidate motion table
    def add_steps(self, i, seg, table, acc, dec, acc_u, dec_u):
        metric = self.metric
        if seg["IsMotion"]:
            if metric:
                acc, dec = MmToInch(acc_u), MmToInch(dec_u)
            L = MmToInch(abs(seg["MoveDistance"])) if metric else abs(seg["MoveDistance"])
            if seg["ByTime"]:
                T = seg["MoveTime"]
                a = div(1, 4 * acc) + div(1, 4 * dec)
                b = -(T / 2 + div(L, 4 * dec))
                cc = L / 2
                D = b * b - 4 * a * cc
                if D >= 0:
                    V = abs(div(b + math.sqrt(D), 2 * a))
                    t1, t3 = div(V, acc), div(V, dec)
                    t2 = T - t1 - t3
                    if self.english and "no-maxvel-writeback" not in SETTLED:
                        seg["MaxVel"] = f32(round(V, 2))
                else:
                    t1 = div(dec * T, acc + dec)
                    V = t1 * acc
                    t3 = div(V, dec)
                    t2 = 0.0
                    seg["MoveTime"] = f32(t1 + t3)
            else:
                V = abs(MmToInch(seg["MaxVel"]) if metric else seg["MaxVel"])
                t1, t3 = div(V, acc), div(V, dec)
                R = 0.5 * acc * t1 * t1 + 0.5 * V * t3
                t2 = div(L - R, V)
            s = -1 if seg["MoveDistance"] < 0 else 1
            steps = [(t1, s * V, s * V * t1 * 0.5), (t2, s * V, s * V * t2),
                     (t3, 0.0, s * V * t3 * 0.5)]
            for t, v, d in steps:
                table["Time"].append(f32(t))
                table["Speed"].append(InchToMm(v) if metric else f32(v))
                table["Dist"].append(InchToMm(d) if metric else f32(d))
                table["SegIndex"].append(i)
            if not (t1 > 0 and t2 > 0 and t3 > 0):
                self.feasible = False
        else:
            table["Time"].append(seg["DwellTime"])
            table["Speed"].append(0.0)
            table["Dist"].append(0.0)
            table["SegIndex"].append(i)

    # ---- belt, brake and support checks
    def count_supports(self, i, c):
        rec, app = self.rec, self.app
        if self.metric:
            delta = MmToInch(app["AllowedDeflection"])
            F = NewtonToLbf(self.seg_force(i, 2)) + NewtonToLbf(self.seg_mass(i) * f32(9.8))
            L = MmToInch(app["StrokeLength"])
        else:
            delta = app["AllowedDeflection"]
            F = self.seg_mass(i) * self.units["Gravity"] + self.seg_force(i, 2)
            L = app["StrokeLength"]
        E = 106000000.0
        if F == 0:
            F = 1e-5
        span = (delta * 48 * E * c["TubeInertia"] / (abs(F) * 1.25)) ** (1 / 3)
        n = vb_int(div(L, span))
        if n > rec["SupportsRequired"]:
            rec["SupportsRequired"] = n

    def table(self):
        return self.motion_tables[self.rec["StepTableRow"]]

    def check_brake_heat(self, c):
        rec, tb = self.rec, self.table()
        E = T = b = 0.0
        speed = tb["Speed"]
        for k in range(1, len(speed)):
            if self.metric:
                vs, ve = MmToInch(abs(speed[k - 1])), MmToInch(abs(speed[k]))
            else:
                vs, ve = abs(speed[k - 1]), abs(speed[k])
            t = tb["Time"][k]
            P = rec["Bore"] * (rec["PressureForce"] - rec["RequiredForce"]) * \
                SpeedToRpm(ve, rec["Bore"]) / 2
            Ek = 0.6 * 0.012 * P * t
            if b > speed[k]:
                Ek += t * 0.012 * 0.25 * c["BrakeTorque"] * 0.5 * SpeedToRpm(vs, rec["Bore"])
            T += t
            E += Ek
            b = round_half_even(speed[k])
        needed = div(E, c["BrakeDissipation"])
        if needed > T:
            rec["ExtraCycleTime"] = f32(needed - T)
            rec["NeedsCoolTime"] = True
        else:
            rec["NeedsCoolTime"] = False

    def count_tnuts(self):
        L = MmToInch(self.app["StrokeLength"]) if self.metric else self.app["StrokeLength"]
        self.rec["TNutsIncluded"] = 4 if L <= 24 else int(round(6 + 2 * vb_int((L - 24) / 20)))

    def unit_weight(self, c):
        rec = self.rec
        s = MmToInch(self.app["StrokeLength"]) if self.metric else self.app["StrokeLength"]
        w = c["WeightPerInch"] * s + c["BaseWeight"]
        if rec["CarrierOption"] == 1:
            w += 0.26 * c["BaseWeight"]
        rec["UnitWeight"] = f32(LbToKg(w) if self.metric else w)
        rec["CarrierWeight"] = c["CarrierWeight"]

    def belt_steps(self, c):
        rec, app, tb, metric = self.rec, self.app, self.table(), self.metric
        r = c["PulleyDiameter"] / 2
        N = c["DriveRatio"]
        J = c["Inertia1"] + c["Inertia2"]
        self.tension = []
        cycle = 0.0
        p = u = 0.0
        bore = rec["Bore"]
        rad = 3.14159 / 180
        for k in range(1, len(tb["Time"])):
            seg = tb["SegIndex"][k]
            v, t = tb["Speed"][k], tb["Time"][k]
            u = max(u, abs(v))
            pressure = self.motions[seg]["PressureAvail"]
            if metric:
                air = (3.14159 * (InchToMm(bore) / 2) ** 2 * (u * 60) / 1000
                       * (BarToPsi(pressure) + 14.7 - DynamicPressureLoss(MmToInch(u), bore))
                       / 14.7)
            else:
                air = (3.14159 * (bore / 2) ** 2 * (app["PeakSpeed"] * 60) / 1728
                       * (pressure + 14.7 - DynamicPressureLoss(u, bore)) / 14.7)
            rec["AirUsage"] = f32(air)
            if abs(v) < abs(p):
                delta = (MmToInch(v) - MmToInch(p)) if metric else v - p
                alpha = abs(div(delta, r * t))
            else:
                alpha = 0.0
            mass = self.seg_mass(seg)
            Wm = (KgToLb(mass) if metric else mass * 386) + rec["CarrierWeight"]
            Ti = (J + Wm * r * r / N) * alpha / 386
            Td = c["DriveTorque"] + c["Breakaway"][0] * c["PulleyDiameter"] / (2 * N)
            Tdr = c["DragForce"]
            Tg = Wm * math.sin(app["Incline"] * rad) * r / N
            if tb["Dist"][k] != 0 and Ti == 0:
                Tg = 0.0
            fx = self.seg_force(seg, 0)
            Fx = NewtonToLbf(fx) if metric else fx
            Tx = abs(Fx * r / N)
            Tr = round(abs(Ti + Td + Tdr + Tg + Tx), 4)
            tension = round(abs((Tr - alpha * J / 386 - Tdr) * N / r), 3)
            if tension <= 0:
                tension = 0.0001
            tension = f32(tension)
            self.tension.append(tension)
            if tension > rec["PeakTension"]:
                rec["PeakTension"] = tension
                rec["PeakTensionStep"] = k
            if abs(v) > rec["PeakSpeed"]:
                rec["PeakSpeed"] = f32(abs(v))
                rec["PeakSpeedStep"] = k
            p = v
            cycle += t
        rec["CycleTime"] = f32(cycle)

    def belt_capacity(self, s, c):
        x = MmToInch(s / 2) if self.metric else s / 2
        c3, c2, c1, c0 = c["ThrustCoef"]
        cap = c3 * x ** 3 + c2 * x ** 2 + c1 * x + c0
        return c["MaxBeltThrust"] if cap > c["MaxBeltThrust"] else cap

    def check_belt(self, c):
        rec, tb = self.rec, self.table()
        for k in range(1, len(tb["Speed"])):
            rec["MaxBeltSpeed"] = c["MaxBeltSpeed"]
            cap = self.belt_capacity(abs(tb["Speed"][k]) / 2, c)
            v = MmToInch(abs(tb["Speed"][k])) if self.metric else abs(tb["Speed"][k])
            if v > rec["MaxBeltSpeed"]:
                rec["Passed"] = False
                rec["BeltText"] = (self.texts[6] + "  " + picture(v, "0.00") + " >"
                                   + shortest(rec["MaxBeltSpeed"]))
            elif self.tension[k - 1] > cap:
                rec["Passed"] = False
                rec["BeltText"] = (self.texts[7] + "  " + picture(self.tension[k - 1], "0.00")
                                   + " >" + picture(cap, "0.00"))

    # ---- order string and price lines
    def add_price_line(self, code, key, qty):
        for item in self.prices:
            if item["OptionCode"] == code and key in item["Models"]:
                price = f32(item["Price"] * qty) if qty > 0 else item["Price"]
                self.chosen["ListPrice"] += int(round(price * 10000))
                return True
        return False

    def build_order_string(self):
        ch, app = self.chosen, self.app
        model = ch["Model"]
        s = app["StrokeLength"] if self.english else MmToInch(app["StrokeLength"])
        if app["UseDefaultDistance"]:
            d = ch["DefaultCarrierDistance"]
        else:
            d = MmToInch(app["AuxCarDistance"]) if self.metric else app["AuxCarDistance"]
        out = []
        if app["MetricPort"] == 1:
            token = model[:2] + "M" + model[3:]
        elif app["MetricPort"] == 2:
            token = "SVMM" + model[-2:]
        else:
            token = model
        out.append(token)
        self.add_price_line("BASE", model, 0)
        out.append("SK" + picture(s, "#####0.000"))
        self.add_price_line("SK", model, s)
        counts = {}
        for sw in app["Switches"]:
            if 0 <= sw["SwitchType"] < 5 and 0 <= sw["LeadType"] < 2:
                code = SWITCH_CODES[sw["SwitchType"]][sw["LeadType"]]
                counts[code] = counts.get(code, 0) + 1
        for code in SWITCH_ORDER:
            if counts.get(code):
                out.append(code + str(counts[code]))
                self.add_price_line(code, "ANY", counts[code])
        if app["Keypad"] != 0:
            out.append("KP")
            self.add_price_line("KP", "ANY", 0)
        if app["Cable"] != 0:
            out.append("CRZ")
            self.add_price_line("CRZ", "ANY", 0)
        if app["MountingPlates"] > 0:
            out.append("MP" + str(app["MountingPlates"]))
            self.add_price_line("MP", model, app["MountingPlates"])
        if ch["TubeSupportCode"] != 1 and app["TubeSupports"] > 0:
            out.append("TS" + str(app["TubeSupports"]))
            self.add_price_line("TS", model, app["TubeSupports"])
        if app["TNuts"] > 0:
            out.append("TN" + str(app["TNuts"]))
            self.add_price_line("TN", model, app["TNuts"])
        if ch["CarrierOption"] == 1:
            out.append("DW" + picture(d, "##0.0##"))
            self.add_price_line("DW", model, 0)
            self.add_price_line("SK", model, d)
        shock = app["ShockOption"]
        if shock in (1, 2, 3, 4):
            out.append(["AH1", "AH2", "AD1", "AD2"][shock - 1])
            self.add_price_line("AH" if shock <= 2 else "AD", model, 2 if shock % 2 == 0 else 1)
        if app["IsModifiedStandard"] != 0:
            out.append("SPL")
        return "".join(tok + " " for tok in out)


# ----------------------------------------------------------------------------- output


def compute(appfile, catalog_dir, language="English"):
    app, motions = read_application(appfile)
    catalog, prices = read_catalog(catalog_dir)
    french = None
    if language == "French":
        french = read_language_table(
            os.path.join(REPO, "data", "multilang", "LanguageTable.csv"))
    app.setdefault("PeakSpeed", 0.0)
    recompute_profile(app, motions)
    sizing = Sizing(app, motions, catalog, prices, french)
    results = sizing.run()
    out = {"UnitSystem": app["UnitSystem"], "StrokeUsed": app["StrokeUsed"],
           "PeakSpeed": app["PeakSpeed"], "TotalCycleTime": app["TotalCycleTime"],
           "Results": []}
    for rec in results:
        item = {k: rec[k] for k in RESULT_FIELDS}
        item["PeakSegment"] = rec["PeakSegment"]
        tb = sizing.motion_tables[rec["StepTableRow"]]
        item["MotionTable"] = {k: list(tb[k]) for k in ("Time", "Speed", "Dist", "SegIndex")}
        for k in ("CatalogRow", "CarrierOption", "TypeCode", "TubeSupportCode",
                  "SupportsRequired", "StepTableRow", "TNutsIncluded", "PeakSegment"):
            item[k] = int(item[k])
        out["Results"].append(item)
    return out


def tidy(value):
    """Write singles with their shortest digits and whole numbers without a fraction."""
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, float) and math.isfinite(value):
        if value == int(value) and abs(value) < 2 ** 53:
            return int(value)
        if f32(value) == value:
            return float(shortest(value))
    return value


def pretty(value, indent=""):
    """JSON with one field per line and arrays of numbers or texts on one line."""
    inner = indent + " "
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {pretty(v, inner)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    if isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        return "[\n" + ",\n".join(inner + pretty(v, inner) for v in value) + "\n" + indent + "]"
    return json.dumps(value, ensure_ascii=False)


def load_output(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return compare.load_json_text(text, path)


def check(appfile, actual_path, catalog_dir, language="English"):
    expected = compute(appfile, catalog_dir, language)
    return compare.differences(expected, load_output(actual_path))


def main(argv):
    catalog_dir = os.path.join(REPO, "data", "catalog")
    if "--catalog" in argv:
        i = argv.index("--catalog")
        catalog_dir = argv[i + 1]
        del argv[i:i + 2]
    language = "English"
    if "--language" in argv:
        i = argv.index("--language")
        language = argv[i + 1]
        del argv[i:i + 2]
    if "--first-reading" in argv:
        i = argv.index("--first-reading")
        SETTLED.difference_update(argv[i + 1].split(","))
        del argv[i:i + 2]
    if argv and argv[0] == "--examples":
        here = os.path.dirname(os.path.abspath(__file__))
        status = 0
        for ref in sorted(glob.glob(os.path.join(here, "*.json"))):
            name = os.path.splitext(os.path.basename(ref))[0]
            app = os.path.join(REPO, "examples", name + ".tsp")
            diffs = check(app, ref, catalog_dir)
            print(f"{name}: {'agrees' if not diffs else f'{len(diffs)} differences'}")
            for line in diffs:
                print("   ", line)
            status |= bool(diffs)
        return status
    if argv and argv[0] == "--reference":
        # A program output becomes a reference only when it agrees with the computation.
        diffs = check(argv[1], argv[2], catalog_dir)
        if diffs:
            print("\n".join(diffs), file=sys.stderr)
            return 1
        print(pretty(load_output(argv[2])))
        return 0
    if argv and argv[0] == "--sample":
        appdir, outdir = argv[1], argv[2]
        apps = sorted(glob.glob(os.path.join(appdir, "*.tsp")))
        if len(argv) > 3:
            apps = apps[:int(argv[3])]
        agree, checked, fields = 0, 0, {}
        for app in apps:
            name = os.path.splitext(os.path.basename(app))[0]
            suffix = ".fr.json" if language == "French" else ".en.json"
            output = os.path.join(outdir, name + suffix)
            if not os.path.exists(output):
                continue
            checked += 1
            diffs = check(app, output, catalog_dir, language)
            if not diffs:
                agree += 1
                continue
            seen = set()
            for line in diffs:
                path = line.split(":")[0]
                key = ".".join(part.split("[")[0] for part in path.split("."))
                if key not in seen:
                    seen.add(key)
                    fields.setdefault(key, []).append(name)
        print(f"{agree} of {checked} applications agree on every field")
        for key, names in sorted(fields.items(), key=lambda kv: -len(kv[1])):
            print(f"  {key}: {len(names)} applications, e.g. {' '.join(names[:6])}")
        return 0 if agree == checked else 1
    if len(argv) == 1:
        json.dump(tidy(compute(argv[0], catalog_dir, language)), sys.stdout, indent=1,
                  ensure_ascii=False)
        print()
        return 0
    if len(argv) == 2:
        diffs = check(argv[0], argv[1], catalog_dir, language)
        for line in diffs:
            print(line)
        return 1 if diffs else 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
