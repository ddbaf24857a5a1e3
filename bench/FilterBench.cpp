#include "WindowFixtures.h"

#include "browse/ListModel.h"
#include "ui/app/ColApp.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/FilterBox.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <ctime>
#include <memory>

// The filter box over the list of 100,000 coins, offscreen: what a user typing into
// it waits for. Of the coins, one in seven is French and one in 22 is of the 1930s.
namespace {

constexpr double kMiB = 1024.0 * 1024.0;
const QString kTyped = QStringLiteral("france 193");

CColApp& OpenApp() {
    return bench::SharedWindow();
}

CColView& View() {
    return OpenApp().Frame().View();
}

// One key typed into the box, as the keyboard sends it.
void TypeKey(QChar key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&View().FilterBox().Edit(), &press);
}

// Text pasted into the box: one change.
void Paste(const QString& text) {
    CFilterBox& box = View().FilterBox();
    box.SetText(text);
    emit box.TextTyped(text);
}

// The filter applied to its end.
void ShowFilter(const QString& text) {
    Paste(text);
    View().FilterRunner().Finish();
}

// The list as after opening the file or changing the collection: the texts the
// filter compares are not made yet.
void RefillList() {
    ShowFilter({});
    OpenApp().Doc().SetCurrentView(ViewKind::Countries, true);
    OpenApp().Doc().SetCurrentView(ViewKind::Collection, true);
    QCoreApplication::processEvents();
}

void Paint() {
    benchmark::DoNotOptimize(View().ListCtrl().viewport()->grab());
}

// Cold: "france 193" pasted into the box of a refilled list. Warm: its last key typed
// after the rest.
void Enter(bool cold) {
    if (cold)
        Paste(kTyped);
    else
        TypeKey(kTyped.back());
}

void Prepare(bool cold) {
    if (cold)
        RefillList();
    else
        ShowFilter(kTyped.chopped(1));
}

// The change of the box to the first rows of its filter on the screen, or to the
// whole filtered list.
void TimeTheFilter(benchmark::State& state, bool wholeList) {
    const bool cold = state.range(0) != 0;
    CListModel& list = View().List();
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(cold);
        state.ResumeTiming();
        Enter(cold);
        while (list.FilterPending() && (wholeList || list.RowCount() == 0))
            QCoreApplication::processEvents();
        Paint();
    }
    state.counters["rows"] = list.RowCount();
    state.counters["snapshot_MiB"] = static_cast<double>(list.FilterTextBytes()) / kMiB;
}

void BM_FilterFirstRowsPainted(benchmark::State& state) {
    TimeTheFilter(state, false);
}
BENCHMARK(BM_FilterFirstRowsPainted)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_FilterCompleteList(benchmark::State& state) {
    TimeTheFilter(state, true);
}
BENCHMARK(BM_FilterCompleteList)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The processor time this thread has used: on a shared machine a wall-clock gap
// also holds the time other programs had the processor.
qint64 ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A timer ticking every millisecond: the longest gap between two ticks is the
// longest the window did not answer, and the longest processor time spent in one
// gap is what the window itself did in it.
class CTickGaps {
public:
    CTickGaps() {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 cpu = ThreadCpuNs();
            m_longest = std::max(m_longest, now - m_last);
            m_longestCpu = std::max(m_longestCpu, cpu - m_lastCpu);
            m_last = now;
            m_lastCpu = cpu;
        });
        m_lastCpu = ThreadCpuNs();
        m_clock.start();
        m_ticker.start();
    }
    double LongestMs() const { return static_cast<double>(m_longest) / 1e6; }
    double LongestCpuMs() const { return static_cast<double>(m_longestCpu) / 1e6; }
    const QElapsedTimer& Clock() const { return m_clock; }
    // Runs the window's events for a time.
    void Wait(qint64 ms) const {
        const qint64 due = m_clock.elapsed() + ms;
        while (m_clock.elapsed() < due)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestCpu = 0;
};

// Ctrl+E on a freshly filled list, then "france 193" typed at 100 ms intervals while
// the ticks are watched. The time is from the last key to the complete list. For
// comparison, the longest gap of the idle window over as long (a busy machine
// delays the ticks of an idle window too).
void BM_FilterTypingStall(benchmark::State& state) {
    constexpr int kKeyInterval = 100;
    double longestGap = 0;
    double longestCpu = 0;
    double idleGap = 0;
    for (auto _ : state) {
        RefillList();
        {
            const CTickGaps idle;
            idle.Wait(kKeyInterval * kTyped.size());
            idleGap = std::max(idleGap, idle.LongestMs());
        }
        const CTickGaps typing;
        View().FocusFilter();
        qint64 lastKey = 0;
        for (const QChar key : kTyped) {
            typing.Wait(kKeyInterval);
            lastKey = typing.Clock().nsecsElapsed();
            TypeKey(key);
        }
        while (View().List().FilterPending())
            QCoreApplication::processEvents();
        Paint();
        state.SetIterationTime(static_cast<double>(typing.Clock().nsecsElapsed() - lastKey) / 1e9);
        longestGap = std::max(longestGap, typing.LongestMs());
        longestCpu = std::max(longestCpu, typing.LongestCpuMs());
    }
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["longest_gap_cpu_ms"] = longestCpu;
    state.counters["idle_longest_gap_ms"] = idleGap;
    state.counters["rows"] = View().List().RowCount();
    state.counters["snapshot_MiB"] = static_cast<double>(View().List().FilterTextBytes()) / kMiB;
}
BENCHMARK(BM_FilterTypingStall)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::WindowMain(argc, argv,
                             [](CColDoc& doc) { bench::FillCoins(doc, bench::kItems); });
}
