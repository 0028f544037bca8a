// The password file as it may be found: any bytes through the reader of the
// file and the unscrambling of what it holds. Scrambling any text and
// unscrambling it again must give the text back.

#include "FuzzInput.h"
#include "app/Crypt.h"
#include "app/PasswordStore.h"
#include "storage/Text.h"

using namespace dossiera;
using namespace dossiera::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString stored = PasswordStore::valueIn(bytes);
    if (const auto plain = CryptDecode(stored))
        require(plain->size() == stored.size() / 2, "one character per pair of digits");
    CryptDecode(Text::fromAnsi(bytes));

    const QString text = QString::fromLatin1(bytes); // codes 0 to 255
    require(CryptDecode(CryptEncode(text)) == text, "unscrambling gives the scrambled text back");
    return 0;
}
