#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

namespace calvane {

// Whether a date edit's text may stand, as typed so far: only digits, blanks and
// the short format's separator; each part within its range (day 31, month 12,
// year 9999 or 99, placed as the locale's short format places them); a complete
// text (no blank) must be a real calendar date that AEstInterdite does not refuse.
// A text read from the keyboard: any characters, any length.
bool TexteDateAcceptable(const QString& ATexte, const QLocale& ALocale,
                         const std::function<bool(const QDate&)>& AEstInterdite);

// The date a text names, read as TexteDateAcceptable reads it; null while it is no complete
// date: a part missing or holding a blank, a year shorter than the format's, an impossible day.
QDate LireTexteDate(const QString& ATexte, const QLocale& ALocale);

}  // namespace calvane
