-- A SQLite database of another program: a bookmark list.
CREATE TABLE bookmarks (id INTEGER PRIMARY KEY, url TEXT, title TEXT);
CREATE TABLE settings (title CHAR NOT NULL UNIQUE, value CHAR);
INSERT INTO bookmarks (url, title) VALUES ('https://example.org', 'Example');
