/*
 * Reads and writes the single-user passwords and the two kinds of mode records. Lire and Ecrire
 * mirror each other field by field, sharing the start of every mode record through two templates,
 * so a change to one side must be made to the other. Only the passwords depend on the version of
 * the base. Ecrire uses the newer text form, so passwords loaded from an older base are saved in
 * that form.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Monoposte.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/parametres/ParametresMonoposte.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

// Ignore case and accents, as the timetable product's old passwords compared.
constexpr uint32_t kModeComparaisonAncienMotDePasse = 3;

// Serves both the short and the long record. The number of flags read is the size of the record's
// own Drapeaux, so resizing that array changes the stored format.
template <class R>
void LireDebutModeMonoposte(IFormatter& AFormateur, R& AMode) {
  for (bool& drapeau : AMode.Drapeaux) drapeau = LireBooleenRuzParametres(AFormateur);
  AMode.Cardinal1 = LireCardinalRuzParametres(AFormateur);
  AMode.Cardinal2 = LireCardinalRuzParametres(AFormateur);
}

// Must keep the same order as LireDebutModeMonoposte.
template <class R>
void EcrireDebutModeMonoposte(IFormatter& AFormateur, const R& AMode) {
  for (const bool drapeau : AMode.Drapeaux) AFormateur.EcrireBoolean(drapeau);
  AFormateur.EcrireCardinal(AMode.Cardinal1);
  AFormateur.EcrireCardinal(AMode.Cardinal2);
}

}  // namespace

void TRuzParametresMonoposte::Lire(IFormatter& AFormateur) {
  auto* monoposte = Bloc<TParametresMonoposte>();
  if (!monoposte) return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  LireBooleenRuzParametres(f);  // the block keeps no such flag
  const bool ancienneForme = VersionBase() < TypeVersion{22};
  // Passwords are numbered 1 and 2, whereas the modes below are numbered 0 and 1.
  for (int32_t genre = 1; genre <= 2; ++genre) {
    TypeMotDePasseChiffre motDePasse;
    if (ancienneForme) {
      std::array<uint8_t, 28> ancien{};
      f.LireOctets(ancien.data(), static_cast<int32_t>(ancien.size()));
      motDePasse = TypeMotDePasseChiffre::DepuisV1(ancien);
      // Set after DepuisV1, whose result replaces the whole object. Other products keep the
      // comparison mode that the conversion gave.
      if (ProduitBase() == PQS_CALVANE)
        motDePasse.FModeComparaison = kModeComparaisonAncienMotDePasse;
    } else {
      motDePasse.DepuisChaine(LireStringRuzParametres(f));
      // Consumed only to reach the next field; the old fixed form has no such value. Ecrire takes
      // the one it writes from the block.
      TGUID ignore{};
      f.LireGUID(ignore);
    }
    monoposte->SetMotDePasseMonoposte(genre, motDePasse);
  }
  for (int32_t mode = 0; mode <= 1; ++mode) {
    TypeModeMonoposteCourt court;
    LireDebutModeMonoposte(f, court);
    // Three stored flags fill two places: true, false, true gives true for the first and true for
    // the second.
    court.DrapeauxFinaux[0] = LireBooleenRuzParametres(f);
    // The second flag is stored twice; the later copy is the one kept.
    court.DrapeauxFinaux[1] = LireBooleenRuzParametres(f);
    court.DrapeauxFinaux[1] = LireBooleenRuzParametres(f);
    monoposte->SetModeMonoposteCourt(mode, court);
  }
  LireCanary(f);
  for (int32_t mode = 0; mode <= 1; ++mode) {
    TypeModeMonoposte modeLong;
    LireDebutModeMonoposte(f, modeLong);
    for (bool& drapeau : modeLong.DrapeauxFinaux) drapeau = LireBooleenRuzParametres(f);
    monoposte->SetModeMonoposte(mode, modeLong);
  }
}

void TRuzParametresMonoposte::Ecrire(IFormatter& AFormateur) {
  auto* monoposte = Bloc<TParametresMonoposte>();
  if (!monoposte) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  // Fills the place of the flag that Lire discards, whatever the version.
  f.EcrireBoolean(false);
  for (int32_t genre = 1; genre <= 2; ++genre) {
    f.EcrireString(monoposte->GetMotDePasseMonoposte(genre).EnChaine());
    f.EcrireGUID(monoposte->GetGuidMotDePasse(genre));
  }
  for (int32_t mode = 0; mode <= 1; ++mode) {
    const TypeModeMonoposteCourt& court = monoposte->GetModeMonoposteCourt(mode);
    EcrireDebutModeMonoposte(f, court);
    f.EcrireBoolean(court.DrapeauxFinaux[0]);
    f.EcrireBoolean(court.DrapeauxFinaux[1]);
    // The repeated flag matches the third read in Lire; without it the next record would start one
    // flag too early.
    f.EcrireBoolean(court.DrapeauxFinaux[1]);
  }
  EcrireCanary(f);
  for (int32_t mode = 0; mode <= 1; ++mode) {
    const TypeModeMonoposte& modeLong = monoposte->GetModeMonoposte(mode);
    EcrireDebutModeMonoposte(f, modeLong);
    for (const bool drapeau : modeLong.DrapeauxFinaux) f.EcrireBoolean(drapeau);
  }
}

}  // namespace calvane
