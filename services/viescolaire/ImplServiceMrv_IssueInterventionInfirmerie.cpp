/*
 * Keeps the list of outcomes that infirmary visits can refer to. Both creations go through
 * CreerSurModele, which fixes the origin of the new outcome. A deletion first resets the visits
 * that name the outcome, then removes it, in one transaction. The array deletion repeats that work
 * and adds an outer transaction when the caller wants everything cancelled on error.
 */
#include "services/viescolaire/ImplServiceMrv_IssueInterventionInfirmerie.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiIssueInterventionInfirmerie& Issues(TBaseXi& ABase) {
  return TableDeBase<TXiIssueInterventionInfirmerie>(ABase);
}

}  // namespace

void TServiceIssueInterventionInfirmerie::CreerSurModele(
    TypeIssueInterventionInfirmerie& AIssueInterventionInfirmerie, uint32_t& ANumeroCree) {
  // Only the product makes predefined outcomes.
  AIssueInterventionInfirmerie.OrigineCreation = OCIII_Utilisateur;
  // The origin has been overwritten in the caller's own record, so the caller sees the change
  // after the call.
  ANumeroCree = Issues(Base()).Creer(AIssueInterventionInfirmerie);
}

void TServiceIssueInterventionInfirmerie::Creer(const std::string& ALibelle,
                                                uint32_t& ANumeroCree) {
  TypeIssueInterventionInfirmerie issue = Issues(Base()).NouvelArticle();
  issue.Libelle = ALibelle;
  // Going through CreerSurModele, and not straight to the table, is what gives this outcome the
  // user origin.
  CreerSurModele(issue, ANumeroCree);
}

void TServiceIssueInterventionInfirmerie::ModifierLibelle(
    uint32_t ANumeroIssueInterventionInfirmerie, const std::string& ALibelle) {
  ModifierChampService(
      *this, Issues(Base()), ANumeroIssueInterventionInfirmerie,
      [&](TypeIssueInterventionInfirmerie& AIssue) { AIssue.Libelle = ALibelle; }, true);
}

void TServiceIssueInterventionInfirmerie::Supprimer(uint32_t ANumeroIssueInterventionInfirmerie) {
  // Checked before the transaction, so a refused outcome leaves the visits untouched.
  VerifierArticleSupprimable(*this, Issues(Base()), ANumeroIssueInterventionInfirmerie);
  EnTransaction([&]() -> TRef<IResultat> {
    // A base may have no table of visits, and then there is nothing to reset. Otherwise, if visits
    // 3 and 8 name outcome 12, both are set to 0 through their own service before 12 is removed.
    if (auto* passages = TableDeBaseSiPresente<TXiPassageInfirmerie>(Base()))
      for (const uint32_t passage : passages->PassagesDIssue(ANumeroIssueInterventionInfirmerie))
        ServiceDe<IServicePassageInfirmerie>(*this)->ModifierIssueIntervention(passage, 0);
    // Removed last, so that no visit found above still names the outcome when it disappears.
    Issues(Base()).Supprimer(ANumeroIssueInterventionInfirmerie);
    return {};
  });
}

TRef<IResultat> TServiceIssueInterventionInfirmerie::SupprimerTableau(
    const std::vector<uint32_t>& ATableauIssuesInterventionsInfirmerie,
    TypeOptionOperationTableau AOption) {
  // Shared by the two paths below, which differ only in the transaction around it.
  const auto supprimer = [&]() {
    return SupprimerTableauService(ATableauIssuesInterventionsInfirmerie, AOption, Issues(Base()),
                                   [&](uint32_t AIssue) { Supprimer(AIssue); });
  };
  // The whole array runs in one transaction, around the one that each Supprimer opens. With
  // another option, each outcome has only its own transaction, so a failure on one does not
  // involve those already deleted.
  if (AOption == OOT_AnnulerSiErreur) return EnTransaction(supprimer);
  return supprimer();
}

void TServiceIssueInterventionInfirmerie::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Issue"},
      {"Creer", "ANumeroCree", "Issue"},
      {"ModifierLibelle", "ANumeroIssueInterventionInfirmerie", "Issue"},
      {"Supprimer", "ANumeroIssueInterventionInfirmerie", "Issue"},
      {"SupprimerTableau", "ATableauIssuesInterventionsInfirmerie.Elements", "Issue"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceIssueInterventionInfirmerie>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The key of the rows above is bound here to the table of outcomes; a row with another key would
  // need its table added to this list.
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Issue", &Issues(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AIssueInterventionInfirmerie", RuzBase(),
                         &Issues(Base()));
}

}  // namespace calvane
