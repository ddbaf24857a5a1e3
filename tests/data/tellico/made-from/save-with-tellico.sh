#!/bin/bash
# $1 seed xml, $2 output .tc
export HOME=/tmp/tellico/home
export QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox
export XDG_RUNTIME_DIR=/tmp/tellico/run
tellico "$1" > /tmp/tellico/tellico.log 2>&1 &
pid=$!
for i in $(seq 1 60); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | grep -q tellico; then break; fi
  sleep 1
done
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep tellico
name=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '"org.kde.tellico[^"]*"' | tr -d '"' | head -1)
sleep 3
dbus-send --session --print-reply --dest=$name /Tellico org.kde.tellico.exportZip string:"$2" boolean:false
sleep 1
kill $pid
wait $pid 2>/dev/null
