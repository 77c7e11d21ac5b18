#include "services/cours/ImplServiceMrv_Cours_Direct.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// Bit 0 of InfosCours: a resource of the father not carried by all of its children.
constexpr uint8_t cInfoRessourcesPartielles = 0;

}  // namespace

template <class F>
auto TServiceCoursDirect::EnTransactionCours(F&& AOperation) -> decltype(AOperation()) {
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    if constexpr (std::is_void_v<decltype(AOperation())>) {
      AOperation();
      if (transaction) transaction->Commit();
    } else {
      auto resultat = AOperation();
      if (transaction) transaction->Commit();
      return resultat;
    }
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
}

std::vector<uint32_t> TServiceCoursDirect::DecouperDuree(uint32_t ADuree, uint32_t APlacesParJour) {
  std::vector<uint32_t> morceaux;
  if (APlacesParJour == 0) return ADuree == 0 ? morceaux : std::vector<uint32_t>{ADuree};
  for (uint32_t reste = ADuree; reste > 0;) {
    const uint32_t morceau = std::min(APlacesParJour, reste);
    morceaux.push_back(morceau);
    reste -= morceau;
  }
  return morceaux;
}

std::vector<uint32_t> TServiceCoursDirect::CreerCoursSimples(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
    const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    const std::vector<uint32_t>&) {
  if (ANombreCours <= 0) return {};
  if (ADomainePotentiel.EstVide())
    throw EDomaineRefusePourCours("Création cours domaine potentiel vide");
  if (ADuree == 0) throw EArgumentInvalide("Création cours durée 0");
  if (const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base()))
    if (annee->GetDomaineFrequence(FrequenceDeGenrePeriode(AQuinzainesPotentielles))
            .EstDisjoint(ADomainePotentiel))
      throw EDomaineRefusePourCours(
          "Création cours sur fréquence incompatible avec son domaine potentiel");
  if (ANumerosRessources.empty() && !AAutoriserCreationVide)
    throw EArgumentInvalide("Création cours sans ressource sans autorisation");

  TypeCours modele = Cours().NouvelArticle();
  modele.StatutCours = EnseignementNormal;
  modele.Parente = CoursSimple;
  switch (AQuinzainesPotentielles) {
    case SemaineA:
      modele.ChoixSemaine = {S1};
      modele.Periode = SemaineQ;
      break;
    case SemaineB:
      modele.ChoixSemaine = {S2};
      modele.Periode = SemaineQ;
      break;
    case SemaineAB:
      modele.ChoixSemaine = {S1, S2};
      modele.Periode = SemaineAB;
      break;
    case SemaineQ:
      modele.ChoixSemaine = {S1, S2};
      modele.Periode = SemaineQ;
      break;
  }
  modele.DomainePotentiel = ADomainePotentiel;
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  modele.Place = grille ? grille->GetPlacesParSemaine() : 0;
  modele.Duree = ADuree;
  modele.Etat = APoser;
  modele.NumeroMatiere = AMatiere;
  modele.NumeroCalendrier = ACalendrier;
  modele.CoEnseignement = false;
  modele.PersonnaliseForce = false;
  modele.ImpressionMonoBloc = {};
  modele.ImpressionSeancesProfs = TISP_Aucun;

  return EnTransactionCours([&] {
    std::vector<uint32_t> crees;
    for (int32_t rang = 0; rang < ANombreCours; ++rang) {
      TypeCours cours = modele;
      cours.IdentifiantCours = AIdentifiantCours;
      crees.push_back(DoCreerCours(cours));
    }
    for (uint32_t cours : crees)
      for (uint32_t ressource : ANumerosRessources) {
        TypeRelationCoursRessource relation = Relations().NouvelArticle();
        relation.NumeroCours = cours;
        relation.GenreRessource = AGenreRessources;
        relation.NumeroRessource = ressource;
        relation.DomaineRelation = ADomainePotentiel;
        DoCreerRelationCoursRessource(relation);
      }
    return crees;
  });
}

