#pragma once

#include "core/Collectible.h"

#include <cstdint>

// What books and posters share: author, publisher, illustrator, printer, language,
// ISBN and the author's signature. The kinds use the record title as their title.
class CPrintedItem : public CCollectible {
public:
    bool operator==(const CPrintedItem&) const = default;
    // Full title, publisher, illustrator and printer lines, then comments and income.
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;
    const CFieldTable& Fields() const override;

    const QString& GetAuthor() const { return m_author; }
    void SetAuthor(const QString& value) { m_author = value; }
    const QString& GetPublisher() const { return m_publisher; }
    void SetPublisher(const QString& value) { m_publisher = value; }
    const QString& GetIllustrator() const { return m_illustrator; }
    void SetIllustrator(const QString& value) { m_illustrator = value; }
    const QString& GetPrinter() const { return m_printer; }
    void SetPrinter(const QString& value) { m_printer = value; }
    const QString& GetLanguage() const { return m_language; }
    void SetLanguage(const QString& value) { m_language = value; }
    const QString& GetIsbn() const { return m_isbn; }
    void SetIsbn(const QString& value) { m_isbn = value; }
    bool HasAuthorSignature() const { return m_authorSignature != 0; }
    void SetAuthorSignature(bool value) { m_authorSignature = value ? 1 : 0; }

protected:
    // Byte 1, author, publisher, illustrator, printer, language, signature, ISBN.
    bool SerializePrinted(CDocArchive& ar);
    // True when any printed field differs from its default.
    bool HasPrintedFields() const;

private:
    QString m_author;
    QString m_publisher;
    QString m_illustrator;
    QString m_printer;
    QString m_language;
    QString m_isbn;
    std::int32_t m_authorSignature = 0;
};
