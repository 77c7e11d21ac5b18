#include "schooldata/tables/LiensTablesExterieures.h"

#include <iterator>
#include <string>
#include <utility>

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

TXiClientServeur_* TableDeBaseParNomClasse(TBaseXi& ABase, std::string_view ANomClasse) {
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(i);
    if (table->Classe().Nom == ANomClasse) return table;
  }
  return nullptr;
}

TLiensTablesExterieures LiensTablesExterieures(TBaseXi& ABase) {
  TLiensTablesExterieures liens;
  // Every name found in one walk over the base's tables, the first table of a name taken: a
  // base asks for its links some 35 times while its tables are made, and a walk per name went
  // over its 370 tables eleven times for each.
  const std::pair<std::string_view, TXiClientServeur_**> noms[] = {
      {"TXiEtablissementBase", &liens.EtablissementsBase},
      {"TXiEtablissement", &liens.Etablissements},
      {"TXiContrat", &liens.Contrats},
      {"TXiMatiere", &liens.Matieres},
      {"TXiDiscipline", &liens.Disciplines},
      {"TXiSalle", &liens.Salles},
      {"TXiNatureSupport", &liens.NaturesSupport},
      {"TXiModaliteService", &liens.ModalitesService},
      {"TXiModaliteAffectation", &liens.ModalitesAffectation},
      {"TXiAutorisationProfesseur", &liens.AutorisationsProfesseur},
      {"TXiContraintesClasse", &liens.ContraintesClasse}};
  size_t restants = std::size(noms);
  for (int32_t i = 0; restants > 0 && i < ABase.NombreTables(); ++i) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(i);
    const std::string_view nom = table->Classe().Nom;
    for (const auto& [cherche, lien] : noms)
      if (nom == cherche && !*lien) {
        *lien = table;
        --restants;
        break;
      }
  }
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
