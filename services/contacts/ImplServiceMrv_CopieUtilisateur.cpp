#include "services/contacts/ImplServiceMrv_CopieUtilisateur.h"

#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void TServiceCopieUtilisateur::ModifierIdentite(uint32_t ANumeroCopieUtilisateur,
                                                const std::string& ANom,
                                                const std::string& APrenom) {
  ModifierChampService(
      *this, TableDeBase<TXiCopieUtilisateur>(Base()), ANumeroCopieUtilisateur,
      [&](TypeCopieUtilisateur& ACopie) {
        ACopie.Nom = ANom;
        ACopie.Prenom = APrenom;
      },
      true);
}

void TServiceCopieUtilisateur::TransfererA(uint32_t ANumeroCopieUtilisateur,
                                           uint32_t ANumeroRemplacant) {
  auto& copies = TableDeBase<TXiCopieUtilisateur>(Base());
  copies.VerifierArticleExiste(ANumeroCopieUtilisateur, false);
  copies.VerifierArticleExiste(ANumeroRemplacant, false);
  auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(Base());
  if (!precisions) return;
  const std::vector<uint32_t> aTransferer =
      precisions->PrecisionsDuBeneficiaire(ANumeroCopieUtilisateur, GPDP_Utilisateur);
  if (aTransferer.empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServicePrecisionDroit>(*this)->ModifierTableauPour(
        aTransferer, TypePrecisionDroitPour{GPDP_Utilisateur, ANumeroRemplacant},
        OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceCopieUtilisateur::AffecterCopieGroupeParDefautANumero(
    uint32_t ANumeroCopieUtilisateur) {
  ModifierChampService(
      *this, TableDeBase<TXiCopieUtilisateur>(Base()), ANumeroCopieUtilisateur,
      [](TypeCopieUtilisateur& ACopie) { ACopie.NumeroCopieGroupe = 0; }, true);
}

void TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
  SupprimerArticleService(
      *this, TableDeBase<TXiCopieUtilisateur>(Base()), ANumeroCopieUtilisateur, [&] {
        if (auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(Base())) {
          const std::vector<uint32_t> aSupprimer =
              precisions->PrecisionsDuBeneficiaire(ANumeroCopieUtilisateur, GPDP_Utilisateur);
          if (!aSupprimer.empty())
            ServiceDe<IServicePrecisionDroit>(*this)->SupprimerTableau(aSupprimer,
                                                                       OOT_AnnulerSiErreur);
        }
      });
}

void TServiceCopieUtilisateur::Synchroniser() {
  TBaseXiUTI* source = FSource.Base ? FSource.Base() : nullptr;
  if (!source || !source->Utilisateurs) return;
  const uint32_t serveur = FSource.ServeurDonnees ? FSource.ServeurDonnees() : 0;
  auto& copies = TableDeBase<TXiCopieUtilisateur>(Base());
  auto& groupes = TableDeBase<TXiCopieGroupeUtilisateur>(Base());
  TXiUtilisateur& utilisateurs = *source->Utilisateurs;
  // The copy of the user's group on this data server; 0 when none.
  const auto groupeCible = [&](uint32_t AUtilisateur) -> uint32_t {
    if (!source->AffectationsUtilisateurs) return 0;
    const uint32_t groupe = source->AffectationsUtilisateurs->NumeroGroupe(AUtilisateur, serveur);
    return groupe == 0 ? 0 : groupes.GroupeDOriginal(groupe);
  };
  EnTransaction([&]() -> TRef<IResultat> {
    std::set<uint32_t> gardees;
    std::vector<uint32_t> aPart;
    const auto aligner = [&](uint32_t ACopie, uint32_t AUtilisateur) {
      const TypeUtilisateur& utilisateur = utilisateurs.Donnees(AUtilisateur);
      TypeCopieUtilisateur ligne = copies.Donnees(ACopie);
      const uint32_t groupe = groupeCible(AUtilisateur);
      if (ligne.Nom == utilisateur.Nom && ligne.Prenom == utilisateur.Prenom &&
          ligne.NumeroOriginal == AUtilisateur && ligne.NumeroCopieGroupe == groupe)
        return;
      ligne.Nom = utilisateur.Nom;
      ligne.Prenom = utilisateur.Prenom;
      ligne.NumeroOriginal = AUtilisateur;
      ligne.NumeroCopieGroupe = groupe;
      copies.Modifier(ACopie, ligne);
    };
    for (uint32_t utilisateur : utilisateurs.ListeNumeros()) {
      const uint32_t copie = copies.UtilisateurDOriginal(utilisateur);
      if (copie == 0) {
        aPart.push_back(utilisateur);
        continue;
      }
      gardees.insert(copie);
      aligner(copie, utilisateur);
    }
    for (uint32_t utilisateur : aPart) {
      const TypeUtilisateur& ligne = utilisateurs.Donnees(utilisateur);
      const uint32_t homonyme = copies.UtilisateurDeNomPrenom(ligne.Nom, ligne.Prenom);
      if (homonyme != 0 && gardees.insert(homonyme).second) {
        aligner(homonyme, utilisateur);
        continue;
      }
      TypeCopieUtilisateur nouvelle = copies.NouvelArticle();
      nouvelle.Nom = ligne.Nom;
      nouvelle.Prenom = ligne.Prenom;
      nouvelle.NumeroOriginal = utilisateur;
      nouvelle.NumeroCopieGroupe = groupeCible(utilisateur);
      gardees.insert(copies.Creer(nouvelle));
    }
    for (uint32_t copie : copies.ListeNumeros()) {
      if (gardees.count(copie) != 0) continue;
      TypeCopieUtilisateur ligne = copies.Donnees(copie);
      const bool orpheline = ligne.NumeroOriginal != 0;
      const bool groupePerdu =
          ligne.NumeroCopieGroupe != 0 && !groupes.ArticleExiste(ligne.NumeroCopieGroupe);
      if (!orpheline && !groupePerdu) continue;
      ligne.NumeroOriginal = 0;
      if (groupePerdu) ligne.NumeroCopieGroupe = 0;
      copies.Modifier(copie, ligne);
    }
    return {};
  });
}

void TServiceCopieUtilisateur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCopieUtilisateur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* copies = &TableDeBase<TXiCopieUtilisateur>(Base());
  for (const char* methode :
       {"ModifierIdentite", "TransfererA", "AffecterCopieGroupeParDefautANumero", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCopieUtilisateur", RuzBase(),
                                 copies);
  DeclarerNumeroArticleService(description, "TransfererA", "ANumeroRemplacant", RuzBase(), copies);
}

}  // namespace calvane
