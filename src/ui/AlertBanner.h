#pragma once
// A banner picture that tells the user something at once (the diary's
// imminent-deadline banners). Its words are painted in the picture, so it
// carries them as its accessible name, is shown to screen readers as an
// alert, and announces itself each time it appears.

#include <QSvgWidget>

namespace dossiera {

class AlertBanner : public QSvgWidget {
    Q_OBJECT
public:
    // text: the words the picture shows.
    AlertBanner(const QString &objectName, const QString &svg, const QString &text,
                QWidget *parent = nullptr);

signals:
    // The banner was just announced to screen readers.
    void announced();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void announce();
};

} // namespace dossiera
