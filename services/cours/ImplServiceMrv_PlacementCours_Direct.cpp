#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_PoseCours.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

constexpr uint32_t cSansAnciennePlace = 0xFFFFFFFF;

bool CoursPlace(const TypeCours& ACours) {
  return ACours.Etat == Impose || ACours.Etat == Pose;
}

}  // namespace

uint32_t TServicePlacementCoursDirect::PlacesParSemaine() const {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  return grille ? grille->GetPlacesParSemaine() : 0;
}

TypeDomaine TServicePlacementCoursDirect::DomaineDateEffetALaPlace(
    const TypeCours& ACours, uint32_t APlace, const TypeDateEffet& ADateEffet) const {
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesCours>() : nullptr;
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  if (!requetes || !grille || grille->GetPlacesParJour() == 0) return ACours.DomainePotentiel;
  TypeDomaine semaines;
  requetes->DomaineEntreDates({ADateEffet.DebutDateEffet, ADateEffet.FinDateEffet},
                              static_cast<int32_t>(APlace / grille->GetPlacesParJour()), semaines);
  return semaines * ACours.DomainePotentiel;
}

TypeDateEffet TServicePlacementCoursDirect::AdapterDateEffetAuxSemaines(
    const TypeDateEffet& ADateEffet) const {
  TBaseXiMrv* base = BaseMrv();
  auto* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  if (!places || !annee) return ADateEffet;
  TypeDateEffet adaptee = ADateEffet;
  int32_t semaine = 0;
  int32_t jour = 0;
  if (ADateEffet.DebutDateEffet != 0 &&
      places->SemaineEtJourDeDate(0, semaine, ADateEffet.DebutDateEffet, jour) &&
      ADateEffet.DebutDateEffet != annee->DateDebutSemaine(semaine))
    adaptee.DebutDateEffet = annee->DateDebutSemaine(semaine + 1);
  if (ADateEffet.FinDateEffet != 0 &&
      places->SemaineEtJourDeDate(1, semaine, ADateEffet.FinDateEffet, jour))
    adaptee.FinDateEffet = annee->DateDebutSemaine(semaine);
  return adaptee;
}

void TServicePlacementCoursDirect::CorrigerImpressionMonoBloc(uint32_t ACours) {
  TypeCours pere;
  LireCours(ACours, pere);
  if (pere.Parente != CoursPere || !pere.ImpressionMonoBloc.Contient(TISC_Regroupement)) return;
  const std::vector<uint32_t> fils = Cours().NumerosCoursFils(ACours);
  const bool conformes = std::all_of(fils.begin(), fils.end(), [&](uint32_t numero) {
    const TypeCours& enfant = Cours().Donnees(numero);
    return enfant.Duree == pere.Duree && enfant.Periode == pere.Periode;
  });
  if (conformes) return;
  pere.ImpressionMonoBloc.Exclure(TISC_Regroupement);
  DoModifierCours(ACours, pere);
}

