/*
 * Shows the terms of use as a modal dialog with an English and a French notice, a language choice,
 * and Agree and Disagree buttons. The constructor starts a new application through the Navigator,
 * shows the stored language, clears QuitRequested and hides the flow controls. The radio buttons
 * write the choice into state.Settings.Language and swap every caption. Accept shows the flow
 * controls again, ends the dialog and opens the Units screen. Refuse, and reject through the title
 * bar or Esc, set QuitRequested and end the dialog as Rejected, which the caller reads after exec
 * returns.
 */
#include "shell/SVDisclaimer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "widgets/flowscreen.h"
#include "widgets/placeform.h"
#include "widgets/programinfo.h"

namespace sorvantis {
namespace {

// The notices are literal text, not looked up by number. SVMDIForm::AfterDisclaimer loads the
// language texts only after this dialog closes.
const QString EnglishNotice = QStringLiteral(
    "Movistra Sizing and Selection software has been provided as a tool to assist in the sizing "
    "and selection of Corvanex motion components to be assembled as complete systems. In order "
    "to continue, the user acknowledges and agrees that they are solely responsible for the "
    "final verification, viability and functionality of the user's system, and accordingly "
    "agrees that notwithstanding its use of the software it will defend and hold Corvanex "
    "harmless from any claim, by whomsoever made, regarding the user's system; and the user "
    "also expressly waives any claim it may otherwise have against Corvanex with respect to use "
    "of Movistra software.");

const QString FrenchNotice = QStringLiteral(
    "Le logiciel de calcul et de s\u00e9lection Movistra a \u00e9t\u00e9 con\u00e7u afin "
    "d'aider \u00e0 la d\u00e9termination  des diff\u00e9rents composants de la gamme Pellorin "
    "de Corvanex constituant un syst\u00e8me complet. Tous les droits de ce programme sont la "
    "propri\u00e9t\u00e9 de Corvanex. Le logiciel Movistra est livr\u00e9 en l'\u00e9tat, sans "
    "garantie de quelque nature que ce soit, expresse ou tacite, sur sa conformit\u00e9 ou son "
    "aptitude \u00e0 remplir une fonction donn\u00e9e. Corvanex ne garantit aucunement "
    "l'utilisation du logiciel en terme d'exactitude, de pr\u00e9cision, de fiabilit\u00e9, de "
    "l'actualit\u00e9 ou autre. En aucun cas Corvanex, ni ses programmeurs, dirigeants, cadres, "
    "employ\u00e9s ou collaborateurs ne sauraient \u00eatre tenus responsables des "
    "pr\u00e9judices fortuits, induits ou indirects (manque \u00e0 gagner, interruption "
    "d'activit\u00e9, perte de donn\u00e9es, etc.) d\u00e9coulant de l'utilisation du logiciel "
    "ou d'une incapacit\u00e9 \u00e0 l'utiliser. Corvanex se r\u00e9serve le droit "
    "d'am\u00e9liorer, de r\u00e9viser ou de modifier ce programme \u00e0 tout instant et sans "
    "pr\u00e9avis.");

} // namespace

// The close button is named on purpose: a window manager offers every button to a window that
// names none. It refuses, as Esc does (reject).
SVDisclaimer::SVDisclaimer(AppState& state, Navigator& nav, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), nav_(nav) {
    setObjectName(QStringLiteral("SVDisclaimer"));
    setModal(true);
    setWindowTitle(QStringLiteral("Movistra"));

    auto* layout = new QVBoxLayout(this);
    auto* banner = new QSvgWidget(QStringLiteral(":/logo-banner.svg"), this);
    banner->setFixedSize(480, 80);
    layout->addWidget(banner, 0, Qt::AlignHCenter);
    heading_ = new QLabel(QStringLiteral("Sizing and Selection Software"), this);
    heading_->setObjectName(QStringLiteral("Heading"));
    QFont headingFont = heading_->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    layout->addWidget(heading_, 0, Qt::AlignHCenter);

    // The dialog starts on the English notice, and the constructor switches to French further down
    // when French is the stored language.
    notice_ = new QLabel(EnglishNotice, this);
    notice_->setObjectName(QStringLiteral("Notice"));
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("color: #0000c0;"));
    // A fixed width with word wrap lets the notice grow only in height. Together with
    // SetFixedSize, this width decides the width of the whole dialog.
    notice_->setFixedWidth(560);
    notice_->setMinimumHeight(220);
    notice_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(notice_);

