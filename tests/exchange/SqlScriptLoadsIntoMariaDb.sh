#!/usr/bin/env bash
# Loads the SQL export of a generated collection of each kind into a throwaway
# MariaDB server and reads counts and values back.
# Usage: SqlScriptLoadsIntoMariaDb.sh VELLUMARK_CLI WORK_DIR
set -euo pipefail
cli="$1"
work="$2"

export PATH="$PATH:/usr/sbin:/usr/local/sbin"
for tool in mariadbd mariadb-install-db mariadb; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (package mariadb-server / mariadb-client)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
socket="$work/server.sock"
# A Unix socket path must stay short.
if [ "${#socket}" -gt 100 ]; then
    socket="$(mktemp -d)/server.sock"
fi
user=()
if [ "$(id -u)" -eq 0 ]; then
    user=(--user=root)
fi

mariadb-install-db --no-defaults --datadir="$work/data" --skip-test-db \
    --auth-root-authentication-method=normal "${user[@]}" >"$work/install.log" 2>&1
mariadbd --no-defaults --datadir="$work/data" --socket="$socket" --skip-networking \
    --pid-file="$work/server.pid" --log-error="$work/server.log" "${user[@]}" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

sql() {
    mariadb --no-defaults --socket="$socket" -uroot --batch --skip-column-names "$@"
}
for _ in $(seq 1 150); do
    sql -e "SELECT 1" >/dev/null 2>&1 && break
    sleep 0.2
done
sql -e "CREATE DATABASE vm"

tool() {
    "$cli" --settings "$work/settings.ini" "$@" >/dev/null
}
fail() {
    echo "FAILED: $*"
    exit 1
}
hex() {
    printf '%s' "$1" | od -An -tx1 | tr -d ' \n' | tr 'a-f' 'A-F'
}

# A coin whose texts need escaping, added by importing it.
cat >"$work/tricky.xml" <<'XML'
<Collection>
	<Coin>
		<Index>9001</Index>
		<Storage>Box 7 \</Storage>
		<Donator>O'Brien &amp; "Sons"; Zürich</Donator>
		<Country>Россия</Country>
		<Comments>First line&#13;
Second line with \n and é</Comments>
		<Nominal>2.500000</Nominal>
		<Year>1898</Year>
	</Coin>
</Collection>
XML

# An item of every kind with the values the table types must hold: a year before
# the common era, dates before 1970, a comment of 100 KB, a donator of 300
# characters, accents, quotes and backslashes. Added by importing it.
title='Ça "vaut" l'"'"'or \ Øre'
storage='C:\dir\ "box" l'"'"'étui'
comment="$(head -c 102400 /dev/zero | tr '\0' 'c')"
donator="$(head -c 300 /dev/zero | tr '\0' 'd')"
unusual() {
    printf '<Collection>\n\t<%s>\n' "$1"
    printf '\t\t<Index>9002</Index>\n\t\t<Title>%s</Title>\n\t\t<Storage>%s</Storage>\n' \
        "$title" "$storage"
    printf '\t\t<Year>-44</Year>\n\t\t<Created>-631152000</Created>\n'
    printf '\t\t<Income>-631152000</Income>\n\t\t<Price>39.54</Price>\n'
    printf '\t\t<Donator>%s</Donator>\n' "$donator"
    printf '\t\t<Comments>%s</Comments>\n\t</%s>\n</Collection>\n' "$comment" "$1"
}

declare -A prefixes=([coin]=CS_ [banknote]=BS_ [poster]=PS_ [stamp]=ST_ [book]=BS_)
for kind in coin banknote poster stamp book; do
    table="vm_${kind}s"
    items=26
    tool generate "$work/$kind.col" --kind "$kind" --items 25 --seed 11
    unusual "${kind^}" >"$work/unusual-$kind.xml"
    tool import "$work/$kind.col" "$work/unusual-$kind.xml"
    if [ "$kind" = coin ]; then
        tool import "$work/$kind.col" "$work/tricky.xml"
        items=27
    fi
    tool export "$work/$kind.col" "$work/$kind.sql"
    sql vm <"$work/$kind.sql" || fail "$kind script does not load"
    count="$(sql vm -e "SELECT COUNT(*) FROM $table")"
    [ "$count" = "$items" ] || fail "$table holds $count rows, not $items"

    p="${prefixes[$kind]}"
    read_back() {
        sql vm -e "SELECT $1 FROM $table WHERE ${p}INDEX = 9002"
    }
    [ "$(read_back "${p}YEAR")" = -44 ] || fail "$kind: a year before the common era"
    [ "$(read_back "${p}CREATED")" = -631152000 ] || fail "$kind: created in 1950"
    [ "$(read_back "${p}INCOME")" = -631152000 ] || fail "$kind: income in 1950"
    [ "$(read_back "LENGTH(${p}COMMENTS)")" = 102400 ] || fail "$kind: a comment of 100 KB"
    [ "$(read_back "MD5(${p}COMMENTS)")" = "$(printf '%s' "$comment" | md5sum | cut -d' ' -f1)" ] ||
        fail "$kind: the long comment's text"
    [ "$(read_back "HEX(${p}TITLE)")" = "$(hex "$title")" ] || fail "$kind: title"
    [ "$(read_back "HEX(${p}STORAGE)")" = "$(hex "$storage")" ] ||
        fail "$kind: accents, quotes and backslashes"
    [ "$(read_back "${p}PRICE")" = 39.54 ] || fail "$kind: price"
    [ "$(read_back "${p}DONATOR")" = "$donator" ] || fail "$kind: a donator of 300 characters"
done

rows() {
    sql vm -e "SELECT COUNT(*) FROM $1 WHERE $2"
}
# Generated items are numbered 1 to 25 and name a country.
[ "$(rows vm_coins 'CS_INDEX BETWEEN 1 AND 25 AND CS_COUNTRY IS NOT NULL')" = 25 ] ||
    fail "generated coins lost their index or country"
[ "$(rows vm_books 'BS_INDEX BETWEEN 1 AND 25 AND BS_COUNTRY IS NOT NULL')" = 25 ] ||
    fail "generated books lost their index or country"

value() {
    sql vm -e "SELECT $1 FROM vm_coins WHERE CS_INDEX = 9001"
}
[ "$(value "HEX(CS_STORAGE)")" = "$(hex 'Box 7 \')" ] || fail "storage ending in a backslash"
[ "$(value "HEX(CS_DONATOR)")" = "$(hex "O'Brien & \"Sons\"; Zürich")" ] || fail "quotes and accents"
[ "$(value "HEX(CS_COUNTRY)")" = "$(hex 'Россия')" ] || fail "Cyrillic country"
[ "$(value "HEX(CS_COMMENTS)")" = "$(hex $'First line\r\nSecond line with \\n and é')" ] ||
    fail "two-line comments"
[ "$(value CS_NOMINAL)" = 2.5 ] || fail "nominal"
[ "$(value CS_YEAR)" = 1898 ] || fail "year"
[ "$(value "HEX(CS_MINT)")" = "NULL" ] || fail "an empty text is NULL"
echo "All SQL scripts loaded and read back"
