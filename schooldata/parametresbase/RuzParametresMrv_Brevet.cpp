/*
 * Reads and writes the exam settings field by field, canaries included. Lire also accepts the
 * shorter record of bases below 24, while Ecrire produces the full form, so a field added to one
 * must take the same place in the other. A record without a block is left to the parent class in
 * both directions.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Brevet.h"

#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

void TRuzParametresBrevet::Lire(IFormatter& AFormateur) {
  auto* brevet = Bloc<TParametresBrevet>();
  if (!brevet) return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  brevet->SetArrondiGeneral(static_cast<TypeArrondiNote>(LireCardinalRuzParametres(f)));
  LireCanary(f);
  brevet->SetSeuilAffectationMaitrise(0, LireCardinalRuzParametres(f));
  brevet->SetSeuilAffectationMaitrise(1, LireCardinalRuzParametres(f));
  LireCanary(f);
  brevet->SetMasquerMatiereHistoireDesArts(LireBooleenRuzParametres(f));
  // An old record has neither the next canary nor the mode; going on would eat into what follows
  // the record. The mode keeps the value the block had.
  if (VersionBase() < TypeVersion{24}) return;
  LireCanary(f);
  brevet->SetModeCalculEPSBrevet(static_cast<TypeModeCalculEPSBrevet>(LireIntegerRuzParametres(f)));
}

void TRuzParametresBrevet::Ecrire(IFormatter& AFormateur) {
  auto* brevet = Bloc<TParametresBrevet>();
  if (!brevet) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  f.EcrireCardinal(static_cast<uint32_t>(brevet->GetArrondiGeneral()));
  EcrireCanary(f);
  f.EcrireCardinal(brevet->GetSeuilAffectationMaitrise(0));
  f.EcrireCardinal(brevet->GetSeuilAffectationMaitrise(1));
  EcrireCanary(f);
  f.EcrireBoolean(brevet->GetMasquerMatiereHistoireDesArts());
  EcrireCanary(f);
  f.EcrireInteger(static_cast<int32_t>(brevet->GetModeCalculEPSBrevet()));
}

}  // namespace calvane
