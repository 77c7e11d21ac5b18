/*
 * Prepares a base on which links between alternations, periods and calendars can be created and
 * read back. The fixture writes alternations, periods and calendars straight into their tables,
 * while links go through the link service, so its checks and side effects take part. The double
 * sits in the same service list as the real services, and what they ask of it ends up in its
 * vectors for the test to read. The order is fixed: services enter the list, the base receives the
 * list, then the data is made; at the end the base gives up the list before it is emptied.
 */
#pragma once

// A school base with calendars, calendar periods and alternations, the period and link services
// reaching each other through the base, and a double of the alternation service that records
// the week sets and frequencies it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ImplServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane::essai {

// Overrides just the two operations that the tests observe; the rest of the interface is inherited
// from TServiceAlternanceNonApplicable.
class TAlternancesEssai : public TServiceMorvex, public TServiceAlternanceNonApplicable {
  CALVANE_CLASSE(TAlternancesEssai, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAlternance)

 public:
  using TServiceMorvex::TServiceMorvex;
  void ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                 const TypeDomaine& ADomaineAlternance) override {
    // The call is noted and no table is changed, so the alternation's row keeps its former weeks.
    // Repeated calls are all kept, in the order they arrive.
    Domaines.emplace_back(ANumeroAlternance, ADomaineAlternance);
  }
  void ModifierChoixFrequence(uint32_t ANumeroAlternance,
                              TypeChoixFrequencePlace AChoixFrequence) override {
    Frequences.emplace_back(ANumeroAlternance, AChoixFrequence);
  }
  // Both lists grow for as long as the service lives, so they also hold whatever was recorded
  // before the step a test looks at.
  std::vector<std::pair<uint32_t, TypeChoixFrequencePlace>> Frequences;
  std::vector<std::pair<uint32_t, TypeDomaine>> Domaines;

 protected:
  void DeclarerProxies() override {
    // The proxy is entered under the interface's identifier, so a search of the list for
    // IServiceAlternance finds this double.
    RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceAlternance::IID));
  }
};

inline TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

class TCalendriersEssai : public testing::Test {
 protected:
  TCalendriersEssai() {
    FService =
        TServiceInvocable::CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(
            FListe, *FImage.Ruz, *FEssai.FBase);
    FAlternances =
        TServiceInvocable::CreerService<TAlternancesEssai>(FListe, *FImage.Ruz, *FEssai.FBase);
    FPeriodes = TServiceInvocable::CreerService<TServicePeriodeCalendrier>(FListe, *FImage.Ruz,
                                                                           *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    // Looked up and not created: the base already has its empty alternation.
    FVide = FEssai.Table<TXiAlternance>().AlternancePredefinie(OCA_Vide);
    FH = Alternance(OCA_Pre_H, "H");
    FU = Alternance(OCA_Utilisateur, "U");
    FAnnee = Periode("Année", Semaines(1, 52));
    // The year's period has to exist before the table can be told that its number is the one for
    // the complete year.
    FEssai.Table<TXiPeriodeCalendrier>().DefinirPeriodeAnneeComplete(FAnnee);
    FT1 = Periode("T1", Semaines(1, 12));
    FT2 = Periode("T2", Semaines(13, 24));
    FC1 = Calendrier("Collège", 1);
    FC2 = Calendrier("Lycée", 2);
  }
  ~TCalendriersEssai() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, const std::string& ACode) {
    auto& alternances = FEssai.Table<TXiAlternance>();
    TypeAlternance alternance = alternances.NouvelArticle();
    alternance.OrigineCreation = AOrigine;
    alternance.Code = ACode;
    const uint32_t numero = alternances.Creer(alternance);
    // A predefined alternation must also be declared to the table under its origin, or it would be
    // an ordinary row. Thus H is declared, while U, made by a user, is not.
    if (AOrigine != OCA_Utilisateur) alternances.DefinirAlternancePredefinie(AOrigine, numero);
    return numero;
  }
  // Goes around the period service, so that setting up a period does not set off the service's own
  // work.
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ASemaines) {
    auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ASemaines;
    return periodes.Creer(periode);
  }
  // One calendar per standard model: each gets its own.
  uint32_t Calendrier(const std::string& ALibelle, uint32_t ARang) {
    auto& calendriers = FEssai.Table<TXiCalendrier>();
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    // Rank 1 gives the term model and any other rank the half-year one, so FC1 and FC2 differ; a
    // third calendar would share the model of FC2.
    calendrier.ModeleCalendrier = ARang == 1 ? Trimestriel : Semestriel;
    calendrier.Libelle = ALibelle;
    calendrier.Rang = ARang;
    return calendriers.Creer(calendrier);
  }
  // Returns the number written by the service; an exception from a refused link passes through to
  // the test.
  uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    uint32_t numero = 0;
    FService->Creer(OCRAPCC_Utilisateur, AAlternance, APeriode, ACalendrier, numero);
    return numero;
  }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() {
    return FEssai.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  }
  // The (alternation, period) pairs of a calendar, sorted.
  std::vector<std::pair<uint32_t, uint32_t>> LiensDe(uint32_t ACalendrier) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (const uint32_t numero : Liens().RelationsDeCalendrier(ACalendrier)) {
      const auto& lien = Liens().Donnees(numero);
      paires.emplace_back(lien.NumeroAlternance, lien.NumeroPeriodeCalendrier);
    }
    // Sorting by alternation and then by period makes the comparison independent of the order in
    // which the links were made.
    std::sort(paires.begin(), paires.end());
    return paires;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationAlternancePeriodeCalendrierCalendrier> FService;
  TRef<TAlternancesEssai> FAlternances;
  TRef<TServicePeriodeCalendrier> FPeriodes;
  uint32_t FVide = 0, FH = 0, FU = 0, FAnnee = 0, FT1 = 0, FT2 = 0, FC1 = 0, FC2 = 0;
};

}  // namespace calvane::essai
