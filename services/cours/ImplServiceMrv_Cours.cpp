/*
 * Fronts the record-level services of courses, placement, resources and parentage, and surrounds
 * their calls with notifications. As a rule a method gives a TCrochetApiCours the courses
 * concerned, the kind of notification and a lambda that calls the direct service, whose result it
 * returns. One-course forms build a list of one and reduce the list's refusals to a single
 * refusal. Deletion and deposing also hold the compaction and make-room locks while they work.
 * DomaineAnnulationSurPlace stands apart: it places the course for real in a transaction, reads
 * the effect and rolls back.
 */
#include "services/cours/ImplServiceMrv_Cours.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/CrochetApiCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The date of effect of an operation that has none: no dates, an action.
constexpr TypeDateEffet cDateEffetSansDates{0, 0, false, false, true};

// A creation has no course to name beforehand, so EncadrerVers is given an empty list and this
// function, which turns the lambda's result into the list of new courses. A null pointer gives an
// empty list.
std::vector<uint32_t> ListeDeCreation(const std::vector<uint32_t>* ACrees) {
  return ACrees ? *ACrees : std::vector<uint32_t>{};
}

// Plays the same part for creations that return one number. The list has exactly one element in
// each case: a null pointer, like a creation that made nothing, gives {0} and not an empty list.
std::vector<uint32_t> ListeDeCree(const uint32_t* ACree) {
  return {ACree ? *ACree : 0};
}

}  // namespace

// Runs AOperation with the compaction and the make-room updates locked, and returns its result.
// The guard unlocks in its destructor, so a throw from AOperation releases the locks just as a
// normal return does. The result is produced before the guard goes, so the work is complete when
// the locks open. On a base without the substitute service only the compaction is locked.
template <class F>
auto TAPICoursNormal::SousVerrousCompactageEtFairePlace(F&& AOperation) -> decltype(AOperation()) {
  VerrouillerCompactage();
  const TRef<IServiceSubstitut> substitut = SubstitutDeLaBase();
  struct TDeverrouillage {
    TAPICoursNormal& Facade;
    IServiceSubstitut* Substitut;
    ~TDeverrouillage() {
      // The locks are released in the reverse order of their taking: the make-room updates first,
      // the compaction last.
      if (Substitut) Substitut->DeverrouillerMajAnnulationsPourFairePlace();
      Facade.DeverrouillerCompactage();
    }
  };
  // The guard covers the compaction lock from here on, and the make-room lock only once it is
  // really taken. If taking that one throws, the destructor releases the compaction alone.
  TDeverrouillage deverrouillage{*this, nullptr};
  if (substitut) {
    substitut->VerrouillerMajAnnulationsPourFairePlace();
    deverrouillage.Substitut = substitut.get();
  }
  return AOperation();
}

void TAPICoursNormal::AdapterCoursALaGrille(const std::vector<uint32_t>&, std::vector<uint32_t>&,
                                            int32_t) {
  // The courses keep their places: fitting them to a grid of other places per day is not
  // done on this server yet.
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursSimples(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
    const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ACalendrier, const std::vector<uint32_t>& ASousFamilles) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        // The 0 before ASousFamilles stands where CreerCoursSimple passes AIdentifiantCours, so
        // this form hands over no identifier from its caller.
        return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree,
                                AMatiere, ANumerosRessources, AGenreRessources, ACalendrier, false,
                                0, ASousFamilles);
      },
      ListeDeCreation);
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursSimplesAvecPPs(
    uint32_t AMatiere, uint32_t ADuree, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>& AClasses, uint32_t ACalendrier) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->CreerCoursSimplesAvecPPs(AMatiere, ADuree, ADomaine, AClasses, ACalendrier);
      },
      ListeDeCreation);
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursImportCoenseignement(
    uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, const std::vector<uint32_t>& AClasses,
    const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& AMatieresPrecisees,
    uint32_t AModalite, const std::string& ANomGroupeGEP) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->CreerCoursImportCoenseignement(ADureeAGenerer, AMatiereGenerique, AClasses, AProfs,
                                             AMatieresPrecisees, AModalite, ANomGroupeGEP);
      },
      ListeDeCreation);
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, const std::vector<uint32_t>& AClasses, const std::vector<uint32_t>& AProfs,
    const std::vector<uint32_t>& ADurees, uint32_t AModalite, const std::string& ANomGroupeGEP) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->CreerCoursImportNonCoenseignement(AMatiere, AClasses, AProfs, ADurees, AModalite,
                                                ANomGroupeGEP);
      },
      ListeDeCreation);
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursSimplesParRessource(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
    const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ACalendrier, const std::vector<uint32_t>& ASousFamilles) {
  std::vector<uint32_t> crees;
  // One creation is made per resource, where CreerCoursSimples passes the whole list in a single
  // call. With ANombreCours 2 and resources 5 and 8, the first call asks for 2 courses with
  // resource 5 and the second for 2 with resource 8, and the numbers come back in that order. Each
  // call has its own notification, and an empty resource list creates nothing.
  for (uint32_t ressource : ANumerosRessources) {
    const std::vector<uint32_t> suite =
        CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree,
                          AMatiere, {ressource}, AGenreRessources, ACalendrier, ASousFamilles);
    crees.insert(crees.end(), suite.begin(), suite.end());
  }
  return crees;
}

