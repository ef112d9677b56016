// Every message box and file dialog of the program goes through a Prompter, so that tests can
// answer them from a script.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>
#include <string>

#include "core/appdata.h"

class QPrinter;
class QWidget;

namespace sorvantis {

class Prompter {
public:
    enum class Icon { None, Information, Warning, Critical };

    virtual ~Prompter() = default;
    // A message with an OK button.
    virtual void Message(const QString& text, Icon icon = Icon::None) = 0;
    // true for Yes.
    virtual bool YesNo(const QString& text, Icon icon = Icon::None) = 0;
    // true for OK.
    virtual bool OkCancel(const QString& text, Icon icon = Icon::None) = 0;
    // The chosen file, or "" when the dialog was cancelled. `filter` is written as the program
    // has always written it: "Description (*.ext) |*.ext|Description (*.x) |*.x".
    virtual QString OpenFile(const QString& filter, int selectedFilter, const QString& path) = 0;
    virtual QString SaveFile(const QString& filter, int selectedFilter, const QString& path) = 0;
    // The printer and page setup dialog; false when cancelled. The choice is kept for every
    // later print of the session.
    virtual bool PrinterSetup() = 0;
    // The printer of the session, as the printer setup left it; none where nothing can print.
    virtual QPrinter* SessionPrinter() { return nullptr; }
    // The language of the buttons.
    virtual void SetLanguage(Language language) { (void)language; }
};

// The message boxes and file dialogs of Qt, above `parent`.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr);
    ~QtPrompter() override;
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(const QString& text, Icon icon) override;
    bool YesNo(const QString& text, Icon icon) override;
    bool OkCancel(const QString& text, Icon icon) override;
    QString OpenFile(const QString& filter, int selectedFilter, const QString& path) override;
    QString SaveFile(const QString& filter, int selectedFilter, const QString& path) override;
    bool PrinterSetup() override;
    void SetLanguage(Language language) override { french_ = language == Language::French; }

    QPrinter* SessionPrinter() override { return printer_.get(); }

private:
    QMessageBox::StandardButton Ask(const QString& text, Icon icon,
                                    QMessageBox::StandardButtons buttons);

    QWidget* parent_;
    bool french_ = false;
    std::unique_ptr<QPrinter> printer_;
};

// "All Files (*.*) |*.*| Sizing Files (*.tsp) |*.tsp" as Qt name filters.
QStringList QtFilters(const QString& filter);

} // namespace sorvantis
