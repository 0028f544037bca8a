#pragma once
// A link of the help and information screens: underlined dark blue text with
// the hand cursor that turns orange while the mouse button is held on it (or
// on the picture that goes with it) and dark blue again on release. It can
// also be reached with Tab and followed with Enter or Space, and screen
// readers see a link they can press.

#include <QLabel>

namespace dossiera {

class ClickablePicture;

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &objectName, const QString &text, QWidget *parent = nullptr);

    static QColor restColour();    // dark blue
    static QColor pressedColour(); // orange
    QColor colour() const;

    // The picture beside the link acts like the link: pressing it colours
    // the link, clicking it follows the link.
    void actAlso(ClickablePicture *picture);

    // Puts the rest colour back and follows the link, as a click does (the
    // keys and the screen reader's press action use it).
    void follow();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setColour(const QColor &colour);
};

} // namespace dossiera