uint32_t TAPICoursNormal::CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles,
                                           const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
                                           uint32_t AMatiere,
                                           const std::vector<uint32_t>& ANumerosRessources,
                                           TypeGenreRessource AGenreRessources,
                                           uint32_t ACalendrier, uint32_t AIdentifiantCours) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&]() -> uint32_t {
        const std::vector<uint32_t> crees =
            ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
                ->CreerCoursSimples(1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                    ANumerosRessources, AGenreRessources, ACalendrier, false,
                                    AIdentifiantCours, {});
        // One course was asked for; 0 tells the caller that none was created.
        return crees.empty() ? 0 : crees.front();
      },
      ListeDeCree);
}

uint32_t TAPICoursNormal::CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                    TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                    uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                    uint32_t APonderation) {
  // The father is not named to the hook: what is announced is the creation of the child.
  // DupliquerFils does the same with the copy of a child.
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->CreerFils(ADateEffet, ACoursPere, AQuinzaine, APlaceRelative, ADuree, AMatiere,
                        AAlternance, APonderation);
      },
      ListeDeCree);
}

TypeRefusMultiple TAPICoursNormal::Supprimer(const TypeDateEffet& ADateEffet,
                                             const std::vector<uint32_t>& AListeCours,
                                             TypeOptionsSuppressionCours AOptions) {
  // The hook has a name here because the lambda calls back on it to announce the resources; where
  // the lambda has no such need, a temporary is enough.
  TCrochetApiCours crochet(Base());
  return crochet.Encadrer(AListeCours, cNotifSuppression, [&] {
    // A deletion unplaces and cancels: the compaction and the make-room updates wait for
    // the end of it.
    return SousVerrousCompactageEtFairePlace([&] {
      // The resources are announced before the deletion, while the courses still have their rows;
      // after it, their numbers may lead to nothing. All the weeks are given, since this deletion
      // is not limited to a domain.
      crochet.NotifierRessourcesDesCours(AListeCours, TypeDomaine::Plein());
      return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
          ->Supprimer(ADateEffet, AListeCours, AOptions);
    });
  });
}

TypeRefus TAPICoursNormal::Supprimer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                     TypeOptionsSuppressionCours AOptions) {
  // The vector type has to be spelled out: a bare {ACours} would match the uint32_t overload
  // better, and the method would call itself without end. The same holds for the other one-course
  // forms whose parameters differ from the list form's only by the course.
  return RefusDeRefusMultiple(Supprimer(ADateEffet, std::vector<uint32_t>{ACours}, AOptions));
}

TypeRefusMultiple TAPICoursNormal::SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                       const std::vector<uint32_t>& AListeCours,
                                                       const TypeDomaine& ADomaine) {
  TCrochetApiCours crochet(Base());
  return crochet.Encadrer(AListeCours, cNotifSuppression, [&] {
    // Announced before the deletion, as in Supprimer, but only for the weeks of ADomaine, the ones
    // this call takes away.
    crochet.NotifierRessourcesDesCours(AListeCours, ADomaine);
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->SupprimerSurDomaine(ADateEffet, AListeCours, ADomaine);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                                   const TypeDomaine& ADomaine, uint32_t ALibelle) {
  // The lambda captures the arguments by reference. That holds because Encadrer returns the
  // lambda's own refusals, so it has run before this method ends; a hook that put the call off
  // would need copies.
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierLibelle(AListeCours, ADomaine, ALibelle);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                                  TypeVerrou AVerrou) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierVerrou(AListeCours, AVerrou);
  });
}

TypeRefus TAPICoursNormal::ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) {
  return RefusDeRefusMultiple(ModifierVerrou(std::vector<uint32_t>{ACours}, AVerrou));
}

TypeRefusMultiple TAPICoursNormal::SetVerrouJaune(const std::vector<uint32_t>& AListeCours,
                                                  bool AVal) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->SetVerrouJaune(AListeCours, AVal);
  });
}

TypeRefus TAPICoursNormal::SetVerrouJaune(uint32_t ACours, bool AVal) {
  return RefusDeRefusMultiple(SetVerrouJaune(std::vector<uint32_t>{ACours}, AVal));
}

TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(const std::vector<uint32_t>& AListeCours,
                                                          const TypeDomaine& ADomaine,
                                                          bool AValeur) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierCoEnseignement(AListeCours, ADomaine, AValeur);
  });
}

TypeRefus TAPICoursNormal::ModifierCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  bool AValeur) {
  return RefusDeRefusMultiple(
      ModifierCoEnseignement(std::vector<uint32_t>{ACours}, ADomaine, AValeur));
}

std::vector<uint32_t> TAPICoursNormal::Dupliquer(const std::vector<uint32_t>& AListeCoursModeles,
                                                 const TypeDomaine& ADomaine, bool ASansLesSalles) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        // All the models go in one call, and ASansLesSalles does no more than choose the
        // duplication mode. The 0 after ADomaine stands where DupliquerUniqueSelon passes its
        // duration, so no duration is asked for here.
        return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
            ->Dupliquer(AListeCoursModeles, 0, ADomaine, 0,
                        ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
      },
      ListeDeCreation);
}

uint32_t TAPICoursNormal::DupliquerUniqueSelon(const char* ANomOperation, uint32_t ACours,
                                               const TypeDomaine& ADomaine, uint32_t ADuree,
                                               TypeModeDuplicationCours AMode) {
  // Serves DupliquerUnique and DupliquerCoursEnSimple, which differ by the mode, the duration and
  // the method name quoted in the error. One copy gives its number, none gives 0, and two or more
  // throw.
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&]() -> uint32_t {
        const std::vector<uint32_t> copies =
            ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
                ->Dupliquer({ACours}, 0, ADomaine, ADuree, AMode);
        // The exception carries the numbers of all the copies, so the caller can still find them.
        // As the test is made inside the lambda, the hook sees a failure and not a first number
        // that would hide the other copies.
        if (copies.size() > 1)
          throw ETropCoursCrees(copies, std::string(ANomOperation) +
                                            " a anormalement créé plus d'un cours");
        return copies.empty() ? 0 : copies.front();
      },
      ListeDeCree);
}

