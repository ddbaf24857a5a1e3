#pragma once

#include "core/AppSettings.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Country.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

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
    return 0;
}

} // namespace bench
