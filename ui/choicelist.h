#pragma once
// The window's three lists: single choice, a chosen item that can only be replaced, the
// first key in a list with nothing chosen choosing, and the selection drawn in the
// palette's inactive colours while the list has not the focus, so that the focused list
// shows at a glance.

#include <QListWidget>

namespace orvex {

class ChoiceList : public QListWidget {
    Q_OBJECT

public:
    explicit ChoiceList(QWidget* parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void colourUnfocusedSelection();

    bool colouring_ = false;
};

} // namespace orvex