uint32_t TAPICoursNormal::DupliquerUnique(uint32_t ACours, const TypeDomaine& ADomaine,
                                          uint32_t ADuree, bool ASansLesSalles) {
  return DupliquerUniqueSelon("TAPICoursNormal.DupliquerUnique", ACours, ADomaine, ADuree,
                              ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
}

uint32_t TAPICoursNormal::DupliquerCoursEnSimple(uint32_t ACours, const TypeDomaine& ADomaine) {
  return DupliquerUniqueSelon("TAPICoursNormal.DupliquerCoursEnSimple", ACours, ADomaine, 0,
                              dupDupliquerEnSimple);
}

std::vector<uint32_t> TAPICoursNormal::DupliquerPermuter(uint32_t ACours,
                                                         const TypeDomaine& ADomaine) {
  return TCrochetApiCours(Base()).Encadrer({ACours}, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->DupliquerPermuter(ACours, ADomaine);
  });
}

void TAPICoursNormal::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf,
                                                   uint32_t AMatiere) {
  TCrochetApiCours(Base()).Encadrer({ACours}, cNotifModification, [&] {
    ServiceDirectDeFacade<IServiceRessourceCoursDirect>(ListeProxies())
        ->ModifierMatiereProfDansCours(ACours, AProf, AMatiere);
  });
}

TypeRefus TAPICoursNormal::DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                                            uint32_t ANoGroupeRemplace,
                                            uint32_t& ANoGroupeRemplacant,
                                            const std::string& ANouveauNom,
                                            bool AGroupeCreeDansZAV) {
  // The caller's ANoGroupeRemplacant goes straight through to the direct service, which may write
  // to it. Nothing is assigned to it here, so after a refusal or an exception it holds whatever
  // the service left, or its old value.
  return TCrochetApiCours(Base()).Encadrer({ANoCours}, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceRessourceCoursDirect>(ListeProxies())
        ->DifferencierGaev(ADateEffet, ANoCours, ANoGroupeRemplace, ANoGroupeRemplacant,
                           ANouveauNom, AGroupeCreeDansZAV);
  });
}

TypeRefusMultiple TAPICoursNormal::AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                                          const std::vector<uint32_t>& ANosCours) {
  return TCrochetApiCours(Base()).Encadrer(ANosCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceRessourceCoursDirect>(ListeProxies())
        ->AjouterProfsPrincipaux(ADateEffet, ANosCours);
  });
}

TypeRefus TAPICoursNormal::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  return TCrochetApiCours(Base()).Encadrer({ACours}, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceParenteCoursDirect>(ListeProxies())
        ->AncrerSeancesPere(ACours, AAncrer);
  });
}

uint32_t TAPICoursNormal::DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) {
  return TCrochetApiCours(Base()).EncadrerVers(
      {}, cNotifCreation,
      [&] {
        return ServiceDirectDeFacade<IServiceParenteCoursDirect>(ListeProxies())
            ->DupliquerFils(ADateEffet, ACoursFils);
      },
      ListeDeCree);
}

TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                                       const std::vector<uint32_t>& AListeCoursPeres,
                                                       bool AAutoriserDepose,
                                                       const TypeDomaine& ADomaine) {
  TCrochetApiCours crochet(Base());
  return crochet.Encadrer(AListeCoursPeres, cNotifModification, [&] {
    TypeRefusMultiple refus =
        ServiceDirectDeFacade<IServiceParenteCoursDirect>(ListeProxies())
            ->CoursPeresEnSimples(ADateEffet, AListeCoursPeres, AAutoriserDepose, ADomaine);
    // Announced once the conversion is done, for the whole year even when ADomaine is narrower,
    // and whether or not refusals came back. An exception from the service skips it.
    crochet.NotifierRessourcesDesCours(AListeCoursPeres, TypeDomaine::Plein());
    return refus;
  });
}

TypeRefus TAPICoursNormal::CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                               uint32_t ACoursPere, bool AAutoriserDepose,
                                               const TypeDomaine& ADomaine) {
  return RefusDeRefusMultiple(CoursPeresEnSimples(ADateEffet, std::vector<uint32_t>{ACoursPere},
                                                  AAutoriserDepose, ADomaine));
}

TypeRefusMultiple TAPICoursNormal::ModifierSite(const TypeDateEffet& ADateEffet,
                                                const std::vector<uint32_t>& AListeCours,
                                                const TypeDomaine& ADomaine, uint32_t ASite) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierSite(ADateEffet, AListeCours, ADomaine, ASite);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignementAvecHistorisation(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomaine, bool AValeur) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierCoEnseignementAvecHistorisation(ADateEffet, AListeCours, ADomaine, AValeur);
  });
}

TypeRefus TAPICoursNormal::ModifierCoEnseignementAvecHistorisation(const TypeDateEffet& ADateEffet,
                                                                   uint32_t ACours,
                                                                   const TypeDomaine& ADomaine,
                                                                   bool AValeur) {
  return RefusDeRefusMultiple(ModifierCoEnseignementAvecHistorisation(
      ADateEffet, std::vector<uint32_t>{ACours}, ADomaine, AValeur));
}

