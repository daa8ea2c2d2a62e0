// The About box: its labels and button in their places, the address line kept
// readable in any palette, and its centring over the main window.
#include "ui/accessories/aboutbox.h"
#include "ui/accessories/framecentring.h"
#include "ui/contrast.h"
#include "ui/twips.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace orvex {

namespace {

bool isBlue(const QColor& c)
{
    return c.blue() > c.red() && c.blue() > c.green();
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("Orvex v" ORVEX_VERSION));
    setFixedSize(twipsToPixels(3015), twipsToPixels(1380));
    setModal(true);
    createControls();
    colourAddressLine();
}

void AboutBox::createControls()
{
    Label1 = new QLabel("Dunmere", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(720, 120, 1695, 255));
    QFont bold("MS Sans Serif");
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    Label1->setFont(bold);
    // Screen readers leave a dialog's labels of fewer than three words unread (they take them
    // for captions of controls): the maker's name alone is one word.
    Label1->setAccessibleName("Dunmere, maker of Orvex");

    Label2 = new QLabel("Made by the Orvex team", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(twipsRect(120, 360, 2775, 255));

    Label3 = new QLabel("1 Converter Row, Unitville", this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(twipsRect(120, 600, 2775, 255));

    for (QLabel* label : {Label1, Label2, Label3})
        label->setAlignment(Qt::AlignCenter);

    Command1 = new QPushButton("Close", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipsRect(1080, 960, 855, 375));
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
}

void AboutBox::colourAddressLine()
{
    // The palette's link colour is blue on most palettes; where it is not, or
    // is too faint on this window colour, take a blue that reads well.
    const QColor window = palette().color(QPalette::Window);
    QColor blue = palette().color(QPalette::Link);
    if (!isBlue(blue) || contrast(blue, window) < 4.5)
        blue = luminance(window) < 0.18 ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x00, 0x00, 0xcc);
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, blue);
    Label3->setPalette(p);
}

void AboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && Label3)
        colourAddressLine();
    QDialog::changeEvent(event);
}

void AboutBox::setVisible(bool visible)
{
    if (visible && !isVisible())
        centreOverParent();
    QDialog::setVisible(visible);
}

void AboutBox::centreOverParent()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    if (!centring_)
        centring_ = new FrameCentring(this, [owner] { return owner->frameGeometry().center(); });
    centring_->centre();
}

} // namespace orvex
