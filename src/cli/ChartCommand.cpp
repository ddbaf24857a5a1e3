/*
 * Renders the histogram of a document's view into a PNG or BMP file. The parser checks view name,
 * picture extension and size during parsing, so a wrong one ends in a usage error before any
 * document is opened. The run function then loads the document, hands the view's data to the
 * histogram, and renders and saves the image.
 */
#include "browse/Statistics.h"
#include "charts/Histogram.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <CLI/CLI.hpp>

#include <map>
#include <vector>

namespace {

const std::map<std::string, ViewKind> kChartViews{
    {"by-year", ViewKind::ByYear},
    {"by-century", ViewKind::ByCentury},
    {"by-income-year", ViewKind::ByIncomeYear},
};

// Larger pictures are refused rather than allocated.
constexpr int kMaxSide = 10000;

struct SChartArgs {
    std::string file;
    ViewKind view = ViewKind::ByYear;
    std::string output;
    // Stays in force when --size is not given.
    QSize size{600, 300};
};

// The image format of a file name: "PNG" or "BMP", empty for any other extension.
QByteArray FormatOf(const std::string& path) {
    // Lower-casing the extension makes "Chart.PNG" as good as "chart.png".
    const QString suffix = QFileInfo(PathArg(path)).suffix().toLower();
    if (suffix == QStringLiteral("png") || suffix == QStringLiteral("bmp"))
        return suffix.toUpper().toLatin1();
    return {};
}

std::optional<QSize> ParseSize(const std::string& text) {
    // At most five digits per side keep the number within an int. The limits are tested
    // afterwards: 600x300 passes, while 0x300 and 10001x300 match the pattern but yield no size.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(QString::fromStdString(text));
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide ||
        size.height() > kMaxSide)
        return std::nullopt;
    return size;
}

int RunChart(const SCliContext& context, const SChartArgs& args) {
    const auto doc = OpenDocument(context, PathArg(args.file));
    CHistogram histogram;
    histogram.SetData(HistogramData(*doc, args.view));
    const QString output = PathArg(args.output);
    // The format is passed explicitly; the check on --output has already ruled out an empty one. A
    // picture that cannot be written turns into the command's error.
    if (!histogram.Render(args.size).save(output, FormatOf(args.output).constData()))
        throw CCliError(QStringLiteral("Unable to write %1").arg(output));
    return kExitOk;
}

} // namespace

SCliCommand AddChartCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand("chart", "The histogram picture of a view");
    auto args = std::make_shared<SChartArgs>();
    command->add_option("FILE", args->file, "Vellumark document")->required();
    std::vector<std::string> viewNames;
    for (const auto& [name, view] : kChartViews)
        viewNames.push_back(name);
    // The check takes its names from the same map as the lookup and runs before the callback, so
    // at() finds the key.
    command
        ->add_option_function<std::string>(
            "--view", [args](const std::string& name) { args->view = kChartViews.at(name); },
            "by-year, by-century or by-income-year")
        ->required()
        ->check(CLI::IsMember(viewNames));
    command->add_option("-o,--output", args->output, "Picture file, .png or .bmp")
        ->required()
        ->check(CLI::Validator(
            [](std::string& path) -> std::string {
                return FormatOf(path).isEmpty() ? "the picture must be a .png or .bmp file"
                                                : std::string();
            },
            "OUT.png|OUT.bmp"));
    // The text is parsed twice, once by the check and once by the callback. The empty size is only
    // a formal fallback, since the check has rejected whatever does not parse.
    command
        ->add_option_function<std::string>(
            "--size",
            [args](const std::string& text) { args->size = ParseSize(text).value_or(QSize()); },
            "Picture size in pixels (default 600x300)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return ParseSize(text) ? std::string() : "size must be WxH, e.g. 600x300";
            },
            "WxH"));
    // The closing true marks the command as one that draws, which makes RunCli ask for a GUI
    // application.
    return {command, [args](const SCliContext& context) { return RunChart(context, *args); }, true};
}
