#include "application/connexion/LectureBasePubliee.h"

#include "application/resultats/FormatageResultat.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "http/commun/CustomJournal.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {
bool GChargementBaseEnCours = false;
// The first rows named for each table and reason; the others are counted.
constexpr size_t KLignesMontreesParTable = 10;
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
  if (identifiant.empty()) return;
  TBinaryFormatter formateurParametres(AFluxComplementaire);
  TRef<IErreur> erreur;
  ABase.LireBaseDepuisFlux(formateur,
                           AFluxComplementaire.Size() > 0 ? &formateurParametres : nullptr, erreur);
  // The rows that the load refused, dropped or corrected, table by table with their reasons:
  // the administrator learns of them here.
  if (erreur)
    TCustomJournal::TracerDansJournal("Application",
                                      "Chargement de la base : lignes refusées ou corrigées\r\n" +
                                          TexteArbreResultat(*erreur, KLignesMontreesParTable));
  if (AVerifierVersion &&
      TypeVersion(ABase.GetVersionBase(), 3) != TypeVersion(ABase.GetVersionProgramme(), 3))
    throw Exception("Problème de version");
}

}  // namespace calvane
