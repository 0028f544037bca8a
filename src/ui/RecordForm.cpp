/*
 * Connects each field of a RecordLayout to a control on a screen, or to custom get and set
 * functions. The constructor looks up one binding per layout index, and show and fill walk the
 * layout in index order. For each field the custom function is used first, then a check box as a
 * flag, then any other control through its text. fill trims every text before storing it.
 */
#include "ui/RecordForm.h"

#include "storage/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace dossiera {

namespace {

QWidget *findControl(QWidget *screen, const QString &field)
{
    // The prefixes are tried in order and the first match wins, so a txt control hides a chk or
    // lbl control for the same field.
    for (const char *prefix : {"txt", "chk", "lbl"}) {
        if (auto *w = screen->findChild<QWidget *>(QLatin1StringView(prefix) + field))
            return w;
    }
    return nullptr;
}

} // namespace

QString RecordForm::textOf(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return memo->toPlainText();
    return {};
}

namespace {

void setTextOf(QWidget *w, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
        // Puts the cursor at the start, so a long value is shown from its beginning.
        edit->setCursorPosition(0);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        memo->setPlainText(text);
    }
}

} // namespace

RecordForm::RecordForm(QWidget *screen, const RecordLayout &layout)
    : m_layout(layout), m_bindings(size_t(layout.fieldCount()))
{
    for (int i = 0; i < layout.fieldCount(); ++i)
        m_bindings[size_t(i)].control = findControl(screen, layout.name(i));
}

void RecordForm::bindCustom(QStringView field, std::function<QString()> get,
                            std::function<void(const QString &)> set)
{
    const int index = m_layout.indexOf(field);
    Q_ASSERT_X(index >= 0, "RecordForm::bindCustom", "unknown field");
    Binding &b = m_bindings[size_t(index)];
    // Clearing the control makes control() return nullptr for this field.
    b.control = nullptr;
    b.get = std::move(get);
    b.set = std::move(set);
}

QWidget *RecordForm::control(QStringView field) const
{
    const int index = m_layout.indexOf(field);
    return index < 0 ? nullptr : m_bindings[size_t(index)].control;
}

void RecordForm::show(const Record &record) const
{
    for (int i = 0; i < m_layout.fieldCount(); ++i) {
        const Binding &b = m_bindings[size_t(i)];
        if (b.set) {
            b.set(record.text(i));
        } else if (auto *box = qobject_cast<QCheckBox *>(b.control)) {
            if (const auto value = record.flag(i))
                box->setChecked(*value); // neither "Sì" nor "No": left as it was
        } else if (b.control) {
            setTextOf(b.control, record.text(i));
        } else {
            // Q_ASSERT_X does nothing in release builds, where a field with no binding is simply
            // skipped; fill does the same.
            Q_ASSERT_X(false, "RecordForm::show", "field without a control");
        }
    }
}

void RecordForm::fill(Record &record) const
{
    for (int i = 0; i < m_layout.fieldCount(); ++i) {
        const Binding &b = m_bindings[size_t(i)];
        if (b.get) {
            // Text from a custom getter is trimmed too, exactly like the text of a control.
            record.setText(i, Text::trimmed(b.get()));
        } else if (auto *box = qobject_cast<QCheckBox *>(b.control)) {
            record.setFlag(i, box->isChecked());
        } else if (b.control) {
            record.setText(i, Text::trimmed(textOf(b.control)));
        } else {
            Q_ASSERT_X(false, "RecordForm::fill", "field without a control");
        }
    }
}

} // namespace dossiera
