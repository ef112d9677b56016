// What a report page offers the print and PDF output: the part of it that goes on paper, and
// the page line it carries while it is printed.
#pragma once

class QWidget;

namespace sorvantis {

class PrintablePage {
public:
    virtual ~PrintablePage() = default;

    // Prepares the page to be printed as page `page`: its on-screen buttons hidden and its
    // header reading "p. ", the page number, two blanks and the date and time.
    virtual void SetPrintPage(int page) = 0;
    // The part of the page that is printed, drawn onto the sheet.
    virtual QWidget* PrintArea() = 0;
};

} // namespace sorvantis
