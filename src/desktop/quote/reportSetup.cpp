/*
 * Builds the modal "Report Setup" dialog, which edits the program-wide report defaults held in
 * state_.Settings: the engineer line, three multi-line text boxes, the list-price check box and
 * the distributor logo. The constructor lays out the widgets, gives them their French captions and
 * fills them from the settings. Only after that does it connect their edit signals, so every later
 * keystroke or click writes straight into the settings. The price box also refreshes the open
 * report, and the logo button stores a new logo path only when the file loads as a picture. Done
 * and Escape (through reject) both ask whether the four texts go into the current application,
 * then accept.
 */
#include "quote/reportSetup.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "quote/AllReport.h"
#include "text/messages.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// Texts of the program's own, with their text numbers in the language table.
constexpr int LogoUnreadable = 9341;
// English fallback for LogoUnreadable; btnGetLogo_Click fills %1 with the chosen path in native
// separators.
constexpr const char* LogoUnreadableEnglish =
    "%1 cannot be read as a picture; the distributor logo stays as it was.";
// Qt reads no Windows metafiles, so the file dialog offers the pictures it does read.
constexpr int LogoFilter = 9342;
// Captions and their patterns alternate, separated by '|', and are handed as one string to
// Prompter::OpenFile.
constexpr const char* LogoFilterEnglish =
    "All Files (*)|*|Bitmap (*.bmp)|*.bmp|JPEG (*.jpg *.jpeg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif|"
    "PNG (*.png)|*.png|SVG (*.svg)|*.svg";
constexpr int BitmapFilter = 1;
constexpr int DistLogoName = 9344;
constexpr const char* DistLogoNameEnglish = "Distributor logo";

// The logo label is fixed at this size, and LoadLogo gets the same size both when the dialog opens
// and after a file is picked, so the picture is fitted to the frame that shows it.
constexpr QSize LogoBox(200, 110);

// A fixed 300-pixel-wide box three lines high; the extra 12 pixels leave room for frame and
// margins, so a 16-pixel line spacing gives 60 pixels. Tab moves focus instead of typing a tab,
// and the permanent scroll bar keeps the text width from changing when a fourth line appears.
QPlainTextEdit* Box(const char* name, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedSize(300, box->fontMetrics().lineSpacing() * 3 + 12);
    return box;
}

} // namespace