uint32_t TServiceCoursDirect::CreerFils(const TypeDateEffet&, uint32_t ACoursPere,
                                        TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                        uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                        uint32_t APonderation) {
  TypeCours pere;
  LireCours(ACoursPere, pere);
  if (pere.Parente == CoursFils)
    throw EArgumentInvalide("Création de cours fils d'un cours déjà fils");
  if (APlaceRelative >= pere.Duree)
    throw EArgumentInvalide("Création de cours fils commençant après la fin du père");
  uint32_t duree = ADuree;
  if (duree == 0)
    duree = pere.Duree - APlaceRelative;
  else if (APlaceRelative + duree > pere.Duree)
    throw EArgumentInvalide("Création de cours fils finissant après son père");
  if (pere.Periode == SemaineAB && AQuinzaine == SemaineQ)
    throw EArgumentInvalide("Création de cours fils semaineQ dans père AB");

  return EnTransactionCours([&] {
    if (pere.Parente == CoursSimple) {
      pere.Parente = CoursPere;
      pere.ModeRepartition = TypeModeRepartition::Personnalise;
      pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      DoModifierCours(ACoursPere, pere);
    }
    TypeCours fils = pere;
    fils.Ident = 0;
    fils.Place = APlaceRelative;
    fils.Duree = duree;
    fils.Periode = AQuinzaine == SemaineQ ? SemaineA : AQuinzaine;
    fils.ModeRepartition = TypeModeRepartition::Aucun;
    fils.ModeRepartitionReel = TypeModeRepartition::Aucun;
    fils.Parente = CoursFils;
    fils.InfosCours.Exclure(cInfoRessourcesPartielles);
    fils.EstExtrait = false;
    if (AMatiere != 0) fils.NumeroMatiere = AMatiere;
    if (AAlternance != 0) fils.NumeroAlternance = AAlternance;
    if (APonderation != 0) fils.NumeroPonderation = APonderation;
    fils.IdentifiantCours = 0;
    fils.NumeroCoursPere = ACoursPere;
    if (AAlternance == 0 && fils.Periode != pere.Periode)
      if (TBaseXiMrv* base = BaseMrv())
        if (auto* alternances = base->Requetes<TRequetesAlternance>())
          fils.NumeroAlternance = alternances->AlternanceDeCours(fils);
    return DoCreerCours(fils);
  });
}

bool TServiceCoursDirect::SupprimerUnCours(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                           TypeOptionsSuppressionCours AOptions, int32_t APosition,
                                           TypeRefusMultiple& ARefus) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, APosition);
    return false;
  }
  if (cours.Etat == Impose && !AOptions.Contient(cAutoriserSuppressionVerrouilles)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_VERROUILLE, APosition);
    return false;
  }
  if (cours.StatutCours == EnseignementNormal && cours.Parente == CoursPere) {
    TypeOptionsSuppressionCours options = AOptions;
    options.Inclure(cAutoriserSuppressionVerrouilles);
    const TypeRefusMultiple refusFils =
        Supprimer(ADateEffet, Cours().NumerosCoursFils(ANumeroCours), options);
    if (!refusFils.empty()) {
      FusionnerRefusMultiple(ARefus, refusFils);
      return false;
    }
  }
  DoSupprimerCours(ANumeroCours);
  return true;
}

TypeRefusMultiple TServiceCoursDirect::Supprimer(const TypeDateEffet& ADateEffet,
                                                 const std::vector<uint32_t>& AListeCours,
                                                 TypeOptionsSuppressionCours AOptions) {
  if (AListeCours.empty()) return {};
  VerrouillerCompactage(1, {}, 0);
  TypeRefusMultiple refus;
  try {
    refus = EnTransactionCours([&] {
      TypeRefusMultiple resultat;
      for (size_t position = 0; position < AListeCours.size(); ++position)
        SupprimerUnCours(ADateEffet, AListeCours[position], AOptions,
                         static_cast<int32_t>(position), resultat);
      if (!resultat.empty() && AOptions.Contient(cRaiseSiErreur))
        throw EEtapeRefusee(
            "Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent "
            "OOT_AnnulerSiErreur)");
      return resultat;
    });
  } catch (...) {
    VerrouillerCompactage(-1, {}, 0);
    throw;
  }
  VerrouillerCompactage(-1, {}, 0);
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                           const std::vector<uint32_t>& AListeCours,
                                                           const TypeDomaine& ADomaine) {
  TypeRefusMultiple refus;
  for (size_t position = 0; position < AListeCours.size(); ++position) {
    const auto rang = static_cast<int32_t>(position);
    TypeCours cours;
    if (!LireCoursSiExistant(AListeCours[position], cours)) {
      AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
      continue;
    }
    // Splitting the other weeks off a course is not done here yet: only a course that
    // lies wholly inside the weeks is deleted.
    TypeCours pere;
    LireCours(cours.NumeroCoursPere, pere);
    if (!(pere.DomainePotentiel <= ADomaine)) {
      AjouterRefus(refus, CODE_REFUS_FRACTIONNEMENT, rang);
      continue;
    }
    const TypeRefusMultiple suppression = Supprimer(ADateEffet, {AListeCours[position]}, {});
    for (const TypeItemRefusMultiple& item : suppression) AjouterRefus(refus, item.CodeRefus, rang);
  }
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                                       const TypeDomaine& ADomaine,
                                                       uint32_t ALibelle) {
  TypeRefusMultiple refus;
  if (AListeCours.empty() || ADomaine.EstVide()) return refus;
  std::vector<uint32_t> modifies;
  for (size_t position = 0; position < AListeCours.size(); ++position) {
    const auto rang = static_cast<int32_t>(position);
    const uint32_t numero = AListeCours[position];
    TypeCours cours;
    if (!LireCoursSiExistant(numero, cours)) {
      AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
      continue;
    }
    // The whole periods of the course's calendar that the weeks touch; a base without
    // periods takes the weeks as given.
    TypeDomaine semaines;
    if (TBaseXiMrv* base = BaseMrv())
      if (auto* domaines = base->Requetes<TRequetesDomaines>())
        domaines->DomaineDesPeriodesTouchees(ADomaine, cours.NumeroCalendrier, semaines);
    if (semaines.EstVide()) semaines = ADomaine;
    // The split of the other weeks is not done here yet.
    if (!(cours.DomainePotentiel <= semaines)) {
      AjouterRefus(refus, CODE_REFUS_FRACTIONNEMENT, rang);
      continue;
    }
    cours.NumeroLibelle = ALibelle;
    DoModifierCours(numero, cours);
    if (cours.Parente == CoursPere)
      for (uint32_t numeroFils : Cours().NumerosCoursFils(numero)) {
        TypeCours fils;
        LireCours(numeroFils, fils);
        if (fils.NumeroLibelle == ALibelle) continue;
        fils.NumeroLibelle = ALibelle;
        DoModifierCours(numeroFils, fils);
      }
    modifies.push_back(numero);
  }
  VerrouillerCompactage(0, modifies, 0);
  return refus;
}

