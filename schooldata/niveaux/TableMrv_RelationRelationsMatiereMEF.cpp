/*
 * Answers questions about the mother/daughter links between rows of the MEF-subject relation
 * table. Two indexes carry the lookups, one ordered by mother then daughter, the other by daughter
 * alone. The daughter count taken from the first index decides which relations are leaves, and the
 * root, leaf and per-MEF queries combine it with data read from the referenced table.
 */
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationRelationsMatiereMEF::TXiRelationRelationsMatiereMEF(
    TXiRelationMatiereMEF& ARelationMatiereMEFs)
    : FRelationMatiereMEFs(ARelationMatiereMEFs) {
  // Not unique, since a mother may have several daughters; the mother comes first so that
  // RelationsDeMere can search by mother alone.
  FIndexMere = CreerIndex(false, {"NumeroRelationMere", "NumeroRelationFille"});
  // A child link has one parent.
  FIndexFille = CreerIndex(true, {"NumeroRelationFille"});
}

uint32_t TXiRelationRelationsMatiereMEF::RelationDeFille(uint32_t ALien) {
  return FIndexFille->ChercherNumero({0, 0, ALien}, 1);
}

std::vector<uint32_t> TXiRelationRelationsMatiereMEF::RelationsDeMere(uint32_t ALien) {
  return FIndexMere->NumerosPourCle({0, ALien, 0}, 1);
}

int32_t TXiRelationRelationsMatiereMEF::NombreDeFilles(uint32_t ALien) {
  return static_cast<int32_t>(RelationsDeMere(ALien).size());
}

bool TXiRelationRelationsMatiereMEF::EstRacineSansFille(uint32_t ALien) {
  // The existence test comes first so that the row is read only when the table holds it. The
  // mother number compared here is a field of the MEF-subject row, not of this table.
  return FRelationMatiereMEFs.ArticleExiste(ALien) &&
         FRelationMatiereMEFs.Donnees(ALien).NumeroRelationMere == ALien &&
         NombreDeFilles(ALien) == 0;
}

bool TXiRelationRelationsMatiereMEF::EstFeuilleActive(uint32_t ALien) {
  return FRelationMatiereMEFs.ArticleExiste(ALien) &&
         !FRelationMatiereMEFs.Donnees(ALien).Desactivee && NombreDeFilles(ALien) == 0;
}

void TXiRelationRelationsMatiereMEF::LiensDeMEF(uint32_t AMEF, bool AAvecParents,
                                                bool AAvecDesactivees,
                                                TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Clear();
  // For links 5 and 6, with 6 a daughter of 5, only 6 can pass when AAvecParents is false.
  for (uint32_t lien : FRelationMatiereMEFs.RelationsDeMEF(AMEF))
    if ((AAvecParents || NombreDeFilles(lien) == 0) &&
        (AAvecDesactivees || !FRelationMatiereMEFs.Donnees(lien).Desactivee))
      AEnsemble.Add(lien);
}

void TXiRelationRelationsMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroRelationMere", &FRelationMatiereMEFs, false);
  DeclarerReferencement("NumeroRelationFille", &FRelationMatiereMEFs, false);
}

std::unique_ptr<TXiRelationRelationsMatiereMEF> TXiRelationRelationsMatiereMEF::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationRelationsMatiereMEF>(TableDeBase<TXiRelationMatiereMEF>(ABase));
}

}  // namespace calvane
