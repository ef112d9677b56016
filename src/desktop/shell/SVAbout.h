// The about box: what the program is, its version and maker, a link to the maker's web site,
// and the libraries it is built on with their licences.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace sorvantis {

struct AppState;

class SVAbout : public QDialog {
    Q_OBJECT
public:
    SVAbout(const AppState& state, QWidget* parent = nullptr);

    QLabel* Link() const { return link_; }
    QPushButton* OK() const { return ok_; }

private:
    QLabel* link_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace sorvantis
