#include "core/ColDoc.h"

#include "core/DocArchive.h"
#include "core/Password.h"
#include "core/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <sys/mman.h>

const QString CColDoc::kLoadSaveFailed = QStringLiteral("Unable to load/save specified file.");
const QString CColDoc::kUnexpectedFormat = QStringLiteral("Unexpected file format.");

namespace {
// The two versions differ only in whether a contact list follows the quality levels.
constexpr std::uint8_t kVersionWithoutContacts = 5;
constexpr std::uint8_t kVersionWithContacts = 6;

// Marks the document busy for the duration of a load or save.
class CBusyScope {
public:
    // The destructor clears the flag even when an exception passes through. It sets false rather
    // than the earlier value, so two scopes on the same flag must not nest.
    explicit CBusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~CBusyScope() { m_busy = false; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    bool& m_busy;
};

// Why a file cannot be created at the path. The save file's own error text says
// nothing ("Unknown error"), so the folder is looked at.
QString CreationFailure(const QString& path) {
    // The checks run from the folder to the file and the first that applies gives the text.
    // Existence comes before isDir, because a missing path is not a folder either and would get
    // the wrong message.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists())
        return QStringLiteral("The folder %1 does not exist.").arg(folderName);
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder.").arg(folderName);
    if (target.isDir())
        return QStringLiteral("%1 is a folder.").arg(QDir::toNativeSeparators(path));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("%1 is read-only.").arg(QDir::toNativeSeparators(path));
    if (!folder.isWritable())
        return QStringLiteral("The folder %1 is not writable.").arg(folderName);
    return QStringLiteral("The folder %1 does not accept new files.").arg(folderName);
}

// The message of a failed load or save: what failed, why, and what became of the
// file on disk.
QString Failure(const QString& firstSentence, const QString& reason, const QString& outcome) {
    return firstSentence + u'\n' + reason + u'\n' + outcome;
}

QString LeftAsItWas(const QString& path) {
    return QStringLiteral("The file %1 on disk was left as it was.")
        .arg(QDir::toNativeSeparators(path));
}

// The system's reason, with its sentence closed.
QString Sentence(QString text) {
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text;
}

// Reads a whole file, mapped where the system allows it.
class CFileBytes {
public:
    bool Open(const QString& path) {
        m_file.setFileName(path);
        return m_file.open(QIODevice::ReadOnly) && MapOpened();
    }
    // The bytes of a file already open, so that they are those of that very file.
    bool Open(const CPictureFile& file) {
        return m_file.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) &&
               MapOpened();
    }
    QByteArrayView Bytes() const { return m_view; }
    QString ErrorString() const { return m_file.errorString(); }
    bool IsMapped() const { return m_copy.isEmpty() && !m_view.isEmpty(); }

private:
    bool MapOpened() {
        if (m_file.size() == 0)
            return true;
        if (uchar* mapped = m_file.map(0, m_file.size())) {
            // The records lie between large pictures that are skipped: pages are read
            // one by one as they are touched, not with their neighbours.
            ::madvise(mapped, static_cast<size_t>(m_file.size()), MADV_RANDOM);
            m_view = QByteArrayView(mapped, m_file.size());
            return true;
        }
        m_copy = m_file.readAll();
        m_view = QByteArrayView(m_copy);
        return m_copy.size() == m_file.size();
    }

    QFile m_file;
    QByteArray m_copy;
    // Points into the mapping held by m_file or into m_copy, so it must not be used after this
    // object is gone.
    QByteArrayView m_view;
};
} // namespace

CColDoc::CColDoc() = default;

void CColDoc::AddObserver(IDocObserver* observer) {
    m_observers.push_back(observer);
}

