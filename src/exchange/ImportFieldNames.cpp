/*
 * Supplies the alternative names by which a column of a foreign file can be recognised as a known
 * field. PeerNames looks a field's export tag up in a constant table and returns its list, best
 * name first; Normalized reduces a name to the form used for comparing. The lists keep a readable
 * spelling, so a caller must normalise both the listed name and the file's column name.
 */
#include "exchange/ImportFieldNames.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ImportFieldNames {

namespace {

// Views only: the names live in the constant arrays, so a span returned by PeerNames stays valid
// for the whole run.
struct SPeerNames {
    QLatin1StringView tag;
    std::span<const QLatin1StringView> names;
};

// Each list in the order of preference: where a file has two of them, the first fills
// the field and the second is left for the comments.
constexpr QLatin1StringView kExternalIndex[] = {"catalognum1"_L1, "scott"_L1, "catalogue number"_L1,
                                                "catalog number"_L1};
constexpr QLatin1StringView kCreated[] = {"cdate"_L1, "createdat"_L1, "date created"_L1};
constexpr QLatin1StringView kIncome[] = {"pur_date"_L1, "purchase date"_L1, "paydate"_L1,
                                         "date acquired"_L1};
constexpr QLatin1StringView kStorage[] = {"location"_L1, "album"_L1};
constexpr QLatin1StringView kDonator[] = {"saller"_L1, "seller"_L1, "donor"_L1};
constexpr QLatin1StringView kQuality[] = {"grade"_L1, "condition"_L1};
constexpr QLatin1StringView kCurrency[] = {"unit"_L1};
constexpr QLatin1StringView kPrice[] = {"pur_price"_L1, "purchase price"_L1, "totalpayprice"_L1,
                                        "payprice"_L1,  "price paid"_L1,     "cost"_L1};
constexpr QLatin1StringView kRealPrice[] = {"estimated value"_L1, "market value"_L1};
constexpr QLatin1StringView kYear[] = {"pub_year"_L1, "publication year"_L1};
constexpr QLatin1StringView kComments[] = {"note"_L1, "notes"_L1};
constexpr QLatin1StringView kTitle[] = {"description"_L1, "name"_L1};
// Whole names are compared, so "value" does not catch a column called "estimated value", which
// belongs to RealPrice.
constexpr QLatin1StringView kNominal[] = {"denomination"_L1, "value"_L1, "face value"_L1};
constexpr QLatin1StringView kMint[] = {"mintmark"_L1, "mint mark"_L1};
constexpr QLatin1StringView kMaterial[] = {"composition"_L1, "metal"_L1};
constexpr QLatin1StringView kReversRotation[] = {"axis"_L1};
constexpr QLatin1StringView kAuthor[] = {"authors"_L1, "writer"_L1};
constexpr QLatin1StringView kAuthorSignature[] = {"signed"_L1};

// The tags are compared exactly, case included; a row whose tag differs from the field's export
// tag is not found.
constexpr std::array kTable{
    SPeerNames{"ExternalIndex"_L1, kExternalIndex},
    SPeerNames{"Created"_L1, kCreated},
    SPeerNames{"Income"_L1, kIncome},
    SPeerNames{"Storage"_L1, kStorage},
    SPeerNames{"Donator"_L1, kDonator},
    SPeerNames{"Quality"_L1, kQuality},
    SPeerNames{"Currency"_L1, kCurrency},
    SPeerNames{"Price"_L1, kPrice},
    SPeerNames{"RealPrice"_L1, kRealPrice},
    SPeerNames{"Year"_L1, kYear},
    SPeerNames{"Comments"_L1, kComments},
    SPeerNames{"Title"_L1, kTitle},
    SPeerNames{"Nominal"_L1, kNominal},
    SPeerNames{"Mint"_L1, kMint},
    SPeerNames{"Material"_L1, kMaterial},
    SPeerNames{"ReversRotation"_L1, kReversRotation},
    SPeerNames{"Author"_L1, kAuthor},
    SPeerNames{"AuthorSignature"_L1, kAuthorSignature},
};

} // namespace

std::span<const QLatin1StringView> PeerNames(QLatin1StringView tag) {
    for (const SPeerNames& row : kTable)
        if (row.tag == tag)
            return row.names;
    return {};
}

// Letters and digits go by Unicode category, so accented and non-Latin letters survive. A name
// without either, such as "--", becomes empty.
QString Normalized(QStringView name) {
    QString normalized;
    normalized.reserve(name.size());
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            normalized += c.toLower();
    return normalized;
}

} // namespace ImportFieldNames
