#!/usr/bin/env bash
# Saves the collection view of a generated collection of 30 coins as rich text, lets
# LibreOffice Writer lay it out as PDF and finds every column title and every
# country name whole in the text.
# Usage: SaveViewRtfOpensInWriter.sh VELLUMARK_CLI WORK_DIR
set -euo pipefail
cli="$1"
work="$2"

for tool in soffice pdftotext; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (packages libreoffice-writer-nogui, poppler-utils)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
cd "$work"
run() { "$cli" --settings "$work/settings.ini" "$@"; }
run generate coins.col --kind coin --items 30 --seed 18 >/dev/null
run save-view coins.col coins.rtf --view collection >/dev/null
# A profile of its own: no running office and no user's settings take part.
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
    coins.rtf >soffice.log 2>&1
# In content order a cell's lines follow one another, so a name that wraps between
# its words reads whole once the line breaks are spaces.
text="$(pdftotext -raw coins.pdf - | tr -s '[:space:]' ' ')"

failed=0
expect_whole() {
    if ! grep -qF -- " $1 " <<<" $text "; then
        echo "not found whole: $1"
        failed=1
    fi
}
# The columns the collection view shows by default.
for title in "Nr." Nominal Currency Country Year Price Income; do
    expect_whole "$title"
done
# The country names, from the Country column of the view.
mapfile -t countries < <(run view coins.col --view collection | awk -F'\t' '
    NR == 1 { for (i = 1; i <= NF; i++) if ($i == "Country") column = i; next }
    { print $column }' | sort -u)
[ "${#countries[@]}" -gt 3 ] || { echo "too few countries: ${countries[*]}"; exit 1; }
for country in "${countries[@]}"; do
    expect_whole "$country"
done
if [ "$(pdfinfo coins.pdf | awk '/^Page size:/ { print ($3 < $5) ? "upright" : "side" }')" != upright ]; then
    echo "the collection's seven columns fit an upright page"
    failed=1
fi
exit "$failed"
