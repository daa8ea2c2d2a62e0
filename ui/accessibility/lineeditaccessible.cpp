#include "ui/accessibility/lineeditaccessible.h"

#include <QAccessible>

namespace orvex {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's own interface: Orca 48, which comes with Qt 6.8, reads its runs whole.
void installLineEditAccessible() { }

#else

namespace {

// Qt's own interface of a text box with one answer changed. Qt's line-edit interface is not
// exported to derive from, so this holds the one Qt makes and hands every other question to it.
class LineEditAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    using Relations = QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>;

    explicit LineEditAccessible(QAccessibleInterface* own)
        : own_(own), ownText_(own->textInterface())
    {
    }

    // The box has no formatting: one run, without attributes, over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = ownText_->characterCount();
        return {};
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return own_->interface_cast(t);
    }

    bool isValid() const override { return own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    Relations relations(QAccessible::Relation match) const override
    {
        return own_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return own_->parent(); }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return own_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return own_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { own_->setText(t, text); }
    QRect rect() const override { return own_->rect(); }
    QAccessible::Role role() const override { return own_->role(); }
    QAccessible::State state() const override { return own_->state(); }
    QColor foregroundColor() const override { return own_->foregroundColor(); }
    QColor backgroundColor() const override { return own_->backgroundColor(); }

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        ownText_->selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return ownText_->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override
    {
        ownText_->addSelection(startOffset, endOffset);
    }
    void removeSelection(int index) override { ownText_->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        ownText_->setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return ownText_->cursorPosition(); }
    void setCursorPosition(int position) override { ownText_->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return ownText_->text(startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return ownText_->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return ownText_->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return ownText_->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return ownText_->characterCount(); }
    QRect characterRect(int offset) const override { return ownText_->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return ownText_->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        ownText_->scrollToSubstring(startIndex, endIndex);
    }

private:
    QAccessibleInterface* const own_; // Qt's cache owns it
    QAccessibleTextInterface* const ownText_;
};

// Qt's own interface comes from the factories after this one, asked while this one stands
// aside. Qt's cache registers it for the box as it does any interface; this one, registered
// after it, is the one Qt then finds for the box. A debug build of Qt asserts that an object
// has one interface; the release builds this program runs on keep the last.
QAccessibleInterface* lineEditFactory(const QString& className, QObject* object)
{
    static bool askingQt = false;
    if (askingQt || className != QLatin1String("QLineEdit"))
        return nullptr;
    askingQt = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return own ? new LineEditAccessible(own) : nullptr;
}

} // namespace

void installLineEditAccessible()
{
    QAccessible::installFactory(lineEditFactory);
}

#endif

} // namespace orvex
