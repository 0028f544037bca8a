// Renders the program's SVG icon as PNG pictures for the hicolor icon theme.
// Usage: dossiera_icons <icon.svg> <output folder> <size>...
// Writes <output folder>/<size>x<size>/apps/dossiera.png for every size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Exits with 2 when there are too few arguments, with 1 when the SVG does not load or a picture
// cannot be written, and with 0 after every size has been written.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        QTextStream(stderr) << "uso: dossiera_icons <icona.svg> <cartella> <lato>...\n";
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        QTextStream(stderr) << "dossiera_icons: disegno non valido: " << argv[1] << '\n';
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        // Each remaining argument is one side length in pixels; "48", for example, writes
        // 48x48/apps/dossiera.png.
        const int side = QByteArray(argv[i]).toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // The picture starts fully transparent, so only what the SVG draws ends up in it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle, the drawing is scaled to the whole picture.
        renderer.render(&painter);
        // Drawing is finished before the picture is saved.
        painter.end();
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        // mkpath creates the nested size and apps folders, and the first size that cannot be
        // written stops the remaining ones.
        if (!out.mkpath(folder) || !image.save(out.filePath(folder + QStringLiteral("/dossiera.png")))) {
            QTextStream(stderr) << "dossiera_icons: non posso scrivere in " << out.filePath(folder) << '\n';
            return 1;
        }
    }
    return 0;
}
