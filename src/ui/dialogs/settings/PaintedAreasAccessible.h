#pragma once

// Screen readers see the settings pages' painted areas with their roles: a colour
// swatch as a picture, the histogram preview as a chart.
void InstallPaintedAreasAccessible();
