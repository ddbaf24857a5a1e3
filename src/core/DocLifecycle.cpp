#include "core/AppSettings.h"
#include "core/ChangeScope.h"
#include "core/ColDoc.h"
#include "core/Password.h"

void CColDoc::NewDocument(CollectibleKind kind) {
    Clear();
    // The kind must be set before the lists are filled, because the quality scale and the choice
    // of currencies depend on it.
    SetKind(kind);
    m_pathName.clear();
    m_view = ViewKind::Collection;
    if (CAppSettings::Read(Settings::NewLoadQuality) != 0)
        AddBuiltinQualityScale();
    // While this is set, the country and currency functions neither ask the user nor update the
    // views.
    m_bulkAdd = true;
    if (CAppSettings::Read(Settings::NewLoadCountries) != 0)
        AddBuiltinCountries();
    if (KindHasCurrencies(kind) && CAppSettings::Read(Settings::NewLoadCurrencies) != 0)
        AddBuiltinCurrencies();
    m_bulkAdd = false;
    ForgetHistory(false);
    UpdateAllViews(UpdateHint::KindSet);
}

std::optional<CollectibleKind> CColDoc::StartupKind(int sndasuid) {
    // The settings list is alphabetical: banknotes, books, coins, posters, stamps.
    static constexpr CollectibleKind kKinds[] = {CollectibleKind::Banknote, CollectibleKind::Book,
                                                 CollectibleKind::Coin, CollectibleKind::Poster,
                                                 CollectibleKind::Stamp};
    if (sndasuid < 0 || sndasuid >= static_cast<int>(std::size(kKinds)))
        return std::nullopt;
    return kKinds[sndasuid];
}

bool CColDoc::AskPasswordFor(const SDocPeek& peek, QString& entered) {
    if (!m_prompts)
        return false;
    // A wrong password shows the error and asks again. The loop ends with a correct entry or when
    // the user cancels.
    for (;;) {
        if (!m_prompts->AskPassword(peek.title, peek.owner, entered))
            return false;
        if (Password::Verify(peek.password, entered))
            return true;
        m_prompts->ShowError(QStringLiteral("Wrong Password!"));
    }
}

bool CColDoc::OpenDocument(const QString& path) {
    QString entered;
    const std::optional<SDocPeek> peek = Peek(path);
    if (peek && !peek->password.isEmpty() && !AskPasswordFor(*peek, entered))
        return false;
    const bool ok = LoadFromFile(path).Succeeded();
    if (!m_readCompleted)
        return false;
    if (!entered.isEmpty())
        CheckPassword(entered); // replaces an older stored form by its hash
    RunOpenUpdates();
    UpdateAllViews(UpdateHint::KindSet);
    m_view = ViewKind::Collection;
    return ok;
}

void CColDoc::RunOpenUpdates() {
    const bool currencies = KindHasCurrencies(Kind());
    CChangeScope step(*this, {});
    bool countriesChanged = false;
    bool currenciesChanged = false;
    m_bulkAdd = true;
    if (CAppSettings::Read(Settings::OpenAddCountries) == 1)
        countriesChanged = AddBuiltinCountries();
    if (currencies && CAppSettings::Read(Settings::OpenAddCurrencies) == 1)
        currenciesChanged = AddBuiltinCurrencies();
    m_bulkAdd = false;
    if (CAppSettings::Read(Settings::OpenUpdateCountries) == 1)
        countriesChanged = UpdateCountriesFromBuiltin() || countriesChanged;
    if (currencies && CAppSettings::Read(Settings::OpenUpdateCurrencies) == 1)
        currenciesChanged = UpdateCurrenciesFromBuiltin() || currenciesChanged;
    const bool contactsAdded =
        CAppSettings::Read(Settings::OpenAppendContactList) == 1 && AppendContactsFromDonators();
    QStringList changed;
    if (countriesChanged)
        changed << QStringLiteral("Countries");
    if (currenciesChanged)
        changed << QStringLiteral("Currencies");
    if (contactsAdded)
        changed << QStringLiteral("Contacts");
    if (changed.isEmpty())
        return;
    const QString last = changed.takeLast();
    step.SetText(QStringLiteral("Update ") +
                 (changed.isEmpty()
                      ? last
                      : changed.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last));
}
