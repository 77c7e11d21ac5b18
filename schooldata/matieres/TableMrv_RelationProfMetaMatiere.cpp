#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfMetaMatiere::TXiRelationProfMetaMatiere(TXiProfesseur& AProfesseurs,
                                                       TXiMetaMatiere& AMetaMatieres,
                                                       TXiNiveau& ANiveaux)
    : FProfesseurs(AProfesseurs), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux) {
  FIndexCle = CreerIndex(true, {"NumeroMetaMatiere", "NumeroNiveau", "NumeroProfesseur"});
  FIndexMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere", "NumeroProfesseur", "NumeroNiveau"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau", "NumeroProfesseur", "NumeroMetaMatiere"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur", "NumeroMetaMatiere"});
}

void TXiRelationProfMetaMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

uint32_t TXiRelationProfMetaMatiere::ChercherRelation(uint32_t AMetaMatiere, uint32_t ANiveau,
                                                      uint32_t AProfesseur) {
  TypeRelationProfMetaMatiere cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexCle->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::ListerParMetaMatiere(uint32_t AMetaMatiere) {
  TypeRelationProfMetaMatiere cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::ListerParNiveau(uint32_t ANiveau) {
  TypeRelationProfMetaMatiere cle;
  cle.NumeroNiveau = ANiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::ListerParProfesseur(uint32_t AProfesseur) {
  TypeRelationProfMetaMatiere cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationProfMetaMatiere> TXiRelationProfMetaMatiere::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfMetaMatiere>(TableDeBase<TXiProfesseur>(ABase),
                                                  TableDeBase<TXiMetaMatiere>(ABase),
                                                  TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