// Every change is in the settings as it is made, so the dialog has no close box: Done (or
// Escape) is the way out, with its question.
reportSetup::reportSetup(AppState& state, Prompter& prompter, AllReport* report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state), prompter_(prompter), report_(report) {
    setObjectName(QStringLiteral("reportSetup"));
    setWindowTitle(QStringLiteral("Report Setup"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    defaults_ = new QGroupBox(QStringLiteral(" Default Settings "), this);
    defaults_->setObjectName(QStringLiteral("fraDefaults"));
    auto* grid = new QGridLayout(defaults_);
    // Each caption is the buddy label of its box, so its & mnemonic focuses that box. It is
    // top-aligned in column 0 so it stays beside the first line of the taller text boxes, and it
    // is returned for ApplyFrenchCaptions.
    const auto caption = [&](const char* name, const char* text, QWidget* buddy, int row) {
        auto* label = new QLabel(QString::fromUtf8(text), defaults_);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(buddy, row, 1);
        return label;
    };
    // The boxes are made before their captions because caption() needs the buddy widget.
    engineer_ = new QLineEdit(defaults_);
    engineer_->setObjectName(QStringLiteral("txtEngineer"));
    customer_ = Box("txtCustomer", defaults_);
    distributor_ = Box("txtDistributor", defaults_);
    description_ = Box("txtDescription", defaults_);
    QLabel* engineerLabel = caption("lblEngineer", "&Engineering Performed By: ", engineer_, 0);
    QLabel* customerLabel = caption("lblCustomer", "&Customer, Contact:", customer_, 1);
    QLabel* distributorLabel = caption("lblDistributor", "D&istributor, Contact:", distributor_, 2);
    QLabel* descriptionLabel =
        caption("lblDescription", "&Application Description: ", description_, 3);
    layout->addWidget(defaults_);

    displayPrice_ = new QCheckBox(QStringLiteral("Display &List Price"), this);
    displayPrice_->setObjectName(QStringLiteral("chkDisplayPrice"));
    layout->addWidget(displayPrice_);

    auto* bottom = new QHBoxLayout;
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setFixedSize(LogoBox);
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setFrameShape(QFrame::StyledPanel);
    bottom->addWidget(logo_);
    auto* buttons = new QVBoxLayout;
    getLogo_ = new QPushButton(QStringLiteral("&Get Distributor Logo"), this);
    getLogo_->setObjectName(QStringLiteral("btnGetLogo"));
    // An auto-default button becomes the Enter button while it has focus; turned off here, Enter
    // does not open the file dialog.
    getLogo_->setAutoDefault(false);
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("btnDone"));
    buttons->addWidget(getLogo_);
    buttons->addStretch(1);
    buttons->addWidget(done_);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);
    // The dialog takes its layout's size and cannot be resized, matching the fixed-size window
    // hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each widget is paired with the language-table number of its French caption.
    ApplyFrenchCaptions(state_, {{this, 273},
                                 {defaults_, 407},
                                 {engineerLabel, 129},
                                 {customerLabel, 94},
                                 {distributorLabel, 112},
                                 {descriptionLabel, 53},
                                 {displayPrice_, 408},
                                 {getLogo_, 592},
                                 {done_, 113}});
    // The logo label holds only a picture, so the accessible name gives it a readable name in the
    // current language.
    logo_->setAccessibleName(OwnText(state_, DistLogoName, DistLogoNameEnglish));

    const ProgSettings& settings = state_.Settings;
    engineer_->setText(QString::fromStdString(settings.DefaultEngineer));
    customer_->setPlainText(ShownText(settings.DefaultCustomer));
    distributor_->setPlainText(ShownText(settings.DefaultDistributor));
    description_->setPlainText(ShownText(settings.DefaultDescription));
    // DisplayPrice is stored as an integer; any nonzero value shows as checked.
    displayPrice_->setChecked(settings.DisplayPrice != 0);
    logo_->setPixmap(LoadLogo(QString::fromStdString(settings.LogoPath), LogoBox));

    // Connected once the boxes are filled: showing the settings does not write them back.
    DropQuotes(engineer_);
    // textEdited fires only on user edits, so the setText above never writes the setting back.
    connect(engineer_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.Settings.DefaultEngineer = text.toStdString(); });
    // Each plain-text box is bound to the ProgSettings string it writes, so one loop connects all
    // three. textChanged also fires on setPlainText, which is why these connections come after the
    // boxes are filled.
    const std::pair<QPlainTextEdit*, std::string ProgSettings::*> boxes[] = {
        {customer_, &ProgSettings::DefaultCustomer},
        {distributor_, &ProgSettings::DefaultDistributor},
        {description_, &ProgSettings::DefaultDescription}};
    for (const auto& [box, setting] : boxes) {
        DropQuotes(box);
        connect(box, &QPlainTextEdit::textChanged, this,
                [this, box, setting] { state_.Settings.*setting = StoredText(box); });
    }
    // clicked carries the new checked state and fires only for user clicks, not for the setChecked
    // above.
    connect(displayPrice_, &QCheckBox::clicked, this, &reportSetup::chkDisplayPrice_Click);
    connect(getLogo_, &QPushButton::clicked, this, &reportSetup::btnGetLogo_Click);
    connect(done_, &QPushButton::clicked, this, &reportSetup::btnDone_Click);
    PlaceWhenShown(this);
}

void reportSetup::chkDisplayPrice_Click(bool on) {
    // Without an open report only the setting changes.
    state_.Settings.DisplayPrice = on ? 1 : 0;
    if (report_)
        report_->ReDisplayPrice();
}

void reportSetup::btnGetLogo_Click() {
    const QString path =
        prompter_.OpenFile(OwnText(state_, LogoFilter, LogoFilterEnglish), BitmapFilter,
                           QString::fromStdString(state_.Settings.LogoPath));
    // An empty path is a cancelled dialog: nothing changes and nothing is said.
    if (path.isEmpty())
        return;
    // The picture is loaded before anything is stored, so an unreadable file leaves both the shown
    // logo and LogoPath as they were and only warns.
    const QPixmap picture = LoadLogo(path, LogoBox);
    if (picture.isNull()) {
        prompter_.Message(OwnText(state_, LogoUnreadable, LogoUnreadableEnglish)
                              .arg(QDir::toNativeSeparators(path)),
                          Prompter::Icon::Warning);
        return;
    }
    logo_->setPixmap(picture);
    state_.Settings.LogoPath = path.toStdString();
}

void reportSetup::btnDone_Click() {
    // The question comes from the program's message table, indexed by message number.
    const QString question =
        QString::fromStdString(state_.Texts[static_cast<size_t>(Msg::ApplyDefaultSettings)]);
    // On Yes the four default texts are copied into the current application and the open report's
    // contacts are redrawn. On No nothing is copied, and the settings keep every change already
    // made.
    if (prompter_.YesNo(question)) {
        AppInfo& app = state_.CurApp;
        const ProgSettings& settings = state_.Settings;
        app.Customer = settings.DefaultCustomer;
        app.Description = settings.DefaultDescription;
        app.Distributor = settings.DefaultDistributor;
        app.Engineer = settings.DefaultEngineer;
        if (report_)
            report_->ShowContacts();
    }
    // The dialog always ends accepted, whichever answer was given.
    accept();
}

void reportSetup::reject() {
    // Escape and every other reject path run the Done question, so the dialog never ends rejected.
    btnDone_Click();
}

} // namespace sorvantis
