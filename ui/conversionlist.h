#pragma once
// txtScratchPad: the conversion list. Plain text, one entry per line, that the program
// writes to and the user may annotate. Inside, a line is a block of the document; every text
// that leaves the list (the list, a copied selection, the text to print) ends its lines in
// CR LF.

#include <QTextEdit>

namespace orvex {

class ConversionList : public QTextEdit {
    Q_OBJECT

public:
    explicit ConversionList(QWidget* parent = nullptr);

    // One entry's line: value, source unit, "=", result, target unit. The value's line
    // breaks and surrounding blanks are left out, so an entry is always one line.
    static QString entry(const QString& value, const QString& from, const QString& result,
                         const QString& to);

    void addAtTop(const QString& entry);
    void addAtBottom(const QString& entry);

    // The whole list, and the selected part of it, with CR LF line breaks.
    QString listText() const;
    QString selectedListText() const;

    // What Print prints: the selection, or the whole list when nothing is selected.
    bool hasSelection() const;
    QString textToPrint() const;

signals:
    // The right mouse button was released over the list: the pop-up menu belongs here.
    void popupRequested(const QPoint& globalPos);
    // The keyboard asked for the list's menu (Menu key, Shift+F10), at the text cursor.
    void keyboardPopupRequested(const QPoint& globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void insertAt(QTextCursor::MoveOperation where, const QString& entry);
};

} // namespace orvex
