#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDetachementCDTRessource::TXiRelationDetachementCDTRessource() {
  FIndexRessource =
      CreerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroDetachementCDT"});
  FIndexDetachement =
      CreerIndex(false, {"NumeroDetachementCDT", "GenreRessource", "NumeroRessource"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
}

TypeEnsembleCardinal TXiRelationDetachementCDTRessource::DetachementsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, bool ATousDomaines,
    const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal detachements;
  TypeRelationDetachementCDTRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  for (uint32_t lien : FIndexRessource->NumerosPourCle(cle, 2)) {
    const TypeRelationDetachementCDTRessource& relation = Donnees(lien);
    if (ATousDomaines || !(relation.DomaineRelation * ADomaine).EstVide())
      detachements.Add(relation.NumeroDetachementCDT);
  }
  return detachements;
}

TypeEnsemblesRessources TXiRelationDetachementCDTRessource::RessourcesDeDetachementParGenre(
    uint32_t ADetachement, const TypeDomaine& ADomaine) {
  TypeEnsemblesRessources ensembles;
  TypeRelationDetachementCDTRessource cle;
  cle.NumeroDetachementCDT = ADetachement;
  for (uint32_t lien : FIndexDetachement->NumerosPourCle(cle, 1)) {
    const TypeRelationDetachementCDTRessource& relation = Donnees(lien);
    if (!(relation.DomaineRelation * ADomaine).EstVide())
      ensembles[relation.GenreRessource].Add(relation.NumeroRessource);
  }
  return ensembles;
}

void EnregistrerTableMrv_RelationDetachementCDTRessource(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDetachementCDTRessource>();
}

}  // namespace calvane