void CColDoc::RemoveObserver(IDocObserver* observer) {
    // Removes each registration of this observer; one that was never added is no error. The
    // document does not own its observers, so they have to unregister before they are destroyed.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

void CColDoc::UpdateAllViews(UpdateHint hint) {
    // An observer must not add or remove observers from within OnUpdate, as that would invalidate
    // this loop.
    for (IDocObserver* observer : m_observers)
        observer->OnUpdate(hint);
}

void CColDoc::PlaySound(const QString& event) {
    if (m_sounds)
        m_sounds->Play(event);
}

void CColDoc::SetCurrentView(ViewKind view, bool notify) {
    if (m_busy || view == m_view)
        return;
    m_view = view;
    // Without notify the view changes silently for the observers, but the sound is still played.
    if (notify)
        UpdateAllViews(UpdateHint::ViewChanged);
    PlaySound(QStringLiteral("ChangeView"));
}

std::uint32_t CColDoc::TotalEntries() const {
    std::uint32_t total = static_cast<std::uint32_t>(Items().Count());
    // Counts currencies under the same condition as SerializeLists writes them, so the total
    // matches the lists in the file.
    if (KindHasCurrencies(Kind()))
        total += static_cast<std::uint32_t>(Currencies().Count());
    total += static_cast<std::uint32_t>(Countries().Count() + QualityLevels().Count() +
                                        Contacts().Count());
    return total;
}

bool CColDoc::Serialize(CDocArchive& ar) {
    return ar.IsStoring() ? Store(ar) : Load(ar);
}

bool CColDoc::SerializeLists(CDocArchive& ar, bool withContacts) {
    // The order of the calls is the file format. The first list that fails ends the work, leaving
    // the later ones unread or unwritten.
    if (!Items().Serialize(ar))
        return false;
    // Kinds without currencies have no such list in the file, not even an empty one, so the kind
    // must be set before this is called for loading.
    if (KindHasCurrencies(Kind()) && !Currencies().Serialize(ar))
        return false;
    if (!Countries().Serialize(ar) || !QualityLevels().Serialize(ar))
        return false;
    return !withContacts || Contacts().Serialize(ar);
}

bool CColDoc::Store(CDocArchive& ar) {
    const std::uint32_t total = TotalEntries();
    if (m_progress)
        m_progress->Start(static_cast<int>(total & 0xFFFF));
    // The version follows from the contents: deleting the last contact makes the next save a
    // version 5 file again.
    const bool withContacts = !Contacts().IsEmpty();
    m_fileVersion = withContacts ? kVersionWithContacts : kVersionWithoutContacts;
    ar.WriteByte(m_fileVersion);
    ar.WriteString(Options().comments);
    ar.WriteString(Options().owner);
    ar.WriteString(Options().title);
    ar.WriteString(Options().password);
    ar.WriteUInt(total);
    ar.WriteByte(static_cast<std::uint8_t>(m_view));
    ar.WriteByte(static_cast<std::uint8_t>(Kind()));
    return SerializeLists(ar, withContacts);
}

bool CColDoc::Load(CDocArchive& ar) {
    // The old contents go before the first byte is read, so a load that fails later cannot bring
    // them back.
    Clear();
    m_fileVersion = ar.ReadByte();
    // Checked before reading on, because the meaning of the following bytes depends on the
    // version.
    if (m_fileVersion != kVersionWithoutContacts && m_fileVersion != kVersionWithContacts) {
        m_loadProblem = QStringLiteral("The file is of format version %1; this program reads "
                                       "versions %2 and %3.")
                            .arg(m_fileVersion)
                            .arg(kVersionWithoutContacts)
                            .arg(kVersionWithContacts);
        return false;
    }
    DocOptions& options = Options();
    options.comments = ar.ReadString();
    options.owner = ar.ReadString();
    options.title = ar.ReadString();
    options.password = ar.ReadString();
    const std::uint32_t total = ar.ReadUInt();
    if (m_progress)
        m_progress->Start(static_cast<int>(total & 0xFFFF));
    ar.ReadByte(); // the view at saving time is not restored
    const std::uint8_t kind = ar.ReadByte();
    // The raw byte is checked before the cast, so that no undefined kind reaches SetKind.
    if (!IsValidKind(kind)) {
        m_loadProblem =
            QStringLiteral("The file holds a collection of kind %1, which this program does not "
                           "know.")
                .arg(kind);
        return false;
    }
    // Must come before SerializeLists, which asks the kind whether a currency list follows.
    SetKind(static_cast<CollectibleKind>(kind));
    const bool withContacts = m_fileVersion == kVersionWithContacts;
    if (!SerializeLists(ar, withContacts)) {
        // Every record marks its layout with a version: an unknown one stops the read.
        m_loadProblem = QStringLiteral("At byte %1 of %2 the file holds a record this program "
                                       "cannot read: the file is damaged or was written by a "
                                       "newer program.")
                            .arg(ar.Position())
                            .arg(ar.Position() + ar.Remaining());
        return false;
    }
    SortAfterLoad(withContacts);
    return true;
}

void CColDoc::SortAfterLoad(bool withContacts) {
    // Without a contact list in the file there is nothing to sort. Quality levels are ordered by
    // points, the other lists by name.
    if (withContacts)
        Contacts().Sort(EntrySort::Name);
    if (KindHasCurrencies(Kind()))
        Currencies().Sort(EntrySort::Name);
    Countries().Sort(EntrySort::Name);
    QualityLevels().Sort(EntrySort::QualityPoints);
}

COutcome CColDoc::Fail(const QString& message) {
    if (m_prompts)
        m_prompts->ShowError(message);
    return COutcome::Failure(message);
}

COutcome CColDoc::SaveToFile(const QString& path) {
    if (m_pictureFile && m_pictureFile->Path() == path && m_pictureFile->ReplacedOrChanged() &&
        !Ask(QStringLiteral("The file %1 was changed on disk by another program since it was "
                            "opened. Replace it with this collection?")
                 .arg(QDir::toNativeSeparators(path))))
        return COutcome::Failure(LeftAsItWas(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("Unable to create the file:\n\n%1\n\n%2")
                        .arg(path, CreationFailure(path)));
    const bool existed = QFileInfo::exists(path);
    QString problem;
    std::vector<SStoredPicture> stored;
    qint64 written = 0;
    const auto write = [&] {
        try {
            CDocArchive ar(file);
            ar.SetProgress(m_progress);
            if (Serialize(ar))
                ar.Close();
            else
                problem = QStringLiteral("A picture holds no data or is too large to be stored.");
            stored = ar.StoredPictures();
            written = file.pos();
        } catch (const CPictureReadException& e) {
            problem = QString::fromStdString(e.what());
        } catch (const CArchiveException& e) {
            problem =
                Sentence(file.error() != QFileDevice::NoError ? file.errorString()
                                                              : QString::fromStdString(e.what()));
        }
        // Only a complete file replaces the previous one.
        if (problem.isEmpty() && !file.commit())
            problem = Sentence(file.errorString());
        if (!problem.isEmpty())
            file.cancelWriting();
    };
    {
        CBusyScope busy(m_busy);
        if (m_passRunner) {
            // The writing reads the document only; nothing changes it meanwhile.
            IProgress* const shown = m_progress;
            m_passRunner->Run([&](IProgress& relay) {
                m_progress = &relay;
                write();
            });
            m_progress = shown;
        } else {
            write();
        }
        if (m_progress)
            m_progress->End();
    }
    if (!problem.isEmpty())
        return Fail(Failure(kLoadSaveFailed, problem,
                            existed ? LeftAsItWas(path) : QStringLiteral("No file was written.")));
    m_pathName = path;
    ReadPicturesFrom(path, stored, written);
    SetModified(false);
    PlaySound(QStringLiteral("DocSave"));
    return {};
}

void CColDoc::ReadPicturesFrom(const QString& path, const std::vector<SStoredPicture>& stored,
                               qint64 size) {
    // The pictures written are read from the new file from now on; those added since
    // the load leave memory.
    std::shared_ptr<CPictureFile> written = CPictureFile::Open(path);
    if (!written || written->Size() != size)
        return;
    for (const SStoredPicture& picture : stored)
        picture.bytes->MoveTo(written, picture.offset);
    m_pictureFile = std::move(written);
}

COutcome CColDoc::LoadFromFile(const QString& path) {
    m_readCompleted = false;
    std::shared_ptr<CPictureFile> pictureFile = CPictureFile::Open(path);
    CFileBytes bytes;
    if (!pictureFile || !bytes.Open(*pictureFile)) {
        QFile unreadable(path);
        unreadable.open(QIODevice::ReadOnly);
        return Fail(QStringLiteral("Unable to open the file:\n\n%1\n\n%2")
                        .arg(path, unreadable.errorString()));
    }
    bool ok = false;
    QString failure;
    m_loadProblem.clear();
    {
        CBusyScope busy(m_busy);
        CDocArchive ar(bytes.Bytes());
        ar.SetProgress(m_progress);
        ar.SetPictureFile(pictureFile);
        if (bytes.IsMapped())
            ar.ReleaseReadPages();
        try {
            ok = Serialize(ar);
            m_readCompleted = true;
            if (!ok)
                failure = Failure(kLoadSaveFailed, m_loadProblem, LeftAsItWas(path));
        } catch (const CArchiveException&) {
            failure = Failure(kUnexpectedFormat,
                              QStringLiteral("The data breaks off at byte %1 of %2: the file is "
                                             "cut short or damaged.")
                                  .arg(ar.Position())
                                  .arg(bytes.Bytes().size()),
                              LeftAsItWas(path));
        }
        if (m_progress)
            m_progress->End();
    }
    m_view = ViewKind::Collection;
    ForgetHistory(false);
    if (!ok) {
        // What was read stays for the user to look at, but Save must not overwrite
        // the original with it: the document forgets where it came from.
        m_pathName.clear();
        return Fail(failure);
    }
    m_pathName = path;
    m_pictureFile = std::move(pictureFile);
    PlaySound(QStringLiteral("DocLoad"));
    return {};
}

std::optional<SDocPeek> CColDoc::Peek(const QString& path) {
    CFileBytes bytes;
    // Nothing is returned only when the file cannot be opened. A short file yields the fields read
    // before it broke off, and an unknown version yields just that version.
    if (!bytes.Open(path))
        return std::nullopt;
    SDocPeek peek;
    try {
        CDocArchive ar(bytes.Bytes());
        peek.version = ar.ReadByte();
        if (peek.version == kVersionWithoutContacts || peek.version == kVersionWithContacts) {
            peek.comments = ar.ReadString();
            peek.owner = ar.ReadString();
            peek.title = ar.ReadString();
            peek.password = ar.ReadString();
            // The archive is read in sequence, so these three values must be consumed to reach the
            // item count.
            ar.ReadUInt();               // entries of all lists
            ar.ReadByte();               // view
            ar.ReadByte();               // kind
            peek.items = ar.ReadCount(); // the item list's slots, one per item
        }
    } catch (const CArchiveException&) {
        return peek;
    }
    return peek;
}

bool CColDoc::CheckPassword(const QString& entered) {
    // A reference to the option itself: after the assignment below it shows the new hash, so both
    // tests on the old form have to come first.
    const QString& stored = Options().password;
    if (!Password::Verify(stored, entered))
        return false;
    if (Password::IsLegacy(stored))
        Options().password = Password::Hash(entered);
    return true;
}

void CColDoc::SetPassword(const QString& password) {
    // IsProtected tests for an empty string, so an empty password is stored as such and not
    // hashed.
    Options().password = password.isEmpty() ? QString() : Password::Hash(password);
}

void CColDoc::Clear() {
    // Every way of replacing the contents passes here, before the lists are freed.
    ++m_contentsReplaced;
    UpdateAllViews(UpdateHint::ContentsReplacing);
    CCollection::Clear();
    m_search.Clear();
    m_history.Clear();
    m_lastEffect = {};
}
