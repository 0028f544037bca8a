/*
 * Passes the text to the Shell service in force and returns its answer.
 */
#include "platform/TMisc.h"

#include "platform/Platform.h"

namespace dossiera {

bool TMisc::Open(const QString &sCommand)
{
    return Platform::shell().open(sCommand);
}

} // namespace dossiera
