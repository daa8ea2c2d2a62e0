#include "ui/choicelist.h"

#include "ui/shared/contrast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionViewItem>

namespace orvex {

namespace {

// How far apart the focused and the unfocused selection colours stand, at least, and how
// well the selected text reads on the unfocused one.
constexpr double kDistinct = 1.5;
constexpr double kReadable = 4.5;

QColor mixed(const QColor& a, const QColor& b, double shareOfA)
{
    const auto mix = [shareOfA](float x, float y) { return shareOfA * x + (1.0 - shareOfA) * y; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())));
}

// The row a navigation key goes to from before the first item, or -1.
int rowFromBeforeTheFirst(int key, int count)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        return 0;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        return count - 1;
    default:
        return -1;
    }
}

} // namespace

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    colourUnfocusedSelection();
}

// The chosen item can only be replaced by another, never taken away: Ctrl+click and
// Ctrl+Space on the chosen item would otherwise leave none chosen, with the old units, the
// note and an enabled Convert still showing.
QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    const bool takesAway = command.testAnyFlags(
        QItemSelectionModel::Deselect | QItemSelectionModel::Toggle | QItemSelectionModel::Clear);
    if (takesAway && (!index.isValid() || selectionModel()->isSelected(index)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// With nothing chosen, the focus frame on the first item is no choice yet: the first
// navigation key chooses as from before the first item. Left alone, Down would go to the
// second item and Home would choose nothing.
void ChoiceList::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int row = rowFromBeforeTheFirst(event->key(), count());
    if (plain && row >= 0 && selectedItems().isEmpty()) {
        const bool focusStays = row == currentRow();
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        // A screen reader speaks an item when the focus moves to it; here it stays put.
        if (focusStays && QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(row);
            QAccessible::updateAccessibility(&focus);
        }
        scrollToItem(item(row));
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// The style draws a selection in its inactive colours where the item is not active.
void ChoiceList::initViewItemOption(QStyleOptionViewItem* option) const
{
    QListWidget::initViewItemOption(option);
    if (!hasFocus())
        option->state &= ~QStyle::State_Active;
}

void ChoiceList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void ChoiceList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void ChoiceList::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !colouring_)
        colourUnfocusedSelection();
}

// The palette's inactive highlight where it stands plainly apart from the active one;
// otherwise the active highlight faded into the list's base, as far as the text on it
// stays readable.
void ChoiceList::colourUnfocusedSelection()
{
    const QPalette source = parentWidget() ? parentWidget()->palette() : palette();
    const QColor focused = source.color(QPalette::Active, QPalette::Highlight);
    const QColor base = source.color(QPalette::Active, QPalette::Base);
    QColor background = source.color(QPalette::Inactive, QPalette::Highlight);
    QColor text = source.color(QPalette::Inactive, QPalette::HighlightedText);
    if (contrast(background, focused) < kDistinct || contrast(text, background) < kReadable) {
        text = source.color(QPalette::Active, QPalette::Text);
        for (double share = 0.4; share > 0.0; share -= 0.05) {
            background = mixed(focused, base, share);
            if (contrast(background, focused) >= kDistinct
                && contrast(text, background) >= kReadable)
                break;
        }
    }
    QPalette own = palette();
    own.setColor(QPalette::Inactive, QPalette::Highlight, background);
    own.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    colouring_ = true;
    setPalette(own);
    colouring_ = false;
}

} // namespace orvex
