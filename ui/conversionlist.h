#pragma once
// txtScratchPad: the conversion list. Plain text, one entry per line, that the program
// writes to and the user may annotate. Entries end in CR LF; the box shows each on its own
// line, and every text taken out of it (the list, a copied selection) has CR LF again.

#include <QTextEdit>

namespace orvex {

class ConversionList : public QTextEdit {
    Q_OBJECT

public:
    explicit ConversionList(QWidget* parent = nullptr);

    // One entry, always one line: value, source unit, "=", result, target unit, CR LF.
    // The value's line breaks and surrounding blanks are left out.
    static QString entry(const QString& value, const QString& from, const QString& result, const QString& to);

    void addAtTop(const QString& entry);
    void addAtBottom(const QString& entry);

    // The whole list, and the selected part of it, with CR LF line breaks.
    QString listText() const;
    QString selectedListText() const;

signals:
    // The right mouse button was released over the list, or the keyboard asked for its
    // menu (Menu key, Shift+F10): the pop-up menu belongs here.
    void popupRequested(const QPoint& globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void insertAt(QTextCursor::MoveOperation where, const QString& entry);
};

} // namespace orvex
