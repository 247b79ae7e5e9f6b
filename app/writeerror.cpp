/*
 * Maps an errno value to a catalogue text that the caller sets into its own message, with the bare
 * number for values that have no text here.
 */
#include "app/writeerror.h"

#include "text/catalogue.h"
#include "text/utf8text.h"

#include <cerrno>

std::u16string writeErrorCause(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return std::u16string(text(TextKey::NoSpace));
    case EFBIG:
        return std::u16string(text(TextKey::FileTooLarge));
    case EISDIR:
        return std::u16string(text(TextKey::IsFolder));
    case EACCES:
    case EPERM:
        return std::u16string(text(TextKey::NoPermission));
    case EROFS:
        return std::u16string(text(TextKey::ReadOnlyDisk));
    case ENOENT:
        // replaceFile creates a plain target that does not exist, so for one this error comes from
        // its folder.
        return std::u16string(text(TextKey::NoSuchFolder));
    case ENOTDIR:
        return std::u16string(text(TextKey::NotAFolder));
    case ENAMETOOLONG:
        return std::u16string(text(TextKey::NameTooLong));
    case EIO:
        return std::u16string(text(TextKey::DeviceError));
    default:
        return filledText(TextKey::SystemError, {fromUtf8(std::to_string(error))});
    }
}
