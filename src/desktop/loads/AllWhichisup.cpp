#include "loads/AllWhichisup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {

AllWhichisup::AllWhichisup(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("AllWhichisup"));
    setWindowTitle(QStringLiteral("Gravity Determination"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Actuator will be mounted with"), this);
    label->setObjectName(QStringLiteral("ActuatorOrient"));
    layout->addWidget(label);
    const QString texts[] = {QStringLiteral("The brake end is lower than the other end"),
                             QStringLiteral("The brake end is higher than the other end")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(texts[i], this);
        option->setObjectName(QStringLiteral("WhereGoing%1").arg(i));
        whereGoing_[static_cast<size_t>(i)] = option;
        layout->addWidget(option);
        connect(option, &QRadioButton::clicked, this,
                [this, i] { state_.CurApp.BrakeEndPosition = i; });
    }
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("Done"));
    connect(done, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(done, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const int stored = state_.CurApp.BrakeEndPosition;
    if (stored == 0 || stored == 1)
        whereGoing_[static_cast<size_t>(stored)]->setChecked(true);
    ApplyFrenchCaptions(
        state_,
        {{this, 148}, {label, 39}, {whereGoing_[0], 328}, {whereGoing_[1], 329}, {done, 113}});
    PlaceWhenShown(this);
}

} // namespace sorvantis
