/*
 * Gathers the tables' load reports under one titled result, and empties them before another load.
 */
#include "foundation/basestockee/RapportLectureBase.h"

#include "foundation/basestockee/RuzBase.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSTitre{"RapportLectureBase_STitre", 61726,
                                   "Lignes abandonnées au chargement"};

}  // namespace

TRef<IResultat> RapportLectureBase(const TRuzBase& ABase) {
  TRef<IResultat> rapport;
  for (TRuzXi* table : ABase.GetTables()) {
    TRef<IResultat> lignes = table->GetRapportLecture().Resultat(table->GetNom());
    // A table that gave up no row answers null and adds no line.
    if (!lignes) continue;
    // The root is made at the first table with something to tell, so a load without losses returns
    // null rather than a bare title.
    if (!rapport) rapport = Creer<TResultatRapport>(ChaineRessource(kSTitre));
    rapport->AjouterResultat(lignes);
  }
  return rapport;
}

void ViderRapportLectureBase(TRuzBase& ABase) {
  for (TRuzXi* table : ABase.GetTables()) table->ViderRapportLecture();
}

void EnregistrerRapportLectureBase() {
  static constexpr TChaineRessource chaines[] = {kSTitre};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
