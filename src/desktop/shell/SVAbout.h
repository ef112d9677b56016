// The about box: the version and a link to the maker's web site.
#pragma once

#include <QDialog>

class QLabel;

namespace sorvantis {

struct AppState;

class SVAbout : public QDialog {
    Q_OBJECT
public:
    SVAbout(const AppState& state, QWidget* parent = nullptr);
    QLabel* Link() const { return link_; }

public slots:
    void reject() override {} // no close box: OK closes it

private:
    QLabel* link_ = nullptr;
};

} // namespace sorvantis