TypeRefusMultiple TAPICoursNormal::ModifierAvecInterClasse(const std::vector<uint32_t>& AListeCours,
                                                           const TypeDomaine& ADomaine,
                                                           bool AValeur) {
  // This method receives no date of effect while the direct service requires one, so an annual one
  // is built. It is declared outside the lambda, which refers to it when it runs.
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierAvecInterClasse(annuel, AListeCours, ADomaine, AValeur);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierMatiere(const TypeDateEffet& ADateEffet,
                                                   const std::vector<uint32_t>& AListeCours,
                                                   uint32_t AMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierMatiere(ADateEffet, AListeCours, AMatiere, AModaliteDElection);
  });
}

TypeRefus TAPICoursNormal::ModifierMatiere(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                           uint32_t AMatiere,
                                           TypeModaliteDElection AModaliteDElection) {
  return RefusDeRefusMultiple(
      ModifierMatiere(ADateEffet, std::vector<uint32_t>{ACours}, AMatiere, AModaliteDElection));
}

TypeRefusMultiple TAPICoursNormal::ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                                       const TypeDomaine& ADomaine,
                                                       uint32_t APonderation) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierPonderation(AListeCours, ADomaine, APonderation);
  });
}

TypeRefus TAPICoursNormal::ModifierPonderation(uint32_t ACours, const TypeDomaine& ADomaine,
                                               uint32_t APonderation) {
  return RefusDeRefusMultiple(
      ModifierPonderation(std::vector<uint32_t>{ACours}, ADomaine, APonderation));
}

TypeRefusMultiple TAPICoursNormal::ModifierAlternance(const std::vector<uint32_t>& AListeCours,
                                                      const TypeDomaine& ADomaine,
                                                      uint32_t AAlternance) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierAlternance(AListeCours, ADomaine, AAlternance);
  });
}

TypeRefus TAPICoursNormal::ModifierAlternance(uint32_t ACours, const TypeDomaine& ADomaine,
                                              uint32_t AAlternance) {
  return RefusDeRefusMultiple(
      ModifierAlternance(std::vector<uint32_t>{ACours}, ADomaine, AAlternance));
}

TypeRefusMultiple TAPICoursNormal::ModifierModalite(const std::vector<uint32_t>& AListeCours,
                                                    const TypeDomaine& ADomaine,
                                                    uint32_t AModalite) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierModalite(AListeCours, ADomaine, AModalite);
  });
}

TypeRefus TAPICoursNormal::ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AValeur,
                                                const TypeDomaine& ADomaine) {
  // The list is kept in a variable because the hook and the service both need it. Unlike
  // ModifierVerrou, this one-course form goes through the hook itself and not through a list
  // overload.
  const std::vector<uint32_t> liste{ACours};
  return RefusDeRefusMultiple(TCrochetApiCours(Base()).Encadrer(liste, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierChoixSemaine(liste, AValeur, ADomaine);
  }));
}

TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationSTS(
    const std::vector<uint32_t>& AListeCours, TypeStatutExportationSTSWEB AValeur,
    const TypeDomaine& ADomaine) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierStatutExportationSTS(AListeCours, AValeur, ADomaine);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(
    const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine, TypeVerrou AVerrou) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierVerrouSurDomaine(AListeCours, ADomaine, AVerrou);
  });
}

TypeRefus TAPICoursNormal::ModifierVerrouSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    TypeVerrou AVerrou) {
  return RefusDeRefusMultiple(
      ModifierVerrouSurDomaine(std::vector<uint32_t>{ACours}, ADomaine, AVerrou));
}

TypeRefusMultiple TAPICoursNormal::ModifierModeRepartitionReel(
    const std::vector<uint32_t>& AListeCours, TypeModeRepartition AMode) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierModeRepartitionReel(AListeCours, AMode);
  });
}

TypeRefus TAPICoursNormal::ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) {
  return RefusDeRefusMultiple(ModifierModeRepartitionReel(std::vector<uint32_t>{ACours}, AMode));
}

TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationCalVane(
    const std::vector<uint32_t>& AListeCours, TypeStatusExportationCalVane AStatutExport) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierStatutExportationCalVane(AListeCours, AStatutExport);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(
    const std::vector<uint32_t>& AListeCours, TypeImpsMonoBloc AMode) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierImpressionMonoBloc(AListeCours, AMode);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionSeancesProfs(
    const std::vector<uint32_t>& AListeCours, TypeImpSeancesProfs AMode) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierImpressionSeancesProfs(AListeCours, AMode);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(const std::vector<uint32_t>& AListeCours,
                                                      uint32_t ACalendrier) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierCalendrier(AListeCours, ACalendrier);
  });
}

void TAPICoursNormal::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                                      bool ASaisieProfesseur) {
  // The lambda returns nothing, unlike those that hand back refusals, so a failure can reach the
  // caller only as an exception.
  TCrochetApiCours(Base()).Encadrer(std::vector<uint32_t>{ANumeroCours}, cNotifModification, [&] {
    ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierSemaineDansDomaineAppel(ANumeroCours, ASemaine, ASaisieProfesseur);
  });
}

void TAPICoursNormal::AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                                   const TypeDomaine& ADomaineAppelSaisieProf) {
  TCrochetApiCours(Base()).Encadrer(std::vector<uint32_t>{ANumeroCours}, cNotifModification, [&] {
    ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->AjouterAppel(ANumeroCours, ADomaineAppel, ADomaineAppelSaisieProf);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                                       TypeRaisonEchec ARaison) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierRaisonEchec(AListeCours, ARaison);
  });
}