TypeObstaclesSuperposition TServicePlacementCoursDirect::Placer(
    const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine,
    uint32_t ADuree, const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
    TypeOptionsPlacementCours AOptionsPlacement, std::vector<uint32_t>& ACousinsGenants,
    uint32_t& AFractionne, TypeRefus& ARefus) {
  ACousinsGenants.clear();
  AFractionne = 0;
  ARefus = TypeRefus();
  TypeCours cours;
  LireCours(ACours, cours);
  if (cours.Parente == CoursFils)
    throw EArgumentInvalide("Utilisation de .Placer au lieu de .PlacerFils pour un fils");
  const TypeDomaine semaines = ADomaine * cours.DomainePotentiel;
  if (semaines.EstVide()) return {};
  const uint32_t placesParSemaine = PlacesParSemaine();
  if (APlace >= placesParSemaine && CoursPlace(cours))
    throw EArgumentInvalide("Utilisation de .Placer au lieu de .Deposer pour déposer un cours");
  if (APlace < placesParSemaine && AQuinzaine == SemaineQ)
    throw EArgumentInvalide("Placement d'un cours en SemaineQ");

  TypeDateEffet dateEffet = ADateEffet;
  if (CoursPlace(cours) &&
      !(DomaineDateEffetALaPlace(cours, Cours().PlaceReelle(cours), ADateEffet) ==
        DomaineDateEffetALaPlace(cours, APlace, ADateEffet))) {
    if (!ADateEffet.AdapterAmbiguites) {
      ARefus = TypeRefus{CODE_REFUS_DATE_EFFET_AMBIGUE};
      return {};
    }
    dateEffet = AdapterDateEffetAuxSemaines(ADateEffet);
  }

  TypeObstaclesSuperposition obstacles;
  uint32_t finFils = 1;
  for (uint32_t fils : Cours().NumerosCoursFils(ACours)) {
    const TypeCours& enfant = Cours().Donnees(fils);
    finFils = std::max(finFils, enfant.Place + enfant.Duree);
  }
  if (ADuree != 0 && ADuree < cours.Duree && ADuree < finFils) obstacles.Inclure(rasGenantsFreres);
  if ((semaines * (AQuinzaine == SemaineA || AQuinzaine == SemaineB
                       ? ParametresDeBase<TParametresAnnee>(Base()).GetDomaineFrequence(
                             AQuinzaine == SemaineA ? 1 : 2)
                       : TypeDomaine::Plein()))
          .EstVide())
    obstacles.Inclure(rasDomaineCoursVide);
  if (!obstacles.Vide()) {
    ARefus = TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
    return obstacles;
  }
  const bool recalculerAlternance = AQuinzaine != cours.Periode && cours.AlternanceAutomatique;

  return EnTransactionCours([&] {
    TypeResultatPlacement resultat;
    PoserCours(*this, dateEffet, ACours, resultat, AOptionsPlacement, ADomaineSubstitutsProteges,
               ADuree, semaines, AQuinzaine, APlace);
    ACousinsGenants = resultat.CousinsGenants;
    AFractionne = resultat.NumeroFractionne;
    ARefus = resultat.Refus;
    if (recalculerAlternance)
      if (TBaseXiMrv* base = BaseMrv())
        if (auto* alternances = base->Requetes<TRequetesAlternance>()) {
          TypeCours relu;
          LireCours(ACours, relu);
          const uint32_t alternance = alternances->AlternanceDeCours(relu);
          if (alternance != relu.NumeroAlternance) {
            relu.NumeroAlternance = alternance;
            DoModifierCours(ACours, relu);
          }
        }
    CorrigerImpressionMonoBloc(ACours);
    return resultat.ConditionsBloquantes;
  });
}

TypeObstaclesSuperposition TServicePlacementCoursDirect::PoserFils(
    const TypeDateEffet& ADateEffet, uint32_t ACoursFils, uint32_t APlaceRelative,
    TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
    TypeOptionsPlacementCours AOptions, std::vector<uint32_t>& ACousinsGenants) {
  ACousinsGenants.clear();
  TypeCours fils;
  LireCours(ACoursFils, fils);
  if (fils.Parente != CoursFils) throw EArgumentInvalide("PoserFils appelé sur cours non fils");
  TypeCours pere;
  LireCours(fils.NumeroCoursPere, pere);
  if (APlaceRelative + ADuree > pere.Duree)
    throw EArgumentInvalide("Pose d'un fils dépassant de son père");
  if (!(ADomaine <= pere.DomainePotentiel))
    throw EArgumentInvalide("Pose d'un fils sur domaine hors de celui de son père");
  // The father would have to be split first, which this server does not do yet: the split
  // is refused, so nothing is placed.
  if (!(pere.DomainePotentiel <= ADomaine)) return {};
  TypeOptionsPlacementCours options = AOptions;
  options.Exclure(cReorganiserSiFilsVolatiles);
  options.Inclure(cConserverVerrou);
  TypeResultatPlacement resultat;
  PoserCoursFils(*this, ADateEffet, ACoursFils, resultat, options, TypeDomaine(), ADomaine, ADuree,
                 AQuinzaine, APlaceRelative);
  ACousinsGenants = resultat.CousinsGenants;
  CorrigerImpressionMonoBloc(fils.NumeroCoursPere);
  return resultat.ConditionsBloquantes;
}

