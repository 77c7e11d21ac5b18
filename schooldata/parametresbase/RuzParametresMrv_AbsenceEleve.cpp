/*
 * Reads the pupil absence record in one of two layouts, chosen by the version of the base: from 24
 * the parent class does the reading, below that the fields are moved one by one into the block.
 * The old sequence has no canaries after its header, so a field skipped or read with the wrong
 * type shifts those that follow.
 */
#include "schooldata/parametresbase/RuzParametresMrv_AbsenceEleve.h"

#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

void TRuzParametresAbsenceEleve::Lire(IFormatter& AFormateur) {
  auto* absence = Bloc<TParametresAbsenceEleve>();
  const TypeVersion version = VersionBase();
  if (!absence || !(version < TypeVersion{24})) return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  absence->SetDemiJourneeBruteBulletin(LireBooleenRuzParametres(f));
  absence->SetReglementAbsenceAuto(LireBooleenRuzParametres(f));
  for (uint32_t& ident : FIdentsModelesAnciens) ident = LireCardinalRuzParametres(f);
  absence->SetPriseEnCompteCoursCalculDansDJ(LireBooleenRuzParametres(f));
  absence->SetSaisieAbsOuverteAutorisee(LireBooleenRuzParametres(f));
  absence->SetDureeRetardDefaut(LireCardinalRuzParametres(f));
  absence->SetAutorisationProfASupprimerAbsenceVS(LireBooleenRuzParametres(f));
  // These two flags are stored from 21 on. For an older base nothing is read here and the block
  // keeps the values it had.
  if (!(version < TypeVersion{21})) {
    absence->SetSaisieAbsDElevesEnStageAutorise(LireBooleenRuzParametres(f));
    absence->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(LireBooleenRuzParametres(f));
  }
  // A base of 20 or 21 ends here and holds no thresholds, so 3 and 4 stand in for them.
  if (version < TypeVersion{22}) {
    absence->SetSeuilAlerteFamille(3);
    absence->SetSeuilAlerteAcademie(4);
    return;
  }
  absence->SetConvocationAutomatiqueSurAbsence(LireBooleenRuzParametres(f));
  absence->SetConvocationDossierVieScolaire(LireBooleenRuzParametres(f));
  absence->SetMesureAbsenteismeSelonNonJustifie(LireBooleenRuzParametres(f));
  absence->SetSeuilAlerteFamille(LireIntegerRuzParametres(f));
  absence->SetSeuilAlerteAcademie(LireIntegerRuzParametres(f));
  absence->SetReglerAdminAbsDElevesSortis(false);
}

}  // namespace calvane