    auto* bottom = new QHBoxLayout;
    languageFrame_ = new QGroupBox(QStringLiteral("Language"), this);
    languageFrame_->setObjectName(QStringLiteral("LanguageFrame"));
    auto* languages = new QVBoxLayout(languageFrame_);
    english_ = new QRadioButton(QStringLiteral("&English"), languageFrame_);
    english_->setObjectName(QStringLiteral("English"));
    french_ = new QRadioButton(QStringLiteral("&Francais"), languageFrame_);
    french_->setObjectName(QStringLiteral("Francais"));
    languages->addWidget(english_);
    languages->addWidget(french_);
    bottom->addWidget(languageFrame_);
    auto* version = new QLabel(VersionText, this);
    version->setObjectName(QStringLiteral("Version"));
    bottom->addWidget(version, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    accept_ = new QPushButton(QStringLiteral("&Agree"), this);
    accept_->setObjectName(QStringLiteral("Agree"));
    accept_->setDefault(true);
    refuse_ = new QPushButton(QStringLiteral("&Disagree"), this);
    refuse_->setObjectName(QStringLiteral("Disagree"));
    bottom->addWidget(accept_, 0, Qt::AlignBottom);
    bottom->addWidget(refuse_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    // With SetFixedSize the dialog takes its layout's size hint whenever the content changes, so
    // switching notices resizes it, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(english_, &QRadioButton::clicked, this, &SVDisclaimer::ChooseEnglish);
    connect(french_, &QRadioButton::clicked, this, &SVDisclaimer::ChooseFrench);
    connect(accept_, &QPushButton::clicked, this, &SVDisclaimer::Accept);
    connect(refuse_, &QPushButton::clicked, this, &SVDisclaimer::Refuse);

    // Loading: a new application, the stored language, Next and Previous out of the way.
    nav_.StartNewApplication();
    // IsFrench reads the settings that SVMDIForm::BeforeDisclaimer loaded before building this
    // dialog. On English, ShowEnglish is not called, so the design title "Movistra" and the
    // "&Agree" caption stay until a language is clicked.
    if (state_.IsFrench()) {
        french_->setChecked(true);
        ShowFrench();
    } else {
        english_->setChecked(true);
    }
    // This is cleared each time the dialog is built, so only a refusal made in this dialog makes
    // AfterDisclaimer close the program.
    state_.QuitRequested = false;
    // Next, Previous and the toolbar stay hidden while the terms are up, and Accept shows them
    // again.
    nav_.ShowFlowControls(false);
    adjustSize();
    PlaceWhenShown(this);
}

void SVDisclaimer::ChooseEnglish() {
    // The choice goes straight into the settings. SVMDIForm::LoadLanguages reads it once the
    // dialog closes, and closeEvent writes it to the settings file.
    state_.Settings.Language = Language::English;
    // Checking the button here also moves the selection when the method is called from code rather
    // than by a click.
    english_->setChecked(true);
    ShowEnglish();
}

void SVDisclaimer::ChooseFrench() {
    state_.Settings.Language = Language::French;
    french_->setChecked(true);
    ShowFrench();
}

// The texts after the user chose English; the design texts stay until then.
void SVDisclaimer::ShowEnglish() {
    // The English texts differ from the design texts in the window title and in the caption of the
    // accept button.
    setWindowTitle(QStringLiteral("Corvanex Disclaimer"));
    heading_->setText(QStringLiteral("Sizing and Selection Software"));
    accept_->setText(QStringLiteral("&Accept"));
    refuse_->setText(QStringLiteral("&Disagree"));
    languageFrame_->setTitle(QStringLiteral("Language"));
    notice_->setText(EnglishNotice);
}

void SVDisclaimer::ShowFrench() {
    setWindowTitle(QStringLiteral("Conditions d'utilisation du logiciel"));
    heading_->setText(QStringLiteral("Logiciel de calcul et de S\u00e9lection"));
    accept_->setText(QStringLiteral("&Accepter"));
    refuse_->setText(QStringLiteral("&Refuser"));
    languageFrame_->setTitle(QStringLiteral("Langue"));
    notice_->setText(FrenchNotice);
}

void SVDisclaimer::Accept() {
    // The Units screen opens before exec in SVMDIForm::RunDisclaimer returns. done only hides the
    // dialog and leaves its event loop once this slot has finished.
    nav_.ShowFlowControls(true);
    done(QDialog::Accepted);
    nav_.OpenScreen(Screen::Units);
}

void SVDisclaimer::Refuse() {
    // The flag is set before done, so AfterDisclaimer sees it and closes the window, and
    // closeEvent then skips its save question.
    state_.QuitRequested = true;
    done(QDialog::Rejected);
}

} // namespace sorvantis
