#include "ui/controls/VerificationTexteDate.h"

#include <QStringList>
#include <optional>

namespace calvane {
namespace {

// What a text holds by the places of the short format: nothing when the text breaks a rule
// of its characters or of a part's range.
struct TTexteDate {
  bool Complet = false;
  QDate Date;
};

std::optional<TTexteDate> AnalyserTexteDate(const QString& ATexte, const QLocale& ALocale) {
  const QString format = ALocale.dateFormat(QLocale::ShortFormat);
  // The short format's separator: its first character that is no letter.
  QChar separateur = '/';
  for (QChar caractere : format)
    if (!caractere.isLetter()) {
      separateur = caractere;
      break;
    }
  for (QChar caractere : ATexte)
    if (!caractere.isDigit() && caractere != ' ' && caractere != separateur) return std::nullopt;
  // The places of day, month and year in that format.
  const QString exemple = ALocale.toString(QDate(9999, 12, 31), QLocale::ShortFormat);
  const QStringList modele = exemple.split(separateur);
  const QStringList parties = ATexte.split(separateur);
  if (parties.size() > modele.size()) return std::nullopt;
  int jour = 0, mois = 0, annee = 0;
  // A year typed shorter than the format writes it is still being typed, as a blank is: it
  // names no century.
  bool anneeEntiere = true, partieVide = false;
  for (int i = 0; i < parties.size(); ++i) {
    const QString partie = parties[i].trimmed();
    const QString reference = modele[i];
    const int maximum = reference == "31"     ? 31
                        : reference == "12"   ? 12
                        : reference == "9999" ? 9999
                                              : 99;
    if (partie.isEmpty()) {
      // Nothing typed yet after its separator.
      partieVide = true;
      continue;
    }
    bool lu = false;
    const int valeur = partie.toInt(&lu);
    if (!lu) return std::nullopt;
    if (partie.size() == 1 && !parties[i].contains(' ') && i + 1 == parties.size()) {
      // One typed character may still begin a valid value.
      if (maximum == 31 && valeur > 3 && ATexte.contains(' ')) return std::nullopt;
    }
    if (valeur > maximum || (valeur < 1 && partie.size() >= reference.size())) return std::nullopt;
    if (maximum == 31) {
      jour = valeur;
    } else if (maximum == 12) {
      mois = valeur;
    } else {
      annee = valeur;
      anneeEntiere = partie.size() >= reference.size();
    }
  }
  TTexteDate texte;
  texte.Complet =
      !ATexte.contains(' ') && parties.size() == modele.size() && !partieVide && anneeEntiere;
  if (texte.Complet) {
    if (modele.contains("99")) annee += 2000;
    texte.Date = QDate(annee, mois, jour);
  }
  return texte;
}

}  // namespace

bool TexteDateAcceptable(const QString& ATexte, const QLocale& ALocale,
                         const std::function<bool(const QDate&)>& AEstInterdite) {
  const std::optional<TTexteDate> texte = AnalyserTexteDate(ATexte, ALocale);
  if (!texte) return false;
  if (!texte->Complet) return true;
  return texte->Date.isValid() && !(AEstInterdite && AEstInterdite(texte->Date));
}

QDate LireTexteDate(const QString& ATexte, const QLocale& ALocale) {
  const std::optional<TTexteDate> texte = AnalyserTexteDate(ATexte, ALocale);
  return texte && texte->Complet ? texte->Date : QDate();
}

}  // namespace calvane
