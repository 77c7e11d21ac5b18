#include "services/referentiels/ImplServiceMrv_Contrat.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/referentiels/ReportVille.h"
#include "schooldata/gep/ServiceDivisionGEP.h"
#include "services/structure/ServiceMrv_GroupeGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The rows of table X that name the contract; none without the table.
template <class X>
std::vector<uint32_t> UtilisateursContrat(TBaseXi& ABase, TXiContrat& AContrats,
                                          uint32_t AContrat) {
  auto* table = TableDeBaseSiPresente<X>(ABase);
  if (!table) return {};
  return AContrats.ArticlesReferencantDepuisTable(AContrat, table);
}

}  // namespace

void TServiceContrat::CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiContrat>(Base()).Creer(AContrat);
}

void TServiceContrat::Creer(const std::string& ACode, uint32_t& ANumeroCree) {
  auto& contrats = TableDeBase<TXiContrat>(Base());
  TypeContrat contrat = contrats.NouvelArticle();
  contrat.Code = ACode;
  ANumeroCree = contrats.Creer(contrat);
}

void TServiceContrat::ModifierLabelLong(uint32_t ANumeroContrat, const std::string& ALabelLong) {
  ModifierChampService(
      *this, TableDeBase<TXiContrat>(Base()), ANumeroContrat,
      [&](TypeContrat& AContrat) { AContrat.LabelLong = ALabelLong; }, true);
}

void TServiceContrat::ModifierLabelCourt(uint32_t ANumeroContrat, const std::string& ALabelCourt) {
  ModifierChampService(
      *this, TableDeBase<TXiContrat>(Base()), ANumeroContrat,
      [&](TypeContrat& AContrat) { AContrat.LabelCourt = ALabelCourt; }, true);
}

void TServiceContrat::Supprimer(uint32_t ANumeroContrat) {
  TBaseXi& base = Base();
  auto& contrats = TableDeBase<TXiContrat>(base);
  SupprimerArticleService(*this, contrats, ANumeroContrat, [&] {
    const uint32_t defaut = contrats.ContratVide();
    if (const std::vector<uint32_t> groupes =
            UtilisateursContrat<TXiGroupe>(base, contrats, ANumeroContrat);
        !groupes.empty())
      VerifierResultat(ServiceDe<IServiceGroupe>(*this)->ModifierContratTableau(
          groupes, defaut, OOT_AnnulerSiErreur));
    if (const std::vector<uint32_t> groupes =
            UtilisateursContrat<TXiGroupeGEP>(base, contrats, ANumeroContrat);
        !groupes.empty())
      VerifierResultat(ServiceDe<IServiceGroupeGEP>(*this)->ModifierContratTableau(
          groupes, defaut, OOT_AnnulerSiErreur));
    if (const std::vector<uint32_t> divisions =
            UtilisateursContrat<TXiDivisionGEP>(base, contrats, ANumeroContrat);
        !divisions.empty())
      VerifierResultat(ServiceDe<IServiceDivisionGEP>(*this)->ModifierContratTableau(
          divisions, defaut, OOT_AnnulerSiErreur));
  });
}

void TServiceContrat::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceContrat>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* contrats = &TableDeBase<TXiContrat>(Base());
  DeclarerArticleService(description, "CreerSurModele", "AContrat", RuzBase(), contrats);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), contrats);
  for (const char* methode : {"ModifierLabelLong", "ModifierLabelCourt", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroContrat", RuzBase(), contrats);
}

}  // namespace calvane
