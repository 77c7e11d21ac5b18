/*
 * Stores the exit regimes and, on deletion, moves whoever had the regime to the one the table
 * names in RegimeSortieVide. Creation and the two setters write plain fields of the row. Supprimer
 * gives the shared deletion helper a lambda that redirects the mirror rows and then the pupils.
 * The array deletion calls Supprimer for each number, so the same redirection applies.
 */
#include "services/viescolaire/ImplServiceMrv_RegimeSortie.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRegimeSortie& RegimesSortie(const TServiceBase& AService) {
  return TableDeBase<TXiRegimeSortie>(AService.Base());
}

}  // namespace

void TServiceRegimeSortie::Creer(const std::string& ACode, const std::string& ADescription,
                                 uint32_t& ANumeroCree) {
  // The row is completed in a local copy and enters the table only with Creer, code and
  // description already set.
  TypeRegimeSortie regime = RegimesSortie(*this).NouvelArticle();
  regime.Code = ACode;
  regime.Description = ADescription;
  ANumeroCree = RegimesSortie(*this).Creer(regime);
}

void TServiceRegimeSortie::ModifierCode(uint32_t ANumeroRegimeSortie, const std::string& ACode) {
  ModifierChampService(
      *this, RegimesSortie(*this), ANumeroRegimeSortie,
      [&](TypeRegimeSortie& ARegime) { ARegime.Code = ACode; }, true);
}

void TServiceRegimeSortie::ModifierDescription(uint32_t ANumeroRegimeSortie,
                                               const std::string& ADescription) {
  ModifierChampService(
      *this, RegimesSortie(*this), ANumeroRegimeSortie,
      [&](TypeRegimeSortie& ARegime) { ARegime.Description = ADescription; }, true);
}

void TServiceRegimeSortie::Supprimer(uint32_t ANumeroRegimeSortie) {
  TXiRegimeSortie& regimes = RegimesSortie(*this);
  // An unknown number is dealt with here, before the lambda looks for mirrors or pupils.
  regimes.VerifierArticleExiste(ANumeroRegimeSortie, false);
  SupprimerArticleService(*this, regimes, ANumeroRegimeSortie, [&] {
    TBaseXi& base = Base();
    // Read once so that mirrors and pupils receive the same replacement. If RegimeSortieVide is 1
    // and regime 5 is deleted, a pupil on 5 moves to 1, and so does a mirror row on 5.
    const uint32_t parDefaut = regimes.RegimeSortieVide;
    // A base without the mirror table gets a null pointer here and goes straight on to the pupils.
    if (auto* miroirs = TableDeBaseSiPresente<TXiEleveGEP>(base))
      ModifierMiroirsEleveGEP(*this, miroirs->ElevesGEPDeRegimeSortie(ANumeroRegimeSortie),
                              [parDefaut](TypeEleveGEP& ALigne) {
                                ALigne.InfoAnneeEnCours.NumeroRegimeSortie = parDefaut;
                              });
    // The pupils go through their own service rather than a direct table write, and only when at
    // least one has the regime.
    if (const std::vector<uint32_t> eleves =
            TableDeBase<TXiEleve>(base).ElevesDeRegimeSortie(ANumeroRegimeSortie);
        !eleves.empty())
      ServiceDe<IServiceEleve>(*this)->ModifierRegimeSortieTableau(eleves, parDefaut,
                                                                   OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceRegimeSortie::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRegimesSortie, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRegimesSortie, AOption, RegimesSortie(*this),
                                 [&](uint32_t ARegime) { Supprimer(ARegime); });
}

void TServiceRegimeSortie::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroCree", "Regime"},
        {"SupprimerTableau", "ATableauRegimesSortie.Elements", "Regime"}};
    // These three methods name their regime parameter alike, so the loop completes the list to
    // five entries.
    for (const char* methode : {"ModifierCode", "ModifierDescription", "Supprimer"})
      liste.push_back({methode, "ANumeroRegimeSortie", "Regime"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRegimeSortie>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The list of names is shared by all instances, while the table given here is the one of this
  // service's base.
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Regime", &RegimesSortie(*this)}});
}

}  // namespace calvane
