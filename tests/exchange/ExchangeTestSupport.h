#pragma once

#include "Fakes.h"

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Collection.h"
#include "core/Interfaces.h"
#include "core/ItemList.h"
#include "core/Poster.h"
#include "core/PrintedItem.h"
#include "core/Stamp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures show texts as text rather than as UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Items and files shared by the exchange tests.
namespace ExchangeTest {

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QString TestDataPath(const char* relative) {
    return QStringLiteral(VELLUMARK_TEST_DATA_DIR "/") + QLatin1StringView(relative);
}

// A small GIF that GraphicsMagick decodes, kept byte for byte by every export.
inline CItemImage TinyPicture(const QString& title) {
    return CItemImage(title, ImageType::Gif, ReadBytes(TestDataPath("images/tiny.gif")));
}

// Every exported field of every kind set to a value that differs from the default.
inline void FillEveryField(CCollectible& item) {
    item.SetTitle(QStringLiteral("Jubilee Crown"));
    item.SetIndex(42);
    item.SetExternalIndex(QStringLiteral("KM-12a"));
    item.SetCreated(1000000000);
    item.SetDuplicates(3);
    item.SetIncomeDate(999990000);
    item.SetStorage(QStringLiteral("Album 2; page \"7\""));
    item.SetDonator(QStringLiteral("Ann & Bob <uncle>"));
    item.SetQuality(QStringLiteral("Very Fine"));
    item.SetCountry(QStringLiteral("España"));
    item.SetCurrency(QStringLiteral("Peseta"));
    item.Price().SetPrice(2.5f);
    item.Price().SetRealPrice(12.75f);
    item.Year().SetYear(1898);
    item.SetComments(QStringLiteral("First line, ä ö ü\r\nSecond line with \\ and <b>"));
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        item.SetCustomField(i, QStringLiteral("Custom %1 ✓").arg(i + 1));
    if (auto* money = dynamic_cast<CMoneyItem*>(&item)) {
        money->SetNominal(0.5f);
        money->SetMint(QStringLiteral("Madrid"));
        money->SetMaterial(QStringLiteral("Silver"));
        money->SetRegion(QStringLiteral("Catalonia"));
        money->SetRegionalIssue(true);
        money->SetInUse(false);
    }
    if (auto* coin = dynamic_cast<CCoin*>(&item)) {
        coin->SetHerdType(QStringLiteral("Reeded"));
        coin->SetDiameter(25.5f);
        coin->SetThickness(1.75f);
        coin->SetReversRotation(180);
        coin->SetWeight(12.5f);
        coin->SetCoinType(CoinType::NonCirculatingLegalTender);
    }
    if (auto* banknote = dynamic_cast<CBanknote*>(&item)) {
        banknote->SetWidth(140.5f);
        banknote->SetHeight(70.25f);
        banknote->SetPortrait();
    }
    if (auto* printed = dynamic_cast<CPrintedItem*>(&item)) {
        printed->SetAuthor(QStringLiteral("Jules Verne"));
        printed->SetIllustrator(QStringLiteral("Édouard Riou"));
        printed->SetIsbn(QStringLiteral("978-3-16-148410-0"));
        printed->SetLanguage(QStringLiteral("Français"));
        printed->SetPrinter(QStringLiteral("Gauthier"));
        printed->SetPublisher(QStringLiteral("Hetzel"));
        printed->SetAuthorSignature(true);
    }
    if (auto* stamp = dynamic_cast<CStamp*>(&item)) {
        stamp->SetNominal(0.25f);
        stamp->SetSouvenirSheet(true);
        stamp->SetTopic(QStringLiteral("Birds"));
        stamp->SetPostmark(QStringLiteral("First day of issue"));
    }
}

inline std::unique_ptr<CCollectible> FullItem(CollectibleKind kind) {
    std::unique_ptr<CCollectible> item = CItemList::CreateItem(kind);
    FillEveryField(*item);
    item->AppendImage(TinyPicture(QStringLiteral("Obverse & <front>")));
    item->AppendImage(CItemImage(QStringLiteral("Not decodable"), ImageType::Jpg,
                                 QByteArray("\xff\xd8 broken", 9)));
    return item;
}

template <class T> bool Same(const CCollectible& a, const CCollectible& b) {
    return static_cast<const T&>(a) == static_cast<const T&>(b);
}

// Whole records compared, so that a field added later is covered without being listed.
inline bool SameItem(const CCollectible& a, const CCollectible& b) {
    if (a.Kind() != b.Kind())
        return false;
    switch (a.Kind()) {
    case CollectibleKind::Coin:
        return Same<CCoin>(a, b);
    case CollectibleKind::Banknote:
        return Same<CBanknote>(a, b);
    case CollectibleKind::Poster:
        return Same<CPoster>(a, b);
    case CollectibleKind::Stamp:
        return Same<CStamp>(a, b);
    case CollectibleKind::Book:
        return Same<CBook>(a, b);
    }
    return false;
}

// Two coins: one with every field set, accents, markup characters, separators,
// a two-line comment and two pictures (one that cannot be decoded), and one with
// the defaults and an unknown year.
inline void FillSmallCollection(CColDoc& doc) {
    doc.SetKind(CollectibleKind::Coin);
    doc.Options().title = QStringLiteral("Coins & \"Tokens\"");
    doc.Items().Append(FullItem(CollectibleKind::Coin));
    auto plain = std::make_unique<CCoin>();
    plain->SetIndex(43);
    plain->SetCreated(1000000500);
    plain->SetIncomeDate(1000000500);
    doc.Items().Append(std::move(plain));
}

// A command run on the small collection, its messages, sounds and progress recorded;
// the parameter is a file ending.
class CommandFixture : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        FillSmallCollection(m_doc);
        m_doc.SetPrompts(&m_prompts);
        m_doc.SetSounds(&m_sounds);
        m_doc.SetProgress(&m_progress);
    }

    QTemporaryDir m_dir;
    CColDoc m_doc;
    CRecordingPrompts m_prompts;
    CRecordingSounds m_sounds;
    CRecordingProgress m_progress;
};

} // namespace ExchangeTest
