#include "ui/controls/VerificationTexteDate.h"

#include <QStringList>

namespace calvane {

bool TexteDateAcceptable(const QString& ATexte, const QLocale& ALocale,
                         const std::function<bool(const QDate&)>& AEstInterdite) {
  const QString format = ALocale.dateFormat(QLocale::ShortFormat);
  // The short format's separator: its first character that is no letter.
  QChar separateur = '/';
  for (QChar caractere : format)
    if (!caractere.isLetter()) {
      separateur = caractere;
      break;
    }
  for (QChar caractere : ATexte)
    if (!caractere.isDigit() && caractere != ' ' && caractere != separateur) return false;
  // The places of day, month and year in that format.
  const QString exemple = ALocale.toString(QDate(9999, 12, 31), QLocale::ShortFormat);
  const QStringList modele = exemple.split(separateur);
  const QStringList parties = ATexte.split(separateur);
  if (parties.size() > modele.size()) return false;
  int jour = 0, mois = 0, annee = 0;
  for (int i = 0; i < parties.size(); ++i) {
    const QString partie = parties[i].trimmed();
    const QString reference = modele[i];
    const int maximum = reference == "31"     ? 31
                        : reference == "12"   ? 12
                        : reference == "9999" ? 9999
                                              : 99;
    if (partie.isEmpty()) continue;
    bool lu = false;
    const int valeur = partie.toInt(&lu);
    if (!lu) return false;
    if (partie.size() == 1 && !parties[i].contains(' ') && i + 1 == parties.size()) {
      // One typed character may still begin a valid value.
      if (maximum == 31 && valeur > 3 && ATexte.contains(' ')) return false;
    }
    if (valeur > maximum || (valeur < 1 && partie.size() >= reference.size())) return false;
    if (maximum == 31)
      jour = valeur;
    else if (maximum == 12)
      mois = valeur;
    else
      annee = valeur;
  }
  if (ATexte.contains(' ') || parties.size() < modele.size()) return true;
  if (annee < 100 && modele.contains("99")) annee += 2000;
  const QDate date(annee, mois, jour);
  return date.isValid() && !(AEstInterdite && AEstInterdite(date));
}

}  // namespace calvane
