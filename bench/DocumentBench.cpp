#include "core/AppSettings.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Country.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int kItems = 100000;

// A coin collection of realistic shape: every common field filled, no pictures.
void FillCoins(CColDoc& doc, int count) {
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

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void BM_SaveCoins(benchmark::State& state) {
    QTemporaryDir dir;
    CColDoc doc;
    FillCoins(doc, kItems);
    const QString path = dir.filePath("bench.col");
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.SaveToFile(path));
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_SaveCoins)->Unit(benchmark::kMillisecond);

void BM_LoadCoins(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.col");
    {
        CColDoc doc;
        FillCoins(doc, kItems);
        doc.SaveToFile(path);
    }
    const long before = ResidentKiB();
    CColDoc doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.LoadFromFile(path));
    state.counters["items"] = doc.Items().Count();
    state.counters["doc_rss_MiB"] = static_cast<double>(ResidentKiB() - before) / 1024;
    state.counters["total_rss_MiB"] = static_cast<double>(ResidentKiB()) / 1024;
}
BENCHMARK(BM_LoadCoins)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir settingsDir;
    CAppSettings::UseIniFile(settingsDir.filePath("bench.ini"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
