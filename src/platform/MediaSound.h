#pragma once
// The entry point of the sound module (libdossiera_sound.so): makes the
// player of the alert sound. The program resolves it by name at run time.

#include "platform/Platform.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT dossiera::AlertSound *dossiera_create_media_sound();

// The name QtAlertSound resolves, and the module's base name next to the
// executable.
inline constexpr char kMediaSoundEntry[] = "dossiera_create_media_sound";
inline constexpr char kMediaSoundModule[] = "dossiera_sound";
