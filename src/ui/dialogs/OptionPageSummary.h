#pragma once

#include "ui/sheets/BoundPage.h"

#include <QString>

#include <cstdint>

class CColDoc;

// What the Summary page shows: the file as last saved, and the collection's counts.
struct SDocSummary {
    QString directory;
    QString fileName;
    QString fileSize;
    QString created;
    QString lastChanged;
    QString title;
    QString owner;
    QString itemCount;
    QString imageCount;

    // A document that was never saved has the size of 0 bytes and no times.
    static SDocSummary Of(const CColDoc& doc);
};

// "1.50  KB   (1536 bytes)": the megabyte form above one megabyte, the kilobyte form
// above one kilobyte, else plain bytes.
QString FileSizeText(std::int64_t size);

// The read-only facts about the document's file and contents.
class COptionPageSummary : public CBoundPage {
    Q_OBJECT
public:
    explicit COptionPageSummary(const SDocSummary& summary);

private:
    SDocSummary m_summary;
};
