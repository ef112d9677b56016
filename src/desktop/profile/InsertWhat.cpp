#include "profile/InsertWhat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {

// The window has no title; the question names it to a screen reader. Esc and the title bar's
// close button leave it without a choice, and the caller then inserts nothing.
InsertWhat::InsertWhat(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("InsertWhat"));
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(QStringLiteral("Insert What?"), this);
    label_->setObjectName(QStringLiteral("Insertlbl"));
    layout->addWidget(label_);
    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("&Profile"), QStringLiteral("&Segment"),
                                QStringLiteral("&Dwell")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("Choose%1").arg(i));
        button->setAutoDefault(false);
        choose_[static_cast<size_t>(i)] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Choose_Click(i); });
    }
    // The segment choice of old is not offered.
    choose_[1]->hide();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state,
                        {{choose_[0], 258}, {choose_[1], 295}, {choose_[2], 118}, {label_, 418}});
    setAccessibleName(label_->text());
    PlaceWhenShown(this);
}

int InsertWhat::Ask(const AppState& state, QWidget* parent) {
    InsertWhat dialog(state, parent);
    dialog.exec();
    return dialog.Choice();
}

void InsertWhat::Choose_Click(int index) {
    choice_ = index;
    accept();
}

} // namespace sorvantis