TypeRefus TAPICoursNormal::ModifierRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) {
  return RefusDeRefusMultiple(ModifierRaisonEchec(std::vector<uint32_t>{ACours}, ARaison));
}

TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(
    const std::vector<uint32_t>& AListeCours, bool AFractionnable) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->ModifierFractionnabilite(AListeCours, AFractionnable);
  });
}

TypeRefus TAPICoursNormal::ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) {
  return RefusDeRefusMultiple(
      ModifierFractionnabilite(std::vector<uint32_t>{ACours}, AFractionnable));
}

void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(
    uint32_t ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
    const TypeDomaine& ANouveauDomaine1, const TypeDomaine& AAncienDomaine2,
    const TypeDomaine& ANouveauDomaine2, bool AForcerSuppressionSubstituts) {
  // No hook surrounds this call: the caller names a calendar and not courses, so there is no list
  // to give it at this level. RemplacerCalendrier is in the same position.
  ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
      ->MajDomainesTousCoursSurModificationPeriode(ANumeroCalendrier, AAncienDomaine1,
                                                   ANouveauDomaine1, AAncienDomaine2,
                                                   ANouveauDomaine2, AForcerSuppressionSubstituts);
}

TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                       uint32_t ACalendrierRemplacant) {
  return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
      ->RemplacerCalendrier(ACalendrierInitial, ACalendrierRemplacant);
}

TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(const std::vector<uint32_t>& AListeCoursPeres,
                                                      std::vector<uint32_t>& ACoursSimplesFinaux) {
  // Emptied first, so that numbers left from an earlier call cannot pass for results of this one,
  // even if the service throws before it writes any.
  ACoursSimplesFinaux.clear();
  return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
      ->CoursFilsEnSimples(AListeCoursPeres, ACoursSimplesFinaux);
}

TypeRefus TAPICoursNormal::Fractionner(uint32_t ACours, const TypeDomaine& ADomaine,
                                       TypeModeAuto AModeAutomatique, uint32_t& ANumeroCree) {
  // Set before the early return below, so that an empty refusal with 0 reads as nothing split and
  // no course created.
  ANumeroCree = 0;
  // A domain that covers all the potential weeks of the course leaves nothing to split off, and
  // the call ends without hook or service. A course with weeks 5 to 12 stops here for ADomaine 1
  // to 20 and goes on for ADomaine 1 to 8.
  if (!DomaineCoupeCours({ACours}, ADomaine)) return {};
  return TCrochetApiCours(Base()).Encadrer({ACours}, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->Fractionner(ACours, ADomaine, AModeAutomatique, ANumeroCree);
  });
}

