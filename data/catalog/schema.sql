-- The actuator catalog and its price list. The program reads SVActdat and SVPrices by column
-- position, rows in the order they were inserted, so keep the column order as it stands and
-- append rows in the order the catalog lists them. All figures are in inch, pound,
-- pound-force, pound-force inch and inch per second.
CREATE TABLE SVActdat (
    Model               TEXT NOT NULL,  -- 0  model code: key of the order string and prices
    SecondText          TEXT,           -- 1  series name (not used by the sizing)
    Bore                REAL,           -- 2  bore diameter, in
    TypeCode            INTEGER,        -- 3  type code, copied into the result
    TubeSupportCode     INTEGER,        -- 4  1 = the model takes no tube supports
    LoadFactorLimit     REAL,           -- 5  limit of the combined load and moment factor
    MaxMx               REAL,           -- 6  rated Mx of one carrier, lbf*in
    MaxMy               REAL,           -- 7  rated My of one carrier, lbf*in
    MaxMz               REAL,           -- 8  rated Mz of one carrier, lbf*in
    RatedFz             REAL,           -- 9  rated Fz of one carrier, lbf
    RatedFy             REAL,           -- 10 rated Fy of one carrier, lbf
    Spare11             REAL,           -- 11 not used
    CarrierWeight       REAL,           -- 12 weight of the moving carrier, lb
    WeightPerInch       REAL,           -- 13 actuator weight per inch of stroke, lb/in
    BaseWeight          REAL,           -- 14 actuator weight at zero stroke, lb
    TubeInertia         REAL,           -- 15 area moment of inertia of the tube section, in^4
    Unused16            TEXT,           -- 16 never read
    Unused17            TEXT,           -- 17 never read
    Unused18            TEXT,           -- 18 never read
    MinCarrierDistance  REAL,           -- 19 minimum (and default) carrier centre distance, in
    BeltLengthAllowance REAL,           -- 20 belt length allowance, in (not used by the sizing)
    BreakawaySingle     REAL,           -- 21 breakaway friction rating, single carrier, psi
    BreakawayAux        REAL,           -- 22 breakaway friction rating, auxiliary carrier, psi
    MaxStroke           REAL,           -- 23 largest stroke plus carrier distance, in
    Spare24             REAL,           -- 24 not used
    Spare25             REAL,           -- 25 not used
    BrakeDissipation    REAL,           -- 26 heat the brake can shed, W
    BrakeTorque         REAL,           -- 27 brake torque, lbf*in
    Spare28             REAL,           -- 28 not used
    Inertia1            REAL,           -- 29 first rotating inertia of the belt drive, lb*in^2
    Spare30             REAL,           -- 30 not used
    DriveTorque         REAL,           -- 31 constant torque of the belt drive, lbf*in
    Spare32             REAL,           -- 32 not used
    BeltWeightPerInch   REAL,           -- 33 belt weight per inch, lb/in
    Spare34             REAL,           -- 34 not used
    PulleyDiameter      REAL,           -- 35 pitch diameter of the belt pulley, in
    Inertia2            REAL,           -- 36 second rotating inertia of the belt drive, lb*in^2
    MaxBeltSpeed        REAL,           -- 37 largest belt linear speed, in/s
    DragForce           REAL,           -- 38 drag of the drive, lbf
    ThrustC3            REAL,           -- 39 belt thrust capacity cubic, x^3 coefficient
    ThrustC2            REAL,           -- 40 x^2 coefficient
    ThrustC1            REAL,           -- 41 x coefficient
    ThrustC0            REAL,           -- 42 constant, lbf (speed x in in/s)
    MaxBeltThrust       REAL,           -- 43 cap of the belt thrust capacity, lbf
    DriveRatio          REAL            -- 44 ratio of the belt drive
);

CREATE TABLE SVPrices (
    Models      TEXT NOT NULL,  -- 0 the model codes the price applies to, or ANY
    OptionCode  TEXT NOT NULL,  -- 1 option code: BASE, SK, KP, CRZ, MP, TS, TN, DW, AH, AD, switches
    Price       REAL,           -- 2 list price, US dollars (per unit where a quantity applies)
    Description TEXT NOT NULL   -- 3 text of the price line; its French text is in MultiLang.db
);

-- The belt thrust curve of one model, for the belt thrust chart.
CREATE VIEW "SVActDat Query" AS
    SELECT ThrustC3, ThrustC2, ThrustC1, ThrustC0, MaxBeltThrust, DriveRatio, MaxBeltSpeed, Model
    FROM SVActdat;
