#include "exchange/ImportFieldNames.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ImportFieldNames {

namespace {

struct SPeerNames {
    QLatin1StringView tag;
    std::span<const QStringView> names;
};

// Each list in the order of preference: where a file has two of them, the first fills
// the field and the second is left for the comments. The peers' names come first, then
// what collectors write in English, German and French.
constexpr QStringView kIndex[] = {u"nr", u"lfd nr", u"laufende nummer", u"numéro"};
constexpr QStringView kExternalIndex[] = {u"catalognum1",
                                          u"scott",
                                          u"catalogue number",
                                          u"catalog number",
                                          u"katalognummer",
                                          u"katalog nr",
                                          u"km",
                                          u"krause",
                                          u"catalogue",
                                          u"référence",
                                          u"reference",
                                          u"numéro de catalogue"};
constexpr QStringView kCreated[] = {u"cdate", u"createdat", u"date created", u"erstellt",
                                    u"créé le"};
constexpr QStringView kIncome[] = {
    u"pur_date",     u"purchase date", u"paydate",        u"date acquired", u"date bought",
    u"bought on",    u"bought",        u"date purchased", u"purchased",     u"acquired",
    u"kaufdatum",    u"gekauft am",    u"gekauft",        u"erworben am",   u"erworben",
    u"erwerbsdatum", u"date d'achat",  u"date achat",     u"acheté le",     u"date d'acquisition"};
constexpr QStringView kStorage[] = {u"location", u"album",     u"box",
                                    u"tray",     u"lagerort",  u"aufbewahrung",
                                    u"ablage",   u"rangement", u"emplacement"};
constexpr QStringView kDonator[] = {u"saller",       u"seller",      u"donor",   u"bought from",
                                    u"dealer",       u"source",      u"händler", u"verkäufer",
                                    u"bezugsquelle", u"gekauft bei", u"vendeur", u"fournisseur",
                                    u"provenance"};
constexpr QStringView kQuality[] = {u"grade",   u"condition", u"erhaltung",
                                    u"zustand", u"qualität",  u"état",
                                    u"etat",    u"qualité",   u"conservation"};
constexpr QStringView kCountry[] = {u"land", u"staat", u"pays", u"nation", u"issuer"};
constexpr QStringView kCurrency[] = {u"unit",    u"währung", u"waehrung", u"einheit",
                                     u"monnaie", u"devise",  u"unité"};
constexpr QStringView kPrice[] = {u"pur_price",    u"purchase price", u"totalpayprice", u"payprice",
                                  u"price paid",   u"cost",           u"paid",          u"preis",
                                  u"kaufpreis",    u"bezahlt",        u"einkaufspreis", u"prix",
                                  u"prix d'achat", u"prix payé"};
constexpr QStringView kRealPrice[] = {
    u"estimated value", u"market value", u"current value", u"estimate",
    u"schätzwert",      u"katalogwert",  u"marktwert",     u"wert",
    u"valeur",          u"cote",         u"estimation"};
constexpr QStringView kYear[] = {u"pub_year",  u"publication year", u"jahr",
                                 u"prägejahr", u"jahrgang",         u"année",
                                 u"annee",     u"millésime",        u"year of issue"};
constexpr QStringView kComments[] = {u"note",      u"notes",       u"comment",     u"remarks",
                                     u"bemerkung", u"bemerkungen", u"notiz",       u"notizen",
                                     u"anmerkung", u"anmerkungen", u"kommentar",   u"remarque",
                                     u"remarques", u"commentaire", u"commentaires"};
constexpr QStringView kTitle[] = {u"description", u"name", u"bezeichnung", u"titel", u"titre"};
constexpr QStringView kNominal[] = {u"denomination",   u"value",       u"face value",
                                    u"nennwert",       u"nominale",    u"wertstufe",
                                    u"valeur faciale", u"dénomination"};
constexpr QStringView kMint[] = {u"mintmark",     u"mint mark", u"münzzeichen",
                                 u"muenzzeichen", u"mzz",       u"prägestätte",
                                 u"münzstätte",   u"atelier",   u"marque d'atelier"};
constexpr QStringView kMaterial[] = {u"composition", u"metal", u"metall", u"legierung",
                                     u"werkstoff",   u"métal", u"matière"};
constexpr QStringView kWeight[] = {u"gewicht", u"poids"};
constexpr QStringView kDiameter[] = {u"durchmesser", u"diamètre", u"size"};
constexpr QStringView kThickness[] = {u"dicke", u"stärke", u"épaisseur"};
constexpr QStringView kDuplicates[] = {u"dups", u"doubletten", u"doublons"};
constexpr QStringView kReversRotation[] = {u"axis", u"stempelstellung"};
constexpr QStringView kAuthor[] = {u"authors", u"writer", u"autor", u"auteur"};
constexpr QStringView kAuthorSignature[] = {u"signed"};

constexpr std::array kTable{
    SPeerNames{"Index"_L1, kIndex},           SPeerNames{"ExternalIndex"_L1, kExternalIndex},
    SPeerNames{"Created"_L1, kCreated},       SPeerNames{"Income"_L1, kIncome},
    SPeerNames{"Storage"_L1, kStorage},       SPeerNames{"Donator"_L1, kDonator},
    SPeerNames{"Quality"_L1, kQuality},       SPeerNames{"Country"_L1, kCountry},
    SPeerNames{"Currency"_L1, kCurrency},     SPeerNames{"Price"_L1, kPrice},
    SPeerNames{"RealPrice"_L1, kRealPrice},   SPeerNames{"Year"_L1, kYear},
    SPeerNames{"Comments"_L1, kComments},     SPeerNames{"Title"_L1, kTitle},
    SPeerNames{"Nominal"_L1, kNominal},       SPeerNames{"Mint"_L1, kMint},
    SPeerNames{"Material"_L1, kMaterial},     SPeerNames{"Weight"_L1, kWeight},
    SPeerNames{"Diameter"_L1, kDiameter},     SPeerNames{"Thickness"_L1, kThickness},
    SPeerNames{"Duplicates"_L1, kDuplicates}, SPeerNames{"ReversRotation"_L1, kReversRotation},
    SPeerNames{"Author"_L1, kAuthor},         SPeerNames{"AuthorSignature"_L1, kAuthorSignature},
};

} // namespace

std::span<const QStringView> PeerNames(QLatin1StringView tag) {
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
