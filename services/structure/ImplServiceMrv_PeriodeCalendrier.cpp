#include "services/structure/ImplServiceMrv_PeriodeCalendrier.h"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceSessionRencontre.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/calendrier/ServiceAlternance.h"

namespace calvane {

namespace {

constexpr int kEssaisLibelle = 5;

TXiPeriodeCalendrier& PeriodesCalendrier(TBaseXi& ABase) {
  return TableDeBase<TXiPeriodeCalendrier>(ABase);
}

TXiRelationAlternancePeriodeCalendrierCalendrier& LiensDesPeriodes(TBaseXi& ABase) {
  return TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(ABase);
}

// Runs AAction with the label, then with one to four underscores before it, while the table
// refuses it; the fifth refusal propagates.
template <class F>
void TenterAvecLibellesDerives(const std::string& ALibelle, F&& AAction) {
  for (int soulignes = 0;; ++soulignes) {
    try {
      AAction(std::string(static_cast<size_t>(soulignes), '_') + ALibelle);
      return;
    } catch (const EOperationImpossibleCS&) {
      if (soulignes + 1 == kEssaisLibelle) throw;
    } catch (const EResultat&) {
      if (soulignes + 1 == kEssaisLibelle) throw;
    }
  }
}

// The frequencies the predefined alternations run on, by code.
bool FrequencesPredefinies(const std::string& ACode, TypeChoixFrequencePlace& AFrequences) {
  if (ACode == "H")
    AFrequences = {H};
  else if (ACode == "Q")
    AFrequences = {QZ1, QZ2};
  else if (ACode == "Q1")
    AFrequences = {QZ1};
  else if (ACode == "Q2")
    AFrequences = {QZ2};
  else
    return false;
  return true;
}

}  // namespace

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier,
                                               uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ANumeroCalendrier, true);
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = PeriodesCalendrier(Base()).Creer(APeriodeCalendrier);
    if (ANumeroCalendrier != 0) {
      uint32_t lien = 0;
      ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->Creer(
          OCRAPCC_Pre_AltVidePeriode,
          TableDeBase<TXiAlternance>(Base()).AlternancePredefinie(OCA_Vide), ANumeroCree,
          ANumeroCalendrier, lien);
    }
    return {};
  });
}

void TServicePeriodeCalendrier::ForcerCreerSurModele(TypePeriodeCalendrier& AModele,
                                                     uint32_t ANumeroCalendrier,
                                                     uint32_t& ANumeroCree) {
  const std::string libelle = AModele.Libelle;
  TenterAvecLibellesDerives(libelle, [&](const std::string& ALibelle) {
    AModele.Libelle = ALibelle;
    CreerSurModele(AModele, ANumeroCalendrier, ANumeroCree);
  });
}

void TServicePeriodeCalendrier::CreerCloneAnneeComplete(uint32_t ANumeroCalendrier,
                                                        uint32_t ACouleur, uint32_t& ANumeroCree) {
  TypePeriodeCalendrier periode = PeriodesCalendrier(Base()).NouvelArticle();
  periode.Libelle = "ZAV ";
  periode.OrigineCreation = OCPC_Utilisateur;
  periode.DomainePeriode = ParametresDeBase<TParametresAnnee>(Base()).GetDomaineAnneeScolaire();
  periode.Couleur = ACouleur;
  periode.Abreviation = "ZAV ";
  periode.LibelleRacine = periode.Libelle.substr(0, 1);
  periode.EstCloturee = false;
  ForcerCreerSurModele(periode, ANumeroCalendrier, ANumeroCree);
}

void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation,
                                      const std::string& ALibelle,
                                      const TypeDomaine& ADomainePeriodeCalendrier,
                                      uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  TypePeriodeCalendrier periode = PeriodesCalendrier(Base()).NouvelArticle();
  periode.OrigineCreation = AOrigineCreation;
  periode.Libelle = ALibelle;
  periode.DomainePeriode = ADomainePeriodeCalendrier;
  CreerSurModele(periode, ANumeroCalendrier, ANumeroCree);
}

#define CALVANE_SETTER_PERIODE(Nom, Type, Parametre, Champ)                                \
  void TServicePeriodeCalendrier::Nom(uint32_t ANumeroPeriodeCalendrier, Type Parametre) { \
    ModifierChampService(                                                                  \
        *this, PeriodesCalendrier(Base()), ANumeroPeriodeCalendrier,                       \
        [&](TypePeriodeCalendrier& APeriode) { APeriode.Champ = Parametre; }, true);       \
  }
CALVANE_SETTER_PERIODE(ModifierOrigineCreation, TypeOrigineCreationPeriodeCalendrier,
                       AOrigineCreation, OrigineCreation)
CALVANE_SETTER_PERIODE(ModifierLibelle, const std::string&, ALibelle, Libelle)
CALVANE_SETTER_PERIODE(ModifierDomaine, const TypeDomaine&, ADomainePeriodeCalendrier,
                       DomainePeriode)
