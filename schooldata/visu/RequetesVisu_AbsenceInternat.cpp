/*
 * Formats the start, the end and the period of a boarding absence from the dates stored in its
 * row. Each method looks the row up itself and returns an empty text when it is missing.
 */
#include "schooldata/visu/RequetesVisu_AbsenceInternat.h"

#include "foundation/texte/Format.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

std::string TRequetesVisuAbsenceInternat::DateDebutAbsenceInternat(uint32_t ANumero,
                                                                   bool AAvecAnnee,
                                                                   bool AAnneeLongue) const {
  const TypeAbsenceInternat* absence = LigneVisu(FAbsences, ANumero);
  // The choice between the short form and the four-digit year is left to the shared date helper,
  // so start and end follow the same rules.
  return absence ? DateCourteOuLongueVisu(absence->DateDebut, AAvecAnnee, AAnneeLongue)
                 : std::string();
}

std::string TRequetesVisuAbsenceInternat::DateFinAbsenceInternat(uint32_t ANumero, bool AAvecAnnee,
                                                                 bool AAnneeLongue) const {
  const TypeAbsenceInternat* absence = LigneVisu(FAbsences, ANumero);
  return absence ? DateCourteOuLongueVisu(absence->DateFin, AAvecAnnee, AAnneeLongue)
                 : std::string();
}

std::string TRequetesVisuAbsenceInternat::PeriodeAbsenceInternat(uint32_t ANumero,
                                                                 bool AAvecAnnee) const {
  const TypeAbsenceInternat* absence = LigneVisu(FAbsences, ANumero);
  if (!absence) return {};
  const std::string debut = DateCourteVisu(absence->DateDebut, AAvecAnnee);
  // Equal dates collapse to "le D", so a one-day absence does not read "du D au D". The year flag
  // applies to both ends alike.
  if (absence->DateDebut != absence->DateFin)
    return Formater("du %s au %s", {debut, DateCourteVisu(absence->DateFin, AAvecAnnee)});
  return Formater("le %s", {debut});
}

}  // namespace calvane
