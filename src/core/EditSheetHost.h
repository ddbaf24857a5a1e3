#pragma once

#include "core/FieldEdit.h"
#include "core/Types.h"

#include <span>

class CCoin;
class CBanknote;
class CPoster;
class CStamp;
class CBook;
class CCountry;
class CCurrency;
class CQualityLevel;
class CContact;
class CCollectible;

struct SEditSheetArgs {
    bool isNew = false;
    // The list whose custom field names the sheet uses (Collection, Currencies, Countries,
    // QualityLevels or Contacts).
    ViewKind listKind = ViewKind::Collection;
    bool imagesInFront = false;
    bool addImagesAtOnce = false;
    bool commentsInFront = false;
};

// Opens the modal edit sheet of a record; implemented by the GUI. Each returns
// true when the user confirmed and at least one value changed.
class IEditSheetHost {
public:
    virtual ~IEditSheetHost() = default;
    virtual bool Edit(CCoin& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CBanknote& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CPoster& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CStamp& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CBook& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CCountry& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CCurrency& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CQualityLevel& record, const SEditSheetArgs& args) = 0;
    virtual bool Edit(CContact& record, const SEditSheetArgs& args) = 0;
    // One sheet for several items of the document's kind: the fields the user changed
    // are written to every item; what was written, nothing when cancelled.
    virtual CFieldChanges EditItems(std::span<CCollectible* const> items) = 0;
};
