-- A collection whose password is "secret".
CREATE TABLE settings (title CHAR NOT NULL UNIQUE, value CHAR);
INSERT INTO settings VALUES ('Version','10'), ('Type','OpenNumismat'),
  ('Password','5ebe2294ecd0e0f08eab7690d2a6ee69');
CREATE TABLE photos (id INTEGER PRIMARY KEY, title TEXT, image BLOB,
  author TEXT, license TEXT, source TEXT);
CREATE TABLE coins (id INTEGER PRIMARY KEY, title TEXT, value NUMERIC, unit TEXT);
INSERT INTO coins (id, title, value, unit) VALUES (1, 'Hidden', 1, 'Euro');