template <class R, class M>
TypeRefusMultiple TServiceCoursDirect::ModifierCoursPlaces(const std::vector<uint32_t>& AListeCours,
                                                           R&& ARefusee, M&& AModification) {
  TypeRefusMultiple refus;
  std::vector<uint32_t> retenus;
  for (size_t position = 0; position < AListeCours.size(); ++position) {
    const auto rang = static_cast<int32_t>(position);
    TypeCours cours;
    if (!LireCoursSiExistant(AListeCours[position], cours)) {
      AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
      continue;
    }
    if (cours.Etat != Impose && cours.Etat != Pose) {
      AjouterRefus(refus, CODE_REFUS_COURS_NON_PLACE, rang);
      continue;
    }
    if (const TypeCodeRefus code = ARefusee(cours); code != CODE_REFUS_OK) {
      AjouterRefus(refus, code, rang);
      continue;
    }
    retenus.push_back(AListeCours[position]);
    if (cours.Parente == CoursPere)
      for (uint32_t fils : Cours().NumerosCoursFils(AListeCours[position])) retenus.push_back(fils);
  }
  EnTransactionCours([&] {
    for (uint32_t numero : retenus) {
      TypeCours cours;
      LireCours(numero, cours);
      AModification(cours);
      DoModifierCours(numero, cours);
    }
  });
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                                      TypeVerrou AVerrou) {
  return ModifierCoursPlaces(
      AListeCours, [](const TypeCours&) { return CODE_REFUS_OK; },
      [AVerrou](TypeCours& ACours) {
        if (AVerrou == NonVerrouille) {
          ACours.Etat = Pose;
        } else {
          ACours.Etat = Impose;
          ACours.VerrouJaune = false;
        }
      });
}

TypeRefusMultiple TServiceCoursDirect::SetVerrouJaune(const std::vector<uint32_t>& AListeCours,
                                                      bool AVal) {
  return ModifierCoursPlaces(
      AListeCours,
      [](const TypeCours& ACours) {
        return ACours.Etat == Impose ? CODE_REFUS_COURS_VERROUILLE : CODE_REFUS_OK;
      },
      [AVal](TypeCours& ACours) { ACours.VerrouJaune = AVal; });
}

std::vector<uint32_t> TServiceCoursDirect::FractionnerPlusieursCours(const std::vector<uint32_t>&,
                                                                     uint32_t) {
  throw EOperationNonApplicable("Fractionnement de cours non disponible sur ce serveur");
}

void TServiceCoursDirect::VerrouillerCompactage(int32_t ASens, const std::vector<uint32_t>&,
                                                uint32_t AIdentifiantConnexionVuDuServeur) {
  // Compacting twins is not done on this server yet; the counter is kept all the same so
  // that the pairs of locks stay balanced.
  if (ASens == 0) return;
  if (TCompteursVerrouillagesMorvex* compteurs = CompteursVerrouillagesMorvex(Base()))
    compteurs->PourCompactageCours().IncCompteur(
        ASens, static_cast<int32_t>(AIdentifiantConnexionVuDuServeur));
}

void TServiceCoursDirect::AdapterCoursALaGrille(const std::vector<uint32_t>&,
                                                std::vector<uint32_t>&, int32_t) {
  // The courses keep their places, as when a base had no course service: the placement
  // service that fits them to a new grid is not on this server yet.
}

void TServiceCoursDirect::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceCoursDirect::IID));
}

}  // namespace calvane
