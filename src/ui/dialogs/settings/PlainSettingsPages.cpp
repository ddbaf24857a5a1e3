#include "ui/dialogs/settings/PlainSettingsPages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CMiscSettingsPage::CMiscSettingsPage(QWidget* parent) : CSettingsPage(parent) {
    QVBoxLayout* window = AddGroup(tr("Main Window:"));
    window->addWidget(BoundCheck(tr("&Maximize at start-up"), Settings::MaximizeAtStartUp));
    window->addWidget(BoundCheck(tr("Save &position on exit"), Settings::SavePos));
    window->addWidget(BoundCheck(tr("Save &size on exit"), Settings::SaveSize));
    QFormLayout* formats = AddFormGroup(tr("Formats:"));
    AddRow(*formats, tr("Pri&ce sign:"), BoundText(Settings::PriceSign));
    AddRow(*formats, tr("Empt&y price:"), BoundText(Settings::EmptyPrice));
    AddRow(*formats, tr("&Date format:"), BoundText(Settings::DateFormat));
    AddRow(*formats, tr("&Empty year:"), BoundText(Settings::EmptyYear));
}

CCollectibleSettingsPage::CCollectibleSettingsPage(QWidget* parent) : CSettingsPage(parent) {
    QVBoxLayout* creation = AddGroup(tr("New Item Creation:"));
    creation->addWidget(
        BoundCheck(tr("Automaticaly calculate \"Index ID\" field"), Settings::AutoCalcIndexID));
    creation->addWidget(BoundCheck(tr("Auto-fill \"Country\" field using previously added item"),
                                   Settings::AutoFillCountry));
    creation->addWidget(BoundCheck(tr("Auto-fill \"Currency\" field using previously added item"),
                                   Settings::AutoFillCurrency));
    QVBoxLayout* visualization = AddGroup(tr("Visualization:"));
    visualization->addWidget(
        BoundCheck(tr("Draw names of used countries in bold"), Settings::MakeBoldUsedCountry));
    visualization->addWidget(
        BoundCheck(tr("Draw titles of used currencies in bold"), Settings::MakeBoldUsedCurrency));
}

CItemImagesSettingsPage::CItemImagesSettingsPage(QWidget* parent) : CSettingsPage(parent) {
    QVBoxLayout* images = AddGroup(tr("Images"));
    images->addWidget(BoundCheck(tr("Allow images in country item"), Settings::ItemImagesCountry));
    images->addWidget(
        BoundCheck(tr("Allow images in currency item"), Settings::ItemImagesCurrency));
    images->addWidget(
        BoundCheck(tr("Allow images in quality level item"), Settings::ItemImagesQuality));
    images->addWidget(BoundCheck(tr("Allow images in contact item"), Settings::ItemImagesContact));
}

CFilenameSettingsPage::CFilenameSettingsPage(QWidget* parent) : CSettingsPage(parent) {
    QFormLayout* formats = AddFormGroup(tr("Formats:"));
    formats->setRowWrapPolicy(QFormLayout::WrapAllRows);
    AddRow(*formats, tr("Save View Filename Format:"), BoundText(Settings::SaveViewFileFormat));
    AddRow(*formats, tr("\"Income\" Image Filename Format:"),
           BoundText(Settings::SaveIncomeImageFileFormat));
    AddRow(*formats, tr("\"Income by Century\" ImageFilename Format:"),
           BoundText(Settings::SaveStatisticsByCenturyFileFormat));
}
