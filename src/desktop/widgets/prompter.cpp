/*
 * Implements Prompter with modal Qt dialogs above parent_. Message, YesNo and OkCancel all go
 * through Ask, which builds a QMessageBox and, in French, relabels Yes, No and Cancel. The file
 * dialogs turn the program's pipe-separated filter string into Qt name filters through QtFilters.
 * PrinterSetup edits the one QPrinter the prompter owns, so the choice made there stays for later
 * prints.
 */
#include "widgets/prompter.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "widgets/programinfo.h"

namespace sorvantis {
namespace {

// None and any other value give a box without an icon.
QMessageBox::Icon BoxIcon(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Critical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent), printer_(std::make_unique<QPrinter>()) {}

QtPrompter::~QtPrompter() = default;

QMessageBox::StandardButton QtPrompter::Ask(const QString& text, Icon icon,
                                            QMessageBox::StandardButtons buttons) {
    // Every box carries the same program title, whatever it asks.
    QMessageBox box(BoxIcon(icon), MessageBoxTitle, text, buttons, parent_);
    if (french_) {
        const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
            {QMessageBox::Yes, "Oui"}, {QMessageBox::No, "Non"}, {QMessageBox::Cancel, "Annuler"}};
        // button() gives null for a button the box lacks, so only the buttons asked for are
        // relabelled; OK keeps Qt's own text.
        for (const auto& [button, caption] : captions)
            if (QAbstractButton* b = box.button(button))
                b->setText(QString::fromUtf8(caption));
    }
    // exec returns the value of the clicked standard button, which is why the cast is sound.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Keeps the even-numbered parts, the descriptions, trimmed, and drops the patterns: "All Files
// (*.*) |*.*| Sizing Files (*.tsp) |*.tsp" gives "All Files (*.*)" and "Sizing Files (*.tsp)". A
// last description without its pattern is dropped by i + 1 < size.
QStringList QtFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i].trimmed();
    return filters;
}

void QtPrompter::Message(const QString& text, Icon icon) {
    Ask(text, icon, QMessageBox::Ok);
}

bool QtPrompter::YesNo(const QString& text, Icon icon) {
    return Ask(text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompter::OkCancel(const QString& text, Icon icon) {
    return Ask(text, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QString QtPrompter::OpenFile(const QString& filter, int selectedFilter, const QString& path) {
    const QStringList filters = QtFilters(filter);
    // value() gives an empty string for an index outside the list, so a bad index selects no
    // filter.
    QString selected = filters.value(selectedFilter);
    return QFileDialog::getOpenFileName(parent_, QString(), path, filters.join(";;"), &selected);
}

QString QtPrompter::SaveFile(const QString& filter, int selectedFilter, const QString& path) {
    const QStringList filters = QtFilters(filter);
    QString selected = filters.value(selectedFilter);
    // The name is taken as typed: no extension added, no question about replacing a file.
    return QFileDialog::getSaveFileName(parent_, QString(), path, filters.join(";;"), &selected,
                                        QFileDialog::DontConfirmOverwrite);
}

bool QtPrompter::PrinterSetup() {
    // The print dialog chooses the printer and, through its properties, the page; it prints
    // nothing here, so its button says OK.
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setWindowTitle(french_ ? QStringLiteral("Configuration de l'imprimante")
                                  : QStringLiteral("Printer Setup"));
    // Only the page size choice is offered beside the printer.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // When no button box is found, the dialog's button keeps its own text.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace sorvantis
