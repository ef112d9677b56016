#include "shell/SVAbout.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"
#include "widgets/programinfo.h"

namespace sorvantis {
namespace {

// A label that reads as a hyperlink and opens the maker's web site in the user's browser.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setStyleSheet(QStringLiteral("color: #0000ee; text-decoration: underline;"));
        setCursor(Qt::PointingHandCursor);
        setToolTip(MakerWebSite);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            QDesktopServices::openUrl(QUrl(MakerWebSite));
        QLabel::mouseReleaseEvent(event);
    }
};

} // namespace

SVAbout::SVAbout(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("SVAbout"));
    setWindowTitle(QStringLiteral("About Movistra"));
    auto* layout = new QVBoxLayout(this);
    auto* version = new QLabel(VersionText, this);
    version->setObjectName(QStringLiteral("Version"));
    link_ = new LinkLabel(QStringLiteral("Click to Corvanex Web Site"), this);
    link_->setObjectName(QStringLiteral("Link"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(version);
    layout->addWidget(link_);
    layout->addWidget(ok, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state, {{this, 522}, {link_, 521}});
    PlaceWhenShown(this);
}

} // namespace sorvantis