void TServicePlacementCoursDirect::DeposerUnCours(const TypeDateEffet& ADateEffet,
                                                  uint32_t ANumeroCours, int32_t APosition,
                                                  const TypeDomaine& ADomaine,
                                                  const TypeDomaine& ADomaineSubstitutsProteges,
                                                  TypeOptionsDeposeCours AOptions,
                                                  TypeRefusMultiple& ARefus) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, APosition);
    return;
  }
  if (cours.Parente == CoursFils && !AOptions.Contient(cAutoriserDeposeFils)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_FILS, APosition);
    return;
  }
  const TypeDomaine semaines = ADomaine * cours.DomaineCours;
  if (semaines.EstVide()) return;
  const TypeDomaine cloturees = AOptions.Contient(cAutoriserDeposeCloture)
                                    ? TypeDomaine()
                                    : DomaineClotureDuCalendrierDeCours(cours.NumeroCalendrier);
  if (semaines <= cloturees) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_CLOTURE, APosition);
    return;
  }
  if (!AOptions.Contient(cAutoriserDeposeVerrouilles)) {
    if (cours.Etat == Impose) {
      AjouterRefus(ARefus, CODE_REFUS_COURS_VERROUILLE, APosition);
      return;
    }
    if (!cours.Fractionnable && !semaines.EstDisjoint(cloturees)) {
      AjouterRefus(ARefus, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, APosition);
      return;
    }
  }
  const TypeRefus refus =
      DeposerCours(*this, ADateEffet, ANumeroCours, AOptions, ADomaineSubstitutsProteges, ADomaine);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  if (refus == TypeRefus{CODE_REFUS_FRACTIONNEMENT} &&
      AOptions.Contient(cEtendreDeposeQuinzaineNonPlacee) && cours.Parente == CoursPere &&
      (ADomaine <= annee.GetDomaineFrequence(1) || ADomaine <= annee.GetDomaineFrequence(2))) {
    // The father is taken off all its weeks instead; what that refuses concerns this
    // course, so it is reported at this course's position.
    for (const TypeItemRefusMultiple& item :
         Deposer(ADateEffet, {ANumeroCours}, cours.DomainePotentiel, TypeDomaine(),
                 TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}))
      AjouterRefus(ARefus, item.CodeRefus, APosition);
    return;
  }
  AjouterRefusEnsemble(ARefus, refus, APosition);
}

TypeRefusMultiple TServicePlacementCoursDirect::Deposer(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
    TypeOptionsDeposeCours AOptionsDepose) {
  TypeRefusMultiple refus;
  if (AListeCours.empty() || ADomaine.EstVide()) return refus;
  EnTransactionCours([&] {
    for (size_t position = 0; position < AListeCours.size(); ++position)
      DeposerUnCours(ADateEffet, AListeCours[position], static_cast<int32_t>(position), ADomaine,
                     ADomaineSubstitutsProteges, AOptionsDepose, refus);
  });
  return refus;
}

TypeRefusMultiple TServicePlacementCoursDirect::ModifierDomaine(
    const TypeDateEffet& /*ADateEffet*/, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomainePotentielAjoute, const TypeDomaine& ADomainePotentielEnleve,
    uint32_t ACalendrier, TypeModeModifDomaine /*AMode*/) {
  if (AListeCours.empty() ||
      (ADomainePotentielAjoute.EstVide() && ADomainePotentielEnleve.EstVide() && ACalendrier == 0))
    return {};
  if (!ADomainePotentielAjoute.EstDisjoint(ADomainePotentielEnleve))
    throw EArgumentInvalide("Modification domaine cours: domaines enlevé et ajouté non disjoints");
  if (ACalendrier != 0)
    TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ACalendrier, false);
  // Changing the weeks needs the resource, memo and substitute services, which this server
  // does not run yet.
  throw EOperationNonApplicable("Modification du domaine des cours non disponible sur ce serveur");
}

void TServicePlacementCoursDirect::ActiverViolations(TypeOptionViolation /*AAction*/) {
  throw EOperationNonApplicable("Violations non activables si G_Violations non définie");
}

void TServicePlacementCoursDirect::MettreAJourViolations(const std::vector<uint32_t>& ACours,
                                                         const TypeDomaine& ADomaineModifie,
                                                         uint32_t AAnciennePlaceVraie,
                                                         TypeModeAuto /*AModeAutomatique*/) {
  const auto* parametres = ParametresDeBaseSiPresent<TParametresCalculateur>(Base());
  if (!parametres || !parametres->GetViolationsActives())
    throw EOperationNonApplicable("Tentative de mettre à jour violations non activées");
  if (ACours.size() > 1 && AAnciennePlaceVraie != cSansAnciennePlace)
    throw EArgumentInvalide(
        "Màj violations pour plus d'un cours impose chacun mis à jour à sa place");
  if (ADomaineModifie.EstVide() || ACours.empty()) return;
  throw EOperationNonApplicable("Violations non activables si G_Violations non définie");
}

void TServicePlacementCoursDirect::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServicePlacementCoursDirect::IID));
}

}  // namespace calvane
