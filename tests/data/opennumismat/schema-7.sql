-- An OpenNumismat collection of schema version 7: fewer columns in another order,
-- JPEG pictures, photos without author, timestamps without the trailing Z.
CREATE TABLE settings (title CHAR NOT NULL UNIQUE, value CHAR);
INSERT INTO settings VALUES ('Version','7'), ('Type','OpenNumismat'),
  ('Password','d41d8cd98f00b204e9800998ecf8427e');
CREATE TABLE photos (id INTEGER PRIMARY KEY, title TEXT, image BLOB);
CREATE TABLE images (id INTEGER PRIMARY KEY, image BLOB);
CREATE TABLE coins (id INTEGER PRIMARY KEY, value NUMERIC, unit TEXT, title TEXT,
  year INTEGER, country TEXT, grade TEXT, mint TEXT, material TEXT, status TEXT,
  weight NUMERIC, diameter NUMERIC, payprice NUMERIC, paydate TEXT, saller TEXT,
  storage TEXT, note TEXT, subject TEXT, obverseimg INTEGER, reverseimg INTEGER,
  image INTEGER, createdat TEXT, updatedat TEXT, sort_id INTEGER);
INSERT INTO photos (id, title, image) VALUES (1, 'Obverse', readfile('obverse.jpg')),
  (2, 'Reverse', readfile('reverse.jpg'));
INSERT INTO coins (id, value, unit, title, year, country, grade, mint, material, status,
  weight, diameter, payprice, paydate, saller, storage, note, subject, obverseimg,
  reverseimg, image, createdat, updatedat, sort_id) VALUES
  (1, 2, 'Mark', '2 Mark 1951', 1951, 'Germany', 'VF', 'Munich', 'Copper-nickel', 'owned',
   7, 26.75, 3.5, '2019-03-02', 'Flea market', 'Box 2', 'Line one', 'Eagle', 1, 2, NULL,
   '2019-03-02T09:30:00.000', NULL, 1),
  (2, 10, 'Pfennig', '10 Pfennig', NULL, 'Germany', NULL, NULL, NULL, 'owned',
   NULL, NULL, NULL, '', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '2019-03-03T09:30:00.000', NULL, 2);
