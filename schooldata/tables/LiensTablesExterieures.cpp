/*
 * Looks up by class name the tables that other units build and wraps the few members read from
 * them in closures. Each reader is installed only if the pointer casts to the concrete class;
 * otherwise it stays an empty function, which the Lire methods of the struct turn into 0. The
 * closures hold plain table pointers, so a set of links must not be used after those tables are
 * destroyed.
 */
#include "schooldata/tables/LiensTablesExterieures.h"

#include <string>

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

TXiClientServeur_* TableDeBaseParNomClasse(TBaseXi& ABase, std::string_view ANomClasse) {
  return ABase.PremiereTableNommee(ANomClasse);
}

TLiensTablesExterieures LiensTablesExterieures(TBaseXi& ABase) {
  TLiensTablesExterieures liens;
  // The base finds the first table of a name without a walk: a base asks for its links some 35
  // times while its tables are made.
  liens.EtablissementsBase = ABase.PremiereTableNommee("TXiEtablissementBase");
  liens.Etablissements = ABase.PremiereTableNommee("TXiEtablissement");
  liens.Contrats = ABase.PremiereTableNommee("TXiContrat");
  liens.Matieres = ABase.PremiereTableNommee("TXiMatiere");
  liens.Disciplines = ABase.PremiereTableNommee("TXiDiscipline");
  liens.Salles = ABase.PremiereTableNommee("TXiSalle");
  liens.NaturesSupport = ABase.PremiereTableNommee("TXiNatureSupport");
  liens.ModalitesService = ABase.PremiereTableNommee("TXiModaliteService");
  liens.ModalitesAffectation = ABase.PremiereTableNommee("TXiModaliteAffectation");
  liens.AutorisationsProfesseur = ABase.PremiereTableNommee("TXiAutorisationProfesseur");
  liens.ContraintesClasse = ABase.PremiereTableNommee("TXiContraintesClasse");
  // The cast of a null pointer gives null, so an absent table and a table of another class both
  // skip the block.
  if (auto* bases = dynamic_cast<TXiEtablissementBase*>(liens.EtablissementsBase)) {
    liens.EtablissementPrincipal = [bases] { return bases->EtablissementPrincipal(); };
    liens.EtablissementDEtablissementBase = [bases](uint32_t ANumero) {
      // Number 0 means no row and is answered without touching the table: 0 gives 0, while 12
      // gives the NumeroEtablissement held by row 12.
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
  // A null destination is passed over silently, so a caller can hand over a link straight from
  // TLiensTablesExterieures without testing it.
  if (ADestination) ATable.DeclarerReferencement(ANomChamp, ADestination, AZeroAccepte);
}

}  // namespace calvane
