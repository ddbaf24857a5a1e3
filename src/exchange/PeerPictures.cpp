#include "exchange/PeerPictures.h"

#include "core/PictureIntake.h"
#include "exchange/ImportTable.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Decoding is memory-bound beyond a few processors.
constexpr unsigned kMostThreads = 8;
} // namespace

CPeerPictures::CPeerPictures(CImportTable& table)
    : m_table(table), m_rules(SIntakeRules::FromSettings()) {}

bool CPeerPictures::AddKnown(int row, const QString& title, const QString& key,
                             const QString& owner) {
    const auto kept = m_kept.constFind(key);
    if (kept == m_kept.cend())
        return false;
    if (kept->type == ImageType::None)
        Missing(owner, kept->picture.isEmpty() ? title : kept->picture, kept->reason);
    else
        m_table.AddPicture(row, CItemImage(title, kept->type, kept->bytes));
    return true;
}

void CPeerPictures::Add(int row, const QString& title, const QByteArray& bytes,
                        const QString& owner, const QString& key) {
    const std::optional<STakenPicture> taken = TakeInPicture(bytes, m_rules);
    if (!taken) {
        Missing(owner, title, u"its data is no picture Vellumark can keep"_s, key);
        return;
    }
    const ImageType type = taken->type;
    const QByteArray& kept = taken->bytes;
    if (taken->fromWebp)
        ++m_converted;
    m_table.AddPicture(row, CItemImage(title, type, kept));
    if (!key.isEmpty())
        m_kept.insert(key, {type, kept, {}, {}});
}

void CPeerPictures::TakeInAll(const QHash<QString, QByteArray>& pictures) {
    struct SJob {
        QString key;
        QByteArray bytes;
        std::optional<STakenPicture> taken;
    };
    std::vector<SJob> jobs;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        if (!it.value().isEmpty() && !m_kept.contains(it.key()))
            jobs.push_back({it.key(), it.value(), std::nullopt});
    InitImagingKit(); // once, before the threads
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].taken = TakeInPicture(jobs[i].bytes, m_rules);
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < threads && i < jobs.size(); ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    for (SJob& job : jobs) {
        if (!job.taken) {
            m_kept.insert(
                job.key, {ImageType::None, {}, {}, u"its data is no picture Vellumark can keep"_s});
            continue;
        }
        if (job.taken->fromWebp)
            ++m_converted;
        m_kept.insert(job.key, {job.taken->type, std::move(job.taken->bytes), {}, {}});
    }
}

void CPeerPictures::Missing(const QString& owner, const QString& picture, const QString& reason,
                            const QString& key) {
    m_table.AddNote(u"%1: the picture %2 was not imported: %3."_s.arg(owner, picture, reason));
    if (!key.isEmpty())
        m_kept.insert(key, {ImageType::None, {}, picture, reason});
}

void CPeerPictures::Finish() {
    if (m_converted > 0)
        m_table.AddNote(
            u"%1 WebP pictures were converted to JPEG (lossy ones) or PNG (lossless ones), which "
            u"Vellumark keeps."_s.arg(m_converted));
}
