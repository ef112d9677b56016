#include "shell/SVLanguage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"

namespace sorvantis {

// Changes take effect as they are typed, so closing by the title bar or Esc is as good as
// Done. The close button is named on purpose: a window manager offers every button to a
// window that names none.
SVLanguage::SVLanguage(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("SVLanguage"));
    setWindowTitle(QStringLiteral("Language and Monetary"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Monetary"), this);
    frame->setObjectName(QStringLiteral("Monetary"));
    auto* row = new QHBoxLayout(frame);
    auto* rateLabel = new QLabel(QStringLiteral("1 &US Dollar ="), frame);
    rateLabel->setObjectName(QStringLiteral("RateLbl"));
    row->addWidget(rateLabel);
    rate_ = new NumericField(0, 9000000000.0, 3, frame);
    rate_->setObjectName(QStringLiteral("ExchangeRate"));
    rate_->SetLanguage(state_.Settings.Language);
    rate_->SetValue(state_.Settings.ExchangeRate);
    currency_ = new QLineEdit(QString::fromStdString(state_.Settings.CurrencyName), frame);
    currency_->setObjectName(QStringLiteral("CurrencyName"));
    currency_->setToolTip(QStringLiteral("Currency name"));
    currency_->setPlaceholderText(QStringLiteral("US Dollar"));
    rateLabel->setBuddy(rate_);
    row->addWidget(rate_);
    row->addWidget(currency_);
    layout->addWidget(frame);
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    layout->addWidget(done_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state_,
                        {{this, 171}, {frame, 396}, {done_, 113}, ToolTip(currency_, 9125)});
    // The currency name has no label beside it: its tool tip names it to a screen reader.
    currency_->setAccessibleName(currency_->toolTip());
    connect(rate_, &NumericField::ValueChanged, this,
            [this](double value) { state_.Settings.ExchangeRate = static_cast<float>(value); });
    connect(currency_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The name is stored in the settings file between double quotes.
        QString name = text;
        name.remove(QLatin1Char('"'));
        state_.Settings.CurrencyName = name.toStdString();
    });
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace sorvantis
