// The one field for every number typed on the screens. It shows the value it holds, written as
// the program writes numbers. A keystroke that would take the text past the range or past the
// decimals is refused on the spot: the text stays as it was and a note under the field says
// what it takes ("1 to 100000 in, 3 decimals"). Text that is not a number of the range yet
// (empty, "0." in a field from 1) is left to be finished; leaving the field with it gives the
// same note and shows the held value again. Each accepted change is reported at once.
#pragma once

#include <QLineEdit>

#include "core/appdata.h"

class QLabel;
class QTimer;

namespace sorvantis {

class NumericField : public QLineEdit {
    Q_OBJECT
public:
    NumericField(double minimum, double maximum, int decimals, QWidget* parent = nullptr);

    // Shows `value` without reporting a change.
    void SetValue(double value);
    // The unit label the screen shows beside the field; the note names it. None by default.
    void SetUnit(const QString& unit);
    // The language of the note; English by default.
    void SetLanguage(Language language);

    double Value() const { return value_; }
    // A field whose upper limit follows another value (the move distance of a dialog); the
    // value held is kept as it is.
    void SetMaximum(double maximum) { maximum_ = maximum; }
    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    int Decimals() const { return decimals_; }
    // What the field takes, in its language and unit: "1 to 100000 in, 3 decimals".
    QString Rule() const;
    // The note of the last refusal; empty while nothing has been refused.
    const QString& LastRefusal() const { return lastRefusal_; }
    // The note under the field; shown on a refusal, hidden by the next edit.
    QLabel* Note() const { return note_; }

signals:
    void ValueChanged(double value);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Reading { Refused, Unfinished, Number };
    Reading Read(const QString& text, double* value = nullptr) const;
    void OnEdited(const QString& text);
    void Refuse();
    void PlaceNote();

    double minimum_;
    double maximum_;
    int decimals_;
    double value_ = 0;
    QString heldText_; // the held value as shown; never refused, even outside the range
    QString unit_;
    Language language_ = Language::English;
    QString lastRefusal_;
    QLabel* note_;
    QTimer* noteTimer_;
};

} // namespace sorvantis
