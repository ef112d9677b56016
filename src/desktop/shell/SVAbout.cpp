#include "shell/SVAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <QtGlobal>
#include <sqlite3.h>

#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"
#include "widgets/programinfo.h"

namespace sorvantis {
namespace {

QLabel* AddLabel(QVBoxLayout* layout, const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

} // namespace

// Nothing here can be lost by closing, so the title bar's close button and Esc close it as OK
// does. The close button is named on purpose: a window manager offers every button to a window
// that names none.
SVAbout::SVAbout(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("SVAbout"));
    setWindowTitle(QStringLiteral("About Movistra"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* logo = new QSvgWidget(QStringLiteral(":/sorvantis.svg"), this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setFixedSize(64, 64);
    top->addWidget(logo, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* product = AddLabel(texts, "Product", QStringLiteral("Movistra Sorvantis"), this);
    QFont productFont = product->font();
    productFont.setPointSizeF(productFont.pointSizeF() * 1.4);
    productFont.setBold(true);
    product->setFont(productFont);
    auto* description = AddLabel(
        texts, "Description",
        QStringLiteral("Sizing and selection of rodless pneumatic actuators with belt and brake"),
        this);
    AddLabel(texts, "Version", VersionText, this);
    auto* maker = AddLabel(texts, "Maker", QStringLiteral("Maker: Corvanex"), this);
    link_ = new QLabel(QStringLiteral("Click to Corvanex Web Site"), this);
    link_->setObjectName(QStringLiteral("Link"));
    texts->addWidget(link_);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    auto* libraries = AddLabel(layout, "Libraries", QStringLiteral("Libraries used"), this);
    QFont librariesFont = libraries->font();
    librariesFont.setBold(true);
    libraries->setFont(librariesFont);
    auto* qtLicence = AddLabel(
        layout, "QtLicence",
        QStringLiteral("Qt %1: GNU Lesser General Public License version 3 (LGPL v3)"), this);
    auto* sqliteLicence =
        AddLabel(layout, "SQLiteLicence", QStringLiteral("SQLite %1: public domain"), this);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state, {{this, 522},
                                {link_, 521},
                                {description, 9120},
                                {maker, 9121},
                                {libraries, 9122},
                                {qtLicence, 9123},
                                {sqliteLicence, 9124}});
    // The versions are those of the libraries the program runs with, not those it was built
    // against.
    qtLicence->setText(qtLicence->text().arg(QString::fromLatin1(qVersion())));
    sqliteLicence->setText(sqliteLicence->text().arg(QString::fromLatin1(sqlite3_libversion())));
    // A real link, so that the keyboard reaches it (Tab, then Enter) and screen readers call it
    // one; the caption is made a link only once it is in the program's language.
    link_->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(MakerWebSite, link_->text().toHtmlEscaped()));
    link_->setTextFormat(Qt::RichText);
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link_->setOpenExternalLinks(true);
    link_->setToolTip(MakerWebSite);
    PlaceWhenShown(this);
}

} // namespace sorvantis
