#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs what was installed there:
# the programs start, find their data in the prefix (not in the source tree), and
# the desktop files pass the validators that are installed.
# Arguments: the build folder, the build tree's vellumark-cli.
set -euo pipefail
build="$1"
built_cli="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
export HOME="$work/home" XDG_DATA_HOME="$work/home/share" XDG_CONFIG_HOME="$work/home/config"
unset VELLUMARK_DATA_DIR
cmake --install "$build" --prefix "$prefix" >/dev/null

share="$prefix/share"
for file in bin/vellumark bin/vellumark-cli \
    share/vellumark/help/Vellumark.htm share/vellumark/help/help.css \
    share/vellumark/Sounds/exit.wav share/vellumark/Flags/Icons_CountryFlags.ini \
    share/vellumark/viewtemplates_coins share/applications/vellumark.desktop \
    share/mime/packages/vellumark.xml share/metainfo/org.example.vellumark.metainfo.xml \
    share/icons/hicolor/scalable/apps/vellumark.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-vellumark-collection.svg \
    share/icons/hicolor/16x16/apps/vellumark.png share/icons/hicolor/256x256/apps/vellumark.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# A PNG's width is the big-endian number at byte 16.
width="$(od -An -tu1 -j16 -N4 "$share/icons/hicolor/48x48/apps/vellumark.png" | tr -s ' ')"
[ "$width" = " 0 0 0 48" ] || { echo "the 48x48 icon is $width pixels wide"; exit 1; }

# The installed programs run.
settings="$work/settings.ini"
QT_QPA_PLATFORM=offscreen "$prefix/bin/vellumark" --version | grep -q "Vellumark"
"$prefix/bin/vellumark-cli" --settings "$settings" generate "$work/coins.col" --kind coin \
    --items 40 --seed 3 >/dev/null
"$prefix/bin/vellumark-cli" --settings "$settings" info "$work/coins.col" | grep -q "40"

# With the installed continent list emptied, every item is on no continent: the
# installed programs read their data in the prefix before the source tree's.
view=(--settings "$settings" view "$work/coins.col" --view by-continent)
"$built_cli" "${view[@]}" >"$work/from-source.txt"
echo "# emptied by the installation test" >"$share/vellumark/Continents/Nowadays_Short_Names.dat"
"$prefix/bin/vellumark-cli" "${view[@]}" >"$work/from-prefix.txt"
if cmp -s "$work/from-source.txt" "$work/from-prefix.txt"; then
    echo "the installed vellumark-cli did not read the installed continent list"
    exit 1
fi

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/vellumark.desktop"
else
    echo "desktop-file-validate is not installed: not checked"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$share/metainfo/org.example.vellumark.metainfo.xml" >/dev/null
else
    echo "appstreamcli is not installed: not checked"
fi
if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime"
    grep -q "application/x-vellumark-collection:\*.col" "$share/mime/globs2"
fi
echo "installed and ran from $prefix"
