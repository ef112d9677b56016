// The terms of use, shown once at every start: accepting them starts the work flow, refusing
// them ends the program. The language is chosen here.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sorvantis {

struct AppState;
class Navigator;

class SVDisclaimer : public QDialog {
    Q_OBJECT
public:
    SVDisclaimer(AppState& state, Navigator& nav, QWidget* parent = nullptr);

    void ChooseEnglish();
    void ChooseFrench();
    void Accept();
    void Refuse();

    QPushButton* AcceptButton() const { return accept_; }
    QPushButton* RefuseButton() const { return refuse_; }
    QRadioButton* EnglishOption() const { return english_; }
    QRadioButton* FrenchOption() const { return french_; }
    QLabel* Notice() const { return notice_; }

public slots:
    // Closing the terms by the title bar or Esc does not accept them: it refuses them.
    void reject() override { Refuse(); }

private:
    void ShowEnglish();
    void ShowFrench();

    AppState& state_;
    Navigator& nav_;
    QLabel* heading_ = nullptr;
    QLabel* notice_ = nullptr;
    QGroupBox* languageFrame_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* french_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* refuse_ = nullptr;
};

} // namespace sorvantis
