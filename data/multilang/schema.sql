-- French texts of the program. "language" holds the captions, tool tips, titles and messages
-- by text number; "pricing" holds the French description of each English price description.
CREATE TABLE LanguageTable (
    TextNumber INTEGER PRIMARY KEY,
    English    TEXT NOT NULL,
    French     TEXT NOT NULL
);
CREATE TABLE PricingTable (
    English TEXT PRIMARY KEY,
    French  TEXT NOT NULL
);
