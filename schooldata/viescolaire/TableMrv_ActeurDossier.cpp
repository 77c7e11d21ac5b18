/*
 * Finds actors by name or by origin, the second through a filtered index that holds only the
 * example actors.
 */
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiActeurDossier::TXiActeurDossier() {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiActeurDossier::PredicatOrigine);
}

int32_t TXiActeurDossier::PredicatOrigine(const TypeActeurDossier& AActeur) const {
  // Relies on the enum's order: values 1 to 3 are indexed as unique, one actor per origin, while
  // user-created actors, which may be many, stay out.
  return AActeur.OrigineCreation >= OCAD_Expl_LEleve &&
                 AActeur.OrigineCreation <= OCAD_Expl_UnAutreEleve
             ? modeUnique
             : modeNonIndexe;
}

uint32_t TXiActeurDossier::ActeurDOrigine(TypeOrigineCreationActeurDossier AOrigine) {
  // User-created actors are not in the index, so there is nothing to search.
  if (AOrigine == OCAD_Utilisateur) return 0;
  TypeActeurDossier cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiActeurDossier::ActeurDeNom(const std::string& ANom) {
  TypeActeurDossier cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle, 1);
}

}  // namespace calvane
