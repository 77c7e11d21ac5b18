/*
 * Keeps one row of school record information per pupil and level, with an optional opinion of the
 * head. Lookups fill a key record and search one of two composite indexes, either on the whole key
 * or on its first field, and the pupil set is built from the rows that such a search returns.
 */
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiInfosLivretScolaireEleve::TXiInfosLivretScolaireEleve(TXiEleve& AEleves, TXiNiveau& ANiveaux,
                                                         TXiAvisChefDEtablissement& AAvis)
    : FEleves(AEleves), FNiveaux(ANiveaux), FAvis(AAvis) {
  // Uniqueness lets ChercherInfos return a single number. With rows for pupil 7 at levels 2 and 3,
  // the key (7, 3) finds one row, and the pupil alone finds both.
  FIndexEleveNiveau = CreerIndex(true, {"NumeroEleve", "NumeroNiveau"});
  FIndexNiveauAvis = CreerIndex(false, {"NumeroNiveau", "NumeroAvisChefDetablissement"});
  CreerIndex(false, {"NumeroAvisChefDetablissement"});
}

void TXiInfosLivretScolaireEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  // The flag is true for the opinion only: a row may lack one, but needs its pupil and level.
  DeclarerReferencement("NumeroAvisChefDetablissement", &FAvis, true);
}

uint32_t TXiInfosLivretScolaireEleve::ChercherInfos(uint32_t AEleve, uint32_t ANiveau) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroNiveau = ANiveau;
  return FIndexEleveNiveau->ChercherNumero(cle);
}

std::vector<uint32_t> TXiInfosLivretScolaireEleve::ListerParEleve(uint32_t AEleve) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroEleve = AEleve;
  // One field compared: the level left at 0 in the key does not restrict the result.
  return FIndexEleveNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosLivretScolaireEleve::ListerParNiveauEtAvis(uint32_t ANiveau,
                                                                         uint32_t AAvis) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroAvisChefDetablissement = AAvis;
  return FIndexNiveauAvis->NumerosPourCle(cle, 2);
}

TypeEnsembleCardinal TXiInfosLivretScolaireEleve::ElevesDeNiveauAvecAvis(uint32_t ANiveau,
                                                                         uint32_t AAvis) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroAvisChefDetablissement = AAvis;
  TypeEnsembleCardinal eleves;
  // The unique pupil and level pair means that each row listed here adds a different pupil.
  for (uint32_t ligne : ListerParNiveauEtAvis(ANiveau, AAvis))
    eleves.Add(Donnees(ligne).NumeroEleve);
  return eleves;
}

std::unique_ptr<TXiInfosLivretScolaireEleve> TXiInfosLivretScolaireEleve::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiInfosLivretScolaireEleve>(TableDeBase<TXiEleve>(ABase),
                                                   TableDeBase<TXiNiveau>(ABase),
                                                   TableDeBase<TXiAvisChefDEtablissement>(ABase));
}

}  // namespace calvane
