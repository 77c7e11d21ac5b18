#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationExamenScolaireMetaMatiere::TXiRelationExamenScolaireMetaMatiere(
    TXiExamenScolaire& AExamens, TXiMetaMatiere& AMetaMatieres)
    : FExamens(AExamens), FMetaMatieres(AMetaMatieres) {
  FIndexExamenMeta = CreerIndex(true, {"NumeroExamenScolaire", "NumeroMetaMatiere"});
  FIndexExamenOrdre = CreerIndex(false, {"NumeroExamenScolaire", "Ordre"});
  FIndexMeta = CreerIndex(false, {"NumeroMetaMatiere"});
}

void TXiRelationExamenScolaireMetaMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroExamenScolaire", &FExamens, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
}

uint32_t TXiRelationExamenScolaireMetaMatiere::ChercherRelation(uint32_t ANumeroExamenScolaire,
                                                                uint32_t ANumeroMetaMatiere) {
  TypeRelationExamenScolaireMetaMatiere cle;
  cle.NumeroExamenScolaire = ANumeroExamenScolaire;
  cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  return FIndexExamenMeta->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::NumerosDExamenScolaire(
    uint32_t ANumeroExamenScolaire) {
  TypeRelationExamenScolaireMetaMatiere cle;
  cle.NumeroExamenScolaire = ANumeroExamenScolaire;
  return FIndexExamenOrdre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::NumerosDeMetaMatiere(
    uint32_t ANumeroMetaMatiere) {
  TypeRelationExamenScolaireMetaMatiere cle;
  cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  return FIndexMeta->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::MetaMatieresDExamenScolaire(
    uint32_t ANumeroExamenScolaire) {
  TypeRelationExamenScolaireMetaMatiere cle;
  cle.NumeroExamenScolaire = ANumeroExamenScolaire;
  std::vector<uint32_t> metaMatieres;
  for (uint32_t numero : FIndexExamenMeta->NumerosPourCle(cle, 1))
    metaMatieres.push_back(Donnees(numero).NumeroMetaMatiere);
  return metaMatieres;
}

bool TXiRelationExamenScolaireMetaMatiere::EstMetaMatiereDeLangue(uint32_t AMetaMatiere) const {
  const TypeMetaMatiere* meta =
      AMetaMatiere == 0 ? nullptr : FMetaMatieres.Article(AMetaMatiere, 0);
  return meta &&
         (meta->OrigineCreation == OCMM_Pre_Latin || meta->OrigineCreation == OCMM_Pre_Grec ||
          meta->OrigineCreation == OCMM_Pre_LangueRegionale);
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::ExamensScolairesDeMetaMatiere(
    uint32_t ANumeroMetaMatiere, bool AAvecLanguesAnciennes) {
  const bool langue = AAvecLanguesAnciennes && EstMetaMatiereDeLangue(ANumeroMetaMatiere);
  std::vector<uint32_t> examens;
  for (uint32_t numero : FIndexExamenMeta->ListeNumeros()) {
    const TypeRelationExamenScolaireMetaMatiere& relation = Donnees(numero);
    if (relation.NumeroMetaMatiere == ANumeroMetaMatiere ||
        (langue && EstMetaMatiereDeLangue(relation.NumeroMetaMatiere)))
      examens.push_back(relation.NumeroExamenScolaire);
  }
  return examens;
}

uint32_t TXiRelationExamenScolaireMetaMatiere::ExamenScolaireDeRelation(uint32_t ARelation) const {
  const TypeRelationExamenScolaireMetaMatiere* relation =
      ARelation == 0 ? nullptr : Article(ARelation, 0);
  return relation ? relation->NumeroExamenScolaire : 0;
}

bool TXiRelationExamenScolaireMetaMatiere::EstEpreuveVieScolaire(uint32_t ARelation) {
  const TypeRelationExamenScolaireMetaMatiere* relation =
      ARelation == 0 ? nullptr : Article(ARelation, 0);
  if (!relation) return false;
  const uint32_t vieScolaire = FMetaMatieres.MetaMatiereDOrigine(OCMM_Pre_VieScolaire);
  return vieScolaire != 0 && relation->NumeroMetaMatiere == vieScolaire;
}

std::unique_ptr<TXiRelationExamenScolaireMetaMatiere>
TXiRelationExamenScolaireMetaMatiere::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationExamenScolaireMetaMatiere>(TableDeBase<TXiExamenScolaire>(ABase),
                                                            TableDeBase<TXiMetaMatiere>(ABase));
}

}  // namespace calvane
