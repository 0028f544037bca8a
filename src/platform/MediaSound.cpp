// The alert sound through Qt Multimedia, built as a module of its own
// (libdossiera_sound.so next to the executable) that the program loads the
// first time it plays a sound: Qt Multimedia and the audio libraries under it
// are not loaded at start-up, so the login window shows sooner.

#include "platform/MediaSound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

namespace dossiera {

namespace {

class MediaSound : public AlertSound {
public:
    void play(const QString &path) override
    {
        if (!m_player) {
            m_player = new QMediaPlayer(QCoreApplication::instance());
            m_output = new QAudioOutput(m_player);
            m_player->setAudioOutput(m_output);
        }
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(path));
        m_player->play(); // errors arrive later through errorOccurred and are ignored
    }

    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

private:
    // Owned by the application object, which must outlive the player.
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};

} // namespace

} // namespace dossiera

extern "C" Q_DECL_EXPORT dossiera::AlertSound *dossiera_create_media_sound()
{
    return new dossiera::MediaSound;
}
