#pragma once
// The attached files of the client and case records. A record has three
// slots, each a bare file name and a description; the files themselves are
// copied into one folder, "Documenti_Allegati" next to the executable,
// shared by every record (two records attaching files of the same name share
// one copy).
//
// The records are shared and may be edited by other copies of the program or
// by hand, so a stored name is checked before it is used: only a bare name
// that the record can hold in full ever becomes a path.

#include <QString>

#include <array>
#include <functional>

namespace dossiera {

// The six values of a record's slots, as the screens hand them about.
struct AttachmentSlots {
    std::array<QString, 3> files;
    std::array<QString, 3> descriptions;
};

namespace Attachments {

inline constexpr int kSlots = 3;
// Bytes of a name or a description in the record.
inline constexpr int kFieldCapacity = 250;

// The attachments folder, ending with '/'.
QString folder();

enum class NameCheck {
    Valid,
    Empty,          // nothing but blanks
    NotBare,        // a path separator, the name "." or "..", or a control character
    NotInCodePage,  // a character Windows-1252 cannot hold
    TooLong,        // more than the record's 250 bytes
};
// Whether the name, trimmed, can be kept in a record and names a file
// inside the attachments folder.
NameCheck checkName(const QString &name);

// The attachments folder + the trimmed name. Only for a Valid name.
QString pathOf(const QString &name);

struct Outcome {
    enum class Kind {
        Copied,           // the file is now in the folder
        KeptExisting,     // a file of that name was there and the user kept it
        AlreadyInFolder,  // the chosen file is the folder's own copy
        BadName,          // see check; nothing was done
        FolderFailed,     // the folder could not be created
        CopyFailed,       // unreadable source, no room, no permission
    };
    Kind kind = Kind::CopyFailed;
    QString name;                         // the trimmed bare name
    NameCheck check = NameCheck::Valid;

    // The slot may name the file: it is in the folder.
    bool fillsSlot() const
    {
        return kind == Kind::Copied || kind == Kind::KeptExisting || kind == Kind::AlreadyInFolder;
    }
};

// Copies the chosen file into the folder under its bare, trimmed name,
// creating the folder with its parents when it is missing. When another file
// of that name is already there, confirmOverwrite decides: false keeps the
// existing file. A failed copy leaves an existing file intact.
Outcome attach(const QString &source, const std::function<bool()> &confirmOverwrite);

} // namespace Attachments

} // namespace dossiera
