// The driver's comparison of the window with the model.
#include "tests/ui/model/driver.h"

#include "ui/conversionlist.h"

#include <QClipboard>

namespace orvex::test {

namespace {

// Gives the list's choice in the model's form, one text: empty with nothing selected, the item's
// text for one. A multiple selection becomes "<several>", so that it shows up as a difference
// instead of passing for its first item.
QString selection(const QListWidget* l)
{
    const QList<QListWidgetItem*> items = l->selectedItems();
    return items.size() > 1 ? QStringLiteral("<several>")
        : items.isEmpty()   ? QString()
                            : items.first()->text();
}

} // namespace

// The window against the model, part by part: the first difference, or an empty text.
QString Driver::compare()
{
    QString diff;
    // Keeps the first difference only: once diff holds a text, later checks leave it alone, so
    // their order decides what is reported. The values are compared in their own types; QVariant
    // only turns them into text for the message.
    const auto check = [&diff](const char* what, const auto& got, const auto& expected) {
        if (diff.isEmpty() && got != expected)
            diff = QStringLiteral("%1: expected \"%2\", got \"%3\"")
                       .arg(what, escape(QVariant(expected).toString()),
                            escape(QVariant(got).toString()));
    };
    check("open pop-up or modal window",
          QApplication::activePopupWidget() != nullptr
              || QApplication::activeModalWidget() != nullptr,
          false);
    // Joined texts compare count, order and wording of the items in one go.
    check("category list items", itemTexts(s.listCategory).join(u'|'), categoryNames().join(u'|'));
    check("chosen category", selection(s.listCategory), m.category);
    check("source list items", itemTexts(s.listFrom).join(u'|'), m.units().join(u'|'));
    check("target list items", itemTexts(s.listTo).join(u'|'), m.units().join(u'|'));
    check("chosen source unit", selection(s.listFrom), m.from);
    check("chosen target unit", selection(s.listTo), m.to);
    check("unit lists enabled", s.listFrom->isEnabled() && s.listTo->isEnabled(),
          !m.category.isEmpty());
    // Where no category is found, the note is expected to be empty. Carriage returns become line
    // feeds before the comparison.
    const Category* category = findCategory(m.category.toStdString());
    const QString note = category ? fromUtf8(category->note).replace(u'\r', u'\n') : QString();
    check("note", s.Label5->text(), note);
    check("Convert enabled", s.cmdConvert->isEnabled(), m.convertEnabled);
    check("Add enabled", s.cmdAddToList->isEnabled(), m.addEnabled());
    check("Auto", s.chkAA->isChecked(), m.autoAdd);
    check("value", s.txtValue->text(), m.value);
    check("result", s.txtResult->text(), m.result);
    // The numbers are those of ViewMode, as viewMenu uses them: 0 for mnuNormal, 1 for mnuWithout,
    // 2 for mnuSci.
    const int mode = s.find<QAction>("mnuSci")->isChecked() ? 2
        : s.find<QAction>("mnuWithout")->isChecked()        ? 1
                                                            : 0;
    // The mode alone can't tell a missing or doubled mark: with no item checked it reads 0, with
    // mnuWithout and mnuSci both checked it reads 2. The count must therefore be 1.
    const int marks = int(s.find<QAction>("mnuNormal")->isChecked())
        + int(s.find<QAction>("mnuWithout")->isChecked())
        + int(s.find<QAction>("mnuSci")->isChecked());
    check("View check marks", marks, 1);
    check("View mode", mode, int(m.mode));
    check("conversion list", scratchPad()->listText(), m.list);
    check("clipboard", QApplication::clipboard()->text(), m.clipboard);
    check("failure boxes", int(catcher.boxes.size()), m.failureBoxes);
    // Only the newest box is read, and only when all else agrees, the number of boxes included.
    if (diff.isEmpty() && !catcher.boxes.isEmpty())
        check("failure box text", catcher.boxes.last().text,
              QString("   Please enter a valid value to convert."));
    return diff;
}

} // namespace orvex::test
