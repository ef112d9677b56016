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

SVLanguage::SVLanguage(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("SVLanguage"));
    setWindowTitle(QStringLiteral("Language and Monetary"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Monetary"), this);
    frame->setObjectName(QStringLiteral("Monetary"));
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("1 US Dollar ="), frame));
    rate_ = new NumericField(0, 9000000000.0, 3, frame);
    rate_->setObjectName(QStringLiteral("ExchangeRate"));
    rate_->SetValue(state_.Settings.ExchangeRate);
    currency_ = new QLineEdit(QString::fromStdString(state_.Settings.CurrencyName), frame);
    currency_->setObjectName(QStringLiteral("CurrencyName"));
    currency_->setPlaceholderText(QStringLiteral("US Dollar"));
    row->addWidget(rate_);
    row->addWidget(currency_);
    layout->addWidget(frame);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("Done"));
    layout->addWidget(done, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state_, {{this, 171}, {frame, 396}, {done, 113}});
    connect(rate_, &NumericField::ValueChanged, this,
            [this](double value) { state_.Settings.ExchangeRate = static_cast<float>(value); });
    connect(currency_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The name is stored in the settings file between double quotes.
        QString name = text;
        name.remove(QLatin1Char('"'));
        state_.Settings.CurrencyName = name.toStdString();
    });
    connect(done, &QPushButton::clicked, this, &QDialog::close);
}

} // namespace sorvantis
