#!/usr/bin/env python3
"""Writes the two collectors' spreadsheets of 200 coins each as flat ODS, the way a
collector keeps them in LibreOffice Calc: typed numbers and dates with the formats of
the sheet's language, approximate years and unreadable values typed as text, empty
cells, notes with separators, quotes and line breaks, photos named by relative paths.

    python3 collector-sheets.py
    soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' collector-en.fods
    soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1' collector-de.fods

The fixed seed makes the same sheets every time."""

import random
from xml.sax.saxutils import escape

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:styles>
  <style:default-style style:family="table-cell">
   <style:text-properties fo:language="{lang}" fo:country="{country}"/>
  </style:default-style>
 </office:styles>
 <office:automatic-styles>
{styles}
  <style:style style:name="price" style:family="table-cell" style:data-style-name="N2"/>
  <style:style style:name="date" style:family="table-cell" style:data-style-name="D1"/>
 </office:automatic-styles>
 <office:body>
  <office:spreadsheet>
   <table:table table:name="{sheet}">
"""
TAIL = """   </table:table>
  </office:spreadsheet>
 </office:body>
</office:document>
"""

EN_STYLES = """  <number:currency-style style:name="N2" number:language="en" number:country="US"><number:currency-symbol number:language="en" number:country="US">$</number:currency-symbol><number:number number:decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:currency-style>
  <number:date-style style:name="D1" number:language="en" number:country="US"><number:month number:style="long"/><number:text>/</number:text><number:day number:style="long"/><number:text>/</number:text><number:year number:style="long"/></number:date-style>"""
DE_STYLES = """  <number:currency-style style:name="N2" number:language="de" number:country="DE"><number:number number:decimal-places="2" number:min-integer-digits="1" number:grouping="true"/><number:text> </number:text><number:currency-symbol number:language="de" number:country="DE">€</number:currency-symbol></number:currency-style>
  <number:date-style style:name="D1" number:language="de" number:country="DE"><number:day number:style="long"/><number:text>.</number:text><number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/></number:date-style>"""


def text(value):
    paragraphs = "".join(f"<text:p>{escape(p)}</text:p>" for p in value.split("\n"))
    return f'     <table:table-cell office:value-type="string">{paragraphs}</table:table-cell>\n'


def number(value, style=None):
    styled = f' table:style-name="{style}"' if style else ""
    return (f'     <table:table-cell office:value-type="float" office:value="{value}"{styled}>'
            f"<text:p>{value}</text:p></table:table-cell>\n")


def date(iso):
    return (f'     <table:table-cell office:value-type="date" office:date-value="{iso}" '
            f'table:style-name="date"><text:p>{iso}</text:p></table:table-cell>\n')


EMPTY = "     <table:table-cell/>\n"


def cell(value):
    """A cell from its kind: ("text", s), ("number", v), ("price", v), ("date", iso), None."""
    if value is None:
        return EMPTY
    kind, v = value
    if kind == "text":
        return text(v)
    if kind == "number":
        return number(v)
    if kind == "price":
        return number(v, "price")
    return date(v)


def write(path, lang, country, styles, sheet, header, rows):
    with open(path, "w", encoding="utf-8") as out:
        out.write(HEAD.format(lang=lang, country=country, styles=styles, sheet=sheet))
        for row in [[("text", h) for h in header]] + rows:
            out.write("    <table:table-row>\n")
            for value in row:
                out.write(cell(value))
            out.write("    </table:table-row>\n")
        out.write(TAIL)


def some_date(rng):
    return f"{rng.randint(1975, 2024):04d}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"


def english(rng):
    countries = ["USA", "USA", "U.S.A.", "United States", "Canada", "Mexico", "UK",
                 "Great Britain", "France", "Germany", "Austria", "Switzerland", "Ireland"]
    units = {"USA": ["Cent", "Cents", "Dollar", "Dollars"], "Canada": ["Cents", "Dollar"],
             "Mexico": ["Pesos", "Centavos"], "UK": ["Penny", "Pence", "Shilling"],
             "France": ["Francs", "Centimes"], "Germany": ["Mark", "Pfennig"],
             "Austria": ["Groschen", "Schilling"], "Switzerland": ["Francs", "Rappen"],
             "Ireland": ["Pence", "Pound"]}
    grades = ["G", "VG", "F", "VF", "EF", "XF", "AU", "UNC", "MS-63", "AU-58", "VF-20", "Proof"]
    mints = ["", "", "D", "S", "P", "O", "CC", "W"]
    rows = []
    for i in range(200):
        country = rng.choice(countries)
        key = {"U.S.A.": "USA", "United States": "USA", "Great Britain": "UK"}.get(country, country)
        amount = rng.choice(["1", "5", "10", "25", "50", "2", "½", "1/2", "2½", "¼", "100"])
        denomination = f"{amount} {rng.choice(units[key])}"
        if i % 23 == 5:
            year = ("text", rng.choice(["ca. 1858", "1896?", "c. 1900", "circa 1875"]))
        elif i % 41 == 7:
            year = ("text", "unknown")
        elif i % 37 == 3:
            year = None
        else:
            year = ("number", rng.randint(1793, 2023))
        mint = rng.choice(mints)
        grade = rng.choice(grades)
        if i % 31 == 4:
            price = ("text", "gift")
        elif i % 9 == 2:
            price = None
        else:
            price = ("price", round(rng.uniform(0.25, 1800), 2))
        # Most of the dates bought were never written down.
        if i % 5 in (1, 3) or i % 7 == 0:
            bought = None
        elif i % 29 == 11:
            bought = ("text", rng.choice(["12/2006", "March 2001", "2001", "June 1999"]))
        else:
            bought = ("date", some_date(rng))
        notes = ""
        if i % 4 == 0:
            notes = rng.choice(["Bought at the ANA show, 2nd day", 'Toned, "rainbow" obverse',
                                "From grandfather's album\nslight scratch", "Cleaned; still nice",
                                "Key date, see certificate"])
        photo = None
        if i % 10 == 0:
            photo = ("text", f"photos/coin-{i % 3 + 1}.jpg")
        elif i % 10 == 5:
            photo = ("text", f"photos/coin-{i % 3 + 1}.jpg; photos/reverse-{i % 2 + 1}.png")
        elif i == 199:
            photo = ("text", "photos/lost-in-the-move.jpg")
        rows.append([("text", country), ("text", denomination), year,
                     ("text", mint) if mint else None, ("text", grade), price, bought,
                     ("text", notes) if notes else None, photo])
    header = ["Country", "Denomination", "Year", "Mint mark", "Condition", "Price paid",
              "Date bought", "Notes", "Photo"]
    write("collector-en.fods", "en", "US", EN_STYLES, "Coins", header, rows)


def german(rng):
    countries = ["Deutschland", "Deutschland", "Österreich", "Österreich", "Schweiz", "DDR",
                 "BRD", "Frankreich", "Italien", "Deutsches Reich"]
    units = {"Deutschland": ["Euro", "Cent", "Mark", "Pfennig"], "Österreich": ["Schilling",
             "Groschen", "Kreuzer", "Euro"], "Schweiz": ["Franken", "Rappen"],
             "DDR": ["Mark", "Pfennig"], "BRD": ["Mark", "Pfennig"], "Frankreich": ["Francs"],
             "Italien": ["Lire"], "Deutsches Reich": ["Mark", "Reichsmark", "Pfennig"]}
    grades = ["s", "ss", "vz", "st", "PP", "ss-vz", "vz-st", "f.st", "vz+"]
    mints = ["", "A", "D", "F", "G", "J", "B"]
    rows = []
    for i in range(200):
        country = rng.choice(countries)
        amount = rng.choice(["1", "2", "5", "10", "20", "50", "½", "2½", "1/2"])
        denomination = f"{amount} {rng.choice(units[country])}"
        if i % 19 == 4:
            year = ("text", rng.choice(["um 1900", "ca. 1858", "1896?", "ca. 1920"]))
        elif i % 43 == 9:
            year = ("text", "o. J.")
        else:
            year = ("number", rng.randint(1850, 2023))
        mint = rng.choice(mints)
        grade = rng.choice(grades)
        price = None if i % 8 == 3 else ("price", round(rng.uniform(0.5, 2500), 2))
        if i % 6 == 2 or i % 25 == 0:
            bought = None
        elif i % 33 == 10:
            bought = ("text", rng.choice(["März 2001", "12.2006", "2001", "Juni 1999"]))
        else:
            bought = ("date", some_date(rng))
        notes = ""
        if i % 3 == 0:
            notes = rng.choice(["Vom Flohmarkt; Rand leicht beschädigt",
                                'Sammlung "Meier", Los 17', "Patina\nzweite Zeile",
                                "Tausch mit Klaus, 2 Stück"])
        photo = None
        if i % 12 == 0:
            photo = ("text", f"fotos/muenze-{i % 2 + 1}.jpg")
        elif i % 12 == 6:
            photo = ("text", f"fotos\\muenze-{i % 2 + 1}.jpg")
        elif i == 197:
            photo = ("text", "fotos/verschollen.jpg")
        rows.append([("text", country), ("text", denomination), year,
                     ("text", mint) if mint else None, ("text", grade), price, bought,
                     ("text", notes) if notes else None, photo])
    header = ["Land", "Nominal", "Jahr", "Münzzeichen", "Erhaltung", "Preis", "Kaufdatum",
              "Bemerkungen", "Foto"]
    write("collector-de.fods", "de", "DE", DE_STYLES, "Münzen", header, rows)


if __name__ == "__main__":
    english(random.Random(1858))
    german(random.Random(1896))
