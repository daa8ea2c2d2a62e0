#pragma once
// The About box: the maker's name, a credit line and an address line, and
// "Close". It is made once and hidden between openings, so every opening
// shows the same box.

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvex {

class FrameCentring;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);

    // Opening by show(), open() or exec() centres the box over its parent
    // first, wherever the parent has moved since the last opening.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* Label1 = nullptr; // maker's name, bold
    QLabel* Label2 = nullptr; // credit line
    QLabel* Label3 = nullptr; // address line, blue
    QPushButton* Command1 = nullptr;

    void createControls();
    void colourAddressLine();
    void centreOverParent();

    FrameCentring* centring_ = nullptr; // made at the first opening
};

} // namespace orvex
