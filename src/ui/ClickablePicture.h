#pragma once
// A picture drawn from an SVG that acts as a button: hand cursor, clicked().
// A clickable one also takes the focus with Tab and is pressed with Space or
// Enter, like a button, and screen readers see a button they can press; a
// picture that only decorates is shown to them as a graphic, never pressable.

#include <QSvgWidget>

namespace dossiera {

class ClickablePicture : public QSvgWidget {
    Q_OBJECT
public:
    ClickablePicture(const QString &objectName, const QString &svg, QWidget *parent = nullptr,
                     bool clickable = true);

    // What a screen reader announces (name) and reads after it, also shown
    // as the tooltip (description).
    void describe(const QString &name, const QString &description);

    bool isClickable() const { return m_clickable; }
    // Presses the picture as a click does (nothing for a drawing or while
    // disabled): the key press and the screen reader's press action use it.
    void click();

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_clickable;
};

} // namespace dossiera
