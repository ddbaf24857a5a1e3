#pragma once

#include "core/AppSettings.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Country.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>

// Shared by the benchmark programs: a realistic coin collection built in memory.
namespace bench {

inline constexpr int kItems = 100000;

// A coin collection of realistic shape: every common field filled, no pictures.
inline void FillCoins(CColDoc& doc, int count) {
    doc.SetKind(CollectibleKind::Coin);
    const char* countries[] = {"Spain", "France", "Peru", "Japan", "Canada", "Italy", "Chile"};
    for (const char* name : countries) {
        auto country = std::make_unique<CCountry>();
        country->SetTitle(name);
        doc.Countries().Append(std::move(country));
    }
    for (int i = 0; i < count; ++i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(static_cast<std::uint32_t>(i + 1));
        coin->SetCountry(countries[i % 7]);
        coin->SetCurrency(i % 2 ? "Peseta" : "Franc");
        coin->SetQuality("Very Fine");
        coin->SetStorage(QString("Album %1, page %2").arg(i / 500).arg(i % 50));
        coin->SetDonator(i % 3 ? "Auction house" : "Grandfather");
        coin->SetNominal(static_cast<float>(i % 50) / 2);
        coin->SetMint("Royal Mint");
        coin->SetMaterial("Silver");
        coin->SetWeight(4.5f);
        coin->Year().SetYear(1800 + i % 220);
        coin->Price().SetPrice(static_cast<float>(i % 100) + 0.5f);
        if (i % 4 == 0)
            coin->SetComments("Bought at the spring fair, slight scratch on the reverse.");
        doc.Items().Append(std::move(coin));
    }
}

// Coins as a spreadsheet saves them: a header row, semicolons, decimal commas, dates as
// a German locale writes them, quoted notes with separators and line breaks, and now
// and then a year before the common era or one that is no year.
inline void WriteSpreadsheetCsv(const QString& path, int rows) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text = "Country;Denomination;Currency;Year;Purchase Price;Bought on;Grade;Mint;"
                      "Weight;Notes\r\n";
    const char* countries[] = {"Spain", "France", "Peru", "Japan", "Canada", "Italy", "Chile"};
    for (int i = 0; i < rows; ++i) {
        QByteArray year = QByteArray::number(1800 + i % 220);
        if (i % 97 == 0)
            year = QByteArray::number(i % 300 + 1) + " BC";
        else if (i % 1000 == 1)
            year = "circa 1900";
        text += countries[i % 7];
        text += ';' + QByteArray::number(i % 50) + ",50;Peseta;" + year + ';' +
                QByteArray::number(i % 2000) + "," + QByteArray::number(10 + i % 90) +
                " \xE2\x82\xAC;" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + ".0" +
                QByteArray::number(1 + i % 9) + "." + QByteArray::number(1990 + i % 30) +
                ";Very Fine;Royal Mint;4,5 g;";
        if (i % 4 == 0)
            text += "\"Bought at the fair; slight scratch\r\non the reverse\"";
        text += "\r\n";
    }
    file.write(text);
}

// The process's resident size now and at its peak, from /proc/self/status.
inline long StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

inline long ResidentKiB() {
    return StatusKiB("VmRSS:");
}

// What one pass costs in memory: the heap it leaves in use (the document it made) and
// how far the resident size rose above where it started while it ran.
class CMemoryProbe {
public:
    // Freed memory goes back to the system first, so that an earlier pass does not hide
    // this one's peak; the peak count starts afresh (Linux's clear_refs).
    CMemoryProbe() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_residentKiB = ResidentKiB();
        m_heapBytes = HeapInUse();
    }
    double HeldMiB() const { return static_cast<double>(HeapInUse() - m_heapBytes) / (1 << 20); }
    double PeakMiB() const {
        return static_cast<double>(StatusKiB("VmHWM:") - m_residentKiB) / 1024;
    }

private:
    static std::int64_t HeapInUse() {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    }

    long m_residentKiB = 0;
    std::int64_t m_heapBytes = 0;
};

// What the benchmarks keep across runs and that needs the application (a window):
// dropped before the application ends, never after it.
inline std::vector<std::shared_ptr<void>>& KeptUntilExit() {
    static std::vector<std::shared_ptr<void>> kept;
    return kept;
}

// Runs the registered benchmarks with a settings file of their own, after prepare has
// written what they read into the temporary folder. The window's benchmarks pass
// QApplication and draw offscreen.
template <class Application = QCoreApplication>
int Main(int argc, char** argv, const std::function<void(const QTemporaryDir&)>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QTemporaryDir dir;
    CAppSettings::UseIniFile(dir.filePath("bench.ini"));
    if (prepare)
        prepare(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    KeptUntilExit().clear();
    return 0;
}

} // namespace bench
