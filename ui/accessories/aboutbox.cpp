// The About box: its labels and button in their places, the address line kept
// readable in any palette, and its centring over the main window.
#include "ui/accessories/aboutbox.h"
#include "ui/accessories/framecentring.h"
#include "ui/shared/contrast.h"
#include "ui/shared/twips.h"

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
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Orvex v" ORVEX_VERSION));
    setFixedSize(twipsToPixels(3015), twipsToPixels(1380));
    setModal(true);
    createControls();
    colourAddressLine();
}

void AboutBox::createControls()
{
    Label1 = place(new QLabel(QStringLiteral("Dunmere"), this), "Label1", 720, 120, 1695, 255);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    Label1->setFont(bold);
    // Screen readers leave a dialog's labels of fewer than three words unread (they take them
    // for captions of controls): the maker's name alone is one word.
    Label1->setAccessibleName(QStringLiteral("Dunmere, maker of Orvex"));

    Label2 = place(new QLabel(QStringLiteral("Made by the Orvex team"), this), "Label2", 120, 360,
                   2775, 255);
    Label3 = place(new QLabel(QStringLiteral("1 Converter Row, Unitville"), this), "Label3", 120,
                   600, 2775, 255);
    for (QLabel* label : {Label1, Label2, Label3})
        label->setAlignment(Qt::AlignCenter);

    Command1 =
        place(new QPushButton(QStringLiteral("Close"), this), "Command1", 1080, 960, 855, 375);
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
