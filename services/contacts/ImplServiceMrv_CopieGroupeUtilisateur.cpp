#include "services/contacts/ImplServiceMrv_CopieGroupeUtilisateur.h"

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

void TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur,
                                                 const std::string& ANom) {
  ModifierChampService(
      *this, TableDeBase<TXiCopieGroupeUtilisateur>(Base()), ANumeroCopieGroupeUtilisateur,
      [&](TypeCopieGroupeUtilisateur& ACopie) { ACopie.Nom = ANom; }, true);
}

void TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
  auto& groupes = TableDeBase<TXiCopieGroupeUtilisateur>(Base());
  SupprimerArticleService(*this, groupes, ANumeroCopieGroupeUtilisateur, [&] {
    const std::vector<uint32_t> membres =
        TableDeBase<TXiCopieUtilisateur>(Base()).UtilisateursDeGroupe(
            ANumeroCopieGroupeUtilisateur);
    if (!membres.empty()) {
      const TRef<IServiceCopieUtilisateur> utilisateurs =
          ServiceDe<IServiceCopieUtilisateur>(*this);
      for (uint32_t membre : membres) utilisateurs->AffecterCopieGroupeParDefautANumero(membre);
    }
    if (auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(Base())) {
      const std::vector<uint32_t> aSupprimer = precisions->PrecisionsDuBeneficiaire(
          ANumeroCopieGroupeUtilisateur, GPDP_GroupeUtilisateur);
      if (!aSupprimer.empty())
        ServiceDe<IServicePrecisionDroit>(*this)->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceCopieGroupeUtilisateur::Synchroniser(bool AEtCopieUtilisateur) {
  TBaseXiUTI* source = FSource.Base ? FSource.Base() : nullptr;
  if (!source || !source->GroupesUtilisateurs) return;
  auto& copies = TableDeBase<TXiCopieGroupeUtilisateur>(Base());
  TXiGroupeUtilisateurs& groupes = *source->GroupesUtilisateurs;
  EnTransaction([&]() -> TRef<IResultat> {
    std::set<uint32_t> gardees;
    std::vector<uint32_t> aPart;
    for (uint32_t groupe : groupes.ListeNumeros()) {
      const std::string& nom = groupes.Donnees(groupe).Nom;
      const uint32_t copie = copies.GroupeDOriginal(groupe);
      if (copie == 0) {
        aPart.push_back(groupe);
        continue;
      }
      gardees.insert(copie);
      if (copies.Donnees(copie).Nom != nom) {
        TypeCopieGroupeUtilisateur ligne = copies.Donnees(copie);
        ligne.Nom = nom;
        copies.Modifier(copie, ligne);
      }
    }
    for (uint32_t groupe : aPart) {
      const std::string& nom = groupes.Donnees(groupe).Nom;
      const uint32_t homonyme = copies.GroupeDeNom(nom);
      if (homonyme != 0 && gardees.insert(homonyme).second) {
        TypeCopieGroupeUtilisateur ligne = copies.Donnees(homonyme);
        if (ligne.Nom != nom || ligne.NumeroOriginal != groupe) {
          ligne.Nom = nom;
          ligne.NumeroOriginal = groupe;
          copies.Modifier(homonyme, ligne);
        }
        continue;
      }
      TypeCopieGroupeUtilisateur nouvelle = copies.NouvelArticle();
      nouvelle.Nom = nom;
      nouvelle.NumeroOriginal = groupe;
      gardees.insert(copies.Creer(nouvelle));
    }
    for (uint32_t copie : copies.ListeNumeros()) {
      if (gardees.count(copie) != 0 || copies.Donnees(copie).NumeroOriginal == 0) continue;
      TypeCopieGroupeUtilisateur ligne = copies.Donnees(copie);
      ligne.NumeroOriginal = 0;
      copies.Modifier(copie, ligne);
    }
    if (AEtCopieUtilisateur) ServiceDe<IServiceCopieUtilisateur>(*this)->Synchroniser();
    return {};
  });
}

void TServiceCopieGroupeUtilisateur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCopieGroupeUtilisateur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* copies = &TableDeBase<TXiCopieGroupeUtilisateur>(Base());
  for (const char* methode : {"ModifierNom", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCopieGroupeUtilisateur", RuzBase(),
                                 copies);
}

}  // namespace calvane
