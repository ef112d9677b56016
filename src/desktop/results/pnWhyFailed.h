// "Why Failed": the result of every check of one candidate (ChosenResult), pass and failure
// texts side by side, and its load factor written out term by term.
#pragma once

#include <QDialog>

#include "core/appdata.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sorvantis {

// The load factor line: each fraction of application value over rating ("0.0"), the limit and
// the verdict of the load factor check. A term whose rating is 0 is left out, as the check
// itself leaves it out.
QString LoadFactorLine(const ActResult& result, const AppState& state);

class pnWhyFailed : public QDialog {
    Q_OBJECT
public:
    pnWhyFailed(const AppState& state, QWidget* parent = nullptr);

    QLabel* LookingAt() const { return lookingAt_; }
    QPlainTextEdit* Reasons() const { return reasons_; }
    QLabel* LoadFactorLabel() const { return loadFactorLabel_; }
    QLabel* LoadFactor() const { return loadFactor_; }
    QPushButton* Done() const { return done_; }

private:
    QLabel* lookingAt_ = nullptr;
    QPlainTextEdit* reasons_ = nullptr;
    QLabel* loadFactorLabel_ = nullptr;
    QLabel* loadFactor_ = nullptr;
    QPushButton* done_ = nullptr;
};

// What the results screen's Why Failed calls: the window for ChosenResult, modal.
void OpenWhyFailed(const AppState& state, QWidget* parent);

} // namespace sorvantis
