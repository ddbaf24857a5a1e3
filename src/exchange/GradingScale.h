#pragma once

#include <QStringView>

#include <optional>

// The points of a quality level named by a known grading scale, on the 1 to 70 scale
// of Sheldon that the built-in quality levels use: the Sheldon grades themselves
// ("MS-63", "VF 20"), the English words and letters ("F", "VF", "EF", "XF", "UNC") and
// the German letters ("s", "ss", "vz", "st", "PP"). Nothing for other names.
namespace GradingScale {

std::optional<int> PointsOf(QStringView name);

} // namespace GradingScale
