/*
 * Reads and writes the grading settings in a fixed order. The format has grown by adding fields at
 * its end, so Lire returns as soon as the version shows that no more are stored, leaving the
 * remaining settings of the block untouched. Ecrire has no version test and writes the complete
 * current form. A new field therefore belongs at the end of both methods, behind a version test in
 * Lire.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Notation.h"

#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

// Part of the stored format: no count precedes the lengths, so Lire and Ecrire both rely on this
// number.
constexpr int32_t KGenresAppreciationNotationRuzParametres = 7;

}  // namespace

void TRuzParametresNotation::Lire(IFormatter& AFormateur) {
  auto* notation = Bloc<TParametresNotation>();
  if (!notation) return TRuzParametresBaseMorvex::Lire(AFormateur);
  const TypeVersion version = VersionBase();
  IFormatter& f = AFormateur;
  LireEntete(f);
  // The stored Cardinal is cast to the enumeration without a range check, as is the default
  // grading kind below.
  notation->SetGenreHyperNoteParDefaut(
      static_cast<TypeGenreHyperNote>(LireCardinalRuzParametres(f)));
  notation->SetEcartHyperNoteHaut(LireCardinalRuzParametres(f));
  notation->SetEcartHyperNoteBas(LireCardinalRuzParametres(f));
  notation->SetNotationParDefaut(static_cast<TypeGenreNotation>(LireCardinalRuzParametres(f)));
  notation->SetAfficherMoyenneGenerale(LireBooleenRuzParametres(f));
  notation->SetResultatAfficherRegroupement(LireBooleenRuzParametres(f));
  notation->SetBaremeServiceNotation(LireCardinalRuzParametres(f));
  // Every length has its own pair of canaries, so two stand side by side between neighbouring
  // kinds: 14 canaries for 7 lengths.
  for (int32_t genre = 0; genre < KGenresAppreciationNotationRuzParametres; ++genre) {
    LireCanary(f);
    notation->SetTailleMaxAppreciation(genre, LireCardinalRuzParametres(f));
    LireCanary(f);
  }
  // Bases before 21 end with the appraisal lengths.
  if (version < TypeVersion{21}) return;
  notation->SetAfficherMoyenneAnnuelleDesServices(LireBooleenRuzParametres(f));
  notation->SetAfficherMoyenneGeneraleSuiviPluriannuel(LireBooleenRuzParametres(f));
  notation->SetAfficherAbbreviationNiveauDAcquisition(LireBooleenRuzParametres(f));
  // A base of version 21 holds the three display flags but no validation locks.
  if (version < TypeVersion{22}) return;
  notation->SetVerrouValidationsAnneesPrecedentes(LireBooleenRuzParametres(f));
  notation->SetVerrouValidationsAnneesEnCours(LireBooleenRuzParametres(f));
  const int32_t jours = LireIntegerRuzParametres(f);
  // A stored 0 becomes 1 in a base of version 24 but stays 0 in one of version 22; a stored 5 is 5
  // in both.
  const bool courante = !(version < TypeVersion{24});
  // A lock after 0 days meant "at once" only from 24 on.
  notation->SetVerrouApresNbJours(courante && jours == 0 ? 1 : jours);
  // Versions 22 and 23 end with the lock delay, which has to be set before returning.
  if (!courante) return;
  notation->SetGestionLPCSimplifie(LireBooleenRuzParametres(f));
}

// Enumerations go out as Cardinals and the lock delay as a signed Integer, matching the types Lire
// reads.
void TRuzParametresNotation::Ecrire(IFormatter& AFormateur) {
  auto* notation = Bloc<TParametresNotation>();
  if (!notation) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  f.EcrireCardinal(static_cast<uint32_t>(notation->GetGenreHyperNoteParDefaut()));
  f.EcrireCardinal(notation->GetEcartHyperNoteHaut());
  f.EcrireCardinal(notation->GetEcartHyperNoteBas());
  f.EcrireCardinal(static_cast<uint32_t>(notation->GetNotationParDefaut()));
  f.EcrireBoolean(notation->GetAfficherMoyenneGenerale());
  f.EcrireBoolean(notation->GetResultatAfficherRegroupement());
  f.EcrireCardinal(notation->GetBaremeServiceNotation());
  for (int32_t genre = 0; genre < KGenresAppreciationNotationRuzParametres; ++genre) {
    EcrireCanary(f);
    f.EcrireCardinal(notation->GetTailleMaxAppreciation(genre));
    EcrireCanary(f);
  }
  f.EcrireBoolean(notation->GetAfficherMoyenneAnnuelleDesServices());
  f.EcrireBoolean(notation->GetAfficherMoyenneGeneraleSuiviPluriannuel());
  f.EcrireBoolean(notation->GetAfficherAbbreviationNiveauDAcquisition());
  f.EcrireBoolean(notation->GetVerrouValidationsAnneesPrecedentes());
  f.EcrireBoolean(notation->GetVerrouValidationsAnneesEnCours());
  f.EcrireInteger(notation->GetVerrouApresNbJours());
  f.EcrireBoolean(notation->GetGestionLPCSimplifie());
}

}  // namespace calvane
