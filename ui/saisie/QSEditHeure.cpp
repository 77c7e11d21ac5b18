/*
 * Edits a time of day as two hour digits, a separator and two minute digits behind an input mask.
 * Hours always start at position 0 and minutes at position 3, and reading, writing and typing all
 * rely on this. Typed digits overwrite in place and are checked against 23:59 before they show.
 * GetHeure returns the time as a fraction of a day and also rewrites the text in full form.
 */
#include "ui/saisie/QSEditHeure.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/CustomTime.h"

namespace calvane {

namespace {

constexpr int KJourEnMinutes = 1440;

QChar SeparateurLocal() {
  // Takes the first sign that is neither letter nor space: a format such as "HH:mm" gives ":", one
  // such as "HH.mm" gives ".".
  for (const QChar caractere : QLocale::system().timeFormat(QLocale::ShortFormat)) {
    if (!caractere.isLetter() && !caractere.isSpace()) {
      return caractere;
    }
  }
  return QLatin1Char(':');
}

// Two characters of the text from APosition, blanks read as "0"; -1 when they are not
// digits.
int LirePartie(const QString& ATexte, qsizetype APosition, bool ALeverErreur) {
  // " 8" is read as "08" and gives 8. A text too short to hold both characters counts as not being
  // digits.
  QString partie = ATexte.mid(APosition, 2);
  partie.replace(QLatin1Char(' '), QLatin1Char('0'));
  bool chiffres = partie.size() == 2;
  for (const QChar caractere : partie) {
    chiffres = chiffres && caractere >= QLatin1Char('0') && caractere <= QLatin1Char('9');
  }
  if (!chiffres) {
    if (ALeverErreur) {
      throw EConvertError("'" + partie.toStdString() + "' n'est pas une valeur entière correcte");
    }
    return -1;
  }
  return partie.toInt();
}

}  // namespace

TQSEditHeure::TQSEditHeure(QWidget* AParent) : QLineEdit(AParent) {
  SetSeparateur(SeparateurLocal());
}

void TQSEditHeure::SetSeparateur(QChar ASeparateur) {
  FSeparateur = ASeparateur;
  // An optional first hour digit, then required digits; blanks shown as spaces.
  QString masque = QStringLiteral("09");
  // The backslash makes the separator literal, even if it is a character with a meaning of its own
  // in a mask.
  masque += QLatin1Char('\\');
  masque += ASeparateur;
  masque += QStringLiteral("99; ");
  setInputMask(masque);
}

void TQSEditHeure::SetHeure(TDateTime ADateHeure) {
  const int minutes = TCustomTime::DateTimeEnMinutes(ADateHeure);
  // Both parts are padded to two digits to keep the positions fixed: 545 minutes give 09 and 05.
  setText(QStringLiteral("%1%2%3")
              .arg(minutes / 60, 2, 10, QLatin1Char('0'))
              .arg(FSeparateur)
              .arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

TDateTime TQSEditHeure::GetHeure() {
  // displayText keeps the blanks of the mask, which text would drop, shifting the minutes. " 8:30"
  // gives 8 * 60 + 30 = 510 minutes, about 0.354 of a day.
  const QString texte = displayText();
  const int heures = LirePartie(texte, 0, true);
  const int minutes = LirePartie(texte, 3, true);
  const TDateTime heure = static_cast<TDateTime>(heures * 60 + minutes) / KJourEnMinutes;
  SetHeure(heure);
  return heure;
}

void TQSEditHeure::keyPressEvent(QKeyEvent* AEvenement) {
  const QString frappe = AEvenement->text();
  const bool chiffre =
      frappe.size() == 1 && frappe[0] >= QLatin1Char('0') && frappe[0] <= QLatin1Char('9');
  if (!chiffre || AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter) {
    QLineEdit::keyPressEvent(AEvenement);
    return;
  }
  // A longer selection shrinks to its first character, since a digit replaces one place only.
  if (selectedText().size() > 1) {
    setSelection(selectionStart(), 1);
  }
  qsizetype caret = hasSelectedText() ? selectionStart() : cursorPosition();
  QString texte = displayText();
  if (caret == 2) {
    // The separator is skipped, as the mask does.
    caret = 3;
  }
  // Past the last digit there is no place to overwrite, so the line edit decides.
  if (caret >= texte.size()) {
    QLineEdit::keyPressEvent(AEvenement);
    return;
  }
  texte[caret] = frappe[0];
  const int heures = LirePartie(texte, 0, false);
  const int minutes = LirePartie(texte, 3, false);
  AEvenement->accept();
  // An hour above 23 is let through only while its first digit is being typed. Typing 2 over
  // "19:30" gives "29:30", which the next digit can correct; typing 5 as the second digit of
  // "21:30" is refused.
  const bool refusee = heures < 0 || minutes < 0 ||
                       (!(heures <= 23 && minutes <= 59) && (heures < 24 || caret != 0));
  if (refusee) {
    QApplication::beep();
    return;
  }
  // No second digit could repair a first digit of 3 or more, so 3 typed over "19:30" becomes
  // "23:30".
  if (heures >= 30) {
    texte[0] = QLatin1Char('2');
    texte[1] = QLatin1Char('3');
  }
  // The digit overwrites its place and the caret goes past it and the separator.
  setText(texte);
  // After the second hour digit the caret jumps from 1 to 3, over the separator.
  setCursorPosition(caret + 1 == 2 ? 3 : caret + 1);
}

}  // namespace calvane
