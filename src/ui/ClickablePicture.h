#pragma once
// A picture drawn from an SVG that acts as a button: hand cursor, clicked().

#include <QSvgWidget>

namespace dossiera {

class ClickablePicture : public QSvgWidget {
    Q_OBJECT
public:
    ClickablePicture(const QString &objectName, const QString &svg, QWidget *parent = nullptr,
                     bool clickable = true);

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_clickable;
};

} // namespace dossiera
