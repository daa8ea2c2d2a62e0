#include "ui/conversionlist.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>

namespace orvex {

namespace {

// Block breaks come out of the document as '\n' (whole text) or as the paragraph
// separator (a selection); either leaves the list as CR LF.
QString withCrLf(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// A value pasted from a spreadsheet cell brings its line break along, and the blanks
// around a number are no part of it: the entry shows the value as one line, its lines
// joined by a blank.
QString asOneLine(const QString& value)
{
    static const QRegularExpression lineBreak(
        QStringLiteral("[\\r\\n\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    QStringList kept;
    for (const QString& line : value.split(lineBreak))
        if (const QString text = line.trimmed(); !text.isEmpty())
            kept << text;
    return kept.join(QLatin1Char(' '));
}

} // namespace

ConversionList::ConversionList(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::NoWrap); // one entry, one line
}

QString ConversionList::entry(const QString& value, const QString& from, const QString& result,
                              const QString& to)
{
    return asOneLine(value) + QLatin1Char(' ') + from + QStringLiteral("  =  ") + result
        + QLatin1Char(' ') + to;
}

void ConversionList::addAtTop(const QString& entry)
{
    insertAt(QTextCursor::Start, entry);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum()); // show the newest entry
}

void ConversionList::addAtBottom(const QString& entry)
{
    insertAt(QTextCursor::End, entry);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// Inserting, rather than setting the whole text anew, keeps the user's undo history and
// stays quick in a list of many thousand entries. A caret that stood where the entry goes, as
// it does until the user places it, stays at the entry's start rather than being pushed past
// it: the list, taking the focus, then shows and reads its newest entry at the caret, not the
// empty line after the last break.
void ConversionList::insertAt(QTextCursor::MoveOperation where, const QString& entry)
{
    QTextCursor cursor(document());
    cursor.movePosition(where);
    const int at = cursor.position();
    const bool caretThere = !textCursor().hasSelection() && textCursor().position() == at;
    cursor.insertText(entry + QLatin1Char('\n')); // the entry's line and its block break
    if (caretThere) {
        QTextCursor caret = textCursor();
        caret.setPosition(at);
        setTextCursor(caret);
    }
}

QString ConversionList::listText() const
{
    // The raw text: the plain text would turn a no-break space into a blank.
    return withCrLf(document()->toRawText());
}

QString ConversionList::selectedListText() const
{
    return withCrLf(textCursor().selectedText());
}

bool ConversionList::hasSelection() const
{
    return textCursor().hasSelection();
}

QString ConversionList::textToPrint() const
{
    return hasSelection() ? selectedListText() : listText();
}

void ConversionList::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit popupRequested(event->globalPosition().toPoint());
}

// Shift+F10 asks for the menu as the Menu key does; the platform turns only the Menu key
// into a context menu event.
void ConversionList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        event->accept();
        emit keyboardPopupRequested(viewport()->mapToGlobal(cursorRect().bottomLeft()));
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// The mouse's menu opens on the release of the right button, above; the keyboard's here.
void ConversionList::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit keyboardPopupRequested(viewport()->mapToGlobal(cursorRect().bottomLeft()));
    event->accept();
}

} // namespace orvex
