#include "services/notation/ImplServiceMrv_Appreciation.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The service itself, or the services under a group service without class.
std::vector<uint32_t> ServicesDeCopie(TXiService& AServices, uint32_t AService) {
  if (AServices.GetClasse(AService) != 0) return {AService};
  std::vector<uint32_t> services = AServices.ListerSousServices(AService);
  std::sort(services.begin(), services.end());
  return services;
}

}  // namespace

TXiAppreciation& TServiceAppreciation::Appreciations() const {
  return TableDeBase<TXiAppreciation>(Base());
}

void TServiceAppreciation::CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) {
  ANumeroCree = Appreciations().Creer(AAppreciation);
}

void TServiceAppreciation::Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                 uint32_t ANumeroService, uint32_t ARangAppreciation,
                                 uint32_t ANumeroPeriodeNotation, const std::string& AIntitule,
                                 uint32_t& ANumeroCree) {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, true);
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  TableDeBase<TXiService>(Base()).VerifierArticleExiste(ANumeroService, true);
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, true);
  TypeAppreciation appreciation = Appreciations().NouvelArticle();
  appreciation.NumeroEleve = ANumeroEleve;
  appreciation.NumeroClasse = ANumeroClasse;
  appreciation.NumeroService = ANumeroService;
  appreciation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  appreciation.Rang = ARangAppreciation;
  if (ARangAppreciation == KRangEvolutionAppreciation)
    appreciation.Evolution = EvolutionDeTexte(AIntitule);
  else
    appreciation.Intitule = AIntitule;
  ANumeroCree = Appreciations().Creer(appreciation);
}

void TServiceAppreciation::Modifier(uint32_t ANumeroAppreciation, TypeAppreciation& AAppreciation) {
  TypeAppreciation appreciation = AAppreciation;
  ModifierArticleService(*this, Appreciations(), ANumeroAppreciation, appreciation, false);
}

void TServiceAppreciation::ModifierIntitule(uint32_t ANumeroAppreciation,
                                            const std::string& AIntitule) {
  ModifierChampService(
      *this, Appreciations(), ANumeroAppreciation,
      [&](TypeAppreciation& AAppreciation) { AAppreciation.Intitule = AIntitule; });
}

void TServiceAppreciation::ModifierEvolution(uint32_t ANumeroAppreciation,
                                             TypeEvolution AEvolution) {
  ModifierChampService(
      *this, Appreciations(), ANumeroAppreciation,
      [&](TypeAppreciation& AAppreciation) { AAppreciation.Evolution = AEvolution; });
}

void TServiceAppreciation::Supprimer(uint32_t ANumeroAppreciation) {
  Appreciations().VerifierArticleExiste(ANumeroAppreciation, false);
  Appreciations().Supprimer(ANumeroAppreciation);
}

TRef<IResultat> TServiceAppreciation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAppreciations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAppreciations, AOption, Appreciations(),
                                 [&](uint32_t AAppreciation) { Supprimer(AAppreciation); });
}

bool TServiceAppreciation::EleveSuitLeService(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                                              uint32_t AService) {
  auto& services = TableDeBase<TXiService>(Base());
  if (services.GetClasse(AService) != AClasse) return false;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  const TDateTime debut = periodes.GetDateDebut(APeriode);
  if (debut == 0) return true;
  auto* eleves = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesEleve>();
  if (!eleves) throw Exception("Requêtes des élèves absentes");
  if (!eleves->ElevesDeClasseSurPeriode(AClasse, APeriode).Contains(AEleve)) return false;
  const uint32_t groupe = services.GetGroupe(AService);
  return groupe == 0 || eleves
                            ->ElevesDeRessource(TypeGenreRessource::Groupe, groupe, debut,
                                                periodes.GetDateFin(APeriode), 0)
                            .Contains(AEleve);
}

void TServiceAppreciation::CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
    uint32_t ANumeroServiceSrce, uint32_t ANumeroPeriodeNotationSrce, uint32_t ANumeroServiceDest,
    uint32_t ANumeroPeriodeNotationDest) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& services = TableDeBase<TXiService>(Base());
    auto& clotures = TableDeBase<TXiRelationPeriodeNotationClasse>(Base());
    std::vector<uint32_t> sources;
    for (const uint32_t service : ServicesDeCopie(services, ANumeroServiceSrce))
      for (const uint32_t appreciation : Appreciations().ListerAppreciationsDeLaPeriodeEtDuService(
               ANumeroPeriodeNotationSrce, service))
        sources.push_back(appreciation);
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    const std::vector<uint32_t> destinations = ServicesDeCopie(services, ANumeroServiceDest);
    for (const uint32_t source : sources) {
      const TypeAppreciation appreciation = Appreciations().Donnees(source);
      for (const uint32_t destination : destinations) {
        if (clotures.EstAppreciationCloturee(services.GetClasse(destination),
                                             ANumeroPeriodeNotationDest))
          continue;
        const uint32_t existante = Appreciations().ChercherAppreciation(
            appreciation.NumeroEleve, appreciation.NumeroClasse, destination,
            ANumeroPeriodeNotationDest, appreciation.Rang);
        if (existante != 0) {
          ModifierIntitule(existante, appreciation.Intitule);
        } else if (EleveSuitLeService(appreciation.NumeroEleve, appreciation.NumeroClasse,
                                      ANumeroPeriodeNotationDest, destination)) {
          uint32_t creee = 0;
          ServiceDe<IServiceAppreciation>(*this)->Creer(
              appreciation.NumeroEleve, appreciation.NumeroClasse, destination, appreciation.Rang,
              ANumeroPeriodeNotationDest, appreciation.Intitule, creee);
        }
      }
    }
    return {};
  });
}

void TServiceAppreciation::CopieAppreciationsDeServiceVersService(uint32_t ANumeroServiceSrce,
                                                                  uint32_t ANumeroServiceDest) {
  if (!Appreciations().ListerAppreciationsDuService(ANumeroServiceDest).empty()) return;
  // One transaction for every period: a copy cut short would leave the destination with
  // appraisals, and no later copy would complete it.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
    const TRef<IServiceAppreciation> service = ServiceDe<IServiceAppreciation>(*this);
    for (const uint32_t periode : periodes.ListeNumeros()) {
      if (!periodes.ArticleExiste(periode) ||
          Appreciations()
              .ListerAppreciationsDeLaPeriodeEtDuService(periode, ANumeroServiceSrce)
              .empty())
        continue;
      service->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
          ANumeroServiceSrce, periode, ANumeroServiceDest, periode);
    }
    return {};
  });
}

void TServiceAppreciation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAppreciation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceAppreciation(), RuzBase(),
                          {{"Appreciation", &Appreciations()},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"Service", TableDeBaseSiPresente<TXiService>(Base())},
                           {"PeriodeNotation", TableDeBaseSiPresente<TXiPeriodeNotation>(Base())}});
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AAppreciation", RuzBase(), &Appreciations());
}

}  // namespace calvane