std::vector<uint32_t> TAPICoursNormal::FractionnerPlusieursCours(
    const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroPeriodeFraction) {
  // The weeks of the period are read only for the test below; the service receives the period's
  // number. The full domain is the starting value, so when the period or its table is absent
  // DomaineCoupeCours answers false and the method returns an empty list without touching the
  // courses.
  TypeDomaine domaine = TypeDomaine::Plein();
  TypePeriodeCalendrier periode;
  if (auto* periodes = TableDeBaseSiPresente<TXiPeriodeCalendrier>(Base()))
    if (periodes->LireArticleSiExistant(ANumeroPeriodeFraction, periode))
      domaine = periode.DomainePeriode;
  if (!DomaineCoupeCours(ATableauCours, domaine)) return {};
  // One course to cut is enough to get here, and the service then receives the whole list,
  // including the courses that fit in the period.
  return TCrochetApiCours(Base()).Encadrer(ATableauCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->FractionnerPlusieursCours(ATableauCours, ANumeroPeriodeFraction);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierDomaine(const TypeDateEffet& ADateEffet,
                                                   const std::vector<uint32_t>& AListeCours,
                                                   const TypeDomaine& ADomainePotentielAjoute,
                                                   const TypeDomaine& ADomainePotentielEnleve,
                                                   uint32_t ACalendrier,
                                                   TypeModeModifDomaine AMode) {
  return TCrochetApiCours(Base()).Encadrer(AListeCours, cNotifModification, [&] {
    return ServiceDirectDeFacade<IServicePlacementCoursDirect>(ListeProxies())
        ->ModifierDomaine(ADateEffet, AListeCours, ADomainePotentielAjoute,
                          ADomainePotentielEnleve, ACalendrier, AMode);
  });
}

TypeRefus TAPICoursNormal::ModifierDomaine(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                           const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                           TypeModeModifDomaine AMode) {
  // A number without a row is left to the list form, which refuses it at its position.
  TypeCours article;
  // Stays empty when the course has no row; the whole of ADomaine then counts as added and nothing
  // as removed.
  TypeDomaine potentiel;
  if (TableDeBase<TXiCours>(Base()).LireArticleSiExistant(ACours, article))
    potentiel = article.DomainePotentiel;
  // The list form takes the weeks to add and the weeks to remove, not the weeks wanted in the end.
  // With potential weeks 1 to 10 and ADomaine 5 to 15, it gets 11 to 15 to add and 1 to 4 to
  // remove; weeks 5 to 10, common to both, appear in neither set.
  return RefusDeRefusMultiple(ModifierDomaine(ADateEffet, std::vector<uint32_t>{ACours},
                                              ADomaine - potentiel, potentiel - ADomaine,
                                              ACalendrier, AMode));
}

// Answers true as soon as one course has a potential week outside ADomaine. The <= operator is
// inclusion: for ADomaine 1 to 10, a course on weeks 3 to 8 is not cut and one on weeks 3 to 12
// is. Equal domains do not cut either, an empty ADomaine cuts a course that has any potential
// week, and an empty list gives false.
bool TAPICoursNormal::DomaineCoupeCours(const std::vector<uint32_t>& AListeCours,
                                        const TypeDomaine& ADomaine) {
  // The full domain leaves no week outside, so the answer is known without reading a row.
  // FractionnerPlusieursCours relies on it when it finds no period.
  if (ADomaine == TypeDomaine::Plein()) return false;
  const auto& cours = TableDeBase<TXiCours>(Base());
  TypeCours article;
  // A number without a row has no week to cut.
  for (uint32_t numero : AListeCours)
    if (cours.LireArticleSiExistant(numero, article) && !(article.DomainePotentiel <= ADomaine))
      return true;
  return false;
}

void TAPICoursNormal::Placer(const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace,
                             TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                             const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptions,
                             TypeResultatPlacement& AResultat) {
  TCrochetApiCours crochet(Base());
  crochet.Encadrer({ACours}, cNotifModification, [&] {
    // The caller may reuse the same AResultat, so it is cleared before the service runs; otherwise
    // blocking conditions or a refusal from an earlier placement could be read as those of this
    // one.
    AResultat.Clear();
    try {
      // The outcome is gathered in one record: the blocking conditions are the return value, while
      // the blocking cousins, the number of the split course and the refusal are written through
      // references.
      AResultat.ConditionsBloquantes =
          ServiceDirectDeFacade<IServicePlacementCoursDirect>(ListeProxies())
              ->Placer(ADateEffet, ACours, APlace, AQuinzaine, ADuree, ADomaine, TypeDomaine(),
                       AOptions, AResultat.CousinsGenants, AResultat.NumeroFractionne,
                       AResultat.Refus);
      // Reached whenever the service returns, even if it has left a refusal in AResultat; an
      // exception skips it.
      crochet.NotifierRessourcesDesCours({ACours}, ADomaine);
    } catch (const EOperationNonApplicable&) {
      // An operation that does not apply is turned into a partial refusal, so the caller reads it
      // in AResultat like other refusals. It is caught inside the lambda, and the hook therefore
      // sees a normal end. Exceptions of other types pass through to the caller.
      AResultat.Refus = TypeRefus{CODE_REFUS_PARTIEL};
    }
  });
}

void TAPICoursNormal::Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                             TypeResultatPlacement& AResultat, TypeOptionsPlacementCours AOptions,
                             const TypePlaceEtDuree& APlaceEtDuree) {
  // Place, period, duration and weeks come from one record and are handed to the main form, so the
  // two forms share its handling of refusals.
  Placer(ADateEffet, ACours, APlaceEtDuree.Place, APlaceEtDuree.Periode, APlaceEtDuree.Duree,
         APlaceEtDuree.Domaine, AOptions, AResultat);
}

void TAPICoursNormal::PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils,
                                uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                uint32_t ADuree, const TypeDomaine& ADomaine,
                                TypeOptionsPlacementCours AOptions,
                                TypeResultatPlacement& AResultat) {
  TypeCours fils;
  TableDeBase<TXiCours>(Base()).LireArticle(ACoursFils, fils);
  // The product of two domains is the weeks they share, so weeks the child cannot have are
  // dropped: ADomaine 1 to 20 on a child with potential weeks 10 to 30 poses weeks 10 to 20. The
  // child is read before the hook and the transaction, so an exception from that read finds
  // nothing opened.
  const TypeDomaine semaines = ADomaine * fils.DomainePotentiel;
  TCrochetApiCours crochet(Base());
  crochet.Encadrer({ACoursFils}, cNotifModification, [&] {
    AResultat.Clear();
    // The posing service writes inside its caller's transaction: a failure halfway through
    // leaves neither the father nor the child half moved.
    TRef<ITransactionBase> transaction;
    // Should the reference come back null, neither Commit nor Rollback is called here, hence the
    // tests below.
    OuvrirTransaction(false, transaction);
    try {
      AResultat.ConditionsBloquantes =
          ServiceDirectDeFacade<IServicePlacementCoursDirect>(ListeProxies())
              ->PoserFils(ADateEffet, ACoursFils, APlaceRelative, AQuinzaine, ADuree, semaines,
                          AOptions, AResultat.CousinsGenants);
      // The commit stands inside the try, so a failure of the commit itself also leads to the
      // rollback and is passed on.
      if (transaction) transaction->Commit();
    } catch (...) {
      if (transaction) transaction->Rollback();
      throw;
    }
    // Announced only after the commit; when the posing fails, the exception leaves the lambda
    // before this line.
    crochet.NotifierRessourcesDesCours({ACoursFils}, ADomaine);
  });
}

TypeRefusMultiple TAPICoursNormal::Deposer(const TypeDateEffet& ADateEffet,
                                           const std::vector<uint32_t>& AListeCours,
                                           const TypeDomaine& ADomaine,
                                           TypeOptionsDeposeCours AOptions) {
  // An empty list ends here, without a hook, without taking the locks and without calling the
  // service.
  if (AListeCours.empty()) return {};
  TCrochetApiCours crochet(Base());
  return crochet.Encadrer(AListeCours, cNotifModification, [&] {
    // The locks are taken inside the hook's lambda, so they are already released when Encadrer
    // gets control back. The announcement of the resources, on the other hand, is still made under
    // them.
    return SousVerrousCompactageEtFairePlace([&] {
      TypeRefusMultiple refus =
          ServiceDirectDeFacade<IServicePlacementCoursDirect>(ListeProxies())
              ->Deposer(ADateEffet, AListeCours, ADomaine, TypeDomaine(), AOptions);
      // Made for the list as it was given, courses refused by the service included.
      crochet.NotifierRessourcesDesCours(AListeCours, ADomaine);
      return refus;
    });
  });
}