CALVANE_SETTER_PERIODE(ModifierAbreviation, const std::string&, AAbreviation, Abreviation)
CALVANE_SETTER_PERIODE(ModifierLibelleRacine, const std::string&, ALibelleRacine, LibelleRacine)
CALVANE_SETTER_PERIODE(ModifierCouleur, uint32_t, ACouleur, Couleur)
CALVANE_SETTER_PERIODE(ModifierEstCloturee, bool, AEstCloturee, EstCloturee)
#undef CALVANE_SETTER_PERIODE

void TServicePeriodeCalendrier::ForcerModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                      const TypeDomaine& ADomaine) {
  if (LiensDesPeriodes(Base()).CalendriersDePeriode(ANumeroPeriodeCalendrier).size() > 1)
    throw EArgumentInvalide(
        "On ne peut forcer une modif de domaine que sur une période ayant exactement 1 "
        "calendrier");
  const std::string libelle = PeriodesCalendrier(Base()).Donnees(ANumeroPeriodeCalendrier).Libelle;
  TenterAvecLibellesDerives(libelle, [&](const std::string& ALibelle) {
    ModifierLibelle(ANumeroPeriodeCalendrier, ALibelle);
    ModifierDomaine(ANumeroPeriodeCalendrier, ADomaine);
  });
}

TRef<IResultat> TServicePeriodeCalendrier::ModifierEstClotureeTableau(
    const std::vector<uint32_t>& ATableauPeriodesCalendrier, bool AEstCloturee,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauPeriodesCalendrier, AOption, PeriodesCalendrier(Base()),
      [&](uint32_t APeriode) { ModifierEstCloturee(APeriode, AEstCloturee); });
}

void TServicePeriodeCalendrier::ReinitialiserAlternancePredefinieVidee(uint32_t AAlternance) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  if (!alternances.ArticleExiste(AAlternance)) return;
  const TypeAlternance alternance = alternances.Donnees(AAlternance);
  TypeChoixFrequencePlace frequences;
  if (!alternance.DomaineAlternance.EstVide() ||
      !FrequencesPredefinies(alternance.Code, frequences))
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceAlternance> service = ServiceDe<IServiceAlternance>(*this);
    service->ModifierDomaineAlternance(AAlternance, TypeDomaine::Plein());
    service->ModifierChoixFrequence(AAlternance, frequences);
    auto& liens = LiensDesPeriodes(Base());
    auto& calendriers = TableDeBase<TXiCalendrier>(Base());
    const uint32_t annee = PeriodesCalendrier(Base()).PeriodeAnneeComplete();
    std::vector<uint32_t> cibles{0};
    for (uint32_t rang = 1; rang <= calendriers.NombreArticles(); ++rang)
      if (const uint32_t calendrier = calendriers.CalendrierDeRang(rang))
        cibles.push_back(calendrier);
    const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> service2 =
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this);
    for (const uint32_t calendrier : cibles) {
      if (liens.RelationDe(AAlternance, calendrier, annee) != 0) continue;
      uint32_t cree = 0;
      service2->Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, AAlternance, annee, calendrier, cree);
    }
    return {};
  });
}

void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) {
  TXiPeriodeCalendrier& periodes = PeriodesCalendrier(Base());
  periodes.VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  VerifierArticleSupprimable(*this, periodes, ANumeroPeriodeCalendrier);
  EnTransaction([&]() -> TRef<IResultat> {
    // Meeting sessions of the period fall back on the whole year.
    if (auto* sessions = TableDeBaseSiPresente<TXiSessionRencontre>(Base())) {
      std::vector<uint32_t> concernees;
      for (const uint32_t session : *sessions)
        if (sessions->Donnees(session).NumeroPeriodeCalendrier == ANumeroPeriodeCalendrier)
          concernees.push_back(session);
      if (!concernees.empty())
        ServiceDe<IServiceSessionRencontre>(*this)->ModifierPeriodeCalendrierTableau(
            concernees, periodes.PeriodeAnneeComplete(), OOT_AnnulerSiErreur);
    }
    auto& liens = LiensDesPeriodes(Base());
    const std::vector<uint32_t> sesLiens = liens.RelationsDePeriode(ANumeroPeriodeCalendrier);
    if (!sesLiens.empty()) {
      std::set<uint32_t> alternances;
      for (const uint32_t lien : sesLiens) alternances.insert(liens.Donnees(lien).NumeroAlternance);
      ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)->SupprimerTableau(
          sesLiens, OOT_AnnulerSiErreur);
      const std::vector<uint32_t> tableau(alternances.begin(), alternances.end());
      ModifierTableauService(
          tableau, OOT_AnnulerSiErreur, TableDeBase<TXiAlternance>(Base()),
          [&](uint32_t AAlternance) { ReinitialiserAlternancePredefinieVidee(AAlternance); });
    }
    periodes.Supprimer(ANumeroPeriodeCalendrier);
    return {};
  });
}

