#include "RecordTestSupport.h"

#include "core/FieldAccess.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace RecordTest;

namespace {

// A kind made for this test: the common fields and one of its own. Its row in the
// field table and its line in Serialize are all that the exports, the import, the
// templates, the list and the search need to know of the field.
class CMedal : public CCollectible {
public:
    CollectibleKind Kind() const override { return CollectibleKind::Stamp; }
    bool Serialize(CDocArchive& ar) override {
        if (!CCollectible::Serialize(ar))
            return false;
        ar.Io(m_engraver);
        return true;
    }
    void GetInfoLines(QStringList&, int, const IRecordLookup*) const override {}
    QString GetFullTitle() const override { return GetTitle(); }
    bool ShowEditSheet(IEditSheetHost&, const SEditSheetArgs&) override { return false; }
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CMedal>(*this); }
    const CFieldTable& Fields() const override {
        static constexpr SRecordField kMedalFields[] = {
            {.cell = {"Engraver"_L1, CellRank::kOwn + 0},
             .sql = {"ENGRAVER"_L1, SqlRank::kOwn + 0},
             .placeholder = {"[engraver]"_L1, PlaceholderRank::kOwn + 0},
             .column = ColumnId::Author,
             .search = FieldSearch::Contains,
             .access = FieldAccess::Text<&CMedal::m_engraver>()},
        };
        static const CFieldTable table{CommonFields(), kMedalFields};
        return table;
    }

    bool operator==(const CMedal&) const = default;

    QString m_engraver;
};

TEST(FieldTable, OneRowReachesExportImportTemplatesListAndSearch) {
    CMedal medal;
    medal.SetTitle("Medal");
    ASSERT_TRUE(medal.ImportField(u"engraver", "Wyon"));

    ExportFieldList cells;
    medal.ExportFields(cells);
    const auto cell = std::find_if(cells.begin(), cells.end(), [](const SExportField& field) {
        return field.name == "Engraver"_L1;
    });
    ASSERT_NE(cell, cells.end());
    EXPECT_EQ(cell->sqlName, "ENGRAVER"_L1);
    EXPECT_EQ(cell->text, "Wyon");
    // The kind's cells come before the three added later to every kind.
    EXPECT_EQ(cells.end() - cell, 4);
    EXPECT_EQ(cells.back().name, "RealPriceKnown"_L1);

    QString page = u"<p>[engraver] / [title]</p>"_s;
    medal.ReplacePlaceholders(page, PlaceholderForm::Page, nullptr);
    EXPECT_EQ(page, "<p>Wyon / Medal</p>");

    const SRecordField* column = medal.Fields().OfColumn(ColumnId::Author);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->ListText(medal), "Wyon");
    EXPECT_EQ(medal.Fields().KindFields().size(), 1u);

    EXPECT_TRUE(medal.Matches("wyo", false));
    EXPECT_FALSE(medal.Matches("wyo", true));
}

TEST(FieldTable, TheStoredFieldComesBackAndCountsInEquality) {
    CMedal medal;
    medal.SetCreated(kFixedTime);
    medal.SetIncomeDate(kFixedTime);
    medal.m_engraver = "Wyon";
    CMedal loaded;
    ASSERT_TRUE(Load(loaded, Store(medal)));
    EXPECT_EQ(loaded.m_engraver, "Wyon");
    EXPECT_TRUE(loaded == medal);
    loaded.m_engraver = "Pistrucci";
    EXPECT_FALSE(loaded == medal);
}

} // namespace
