/*
 * Creates the two shared tables on first use and hands countries and items lookup functions that
 * go through the same accessors, so installing them builds neither table yet.
 */
#include "browse/BrowseDatabases.h"

#include "browse/ContinentsDb.h"
#include "browse/FlagsDb.h"
#include "core/Collectible.h"
#include "core/Country.h"

CContinentsDb& SharedContinentsDb() {
    static CContinentsDb db;
    return db;
}

CFlagsDb& SharedFlagsDb() {
    static CFlagsDb db;
    return db;
}

void InstallBrowseDatabases() {
    CCountry::SetFlagResolver(
        [](const QString& lowerCaseTitle) { return SharedFlagsDb().FlagIndex(lowerCaseTitle); });
    CCollectible::SetContinentResolver(
        [](const QString& lowerCountry) { return SharedContinentsDb().Continent(lowerCountry); });
}