TRef<IResultat> TServicePeriodeCalendrier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPeriodesCalendrier, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauPeriodesCalendrier, AOption, PeriodesCalendrier(Base()),
                                 [this](uint32_t APeriode) { Supprimer(APeriode); });
}

void TServicePeriodeCalendrier::Dupliquer(uint32_t ANumeroPeriodeSource,
                                          uint32_t ANumeroPourCalendrier,
                                          bool AGarderDansCalendrier,
                                          uint32_t& ANumeroPeriodeCreee) {
  ANumeroPeriodeCreee = 0;
  TypePeriodeCalendrier copie;
  PeriodesCalendrier(Base()).LireArticle(ANumeroPeriodeSource, copie);
  copie.Ident = 0;
  copie.OrigineCreation = OCPC_Utilisateur;
  ForcerCreerSurModele(copie, ANumeroPourCalendrier, ANumeroPeriodeCreee);
  if (ANumeroPeriodeCreee == 0)
    throw EOperationNonApplicable("Période non duplicable: sans doute conflit de nom non résolu");
  ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this)
      ->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
          ANumeroPeriodeSource, ANumeroPourCalendrier, ANumeroPeriodeCreee, AGarderDansCalendrier);
}

void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrierDeReference) {
  TXiPeriodeCalendrier& periodes = PeriodesCalendrier(Base());
  TypePeriodeCalendrier copie;
  periodes.LireArticle(ANumeroPeriodeCalendrier, copie);
  auto& liens = LiensDesPeriodes(Base());
  const std::vector<uint32_t> calendriers = liens.CalendriersDePeriode(ANumeroPeriodeCalendrier);
  if (calendriers.size() < 2 || std::find(calendriers.begin(), calendriers.end(),
                                          ANumeroCalendrierDeReference) == calendriers.end())
    return;
  // Each try keeps the suffixes of the ones before: L_1, then L_1_2, ...
  const auto libellePris = [&](const std::string& ALibelle) {
    for (const uint32_t periode : periodes) {
      const TypePeriodeCalendrier& ligne = periodes.Donnees(periode);
      if (ligne.Libelle == ALibelle && ligne.DomainePeriode == copie.DomainePeriode) return true;
    }
    return false;
  };
  std::string libelle = copie.Libelle;
  for (int suffixe = 1; libelle == copie.Libelle || libellePris(libelle); ++suffixe)
    libelle += "_" + std::to_string(suffixe);
  EnTransaction([&]() -> TRef<IResultat> {
    copie.Ident = 0;
    copie.Libelle = libelle;
    uint32_t creee = 0;
    CreerSurModele(copie, 0, creee);
    const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
        ServiceDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(*this);
    for (const uint32_t calendrier : calendriers) {
      if (calendrier == ANumeroCalendrierDeReference) continue;
      const std::vector<uint32_t> aDeplacer =
          liens.RelationsDePeriodeEtCalendrier(ANumeroPeriodeCalendrier, calendrier);
      if (!aDeplacer.empty())
        service->ModifierPeriodeCalendrierTableau(aDeplacer, creee, OOT_AnnulerSiErreur);
    }
    return {};
  });
}
void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaineFrequence,
    uint32_t AAncienneCouleur, uint32_t ANouvelleCouleur) {
  TypePeriodeCalendrier periode;
  PeriodesCalendrier(Base()).LireArticle(ANumeroPeriodeCalendrier, periode);
  if (periode.DomainePeriode * ADomaineFrequence == periode.DomainePeriode &&
      periode.Couleur == AAncienneCouleur)
    ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}
TRef<IResultat> TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequenceTableau(
    const std::vector<uint32_t>& ATableauPeriodesCalendrier, const TypeDomaine& ADomaineFrequence,
    uint32_t AAncienneCouleur, uint32_t ANouvelleCouleur, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauPeriodesCalendrier, AOption, PeriodesCalendrier(Base()), [&](uint32_t APeriode) {
        ActualiserCouleurSurModificationCouleurFrequence(APeriode, ADomaineFrequence,
                                                         AAncienneCouleur, ANouvelleCouleur);
      });
}

void TServicePeriodeCalendrier::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePeriodeCalendrier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServicePeriodeCalendrier(), RuzBase(),
                          {{"PeriodeCalendrier", &PeriodesCalendrier(Base())},
                           {"Alternance", &TableDeBase<TXiAlternance>(Base())},
                           {"Calendrier", &TableDeBase<TXiCalendrier>(Base())}});
  // The model of a new period travels as a whole row, its Ident standing for its number.
  DeclarerArticleService(description, "CreerSurModele", "APeriodeCalendrier", RuzBase(),
                         &PeriodesCalendrier(Base()));
  DeclarerArticleService(description, "ForcerCreerSurModele", "AModele", RuzBase(),
                         &PeriodesCalendrier(Base()));
}

}  // namespace calvane
