/*
 * Turns dates and comments into display text; the date functions differ in the format they ask
 * TUtilitaireDate for and in whether they catch a date of 0 themselves.
 */
#include "schooldata/visu/TextesVisu.h"

#include "foundation/formatage/UtilitaireFormatage.h"
#include "schooldata/calendrier/FormatDate.h"

namespace calvane {

std::string DateSystemeVisu(TDateTime ADate) {
  // The system's short form is the day, the month and the four-digit year with its separator.
  return DateLongueVisu(ADate);
}

std::string DateLongueVisu(TDateTime ADate) {
  return FormaterDate(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), ADate);
}

std::string DateCourteVisu(TDateTime ADate, bool AAvecAnnee) {
  if (ADate == 0) return {};
  return FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee), ADate);
}

std::string DateCourteOuLongueVisu(TDateTime ADate, bool AAvecAnnee, bool AAnneeLongue) {
  if (ADate == 0) return {};
  // Taken first, so AAvecAnnee is not read here and the year shows even when it is false.
  if (AAnneeLongue) return FormaterDate(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), ADate);
  return DateCourteVisu(ADate, AAvecAnnee);
}

std::string SurUneLigneVisu(std::string_view ATexte) {
  std::string texte;
  texte.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // A lone \r or \n is copied unchanged, and the bound test keeps a final \r from reading past
    // the end.
    if (ATexte[i] == '\r' && i + 1 < ATexte.size() && ATexte[i + 1] == '\n') {
      texte += ' ';
      ++i;
    } else {
      texte += ATexte[i];
    }
  }
  return texte;
}

}  // namespace calvane
