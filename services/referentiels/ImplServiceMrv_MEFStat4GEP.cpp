/*
 * Manages the groups to which national curricula refer through NumeroMEFStat4. A group is created
 * from a model or from its code alone, and its allowance flag can be changed. Deleting one first
 * resets the curricula that use it, through their own service, and then removes the row, both in
 * one transaction.
 */
#include "services/referentiels/ImplServiceMrv_MEFStat4GEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/gep/ServiceMEFGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiMEFStat4GEP& Groupes(TBaseXi& ABase) {
  return TableDeBase<TXiMEFStat4GEP>(ABase);
}

}  // namespace

void TServiceMEFStat4GEP::CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) {
  ANumeroCree = Groupes(Base()).Creer(AMEFStat4GEP);
}

// Starts from the row prepared by NouvelArticle, so the fields other than Code keep what the table
// puts there.
void TServiceMEFStat4GEP::Creer(const std::string& ACode, uint32_t& ANumeroCree) {
  TypeMEFStat4GEP groupe = Groupes(Base()).NouvelArticle();
  groupe.Code = ACode;
  ANumeroCree = Groupes(Base()).Creer(groupe);
}

// IndemnitePP is the one field this service can change after creation; Code has no setter here.
void TServiceMEFStat4GEP::ModifierIndemnitePP(uint32_t ANumeroMEFStat4GEP, bool AIndemnitePP) {
  ModifierChampService(*this, Groupes(Base()), ANumeroMEFStat4GEP,
                       [&](TypeMEFStat4GEP& AGroupe) { AGroupe.IndemnitePP = AIndemnitePP; });
}

void TServiceMEFStat4GEP::Supprimer(uint32_t ANumeroMEFStat4GEP) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The existence check sits inside the transaction, ahead of the search, so an unknown number
    // stops the work before any curriculum is changed.
    Groupes(Base()).VerifierArticleExiste(ANumeroMEFStat4GEP, false);
    const std::vector<uint32_t> cursus =
        TableDeBase<TXiMEFGEP>(Base()).MEFGEPsDeMEFStat4(ANumeroMEFStat4GEP);
    // Curricula survive with group 0. For a group used by three curricula, one array call resets
    // all three; for an unused group the service is not called.
    if (!cursus.empty())
      ServiceDe<IServiceMEFGEP>(*this)->ModifierMEFStat4Tableau(cursus, 0, OOT_AnnulerSiErreur);
    // Comes after the reset, so curricula are detached before the group they name disappears.
    Groupes(Base()).Supprimer(ANumeroMEFStat4GEP);
    return {};
  });
}

// Calls Supprimer for each group, so the curricula are detached in the array form as well.
TRef<IResultat> TServiceMEFStat4GEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMEFStat4GEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauMEFStat4GEP, AOption, Groupes(Base()),
                                 [&](uint32_t AGroupe) { Supprimer(AGroupe); });
}

void TServiceMEFStat4GEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMEFStat4GEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The entries are plain text that never changes, so one static list serves all calls.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "MEFStat4GEP"},
      {"Creer", "ANumeroCree", "MEFStat4GEP"},
      {"ModifierIndemnitePP", "ANumeroMEFStat4GEP", "MEFStat4GEP"},
      {"Supprimer", "ANumeroMEFStat4GEP", "MEFStat4GEP"},
      {"SupprimerTableau", "ATableauMEFStat4GEP.Elements", "MEFStat4GEP"},
  };
  // Unlike the list, the table map is rebuilt on each call: it points into this service's own base
  // and must not be shared between instances.
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"MEFStat4GEP", &Groupes(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AMEFStat4GEP", RuzBase(),
                         &Groupes(Base()));
}

}  // namespace calvane
