#pragma once

#include "core/FieldEdit.h"
#include "core/ItemImage.h"
#include "ui/sheets/SheetContext.h"
#include "ui/sheets/SheetPage.h"

class CEntryBase;
class CImageCtrl;
class IUserPrompts;
class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

// A record's pictures, worked on as a copy: browsing them (add, delete, save, copy,
// turn) and, after a picture was loaded, giving the new one its caption.
class CPageImages : public CSheetPage {
    Q_OBJECT
public:
    // addAtOnce: when shown in front, the page asks for a picture file at once and
    // closes the sheet as cancelled when that dialog is cancelled.
    CPageImages(CEntryBase& record, const SImageDialogs& dialogs, IUserPrompts* prompts,
                bool addAtOnce);

    PageChanges WriteBack() override;
    void ShownInFront() override;

    // Asks for a picture file and loads it as the new picture; false when the dialog
    // was cancelled.
    bool AddFromFile();
    // Removes the selected picture after the question.
    void DeleteSelected();
    // New image state: keeps the new picture under its caption, or drops it.
    void KeepNew();
    void DropNew();
    bool IsNewImageShown() const;

private:
    // The copy of the record's pictures, captioned with the record's name.
    class CPictures : public CItemImageList {
    public:
        explicit CPictures(const CItemImageList& record) : m_owner(record.OwnerName()) {
            AppendImages(record);
        }
        QString OwnerName() const override { return m_owner; }

    private:
        QString m_owner;
    };

    QWidget* BuildBrowse();
    QWidget* BuildNewImage();
    void FillList(int selected);
    void ShowSelected();
    void ShowMenu(const QPoint& globalPos);

    CEntryBase& m_entry;
    CItemImageList& m_record;
    // How the record's pictures are written back.
    const SFieldEdit& m_field;
    CPictures m_pictures;
    const SImageDialogs& m_dialogs;
    IUserPrompts* m_prompts;
    bool m_addAtOnce;
    QStackedWidget* m_states;
    QListWidget* m_list = nullptr;
    CImageCtrl* m_picture = nullptr;
    QPushButton* m_delete = nullptr;
    CImageCtrl* m_newPicture = nullptr;
    QComboBox* m_caption = nullptr;
};
