#!/usr/bin/env bash
# Exports a generated collection of 30 coins as an Excel workbook and as CSV for
# spreadsheets, and the collection view as a workbook; LibreOffice Calc opens each
# workbook and writes it as CSV, which must hold the same table: the titles, and every
# number, date and text as the CSV for spreadsheets has it.
# Usage: SheetExportOpensInCalc.sh VELLUMARK_CLI WORK_DIR
set -euo pipefail
cli="$1"
work="$2"

for tool in soffice python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (packages libreoffice-calc-nogui, python3)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work/calc"
cd "$work"
run() { "$cli" --settings "$work/settings.ini" "$@"; }
run generate coins.col --kind coin --items 30 --seed 18 >/dev/null
run export coins.col coins.xlsx >/dev/null
run export coins.col coins.csv --sheet-csv >/dev/null
run save-view coins.col view.xlsx --view collection >/dev/null
run save-view coins.col view.csv --sheet-csv --view collection >/dev/null
# A profile of its own: no running office and no user's settings take part. The filter
# options: commas, double quotes, UTF-8, the first sheet.
for book in coins view; do
    soffice -env:UserInstallation="file://$work/profile" --headless \
        --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir calc "$book.xlsx" \
        >>soffice.log 2>&1
done

python3 - "$work" <<'PY'
import csv, sys
work = sys.argv[1]
failed = False
for book in ("coins", "view"):
    with open(f"{work}/{book}.csv", encoding="utf-8-sig", newline="") as f:
        ours = list(csv.reader(f))
    with open(f"{work}/calc/{book}.csv", encoding="utf-8-sig", newline="") as f:
        calc = list(csv.reader(f))
    if len(ours) != 31 or len(calc) != len(ours):
        print(f"{book}: {len(ours)} rows written, {len(calc)} read by Calc")
        failed = True
        continue
    for number, (a, b) in enumerate(zip(ours, calc)):
        # Calc leaves out the empty cells at a row's end.
        a = a + [""] * (len(b) - len(a))
        b = b + [""] * (len(a) - len(b))
        for title, x, y in zip(ours[0], a, b):
            # A cell's line break is a line feed in Calc, whatever the item held.
            if x.replace("\r\n", "\n") != y:
                print(f"{book} row {number}, {title}: written {x!r}, Calc reads {y!r}")
                failed = True
sys.exit(1 if failed else 0)
PY
