-- An OpenNumismat collection of schema version 10 (pictures stored as WebP).
CREATE TABLE settings (title CHAR NOT NULL UNIQUE, value CHAR);
INSERT INTO settings VALUES ('Version','10'), ('Type','OpenNumismat'),
  ('Password','d41d8cd98f00b204e9800998ecf8427e'), ('free_numeric','True'),
  ('rich_text','False'), ('ImageSideLen','1024');
CREATE TABLE description (id INTEGER PRIMARY KEY, title TEXT, description TEXT, author TEXT);
INSERT INTO description VALUES (1, 'My coins', '', 'Ann');
CREATE TABLE photos (id INTEGER PRIMARY KEY, title TEXT, image BLOB,
  author TEXT, license TEXT, source TEXT);
CREATE TABLE images (id INTEGER PRIMARY KEY, image BLOB);
CREATE TABLE coins (id INTEGER PRIMARY KEY, title TEXT, value NUMERIC, unit TEXT,
  country TEXT, region TEXT, year INTEGER, native_year TEXT, mint TEXT, mintmark TEXT,
  material TEXT, material2 TEXT, fineness INTEGER, grade TEXT, status TEXT,
  diameter NUMERIC, thickness NUMERIC, weight NUMERIC, real_diameter NUMERIC,
  price1 NUMERIC, price2 NUMERIC, price3 NUMERIC, price4 NUMERIC, paydate TEXT,
  payprice NUMERIC, totalpayprice NUMERIC, saller TEXT, payplace TEXT, storage TEXT,
  seat TEXT, catalognum1 TEXT, features TEXT, note TEXT, obverseimg INTEGER,
  reverseimg INTEGER, photo1 INTEGER, image INTEGER, createdat TEXT, updatedat TEXT,
  sort_id INTEGER);
INSERT INTO photos (id, title, image, author, license, source) VALUES
  (1, 'Obverse', readfile('obverse.webp'), 'Ann', 'CC0', ''),
  (2, 'Reverse', readfile('reverse.webp'), 'Ann', 'CC0', '');
INSERT INTO images (id, image) VALUES (1, readfile('obverse.jpg'));
INSERT INTO coins (id, title, value, unit, country, region, year, native_year, mint, mintmark,
  material, material2, fineness, grade, status, diameter, thickness, weight, real_diameter,
  price1, price2, price3, price4, paydate, payprice, totalpayprice, saller, payplace, storage,
  seat, catalognum1, features, note, obverseimg, reverseimg, photo1, image, createdat,
  updatedat, sort_id) VALUES
  (1, '5 Cents 1998', 0.05, 'Cents', 'United States', NULL, 1998, NULL, 'Denver', 'D',
   'Copper-nickel', NULL, NULL, 'XF', 'owned', 21.21, 1.95, 5, NULL,
   0.1, 0.2, 0.35, 1.5, '2023-05-01', 1.2, 1.45, 'Coin shop', 'Berlin', 'Album 1',
   '12', 'KM 192', 'Toned', 'Bought with the set', 1, 2, NULL, 1,
   '2023-05-01T10:11:12.345Z', '2023-05-02T10:11:12.345Z', 1),
  (2, 'Denarius', 1, 'Denarius', 'Roman Republic', 'Italy', -44, NULL, 'Rome', NULL,
   'Silver', NULL, 900, 'VF', 'owned', NULL, NULL, '3.9 g', 18,
   40, 75, 150, NULL, '', NULL, 80, NULL, NULL, 'Tray 3', NULL, NULL, NULL,
   'Portrait of Caesar', NULL, NULL, 7, NULL,
   '2023-06-01T08:00:00.000Z', NULL, 2),
  (3, 'Thaler', 1, 'Thaler', 'Austria', NULL, NULL, '1780', NULL, NULL,
   'Silver', NULL, NULL, 'Unc', 'wish', NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, '2024-01-01T00:00:00.000Z', NULL, 3);
