#pragma once
// Ties a record layout to the controls of a screen: each field is edited by
// the control named after it with the prefix of its kind (txtCliente for
// Cliente, chkRicontatta for a flag, lblFile01 for a hidden label). Showing a
// record loads every field into its control in layout order; filling the
// record stores every control's trimmed text (or flag) back.

#include "storage/RecordLayout.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace dossiera {

class RecordForm {
public:
    // Finds the controls among the screen's children. A field without a
    // control must be bound with bindCustom before show/fill are used.
    RecordForm(QWidget *screen, const RecordLayout &layout);

    // Replaces the control of a field by a getter and a setter of its text.
    void bindCustom(QStringView field, std::function<QString()> get,
                    std::function<void(const QString &)> set);

    void show(const Record &record) const;
    void fill(Record &record) const;

    QWidget *control(QStringView field) const;

    // The text a control shows: edit box, combo box, label or memo (empty
    // for anything else, or no control).
    static QString textOf(const QWidget *control);

private:
    struct Binding {
        QWidget *control = nullptr;
        std::function<QString()> get;
        std::function<void(const QString &)> set;
    };
    const RecordLayout &m_layout;
    std::vector<Binding> m_bindings;
};

} // namespace dossiera