TypeRefus TAPICoursNormal::Deposer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                   const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptions) {
  return RefusDeRefusMultiple(
      Deposer(ADateEffet, std::vector<uint32_t>{ACours}, ADomaine, AOptions));
}

// Tells in which weeks the course would be cancelled at another place, for the causes asked, by
// placing it there and querying the result before undoing it. The query is about ACours even when
// its father is the course that was moved. ADomaine is assigned only once the placement has been
// tried, so an argument refused at the start leaves it as the caller had it.
void TAPICoursNormal::DomaineAnnulationSurPlace(uint32_t ACours,
                                                const TypePlaceEtDuree& APlaceEtDuree,
                                                TypeDomaine& ADomaine,
                                                TypeCausesAnnulationCours ACauses) {
  // The make-room cancellations are not updated while their lock is held, which is the case during
  // the trial below, so the weeks read would not reflect the new place. The cause is therefore
  // refused from the start.
  if (ACauses.Contient(cacPourFairePlace))
    throw EArgumentInvalide(
        "cacPourFairePlace interdite car pas fiable dans DomaineAnnulationSurPlace");
  const auto& cours = TableDeBase<TXiCours>(Base());
  TypeCours article;
  // Checked before the transaction opens, so an unknown course number costs neither a transaction
  // nor a lock.
  if (!cours.LireArticleSiExistant(ACours, article))
    throw EReferenceInvalide(std::string(TXiCours::ClasseStatique().Nom),
                             "DomaineAnnulationSurPlace", ACours);
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    // Taken inside the transaction, undone with it.
    VerrouillerCompactage();
    if (const TRef<IServiceSubstitut> substitut = SubstitutDeLaBase())
      substitut->VerrouillerMajAnnulationsPourFairePlace();
    const TypeOptionsPlacementCours options{cAutoriserFairePlaceVerrouilles,
                                            cConserverAnnulationsPlace, cConserverVerrou};
    TypeResultatPlacement resultat;
    // A simple course is placed directly, and a child is moved by placing its father. A course of
    // another kind is not placed at all, and the query then sees it where it already stands.
    if (article.Parente == CoursSimple) {
      Placer(cDateEffetSansDates, ACours, resultat, options, APlaceEtDuree);
    } else if (article.Parente == CoursFils) {
      TypeCours pere;
      cours.LireArticle(article.NumeroCoursPere, pere);
      TypePlaceEtDuree placePere = APlaceEtDuree;
      // The place of a child is counted from the start of its father, so taking it off the target
      // gives the father's place: target 14 with a child at 2 puts the father at 12. The test
      // keeps the subtraction from going below zero: target 1 with a child at 2 puts the father at
      // 0.
      placePere.Place =
          APlaceEtDuree.Place >= article.Place ? APlaceEtDuree.Place - article.Place : 0;
      // The duration received describes the child, while the father is placed with its own full
      // length.
      placePere.Duree = pere.Duree;
      // A SemaineAB father keeps that period even when the target names another one for the child.
      // Otherwise the father takes the period of the target.
      if (pere.Periode == SemaineAB) placePere.Periode = SemaineAB;
      Placer(cDateEffetSansDates, article.NumeroCoursPere, resultat, options, placePere);
    }
    // The answer stays empty when the base is not a TBaseXiMrv or has no substitute queries, and
    // the caller cannot tell that from a course without cancellations.
    ADomaine = TypeDomaine();
    // The query must run before the rollback, while the tables still hold the trial placement.
    if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
      if (auto* substituts = base->Requetes<TRequetesSubstituts>())
        ADomaine = substituts->DomaineAnnuleCours(ACours, APlaceEtDuree.Domaine, ACauses);
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
  // The transaction is rolled back on success too, because the placement served only to read its
  // effect.
  if (transaction) transaction->Rollback();
}

TypeRefusMultiple TAPICoursNormal::ModifierRessources(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    TypeGenreRessource AGenreRessources, const std::vector<uint32_t>& ARessourcesRemplacees,
    const std::vector<uint32_t>& ARessourcesRemplacantes, const TypeDomaine& ADomaine,
    TypeOptionsModifRessource AOptions) {
  TCrochetApiCours crochet(Base());
  return crochet.Encadrer(AListeCours, cNotifModification, [&] {
    TypeRefusMultiple refus =
        ServiceDirectDeFacade<IServiceRessourceCoursDirect>(ListeProxies())
            ->ModifierRessources(ADateEffet, AListeCours, AGenreRessources, ARessourcesRemplacees,
                                 ARessourcesRemplacantes, HebdomadaireDeDomaine(ADomaine),
                                 AOptions);
    // The resources are announced only when no course was refused; a single refusal in the list is
    // enough to skip this step.
    if (refus.empty()) {
      // Both sides are announced, since the replaced resources and their replacements are all
      // affected by the change.
      std::vector<uint32_t> ressources = ARessourcesRemplacees;
      ressources.insert(ressources.end(), ARessourcesRemplacantes.begin(),
                        ARessourcesRemplacantes.end());
      crochet.NotifierRessources(AGenreRessources, ressources);
    }
    return refus;
  });
}

