#pragma once

#include <QFont>

// The faces of the printed list. Where "Arial" and "Times New Roman" are not
// installed, their metric-compatible faces take their place, so the pages keep
// their layout.
enum class PrintFace { Sans, Serif };

int PointsToDevice(double points, int dpi);

// A point font sized in the device's units, so that it draws alike on the device and
// on a preview that scales the device's units to the screen.
QFont PrintFont(PrintFace face, double points, int dpi);
