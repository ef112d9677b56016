// The prompter of the screen tests: records what was shown and answers as the test says; an
// unscripted question is answered No / Cancel, an unscripted file dialog is cancelled.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "widgets/prompter.h"

namespace sorvantis {

class ScriptedPrompter : public Prompter {
public:
    QStringList Shown;
    std::deque<bool> Answers;
    std::deque<QString> Files;
    QStringList Filters;

    void Message(const QString& text, Icon) override { Shown << text; }
    bool YesNo(const QString& text, Icon) override { return Answer(text); }
    bool OkCancel(const QString& text, Icon) override { return Answer(text); }
    QString OpenFile(const QString& filter, int, const QString&) override {
        return NextFile(filter);
    }
    QString SaveFile(const QString& filter, int, const QString&) override {
        return NextFile(filter);
    }
    bool PrinterSetup() override { return false; }

private:
    bool Answer(const QString& text) {
        Shown << text;
        if (Answers.empty())
            return false;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    QString NextFile(const QString& filter) {
        Filters << filter;
        if (Files.empty())
            return {};
        const QString file = Files.front();
        Files.pop_front();
        return file;
    }
};

} // namespace sorvantis
