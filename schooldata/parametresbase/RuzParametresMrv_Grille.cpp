/*
 * Loads the weekly grid settings either through the base class or, for older bases, value by value
 * straight into the grid block. The old layout carries no field names, so the order of the reads
 * is the format itself. Values that no longer have a place are still read, because skipping one
 * would shift everything after it. Canaries mark the ends of the groups along the way.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Grille.h"

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

constexpr int32_t KNombreServicesGrilleRuzParametres = 4;
// 52 weeks of 7 days per lunch service, no longer kept.
constexpr int32_t KJoursAnciensServicesGrilleRuzParametres = 52 * 7;

}  // namespace

void TRuzParametresGrille::Lire(IFormatter& AFormateur) {
  auto* grille = Bloc<TParametresGrille>();
  const TypeVersion version = VersionBase();
  // Decided before LireEntete, so that the base class receives the stream with nothing consumed
  // yet.
  if (!grille || !(version < TypeVersion{24, 0, 0, 0}))
    return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  grille->SetSequencesParJour(LireCardinalRuzParametres(f));
  grille->SetPlacesParSequence(LireCardinalRuzParametres(f));
  grille->SetDureeSequence(TypeDuree(LireDoubleRuzParametres(f)));
  grille->SetPremierJourSemaine(LireCardinalRuzParametres(f));
  LireCanary(f);
  for (int32_t jour = 0; jour < 7; ++jour)
    grille->SetJoursOuvres(jour, LireBooleenRuzParametres(f));
  LireCanary(f);
  grille->SetJourneeContinue(LireBooleenRuzParametres(f));
  LireCanary(f);
  grille->SetActivationDemiPension(LireBooleenRuzParametres(f));
  grille->SetActivationRepartitionDemiPension(LireBooleenRuzParametres(f));
  grille->SetDebutDemiPension(LireCardinalRuzParametres(f));
  grille->SetFinDemiPension(LireCardinalRuzParametres(f));
  // The four services follow one another whole, not field by field. Each carries 364 Integers
  // between its headcount and its active flag, so 4 * 364 = 1456 values are read and dropped.
  for (int32_t service = 0; service < KNombreServicesGrilleRuzParametres; ++service) {
    grille->SetDebutServiceDemiPension(service, LireCardinalRuzParametres(f));
    grille->SetFinServiceDemiPension(service, LireCardinalRuzParametres(f));
    grille->SetEffectifServiceDemiPension(service, LireCardinalRuzParametres(f));
    for (int32_t jour = 0; jour < KJoursAnciensServicesGrilleRuzParametres; ++jour)
      LireIntegerRuzParametres(f);
    grille->SetServiceDemiPensionActif(service, LireBooleenRuzParametres(f));
  }
  LireCanary(f);
  for (int32_t jour = 0; jour < 7; ++jour)
    grille->SetJoursConcernesDemiPension(jour, LireBooleenRuzParametres(f));
  LireCanary(f);
  // The morning and afternoon breaks now live in their own table.
  for (int32_t recreation = 0; recreation < 2; ++recreation) {
    LireBooleenRuzParametres(f);
    LireCardinalRuzParametres(f);
  }
  LireCanary(f);
  // The half-day is the outer index: flags 0 to 6 belong to half-day 0 and flags 7 to 13 to
  // half-day 1, so flag 9 is half-day 1, day 2.
  for (int32_t demi = 0; demi < 2; ++demi)
    for (int32_t jour = 0; jour < 7; ++jour)
      grille->SetJoursLibres(demi, jour, LireBooleenRuzParametres(f));
  LireCanary(f);
  grille->SetAvecHeuresPleinesApresMidi(LireBooleenRuzParametres(f));
  LireCanary(f);
  grille->SetGrilleImposeeparZAV(LireBooleenRuzParametres(f));
  // A base before 20 ends here; reading on would consume a canary and a Cardinal it does not hold.
  if (version < TypeVersion{20, 0, 0, 0}) return;
  LireCanary(f);
  grille->SetPlaceDemiJourneeAbsence(LireCardinalRuzParametres(f));
}

}  // namespace calvane
