#include "platform/TMisc.h"

#include "platform/Platform.h"

namespace dossiera {

void TMisc::Open(const QString &sCommand)
{
    Platform::shell().open(sCommand);
}

} // namespace dossiera
