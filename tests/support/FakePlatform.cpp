/*
 * Fake platform services that record each call in public fields and answer from queues that a test
 * fills beforehand, with a fixed default when the queue is empty. FakePlatform installs each fake
 * into Platform when it is constructed and installs null for every service when it is destroyed.
 */
#include "FakePlatform.h"

#include <QPrinter>

namespace dossiera::test {

void FakeMessages::warning(QWidget *, const QString &text) { record(Kind::Warning, text); }
void FakeMessages::information(QWidget *, const QString &text) { record(Kind::Information, text); }
void FakeMessages::error(QWidget *, const QString &text) { record(Kind::Error, text); }
void FakeMessages::plain(QWidget *, const QString &text) { record(Kind::Plain, text); }

bool FakeMessages::confirm(QWidget *, const QString &text)
{
    record(Kind::Confirmation, text);
    // The confirmation is recorded before it is answered. With nothing queued the answer is true.
    return answers.isEmpty() ? true : answers.dequeue();
}

QStringList FakeMessages::texts() const
{
    // The list keeps the order in which the messages were shown.
    QStringList list;
    for (const ShownMessage &m : shown)
        list << m.text;
    return list;
}

QString FakeFileDialogs::openFileName(QWidget *, const QString &caption, const QString &folder,
                                      const QString &filter)
{
    captions << caption;
    folders << folder;
    filters << filter;
    // With no answer queued the dialog returns an empty name, which callers read as Cancel.
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString FakeFolderDialogs::existingFolder(QWidget *, const QString &caption,
                                         const QString &folder)
{
    captions << caption;
    suggested << folder;
    return answers.isEmpty() ? QString() : answers.dequeue();
}

bool FakePrintDialogs::askToPrint(QWidget *, QPrinter *printer)
{
    ++asked;
    copies = printer->copyCount();
    allPages = printer->printRange() == QPrinter::AllPages;
    landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
    docName = printer->docName();
    if (accept && !printerName.isEmpty()) {
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(printerName);
    } else if (accept && !outputFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile);
    }
    return accept;
}

FakePlatform::FakePlatform()
{
    Platform::install(&messages);
    Platform::install(&shell);
    Platform::install(&fileDialogs);
    Platform::install(&folderDialogs);
    Platform::install(&clock);
    Platform::install(&sound);
    Platform::install(&printDialogs);
}

FakePlatform::~FakePlatform()
{
    // Each cast picks one install overload, because a bare nullptr would match all seven
    // overloads.
    Platform::install(static_cast<Messages *>(nullptr));
    Platform::install(static_cast<Shell *>(nullptr));
    Platform::install(static_cast<FileDialogs *>(nullptr));
    Platform::install(static_cast<FolderDialogs *>(nullptr));
    Platform::install(static_cast<Clock *>(nullptr));
    Platform::install(static_cast<AlertSound *>(nullptr));
    Platform::install(static_cast<PrintDialogs *>(nullptr));
}

} // namespace dossiera::test
