/*
 * Loads the printing options, leaving the current form to the base class and reading the older
 * form one value at a time. The report options and the bulletin options have the same shape: a
 * flag, then one set for each of two kinds. Each set is stored as a Cardinal and converted to its
 * own option type.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Impression.h"

#include "schooldata/parametres/MethodesSetOf.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

void TRuzParametresImpression::Lire(IFormatter& AFormateur) {
  auto* impression = Bloc<TParametresImpression>();
  if (!impression || !(VersionBase() < TypeVersion{24}))
    return TRuzParametresBaseMorvex::Lire(AFormateur);
  using TReleve = TMethodesSetOf<TypeOptionsImpressionServiceReleve>;
  using TBulletin = TMethodesSetOf<TypeOptionsImpressionServiceBulletin>;
  IFormatter& f = AFormateur;
  LireEntete(f);
  impression->SetImprimerMoyenneGenerale(LireBooleenRuzParametres(f));
  impression->SetAlarmeSurNombrePages(LireBooleenRuzParametres(f));
  impression->SetSeuilAlarmeNombrePages(LireCardinalRuzParametres(f));
  LireCanary(f);
  impression->SetImprimerAnnotationServiceReleve(LireBooleenRuzParametres(f));
  for (int32_t genre = 0; genre < 2; ++genre)
    impression->SetOptionsImpressionServiceReleve(
        genre, TReleve::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  // Two canaries stand back to back here. Both must be consumed, or the annotation flag would be
  // read from the second one's bytes.
  LireCanary(f);
  LireCanary(f);
  impression->SetImprimerAnnotationServiceBulletin(LireBooleenRuzParametres(f));
  for (int32_t genre = 0; genre < 2; ++genre)
    impression->SetOptionsImpressionServiceBulletin(
        genre, TBulletin::CardinalEnEnsemble(LireCardinalRuzParametres(f)));
  LireCanary(f);
}

}  // namespace calvane
