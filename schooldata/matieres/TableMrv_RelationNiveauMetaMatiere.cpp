#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationNiveauMetaMatiere::TXiRelationNiveauMetaMatiere(TXiNiveau& ANiveaux,
                                                           TXiMetaMatiere& AMetaMatieres)
    : FNiveaux(ANiveaux), FMetaMatieres(AMetaMatieres) {
  FIndexMetaMatiereNiveau = CreerIndex(true, {"NumeroMetaMatiere", "NumeroNiveau"});
  // A level's shown meta-subjects first.
  CreerIndex(false, {"NumeroNiveau", "!EstAffiche", "Ordre"});
  FIndexNiveauOrdre = CreerIndex(false, {"NumeroNiveau", "Ordre", "Ident"});
}

void TXiRelationNiveauMetaMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
}

uint32_t TXiRelationNiveauMetaMatiere::ChercherParMetaMatiereEtNiveau(uint32_t AMetaMatiere,
                                                                      uint32_t ANiveau) {
  TypeRelationNiveauMetaMatiere cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.NumeroNiveau = ANiveau;
  return FIndexMetaMatiereNiveau->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationNiveauMetaMatiere::ListerParMetaMatiere(uint32_t AMetaMatiere) {
  TypeRelationNiveauMetaMatiere cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiereNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationNiveauMetaMatiere::ListerParNiveau(uint32_t ANiveau) {
  TypeRelationNiveauMetaMatiere cle;
  cle.NumeroNiveau = ANiveau;
  return FIndexNiveauOrdre->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationNiveauMetaMatiere> TXiRelationNiveauMetaMatiere::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationNiveauMetaMatiere>(TableDeBase<TXiNiveau>(ABase),
                                                    TableDeBase<TXiMetaMatiere>(ABase));
}

}  // namespace calvane
