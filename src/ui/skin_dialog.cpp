/*
 * Builds the shared small input dialog from the skin: a background image that sets its size and
 * shape, a title, one edit and three image buttons, each placed from a DialogLayout. The confirm
 * and clear buttons emit confirmed and cleared, and close rejects. Subclasses add check boxes with
 * AddCheck and take key presses in the edit by overriding KeyDown, which the event filter calls
 * before the edit sees the key. Open must be called to position and show the dialog.
 */
#include "ui/skin_dialog.h"

#include "ui/skin_controls.h"
#include "ui/skin_images.h"
#include "ui/skin_label.h"

#include <QBitmap>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace orln7a {

SkinDialog::SkinDialog(QWidget* mainWindow, const QString& name, const QString& editName,
                       const DialogLayout& layout, const QString& fontFamily, const Texts& texts,
                       int drop)
    : QDialog(mainWindow, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog),
      mainWindow_(mainWindow), layout_(layout), drop_(drop) {
    setObjectName(name);
    setWindowTitle(texts.title);
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    QFont f = SkinFont(font(), fontFamily);
    f.setPointSize(std::max(1, layout.fontSize));
    setFont(f);

    // The background fixes the dialog's size; only when its pixmap has an alpha channel is the
    // window clipped to the keyed shape.
    const QPixmap background = SkinKeyedPixmap("MSG");
    auto* base = new SkinLabel("Img_MsgBase", this);
    base->setPixmap(background);
    base->setGeometry(0, 0, background.width(), background.height());
    setFixedSize(background.size());
    if (background.hasAlphaChannel())
        setMask(SkinKeyedShape("MSG"));

    auto* title = new SkinLabel("lbl_Title", this);
    title->setText(texts.title);
    title->setStyleSheet("color:" + CssColour(ToQColor(layout.text)) + ";background:transparent;");
    title->move(layout.title.x, layout.title.y);
    // The title stretches from its place to 8 px short of the close button: a title at x 20 and
    // close at x 300 give a width of 272, never below 1.
    title->resize(std::max(1, layout.close.x - layout.title.x - 8), 22);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(editName);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setStyleSheet("QLineEdit{color:" + CssColour(ToQColor(layout.editText)) +
                         ";background:rgba(0,0,0,90);border:1px solid rgb(70,74,84);}");
    edit_->setGeometry(layout.edit.x, layout.edit.y, layout.editWidth, 30);
    // Lets eventFilter route the edit's key presses to KeyDown.
    edit_->installEventFilter(this);

    AddButton("IB_Confirm", "BtnS_01", "BtnS_02", "BtnS_03", layout.confirm, texts.confirm);
    AddButton("IB_Cancel", "BtnS_01", "BtnS_02", "BtnS_03", layout.clear, texts.clear);
    AddButton("IB_Close", "ExitS_01", "ExitS_02", "ExitS_03", layout.close, {});
    // The buttons are found again by the objectNames AddButton gave them.
    connect(findChild<SkinLabel*>("IB_Confirm"), &SkinLabel::clicked, this, &SkinDialog::confirmed);
    connect(findChild<SkinLabel*>("IB_Cancel"), &SkinLabel::clicked, this, &SkinDialog::cleared);
    connect(findChild<SkinLabel*>("IB_Close"), &SkinLabel::clicked, this, &QDialog::reject);
}

SkinLabel* SkinDialog::AddButton(const QString& name, const QString& art, const QString& over,
                                 const QString& down, PixelPoint at, const QString& caption) {
    const QPixmap normal = SkinPixmap(art);
    // Each button is two labels on one rectangle: an "Img_" image underneath that shows the
    // artwork, and the "IB_" caption label on top that receives the pointer, e.g. IB_Confirm over
    // Img_Confirm.
    auto* image = new SkinLabel(QString(name).replace("IB_", "Img_"), this);
    image->setPixmap(normal);
    image->setGeometry(at.x, at.y, normal.width(), normal.height());
    auto* label = new SkinLabel(name, this);
    label->setGeometry(image->geometry());
    label->setAlignment(Qt::AlignCenter);
    label->setText(caption);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet("color:" + CssColour(ToQColor(layout_.text)) + ";background:transparent;");
    // Hover shows `over`, leaving restores `art`, pressing shows `down`, and a completed click
    // goes back to `over` because the pointer is still on the button.
    connect(label, &SkinLabel::entered, image,
            [image, over] { image->setPixmap(SkinPixmap(over)); });
    connect(label, &SkinLabel::left, image, [image, art] { image->setPixmap(SkinPixmap(art)); });
    connect(label, &SkinLabel::pressed, image,
            [image, down] { image->setPixmap(SkinPixmap(down)); });
    connect(label, &SkinLabel::clicked, image,
            [image, over] { image->setPixmap(SkinPixmap(over)); });
    return label;
}

QCheckBox* SkinDialog::AddCheck(const QString& name, const QString& caption, PixelPoint at) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->move(at.x, at.y);
    box->setStyleSheet("QCheckBox{color:" + CssColour(ToQColor(layout_.text)) +
                       ";background:transparent;spacing:6px;}"
                       "QCheckBox::indicator{width:12px;height:12px;border:1px solid "
                       "rgb(120,124,134);background:rgba(0,0,0,90);}"
                       "QCheckBox::indicator:checked{background:" +
                       CssColour(ToQColor(layout_.editText)) + ";}");
    // Sized to its caption and indicator, since only a position is given.
    box->adjustSize();
    // Clicking a box leaves the keyboard with the edit.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void SkinDialog::Open() {
    if (mainWindow_ != nullptr) {
        const QRect main = mainWindow_->frameGeometry();
        // Centred on the main window's frame, then lowered by drop_: a main window at left 100 and
        // 800 wide, with a 300-wide dialog, puts the dialog at x 350.
        move(main.left() + (main.width() - width()) / 2,
             main.top() + (main.height() - height()) / 2 + drop_);
    }
    // open() returns at once, so callers react to the signals rather than a result; because the
    // dialog is modal, the main window takes no input meanwhile.
    open();
    raise();
    activateWindow();
    edit_->setFocus();
}

bool SkinDialog::KeyDown(QKeyEvent*) {
    // By default no key is taken, so every key reaches the edit.
    return false;
}

bool SkinDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the edit go to KeyDown; its result decides whether the edit still gets
    // the key.
    if (watched == edit_ && event->type() == QEvent::KeyPress)
        return KeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

} // namespace orln7a
