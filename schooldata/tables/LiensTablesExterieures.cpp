#include "schooldata/tables/LiensTablesExterieures.h"

#include <string>

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

namespace {

TXiClientServeur_* TableDeNom(TBaseXi& ABase, std::string_view ANom) {
  return TableDeBaseParNomClasse(ABase, ANom);
}

}  // namespace

TXiClientServeur_* TableDeBaseParNomClasse(TBaseXi& ABase, std::string_view ANomClasse) {
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(i);
    if (table->Classe().Nom == ANomClasse) return table;
  }
  return nullptr;
}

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
  if (auto* bases = dynamic_cast<TXiEtablissementBase*>(liens.EtablissementsBase)) {
    liens.EtablissementPrincipal = [bases] { return bases->EtablissementPrincipal(); };
    liens.EtablissementDEtablissementBase = [bases](uint32_t ANumero) {
      return ANumero == 0 ? 0u : bases->Donnees(ANumero).NumeroEtablissement;
    };
  }
  if (auto* contrats = dynamic_cast<TXiContrat*>(liens.Contrats)) {
    liens.ContratVide = [contrats] { return contrats->ContratVide(); };
    liens.ContratDeCode = [contrats](std::string_view ACode) {
      return contrats->ContratDeCode(std::string(ACode));
    };
  }
  if (auto* matieres = dynamic_cast<TXiMatiere*>(liens.Matieres))
    liens.MatiereVide = [matieres] { return matieres->MatiereVide(); };
  if (auto* profils = dynamic_cast<TXiAutorisationProfesseur*>(liens.AutorisationsProfesseur))
    liens.ProfilProfesseur1 = [profils] { return profils->Profil1(); };
  return liens;
}

void DeclarerReferencementSiPresent(TXiClientServeur_& ATable, std::string_view ANomChamp,
                                    TXiClientServeur_* ADestination, bool AZeroAccepte) {
  if (ADestination) ATable.DeclarerReferencement(ANomChamp, ADestination, AZeroAccepte);
}

}  // namespace calvane
