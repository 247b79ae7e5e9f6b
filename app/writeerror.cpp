#include "app/writeerror.h"

#include "text/utf8text.h"

#include <cerrno>

std::u16string writeErrorCause(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return u"Brak miejsca na dysku";
    case EFBIG:
        return u"Plik przekroczyłby dozwolony rozmiar";
    case EISDIR:
        return u"To jest folder";
    case EACCES:
    case EPERM:
        return u"Brak uprawnień";
    case EROFS:
        return u"Dysk jest tylko do odczytu";
    case ENOENT:
        return u"Nie ma takiego folderu";
    case ENOTDIR:
        return u"Część ścieżki nie jest folderem";
    case ENAMETOOLONG:
        return u"Za długa nazwa pliku";
    case EIO:
        return u"Błąd urządzenia";
    default:
        return u"Błąd systemu nr " + fromUtf8(std::to_string(error));
    }
}