TypeRefus TAPICoursNormal::ModifierRessources(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                              TypeGenreRessource AGenreRessources,
                                              uint32_t ARessourceRemplacee,
                                              uint32_t ARessourceRemplacante,
                                              const TypeDomaine& ADomaine,
                                              TypeOptionsModifRessource AOptions) {
  // A 0 means no resource on that side, and it is left out so that the service does not get it as
  // a resource number. Replaced 0 with replacement 12 gives an empty list and {12}, a plain
  // addition; replaced 12 with replacement 0 gives {12} and an empty list, a plain removal.
  std::vector<uint32_t> remplacees;
  if (ARessourceRemplacee != 0) remplacees.push_back(ARessourceRemplacee);
  std::vector<uint32_t> remplacantes;
  if (ARessourceRemplacante != 0) remplacantes.push_back(ARessourceRemplacante);
  return RefusDeRefusMultiple(ModifierRessources(ADateEffet, std::vector<uint32_t>{ACours},
                                                 AGenreRessources, remplacees, remplacantes,
                                                 ADomaine, AOptions));
}

TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(const TypeDateEffet& ADateEffet,
                                                            uint32_t ARelation,
                                                            const TypeDomaine& ADomaine,
                                                            TypeOptionsModifRessource AOptions) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  if (!relations.ArticleExiste(ARelation)) throw EExceptionArticleInexistant(&relations, ARelation);
  // The caller names a relation, but the hook needs a course and the announcement a resource, and
  // both are read from this row. It is copied before the service call, so the announcement does
  // not depend on what the change leaves of the row.
  const TypeRelationCoursRessource relation = relations.Donnees(ARelation);
  TCrochetApiCours crochet(Base());
  return crochet.Encadrer(std::vector<uint32_t>{relation.NumeroCours}, cNotifModification, [&] {
    const TypeRefus refus =
        ServiceDirectDeFacade<IServiceRessourceCoursDirect>(ListeProxies())
            ->SetDomaineRelationCoursRessource(
                ADateEffet, ARelation, HebdomadaireDeDomaine(ADomaine), Groupe, {}, AOptions);
    // Made for the one resource of the relation, whatever the refusal says.
    crochet.NotifierRessources(relation.GenreRessource, {relation.NumeroRessource});
    return refus;
  });
}

void TAPICoursNormal::VerrouillerCompactage() {
  // Taking and releasing go through the same service method: 1 locks here and -1 unlocks in
  // DeverrouillerCompactage. Each locking needs its release, which
  // SousVerrousCompactageEtFairePlace ensures with its guard and DomaineAnnulationSurPlace leaves
  // to its rollback. The same connection identifier is given both times, so the release names the
  // same holder as the lock.
  ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
      ->VerrouillerCompactage(1, {}, FIdentifiantConnexionVuDuServeur);
}

void TAPICoursNormal::DeverrouillerCompactage(const std::vector<uint32_t>& ACours) {
  // The courses are handed over with the release, while the locking call passes an empty list. The
  // form without arguments, used by the guard, releases with an empty list as well.
  ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
      ->VerrouillerCompactage(-1, ACours, FIdentifiantConnexionVuDuServeur);
}

void TAPICoursNormal::DeverrouillerCompactage() {
  DeverrouillerCompactage({});
}

void TAPICoursNormal::CompacterCours(const std::vector<uint32_t>& ACours) {
  const TRef<IServiceSubstitut> substitut = SubstitutDeLaBase();
  // Only the make-room updates are locked. SousVerrousCompactageEtFairePlace would not do here,
  // since it also locks the compaction, the very work this method asks for.
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  try {
    // With 0 the call neither locks nor unlocks, unlike the 1 and -1 used above; it serves to
    // request the compaction of the given courses, and no connection is named.
    ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())->VerrouillerCompactage(0, ACours, 0);
  } catch (...) {
    // The lock is released on the failing path too, before the exception goes on; otherwise the
    // make-room updates would stay locked after a failed compaction.
    if (substitut) substitut->DeverrouillerMajAnnulationsPourFairePlace();
    throw;
  }
  if (substitut) substitut->DeverrouillerMajAnnulationsPourFairePlace();
}

void TAPICoursNormal::CompacterTousCours(bool ATous) {
  // The two requests differ only by the length of the list, one 0 or two. CompacterCours passes
  // the list on untouched, and it has to: removing the duplicates on the way would turn the second
  // request into the first.
  CompacterCours(ATous ? std::vector<uint32_t>{0} : std::vector<uint32_t>{0, 0});
}

void TAPICoursNormal::ActiverViolations(TypeOptionViolation AAction) {
  ServiceDirectDeFacade<IServicePlacementCoursDirect>(ListeProxies())->ActiverViolations(AAction);
}

void TAPICoursNormal::MettreAJourViolations(const std::vector<uint32_t>& ACours,
                                            const TypeDomaine& ADomaineModifie,
                                            uint32_t AAnciennePlaceVraie,
                                            TypeModeAuto AModeAutomatique) {
  ServiceDirectDeFacade<IServicePlacementCoursDirect>(ListeProxies())
      ->MettreAJourViolations(ACours, ADomaineModifie, AAnciennePlaceVraie, AModeAutomatique);
}

TRef<IServiceSubstitut> TAPICoursNormal::SubstitutDeLaBase() const {
  // The answer is null when the base has no such service registered, and callers must test it
  // before use. They then go on without the make-room lock, so its absence is not an error.
  if (!ListeProxies().ProxyRecense(IServiceSubstitut::IID)) return {};
  return ServiceDirectDeFacade<IServiceSubstitut>(ListeProxies());
}

void TAPICoursNormal::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceCours::IID));
}

}  // namespace calvane
