#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

namespace {

TXiClientServeur_* TableDeNom(TBaseXi& ABase, std::string_view ANom) {
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(i);
    if (table->Classe().Nom == ANom) return table;
  }
  return nullptr;
}

}  // namespace

TLiensTablesExterieures LiensTablesExterieures(TBaseXi& ABase) {
  TLiensTablesExterieures liens;
  liens.EtablissementsBase = TableDeNom(ABase, "TXiEtablissementBase");
  liens.Etablissements = TableDeNom(ABase, "TXiEtablissement");
  liens.Contrats = TableDeNom(ABase, "TXiContrat");
  liens.Matieres = TableDeNom(ABase, "TXiMatiere");
  liens.Disciplines = TableDeNom(ABase, "TXiDiscipline");
  liens.Salles = TableDeNom(ABase, "TXiSalle");
  liens.NaturesSupport = TableDeNom(ABase, "TXiNatureSupport");
  liens.ModalitesService = TableDeNom(ABase, "TXiModaliteService");
  liens.ModalitesAffectation = TableDeNom(ABase, "TXiModaliteAffectation");
  liens.AutorisationsProfesseur = TableDeNom(ABase, "TXiAutorisationProfesseur");
  liens.ContraintesClasse = TableDeNom(ABase, "TXiContraintesClasse");
  return liens;
}

void DeclarerReferencementSiPresent(TXiClientServeur_& ATable, std::string_view ANomChamp,
                                    TXiClientServeur_* ADestination, bool AZeroAccepte) {
  if (ADestination) ATable.DeclarerReferencement(ANomChamp, ADestination, AZeroAccepte);
}

}  // namespace calvane
