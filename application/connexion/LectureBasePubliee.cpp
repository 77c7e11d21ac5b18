/*
 * Reads a published base from its streams, logs the outcome, and can then refuse a base of another
 * version. It also holds the flag that tells the whole process a load is under way, which callers
 * raise and lower themselves: the reading function does not touch it.
 */
#include "application/connexion/LectureBasePubliee.h"

#include "application/resultats/JournalChargementBase.h"
#include "foundation/basestockee/RapportLectureBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {
bool GChargementBaseEnCours = false;
}  // namespace

void SetChargementBaseEnCours(bool AValeur) {
  GChargementBaseEnCours = AValeur;
}
bool ChargementBaseEnCours() {
  return GChargementBaseEnCours;
}

void LireBasePublieeDepuisFlux(TRuzBase& ABase, TStream& AFlux, TStream& AFluxComplementaire,
                               bool AVerifierVersion) {
  TBinaryFormatter formateur(AFlux);
  std::string identifiant;
  formateur.LireString(identifiant);
  // An empty identifier means no base follows: the base, its report and the log are left as they
  // were, and no version is checked.
  if (identifiant.empty()) return;
  TBinaryFormatter formateurParametres(AFluxComplementaire);
  TRef<IErreur> erreur;
  ViderRapportLectureBase(ABase);
  // An empty parameter stream is passed as null, so the base is read without user parameters.
  ABase.LireBaseDepuisFlux(formateur,
                           AFluxComplementaire.Size() > 0 ? &formateurParametres : nullptr, erreur);
  // Logged before the version check, so the load leaves its record even when the exception below
  // is thrown. By then ABase has already been read into.
  JournaliserChargementBase(erreur.get(), RapportLectureBase(ABase).get());
  if (AVerifierVersion &&
      TypeVersion(ABase.GetVersionBase(), 3) != TypeVersion(ABase.GetVersionProgramme(), 3))
    throw Exception("Problème de version");
}

}  // namespace calvane
