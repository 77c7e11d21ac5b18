/*
 * Creates, splits, duplicates, changes and deletes courses for the base's course service. A father
 * holds the slot and its children hold places relative to it, so a write on a father is carried to
 * the children where they share the value. Multi-step operations run in EnTransactionCours, name a
 * refused course by its position in the caller's list, and hold compaction off with
 * VerrouillerCompactage while rows are in between states. A change on part of the weeks first
 * splits the course with Fractionner; compaction can later merge twins that no longer differ.
 */
#include "services/cours/ImplServiceMrv_Cours_Direct.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/gep/Requetes_ServiceGEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_Substitut.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/cours/ServiceMrv_ViolationsCours.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/salles/ServicePrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/viescolaire/ServiceCoursGenantSession.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"

namespace calvane {

// Cuts a duration into day-sized pieces, the last one taking what is left: 10 places with 4 a day
// give 4, 4 and 2. A duration of 0 gives no piece. Without a day length the duration stays in one
// piece, since there is nothing to cut it by.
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

// Checks the whole request first, builds one model row, then creates the courses, their
// alternation, their resources and their sub-families in a single transaction. A refused resource
// therefore leaves no course behind. A count of zero or less is an empty request, not an error.
std::vector<uint32_t> TServiceCoursDirect::CreerCoursSimples(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
    const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    const std::vector<uint32_t>& ASousFamilles) {
  if (ANombreCours <= 0) return {};
  // A peer's count is checked before anything is made for it: the courses must get numbers
  // (and identifiers) of their own, and each one a relation per resource, in a table whose
  // rows are counted on 32 signed bits.
  const auto nombre = static_cast<uint64_t>(ANombreCours);
  // The product is formed on 64 bits, where it cannot wrap for a list that fits in memory: 1000
  // courses with 3 resources add 3000 relations to those already in the table, and the sum must
  // stay within 2147483647.
  const uint64_t relations = Relations().NombreArticles();
  if (nombre > Cours().NombreCoursCreables(AIdentifiantCours == 0) ||
      nombre * ANumerosRessources.size() + relations >
          static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    throw EArgumentInvalide("Création cours nombre hors de la capacité de la base");
  // The domain is tested for emptiness before the frequency test, so a caller who sends no week
  // gets the message that says so.
  if (ADomainePotentiel.EstVide())
    throw EDomaineRefusePourCours("Création cours domaine potentiel vide");
  if (ADuree == 0) throw EArgumentInvalide("Création cours durée 0");
  // The fortnight asked must share at least one week with the potential domain; otherwise the
  // course could run in none of its weeks. A base without year parameters skips the test.
  if (const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base()))
    if (annee->GetDomaineFrequence(FrequenceDeGenrePeriode(AQuinzainesPotentielles))
            .EstDisjoint(ADomainePotentiel))
      throw EDomaineRefusePourCours(
          "Création cours sur fréquence incompatible avec son domaine potentiel");
  // A course without resources is accepted when the caller allows it, as the imports below do
  // before they add the teachers separately.
  if (ANumerosRessources.empty() && !AAutoriserCreationVide)
    throw EArgumentInvalide("Création cours sans ressource sans autorisation");
  // A calendar of 0 asks for a default. Teachers, rooms and an empty list take the first calendar,
  // as they belong to no class; classes, parts and groups take that of the first resource in the
  // list. The others in the list do not weigh in the choice.
  uint32_t calendrier = ACalendrier;
  if (auto* calendriers = TableDeBaseSiPresente<TXiCalendrier>(Base());
      calendrier == 0 && calendriers && calendriers->NombreArticles() > 0)
    calendrier =
        ANumerosRessources.empty() || AGenreRessources == Professeur || AGenreRessources == Salle
            ? calendriers->PremierCalendrier()
            : CalendrierDeRessource(AGenreRessources, ANumerosRessources.front());
  TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(calendrier, true);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(AMatiere, false);

  // The row common to the courses to create. The copies made from it in the loop differ by what
  // DoCreerCours fills in.
  TypeCours modele = Cours().NouvelArticle();
  modele.StatutCours = EnseignementNormal;
  modele.Parente = CoursSimple;
  // The wish for a week goes into ChoixSemaine and the period stays open while the course is
  // unplaced: SemaineA gives {S1} with SemaineQ, SemaineB gives {S2} with SemaineQ. SemaineAB
  // alone fixes the period at once, since such a course runs in both weeks wherever it is put.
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
  // The number of places in a week stands for "no place yet", being one past the last place
  // counted from 0. Duplication uses the same value for its unplaced copies.
  modele.Place = grille ? grille->GetPlacesParSemaine() : 0;
  modele.Duree = ADuree;
  modele.Etat = APoser;
  modele.NumeroMatiere = AMatiere;
  modele.NumeroCalendrier = calendrier;
  modele.CoEnseignement = false;
  modele.PersonnaliseForce = false;
  modele.ImpressionMonoBloc = {};
  modele.ImpressionSeancesProfs = TISP_Aucun;

  return EnTransactionCours([&] {
    // The numbers are returned in the order of creation, and the steps after the loop work on the
    // whole list at once.
    std::vector<uint32_t> crees;
    for (int32_t rang = 0; rang < ANombreCours; ++rang) {
      TypeCours cours = modele;
      // A given identifier is shared by the courses created, which makes them twins for
      // compaction; 0 asks for a fresh one for each.
      cours.IdentifiantCours = AIdentifiantCours;
      crees.push_back(DoCreerCours(cours));
    }
    // The alternation each course's own record gives; its refusals change nothing here.
    ModifierAlternance(crees, ADomainePotentiel, 0);
    // The resources come after the alternation, so their relations are written on courses whose
    // weeks are settled.
    AjouterRessourcesCreees(crees, ADomainePotentiel, ANumerosRessources, AGenreRessources);
    // The sub-families are checked one by one before the family service is called, so an unknown
    // number raises and undoes the creation. A link the service then refuses is passed over and
    // the courses stay.
    if (!ASousFamilles.empty()) {
      auto& sousFamilles = TableDeBase<TXiSousFamille>(Base());
      for (uint32_t sousFamille : ASousFamilles)
        sousFamilles.VerifierArticleExiste(sousFamille, false);
      ServiceDirectDeFacade<IServiceRelationFamille>(ListeProxies())
          ->MettreAJourSousFamillesElements(FAM_Cours, crees, ASousFamilles, {},
                                            OOT_ContinuerSiErreur);
    }
    return crees;
  });
}

// Finds the calendar a class, a part or a group leads to. A part goes through its class, a group
// through its components. The result is 0 for other kinds of resource, and when a table or a row
// is absent.
uint32_t TServiceCoursDirect::CalendrierDeRessource(TypeGenreRessource AGenre,
                                                    uint32_t ARessource) {
  const auto calendrierDeClasse = [&](uint32_t AClasse) {
    const auto* classes = TableDeBaseSiPresente<TXiClasse>(Base());
    return classes && classes->ArticleExiste(AClasse)
               ? classes->Donnees(AClasse).NumeroCalendrierPreferentiel
               : 0u;
  };
  const auto calendrierDePartie = [&](uint32_t APartie) {
    const auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(Base());
    return parties && parties->ArticleExiste(APartie)
               ? calendrierDeClasse(parties->Donnees(APartie).NumeroClasse)
               : 0u;
  };
  switch (AGenre) {
    case TypeGenreRessource::Classe:
      return calendrierDeClasse(ARessource);
    case PartieDivision:
      return calendrierDePartie(ARessource);
    case Groupe: {
      auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base());
      if (!composantes) return 0;
      // The calendar its components share; none when they differ.
      std::set<uint32_t> calendriers;
      for (const TypeGenreRessourceEtNumero& composante : composantes->ListeComposantes(ARessource))
        calendriers.insert(composante.Genre == TypeGenreRessource::Classe
                               ? calendrierDeClasse(composante.Numero)
                               : calendrierDePartie(composante.Numero));
      // Components in calendars 2, 2 and 2 give 2; components in 2 and 3 give 0. A component
      // without a calendar counts as 0 in the set, so beside one in calendar 2 the group has none
      // either. A group with no component gives 0.
      return calendriers.size() == 1 ? *calendriers.begin() : 0;
    }
    default:
      return 0;
  }
}

// Gives the resources to freshly created courses by one of two roads: direct relation rows in a
// simulation, the course facade otherwise. A refusal on either road becomes
// ERessourceRefuseeDansCours, which makes the caller's transaction undo the courses.
void TServiceCoursDirect::AjouterRessourcesCreees(const std::vector<uint32_t>& ACrees,
                                                  const TypeDomaine& ADomainePotentiel,
                                                  const std::vector<uint32_t>& ANumerosRessources,
                                                  TypeGenreRessource AGenreRessources) {
  if (ANumerosRessources.empty()) return;
  if (Base().EstEnSimulation()) {
    // A simulation writes the relations as they are, a group bringing its components.
    try {
      auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base());
      for (uint32_t cours : ACrees)
        for (uint32_t ressource : ANumerosRessources) {
          // The resource comes first and a group's components follow: a group made of two parts
          // gives three relations on each course. The facade is not called in a simulation, so the
          // components have to be listed here.
          std::vector<TypeGenreRessourceEtNumero> liees{{AGenreRessources, ressource}};
          if (AGenreRessources == Groupe && composantes)
            for (const TypeGenreRessourceEtNumero& composante :
                 composantes->ListeComposantes(ressource))
              liees.push_back(composante);
          for (const TypeGenreRessourceEtNumero& liee : liees) {
            TypeRelationCoursRessource relation = Relations().NouvelArticle();
            relation.NumeroCours = cours;
            relation.GenreRessource = liee.Genre;
            relation.NumeroRessource = liee.Numero;
            relation.DomaineRelation = ADomainePotentiel;
            DoCreerRelationCoursRessource(relation);
          }
        }
    } catch (const EExceptionSerialisable&) {
      throw ERessourceRefuseeDansCours(
          "Création de cours en simulation refusée car ressource refusée");
    }
    return;
  }
  // The facade takes an effect date; the annual one is used as the courses have just been made. A
  // non-empty answer, even for one course, counts as a refusal of the whole.
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  if (!ServiceDirectDeFacade<IServiceCours>(ListeProxies())
           ->ModifierRessources(annuel, ACrees, AGenreRessources, {}, ANumerosRessources,
                                ADomainePotentiel, {})
           .empty())
    throw ERessourceRefuseeDansCours("Création de cours refusée car ressource refusée");
}

// Adds a child to a simple course or to a father. The arguments are checked against the father
// before anything is written; then a simple course is turned into a father and the child is made
// as a copy of it with its own place, duration and period. Children have one level: a child cannot
// be given a child.
uint32_t TServiceCoursDirect::CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                        TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                        uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                        uint32_t APonderation) {
  TypeCours pere;
  LireCours(ACoursPere, pere);
  if (pere.Parente == CoursFils)
    throw EArgumentInvalide("Création de cours fils d'un cours déjà fils");
  // The place is counted from the father's start, so a father of 4 places accepts 0 to 3.
  if (APlaceRelative >= pere.Duree)
    throw EArgumentInvalide("Création de cours fils commençant après la fin du père");
  // A duration of 0 means "to the end of the father": in a father of 4 places, a child at place 1
  // gets 3.
  uint32_t duree = ADuree;
  if (duree == 0)
    duree = pere.Duree - APlaceRelative;
  else if (APlaceRelative + duree > pere.Duree)
    throw EArgumentInvalide("Création de cours fils finissant après son père");
  // A father that runs in both weeks leaves no open fortnight to a child: the child must name one
  // week or both.
  if (pere.Periode == SemaineAB && AQuinzaine == SemaineQ)
    throw EArgumentInvalide("Création de cours fils semaineQ dans père AB");
  if (AMatiere != 0) TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(AMatiere, false);
  if (AAlternance != 0)
    TableDeBase<TXiAlternance>(Base()).VerifierArticleExiste(AAlternance, false);
  if (APonderation != 0)
    TableDeBase<TXiPonderation>(Base()).VerifierArticleExiste(APonderation, false);

  HistoriserStd(ACoursPere, ADateEffet, TypeDomaine::Plein());
  // Read again after the historisation, because this row is the base of the father's rewrite and
  // of the child's copy.
  LireCours(ACoursPere, pere);
  // Kept from before the change: the rewrite makes the row a father, and the transfer of
  // arrangements at the end still needs to know whether this child is the first.
  const bool etaitSimple = pere.Parente == CoursSimple;
  return EnTransactionCours([&] {
    // The course becomes a father before its first child is created, so that the child is attached
    // to a row that already is one. A course that was a father already is left as it stands.
    if (etaitSimple) {
      pere.Parente = CoursPere;
      pere.ModeRepartition = TypeModeRepartition::Personnalise;
      pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      DoModifierCours(ACoursPere, pere);
      // A father does not stand in the way of council sessions: its children do.
      if (auto* genants = TableDeBaseSiPresente<TXiCoursGenantSession>(Base()))
        if (const std::vector<uint32_t> lignes = genants->CoursGenantsDeCours(ACoursPere);
            !lignes.empty())
          ServiceDirectDeFacade<IServiceCoursGenantSession>(ListeProxies())
              ->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
    }
    // Starts from the father's row, so status, calendar, state and weeks agree with it; the lines
    // below replace what belongs to a child alone.
    TypeCours fils = pere;
    fils.Ident = 0;
    fils.Place = APlaceRelative;
    fils.Duree = duree;
    // An open fortnight is stored as SemaineA on a child. A father in SemaineAB was refused above
    // for this case, so the father here is in a single week or open.
    fils.Periode = AQuinzaine == SemaineQ ? SemaineA : AQuinzaine;
    fils.ModeRepartition = TypeModeRepartition::Aucun;
    fils.ModeRepartitionReel = TypeModeRepartition::Aucun;
    fils.Parente = CoursFils;
    fils.InfosCours.Exclure(kInfoRessourcesPartielles);
    fils.EstExtrait = false;
    // Zero means "as the father" for the subject, the alternation and the weighting, which the
    // copy has already brought along.
    if (AMatiere != 0) fils.NumeroMatiere = AMatiere;
    if (AAlternance != 0) fils.NumeroAlternance = AAlternance;
    if (APonderation != 0) fils.NumeroPonderation = APonderation;
    // With 0 the creation gives the child an identifier of its own; the father's, copied above,
    // would make the two look like twins.
    fils.IdentifiantCours = 0;
    fils.NumeroCoursPere = ACoursPere;
    // Unless the caller chose one, the alternation inherited from the father is worked out again
    // when the child runs in another period. A father in SemaineAB with a child in SemaineA is
    // such a case.
    if (AAlternance == 0 && fils.Periode != pere.Periode)
      if (TBaseXiMrv* base = BaseMrv())
        if (auto* alternances = base->Requetes<TRequetesAlternance>())
          fils.NumeroAlternance = alternances->AlternanceDeCours(fils);
    const uint32_t cree = DoCreerCours(fils);
    // The first child takes the week-level arrangements the simple course had.
    if (etaitSimple && ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID))
      ListeProxies().GetProxyParInterface<IServiceSubstitutDirect>()->TransfererAmenagementsCours(
          ACoursPere, cree, TypeDomaine::Plein(), cTransfertPereVers1erFils);
    return cree;
  });
}

namespace {

// The father-course marks of the constraint engine, trusted while a deletion of many
// courses runs; nothing on a base without the engine's caches.
class TOptimisationsPeresSuppression {
 public:
  // Each step may find nothing: another kind of base, no calculation caches, no constraint set.
  // The pointer then stays null and the object does nothing at either end.
  explicit TOptimisationsPeresSuppression(TBaseXi& ABase) {
    auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
    TMrvCachesCalcul* caches = base ? TMrvCachesCalcul::De(*base) : nullptr;
    TJeuDeContraintesCours* jeu = caches ? caches->JeuDeContraintesCours() : nullptr;
    FOptimisations = jeu ? jeu->OptimPere() : nullptr;
    if (FOptimisations) FOptimisations->FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  }
  // Releasing in the destructor covers the exits by exception, so the marks do not outlast the
  // deletion.
  ~TOptimisationsPeresSuppression() {
    if (FOptimisations) FOptimisations->LibererOptimisationsCoursPeres();
  }
  // Copying is forbidden because two owners would release the same marks twice.
  TOptimisationsPeresSuppression(const TOptimisationsPeresSuppression&) = delete;
  TOptimisationsPeresSuppression& operator=(const TOptimisationsPeresSuppression&) = delete;

 private:
  TOptimisationsCoursPeres* FOptimisations = nullptr;
};

}  // namespace

// Detaches the lesson books a course has in the given weeks. The table is looked at first, so the
// service is called when there is a book to detach and a base without that service is not asked
// for it. The numbers of the detached books are not passed on.
void TServiceCoursDirect::DetacherCahiers(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(Base());
  if (!cahiers || cahiers->CahiersDeCoursDansDomaine(ANumeroCours, ADomaine).empty()) return;
  std::vector<uint32_t> detaches;
  ServiceDirectDeFacade<IServiceCahierDeTexte>(ListeProxies())
      ->DetacherCDTsDuCours(ANumeroCours, ADomaine, detaches);
}

// Takes a placed course out of the timetable ahead of its deletion. The history is kept first and
// the lesson books are detached while the course still has its place; the unplacing comes last.
// False means the unplacing was refused and the deletion must not go on.
bool TServiceCoursDirect::DeposerAvantSuppression(const TypeDateEffet& ADateEffet,
                                                  uint32_t ANumeroCours,
                                                  TypeOptionsSuppressionCours AOptions,
                                                  int32_t APosition, TypeRefusMultiple& ARefus) {
  HistoriserStd(ANumeroCours, ADateEffet, TypeDomaine::Plein());
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  DetacherCahiers(ANumeroCours, cours.DomainePotentiel);
  // Locked courses and children are allowed here because the caller has already tested the lock
  // and is deleting the whole course. Closed weeks still need the caller's own option.
  TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles, cAutoriserDeposeFils,
                                 cEtendreDeposeQuinzaineNonPlacee};
  if (AOptions.Contient(cSupprimerAussiSurDomaineCloture)) options.Inclure(cAutoriserDeposeCloture);
  if (AOptions.Contient(cConserverSubstituts)) options.Inclure(cSubstitutsGarantisViables);
  const TypeRefus refus = ServiceDirectDeFacade<IServiceCours>(ListeProxies())
                              ->Deposer(ADateEffet, ANumeroCours, TypeDomaine::Plein(), options);
  // One unplacing can be refused for several reasons, and they are reported under the same
  // position.
  for (TypeCodeRefus code : refus) AjouterRefus(ARefus, code, APosition);
  return refus.Vide();
}

// Clears what hangs on the course outside its own tables: memos, family links and lesson books. It
// must run while the course row exists, since the potential domain is read from it.
void TServiceCoursDirect::DetacherAvantSuppression(uint32_t ANumeroCours) {
  // A service is asked only when it has rows to clear: a base without them needs none.
  if (auto* memos = TableDeBaseSiPresente<TXiMemoCours>(Base());
      memos && !memos->MemosDeCours(ANumeroCours).empty())
    ServiceDirectDeFacade<IServiceMemoCours>(ListeProxies())->SupprimerDeCours(ANumeroCours);
  if (auto* familles = TableDeBaseSiPresente<TXiRelationFamille>(Base())) {
    const std::vector<uint32_t> relations = familles->NumerosDElement(ANumeroCours, FAM_Cours);
    if (!relations.empty())
      ServiceDirectDeFacade<IServiceRelationFamille>(ListeProxies())
          ->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  }
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  DetacherCahiers(ANumeroCours, cours.DomainePotentiel);
}

// Deletes one course of the list and says whether it went. A refusal is added to ARefus and the
// caller goes on with the next course. The multiple rooms of a deleted normal course are handed
// back for an update made once at the end.
bool TServiceCoursDirect::SupprimerUnCours(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                           TypeOptionsSuppressionCours AOptions, int32_t APosition,
                                           TypeRefusMultiple& ARefus,
                                           std::set<uint32_t>& ASallesMultiples,
                                           bool& ANormalSupprime) {
  TypeCours cours;
  // A number listed twice is refused here the second time, and so is a child listed after the
  // father that took it along.
  if (!LireCoursSiExistant(ANumeroCours, cours)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, APosition);
    return false;
  }
  // Tested before the unplacing, which accepts locked courses: without this test a lock would stop
  // nothing.
  if (cours.Etat == Impose && !AOptions.Contient(cAutoriserSuppressionVerrouilles)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_VERROUILLE, APosition);
    return false;
  }
  std::vector<uint32_t> salles;
  if (cours.StatutCours == EnseignementNormal) {
    if (cours.EstPlace()) {
      if (!DeposerAvantSuppression(ADateEffet, ANumeroCours, AOptions, APosition, ARefus))
        return false;
      // The unplacing changed the row, so it is read again before its father or child nature is
      // used.
      LireCours(ANumeroCours, cours);
    }
    if (!AOptions.Contient(cPourCompactage))
      if (const auto* tableSalles = TableDeBaseSiPresente<TXiSalle>(Base()))
        for (uint32_t relation : Relations().NumerosDeCours(ANumeroCours)) {
          const TypeRelationCoursRessource& ligne = Relations().Donnees(relation);
          if (ligne.GenreRessource == Salle && tableSalles->EstSalleMultiple(ligne.NumeroRessource))
            salles.push_back(ligne.NumeroRessource);
        }
    // The children go before their father. The lock was judged on the father, so their own locks
    // are lifted by option: an unlocked father is not held back by a locked child. One refused
    // child is enough to keep the father.
    if (cours.Parente == CoursPere) {
      TypeOptionsSuppressionCours options = AOptions;
      options.Inclure(cAutoriserSuppressionVerrouilles);
      const TypeRefusMultiple refusFils =
          Supprimer(ADateEffet, Cours().NumerosCoursFils(ANumeroCours), options);
      if (!refusFils.empty()) {
        FusionnerRefusMultiple(ARefus, refusFils);
        return false;
      }
    }
  } else if (cours.StatutCours == EnseignementHistorique && !AOptions.Contient(cPourCompactage) &&
             ListeProxies().ProxyRecense(IServiceSubstitut::IID)) {
    ListeProxies().GetProxyParInterface<IServiceSubstitut>()->SupprimerAmenagementsALaSemaine(
        ANumeroCours, false, false, false, false, TypeDomaine::Plein());
  }
  // The attachments go first and the row last, as the services called here look the course up by
  // its number.
  DetacherAvantSuppression(ANumeroCours);
  DoSupprimerCours(ANumeroCours);
  if (cours.StatutCours == EnseignementNormal) {
    ANormalSupprime = true;
    // Noted once the course has really gone, so a room whose course was refused is not updated for
    // it. The set keeps one entry for a room used by several courses.
    ASallesMultiples.insert(salles.begin(), salles.end());
  }
  return true;
}

// Deletes a list in one transaction with compaction held off. Refused courses are reported by
// position while the others are deleted, unless cRaiseSiErreur turns a single refusal into the
// undoing of the whole. It calls itself through SupprimerUnCours for the children of a father.
TypeRefusMultiple TServiceCoursDirect::Supprimer(const TypeDateEffet& ADateEffet,
                                                 const std::vector<uint32_t>& AListeCours,
                                                 TypeOptionsSuppressionCours AOptions) {
  if (AListeCours.empty()) return {};
  // Compaction could merge or remove courses of this list while it is walked. The counter is
  // raised here and lowered on both ways out, normal and by exception.
  VerrouillerCompactage(1, {}, 0);
  TypeRefusMultiple refus;
  try {
    std::optional<TOptimisationsPeresSuppression> optimisations;
    // Set up from two courses on. Being declared inside the try block, the marks are released
    // before compaction is let go.
    if (AListeCours.size() >= 2) optimisations.emplace(Base());
    refus = EnTransactionCours([&] {
      TypeRefusMultiple resultat;
      std::set<uint32_t> sallesMultiples;
      bool normalSupprime = false;
      for (size_t position = 0; position < AListeCours.size(); ++position)
        SupprimerUnCours(ADateEffet, AListeCours[position], AOptions,
                         static_cast<int32_t>(position), resultat, sallesMultiples, normalSupprime);
      // The groups of rooms are updated after the last deletion, once for each room, and not at
      // all when the deletion is itself part of a compaction.
      if (!AOptions.Contient(cPourCompactage) && normalSupprime && !sallesMultiples.empty()) {
        const TRef<IServicePrioriteRessourceGroupeDeSalles> priorites =
            ServiceDirectDeFacade<IServicePrioriteRessourceGroupeDeSalles>(ListeProxies());
        for (uint32_t salle : sallesMultiples) priorites->MiseAJourDeGroupeDeSalles(salle);
      }
      // Raised inside the transaction, so the courses already deleted come back.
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

// Deletes the courses on some weeks by splitting them first: the part on the weeks to delete keeps
// the number and is then deleted, and the rest lives on under a new number. For a course on weeks
// 1 to 20 and a domain of 5 to 8, weeks 5 to 8 go and the new course has the other sixteen.
TypeRefusMultiple TServiceCoursDirect::SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                           const std::vector<uint32_t>& AListeCours,
                                                           const TypeDomaine& ADomaine) {
  VerrouillerCompactage(1, {}, 0);
  TypeRefusMultiple refus;
  try {
    refus = EnTransactionCours([&] {
      TypeRefusMultiple resultat;
      for (size_t position = 0; position < AListeCours.size(); ++position) {
        const auto rang = static_cast<int32_t>(position);
        const uint32_t numero = AListeCours[position];
        TypeCours cours;
        if (!LireCoursSiExistant(numero, cours)) {
          AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT, rang);
          continue;
        }
        // A course with none of the weeks has nothing to lose: deleting it would take
        // weeks that were not asked.
        TypeCours pere;
        LireCours(cours.NumeroCoursPere, pere);
        if (pere.DomainePotentiel.EstDisjoint(ADomaine)) continue;
        // The father keeps the weeks to delete, a new course the others.
        uint32_t cree = 0;
        if (!Fractionner(cours.NumeroCoursPere, ADomaine, cModeManuel, cree).Vide()) {
          AjouterRefus(resultat, CODE_REFUS_FRACTIONNEMENT, rang);
          continue;
        }
        // The inner list has one course, so its refusals carry the position 0; they are added
        // again under the position the caller knows.
        for (const TypeItemRefusMultiple& item : Supprimer(ADateEffet, {numero}, {}))
          AjouterRefus(resultat, item.CodeRefus, rang);
      }
      return resultat;
    });
  } catch (...) {
    VerrouillerCompactage(-1, {}, 0);
    throw;
  }
  VerrouillerCompactage(-1, {}, 0);
  return refus;
}

// Common frame of the changes on part of the year. For each course it splits off the untouched
// weeks, keeps the history, tests ACondition, applies AModification to the course and to its
// children, and finally asks for a compaction. ACondition receives the number, the row and the
// weeks; AModification receives the row and whether it is a child's.
template <class C, class M>
TypeRefusMultiple TServiceCoursDirect::ModifierCoursSurDomaine(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomaine, C&& ACondition, M&& AModification) {
  if (AListeCours.empty() || ADomaine.EstVide()) return {};
  // One transaction: a split made for a course is undone when its change then raises.
  return EnTransactionCours([&] {
    TypeRefusMultiple refus;
    std::vector<uint32_t> modifies;
    for (size_t position = 0; position < AListeCours.size(); ++position) {
      const auto rang = static_cast<int32_t>(position);
      const uint32_t numero = AListeCours[position];
      TypeCours cours;
      if (!LireCoursSiExistant(numero, cours)) {
        AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
        continue;
      }
      // The change applies to whole calendar periods: with a period of weeks 11 to 20, a request
      // on weeks 12 to 14 touches 11 to 20.
      const TypeDomaine semaines = PeriodesTouchees(ADomaine, cours.NumeroCalendrier);
      // A course that lies within the touched periods needs no split. One on weeks 1 to 30 with 11
      // to 20 touched is cut, and this number keeps 11 to 20.
      if (!(cours.DomainePotentiel <= semaines)) {
        // The course keeps the touched periods, a new one the others with the old value.
        uint32_t cree = 0;
        const TypeRefus refusFraction = Fractionner(numero, semaines, cModeManuel, cree);
        if (!refusFraction.Vide()) {
          for (TypeCodeRefus code : refusFraction) AjouterRefus(refus, code, rang);
          continue;
        }
      }
      HistoriserStd(numero, ADateEffet, ADomaine);
      // The split and the historisation both may have rewritten the course; working on the earlier
      // copy would bring its old weeks back.
      LireCours(numero, cours);
      if (!ACondition(numero, cours, semaines)) {
        AjouterRefus(refus, CODE_REFUS_CONDITIONS_SPECIFIQUES, rang);
        continue;
      }
      // The course itself is written whatever AModification returns. The result counts for the
      // children, which are rewritten when it is true.
      AModification(cours, false);
      DoModifierCours(numero, cours);
      if (cours.Parente == CoursPere)
        for (uint32_t numeroFils : Cours().NumerosCoursFils(numero)) {
          TypeCours fils;
          LireCours(numeroFils, fils);
          if (AModification(fils, true)) DoModifierCours(numeroFils, fils);
        }
      modifies.push_back(numero);
    }
    // A sense of 0 leaves the lock counter as it is and asks for a compaction of the changed
    // courses. Parts that the change has made alike again can merge, unless a caller up the stack
    // holds compaction off.
    VerrouillerCompactage(0, modifies, 0);
    return refus;
  });
}

namespace {

// The annual effect date used by the entry points that take none.
TypeDateEffet DateEffetStandard() {
  TypeDateEffet standard;
  standard.InitAnnuel(true);
  return standard;
}

// The condition for changes that suit any course.
bool SansCondition(uint32_t, const TypeCours&, const TypeDomaine&) {
  return true;
}

// Writes AValeur into the field; a child is rewritten when its value changes.
template <class T>
auto EcrireChamp(T TypeCours::*AChamp, T AValeur) {
  // The pointer to the field and the value are captured by copy, so the returned function outlives
  // the call that made it. The comparison comes before the assignment; after it, there would be no
  // change left to see.
  return [AChamp, AValeur](TypeCours& ACours, bool) {
    const bool change = !(ACours.*AChamp == AValeur);
    ACours.*AChamp = AValeur;
    return change;
  };
}

}  // namespace

// Says whether a course may be marked as co-taught: a normal or historical simple course without
// distribution, with at least two teacher relations in the weeks, none of which has a subject of
// its own.
bool TServiceCoursDirect::SansObstacleAuCoEnseignement(uint32_t ANumeroCours,
                                                       const TypeCours& ACours,
                                                       const TypeDomaine& ASemaines) {
  if (ACours.StatutCours != EnseignementNormal && ACours.StatutCours != EnseignementHistorique)
    return false;
  if (ACours.Parente != CoursSimple || ACours.ModeRepartition != TypeModeRepartition::Aucun)
    return false;
  const std::vector<uint32_t> professeurs =
      Relations().NumerosDeCoursEtGenreDansDomaine(ANumeroCours, Professeur, ASemaines);
  // Relations are counted, not distinct teachers, and those outside the weeks do not count.
  if (professeurs.size() < 2) return false;
  const auto* matieres = TableDeBaseSiPresente<TXiMatiere>(Base());
  // The table has a row that stands for "no subject". A relation pointing to it is treated like
  // one with 0, so it does not stand in the way.
  const uint32_t matiereVide = matieres ? matieres->MatiereVide() : 0;
  return std::none_of(professeurs.begin(), professeurs.end(), [&](uint32_t ARelation) {
    const uint32_t matiere = Relations().Donnees(ARelation).NumeroMatiere;
    return matiere != 0 && matiere != matiereVide;
  });
}

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(
    const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine, bool AValeur) {
  return ModifierCoEnseignementAvecHistorisation(DateEffetStandard(), AListeCours, ADomaine,
                                                 AValeur);
}

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignementAvecHistorisation(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomaine, bool AValeur) {
  // Removing the mark is possible on any course; setting it has to pass the test above, and a
  // course that fails is refused with CODE_REFUS_CONDITIONS_SPECIFIQUES. The change returns false,
  // so children are not rewritten.
  return ModifierCoursSurDomaine(
      ADateEffet, AListeCours, ADomaine,
      [&](uint32_t ANumero, const TypeCours& ACours, const TypeDomaine& ASemaines) {
        return !AValeur || SansObstacleAuCoEnseignement(ANumero, ACours, ASemaines);
      },
      [AValeur](TypeCours& ACours, bool) {
        ACours.CoEnseignement = AValeur;
        return false;
      });
}

TypeRefusMultiple TServiceCoursDirect::ModifierAvecInterClasse(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
    const TypeDomaine& ADomaine, bool AValeur) {
  return ModifierCoursSurDomaine(ADateEffet, AListeCours, ADomaine, SansCondition,
                                 EcrireChamp(&TypeCours::AvecInterClasse, AValeur));
}

TypeRefusMultiple TServiceCoursDirect::ModifierSite(const TypeDateEffet& ADateEffet,
                                                    const std::vector<uint32_t>& AListeCours,
                                                    const TypeDomaine& ADomaine, uint32_t ASite) {
  // The site is checked once before the loop, so an unknown number raises before a course has been
  // split for it.
  TableDeBase<TXiSite>(Base()).VerifierArticleExiste(ASite, true);
  return ModifierCoursSurDomaine(ADateEffet, AListeCours, ADomaine, SansCondition,
                                 EcrireChamp(&TypeCours::NumeroSite, ASite));
}

TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                                           const TypeDomaine& ADomaine,
                                                           uint32_t APonderation) {
  TableDeBase<TXiPonderation>(Base()).VerifierArticleExiste(APonderation, false);
  return ModifierCoursSurDomaine(DateEffetStandard(), AListeCours, ADomaine, SansCondition,
                                 EcrireChamp(&TypeCours::NumeroPonderation, APonderation));
}

// Sets the alternation, or has it worked out from the course when AAlternance is 0, which is how
// the creation of simple courses calls it. On a base without the alternation queries a 0 is stored
// as it is.
TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(const std::vector<uint32_t>& AListeCours,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t AAlternance) {
  TableDeBase<TXiAlternance>(Base()).VerifierArticleExiste(AAlternance, true);
  TBaseXiMrv* base = BaseMrv();
  auto* alternances = base ? base->Requetes<TRequetesAlternance>() : nullptr;
  return ModifierCoursSurDomaine(
      DateEffetStandard(), AListeCours, ADomaine, SansCondition,
      [&](TypeCours& ACours, bool AFils) {
        // A child of another fortnight than its father's takes the alternation of its weeks.
        uint32_t valeur = AAlternance;
        if (AFils && ACours.Periode != Cours().Donnees(ACours.NumeroCoursPere).Periode) valeur = 0;
        // Compared before the assignment and with the value asked, not the computed one: a child
        // that should take the alternation of its weeks is rewritten as soon as it holds a number.
        const bool change = valeur != ACours.NumeroAlternance;
        ACours.NumeroAlternance =
            valeur == 0 && alternances ? alternances->AlternanceDeCours(ACours) : valeur;
        return change;
      });
}

TypeRefusMultiple TServiceCoursDirect::ModifierModalite(const std::vector<uint32_t>& AListeCours,
                                                        const TypeDomaine& ADomaine,
                                                        uint32_t AModalite) {
  TableDeBase<TXiModalite>(Base()).VerifierArticleExiste(AModalite, false);
  return ModifierCoursSurDomaine(DateEffetStandard(), AListeCours, ADomaine, SansCondition,
                                 EcrireChamp(&TypeCours::NumeroModalite, AModalite));
}

// Changes the wish for a week. Listed courses are rewritten and their children left alone, since
// the change returns false.
TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(
    const std::vector<uint32_t>& AListeCours, TypeChoixSemaine AValeur,
    const TypeDomaine& ADomaine) {
  TBaseXiMrv* base = BaseMrv();
  auto* alternances = base ? base->Requetes<TRequetesAlternance>() : nullptr;
  return ModifierCoursSurDomaine(
      DateEffetStandard(), AListeCours, ADomaine, SansCondition, [&](TypeCours& ACours, bool) {
        ACours.ChoixSemaine = AValeur;
        // The alternation follows the wish while the course has no place and is set to automatic.
        // A placed course already runs in definite weeks and a hand-picked alternation is not
        // overwritten.
        if (!ACours.EstPlace() && ACours.AlternanceAutomatique && alternances)
          ACours.NumeroAlternance = alternances->AlternanceDeCours(ACours);
        return false;
      });
}

// Changes the subject and the election mode for the whole year, so there is no split. A subject of
// 0 leaves the present one and changes the election mode alone. Children follow when they still
// had both values of their father.
TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(const TypeDateEffet& ADateEffet,
                                                       const std::vector<uint32_t>& AListeCours,
                                                       uint32_t AMatiere,
                                                       TypeModaliteDElection AModaliteDElection) {
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(AMatiere, true);
  auto changer = [&](TypeCours& ACours) {
    if (AMatiere != 0) ACours.NumeroMatiere = AMatiere;
    ACours.ModaliteDElection = AModaliteDElection;
  };
  return EnTransactionCours([&] {
    TypeRefusMultiple refus;
    for (size_t position = 0; position < AListeCours.size(); ++position) {
      const uint32_t numero = AListeCours[position];
      if (!CoursExiste(numero)) {
        AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, static_cast<int32_t>(position));
        continue;
      }
      HistoriserStd(numero, ADateEffet, TypeDomaine::Plein());
      TypeCours cours;
      LireCours(numero, cours);
      // The values before the change are needed further down to tell the children that followed
      // their father from those that did not.
      const TypeCours ancien = cours;
      changer(cours);
      // Written before the violations are counted, so the count reads the new subject from the
      // table.
      DoModifierCours(numero, cours);
      // A subject's constraints (its maximum hours, its successions) count the course again.
      if (TBaseXiMrv* base = BaseMrv())
        MajViolationsCours(*base, numero, cours.DomaineCours, Cours().PlaceReelle(cours),
                           cModeManuel, false);
      if (ancien.Parente != CoursPere) continue;
      for (uint32_t numeroFils : Cours().NumerosCoursFils(numero)) {
        TypeCours fils;
        LireCours(numeroFils, fils);
        // A child that had a subject of its own keeps it.
        if (fils.NumeroMatiere != ancien.NumeroMatiere ||
            fils.ModaliteDElection != ancien.ModaliteDElection)
          continue;
        changer(fils);
        DoModifierCours(numeroFils, fils);
      }
    }
    return refus;
  });
}

TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                                       const TypeDomaine& ADomaine,
                                                       uint32_t ALibelle) {
  TableDeBase<TXiLibelleCours>(Base()).VerifierArticleExiste(ALibelle, true);
  return ModifierCoursSurDomaine(DateEffetStandard(), AListeCours, ADomaine, SansCondition,
                                 EcrireChamp(&TypeCours::NumeroLibelle, ALibelle));
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationSTS(
    const std::vector<uint32_t>& AListeCours, TypeStatutExportationSTSWEB AValeur,
    const TypeDomaine& ADomaine) {
  return ModifierCoursSurDomaine(DateEffetStandard(), AListeCours, ADomaine, SansCondition,
                                 EcrireChamp(&TypeCours::StatutExportationSTSWEB, AValeur));
}

// Locks or unlocks on some weeks. Courses that are neither placed nor locked are left in their
// state without a refusal, unlike in ModifierVerrou.
TypeRefusMultiple TServiceCoursDirect::ModifierVerrouSurDomaine(
    const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine, TypeVerrou AVerrou) {
  const TypeEtatCours cible = AVerrou == NonVerrouille ? Pose : Impose;
  return ModifierCoursSurDomaine(
      DateEffetStandard(), AListeCours, ADomaine, SansCondition, [cible](TypeCours& ACours, bool) {
        // A child already in the wanted state, or without a place, returns false and is not
        // rewritten.
        if ((ACours.Etat != Impose && ACours.Etat != Pose) || ACours.Etat == cible) return false;
        ACours.Etat = cible;
        // The full lock replaces the yellow one; the two are not kept together.
        if (cible == Impose) ACours.VerrouJaune = false;
        return true;
      });
}

// Common frame of the changes that hold for the whole course, with neither split nor history. A
// first pass sorts out the courses that are missing or refused by ARefusee; a second one writes
// the others in a single transaction. AModification returns whether to write and receives the
// father's former row for a child, null for a listed course.
template <class R, class M>
TypeRefusMultiple TServiceCoursDirect::ModifierCoursExistants(
    const std::vector<uint32_t>& AListeCours, R&& ARefusee, bool AAvecFils, M&& AModification) {
  TypeRefusMultiple refus;
  std::vector<uint32_t> retenus;
  for (size_t position = 0; position < AListeCours.size(); ++position) {
    const auto rang = static_cast<int32_t>(position);
    TypeCours cours;
    if (!LireCoursSiExistant(AListeCours[position], cours)) {
      AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
      continue;
    }
    // A refused course is reported and the others are still changed.
    if (const TypeCodeRefus code = ARefusee(cours); code != CODE_REFUS_OK) {
      AjouterRefus(refus, code, rang);
      continue;
    }
    retenus.push_back(AListeCours[position]);
  }
  EnTransactionCours([&] {
    for (uint32_t numero : retenus) {
      TypeCours cours;
      // Read again in the second pass: an earlier course of the list may have changed this one, as
      // a father does its child.
      LireCours(numero, cours);
      // Copied before the change so that a child is compared with what its father held, not with
      // the new value.
      const TypeCours ancien = cours;
      if (AModification(cours, static_cast<const TypeCours*>(nullptr)))
        DoModifierCours(numero, cours);
      if (!AAvecFils || ancien.Parente != CoursPere) continue;
      for (uint32_t numeroFils : Cours().NumerosCoursFils(numero)) {
        TypeCours fils;
        LireCours(numeroFils, fils);
        if (AModification(fils, &ancien)) DoModifierCours(numeroFils, fils);
      }
    }
  });
  return refus;
}

namespace {

TypeCodeRefus AucunRefus(const TypeCours&) {
  return CODE_REFUS_OK;
}

// Refuses children, whose value has to come from their father.
TypeCodeRefus RefusDesFils(const TypeCours& ACours) {
  return ACours.Parente == CoursFils ? CODE_REFUS_COURS_FILS : CODE_REFUS_OK;
}

// Placed covers both the plain and the locked state.
bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == Impose || ACours.Etat == Pose;
}

}  // namespace

// Records how a father is really distributed. A mode other than Aucun makes sense on a father
// alone and is refused elsewhere; Aucun is accepted on any course and serves to clear the value.
TypeRefusMultiple TServiceCoursDirect::ModifierModeRepartitionReel(
    const std::vector<uint32_t>& AListeCours, TypeModeRepartition AMode) {
  TypeRefusMultiple refus;
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesCoursDeRessource>() : nullptr;
  for (size_t position = 0; position < AListeCours.size(); ++position) {
    const auto rang = static_cast<int32_t>(position);
    const uint32_t numero = AListeCours[position];
    TypeCours cours;
    if (!LireCoursSiExistant(numero, cours)) {
      AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
      continue;
    }
    if (cours.Parente != CoursPere && AMode != TypeModeRepartition::Aucun) {
      AjouterRefus(refus, CODE_REFUS_COURS_NON_PERE, rang);
      continue;
    }
    // The mark for partial resources is worked out again with the mode: it is set when a resource
    // of the father is missing in the children, and removed in the other cases, also when the
    // queries are not available.
    if (requetes && cours.Parente == CoursPere &&
        requetes->RessourceManquanteDansFilsDuPere(numero, true))
      cours.InfosCours.Inclure(kInfoRessourcesPartielles);
    else
      cours.InfosCours.Exclure(kInfoRessourcesPartielles);
    cours.ModeRepartitionReel = AMode;
    DoModifierCours(numero, cours);
  }
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationCalVane(
    const std::vector<uint32_t>& AListeCours, TypeStatusExportationCalVane AStatutExport) {
  TypeRefusMultiple refus;
  for (size_t position = 0; position < AListeCours.size(); ++position) {
    const uint32_t numero = AListeCours[position];
    TypeCours cours;
    if (!LireCoursSiExistant(numero, cours)) {
      AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, static_cast<int32_t>(position));
      continue;
    }
    // A transaction for each course with its children: a father and its children change together,
    // and a failure on one course does not undo those before it.
    EnTransactionCours([&] {
      cours.StatusExportationCalVane = AStatutExport;
      DoModifierCours(numero, cours);
      if (cours.Parente != CoursPere) return;
      for (uint32_t numeroFils : Cours().NumerosCoursFils(numero)) {
        TypeCours fils;
        if (!LireCoursSiExistant(numeroFils, fils)) continue;
        fils.StatusExportationCalVane = AStatutExport;
        DoModifierCours(numeroFils, fils);
      }
    });
  }
  return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionMonoBloc(
    const std::vector<uint32_t>& AListeCours, TypeImpsMonoBloc AMode) {
  return ModifierCoursExistants(AListeCours, AucunRefus, false,
                                [&](TypeCours& ACours, const TypeCours*) {
                                  ACours.ImpressionMonoBloc = AMode;
                                  return true;
                                });
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionSeancesProfs(
    const std::vector<uint32_t>& AListeCours, TypeImpSeancesProfs AMode) {
  return ModifierCoursExistants(AListeCours, AucunRefus, false,
                                [&](TypeCours& ACours, const TypeCours*) {
                                  ACours.ImpressionSeancesProfs = AMode;
                                  return true;
                                });
}

// Moves courses to another calendar. Children are refused when listed by themselves and follow
// their father when he is, so a family stays in one calendar.
TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(const std::vector<uint32_t>& AListeCours,
                                                          uint32_t ACalendrier) {
  if (AListeCours.empty()) return {};
  TableDeBase<TXiCalendrier>(Base()).VerifierArticleExiste(ACalendrier, true);
  return ModifierCoursExistants(AListeCours, RefusDesFils, true,
                                [&](TypeCours& ACours, const TypeCours*) {
                                  ACours.NumeroCalendrier = ACalendrier;
                                  return true;
                                });
}

// Toggles the roll-call mark of a week. Removing it also clears the teacher's entry mark; adding
// it sets that mark when the teacher entered the call, so the second set stays within the first as
// far as this method goes.
void TServiceCoursDirect::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                                          bool ASaisieProfesseur) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  if (cours.DomaineAppel.Contient(ASemaine)) {
    cours.DomaineAppel.EnleverSemaine(ASemaine);
    cours.DomaineAppelSaisieProf.EnleverSemaine(ASemaine);
  } else {
    cours.DomaineAppel.AjouterSemaine(ASemaine);
    if (ASaisieProfesseur) cours.DomaineAppelSaisieProf.AjouterSemaine(ASemaine);
  }
  DoModifierCours(ANumeroCours, cours);
}

// Adds weeks to both roll-call sets and removes none: weeks 3 and 4 added to 1 to 3 give 1 to 4.
void TServiceCoursDirect::AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                                       const TypeDomaine& ADomaineAppelSaisieProf) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  cours.DomaineAppel.AjouterDomaine(ADomaineAppel);
  cours.DomaineAppelSaisieProf.AjouterDomaine(ADomaineAppelSaisieProf);
  DoModifierCours(ANumeroCours, cours);
}

// Narrows the frame to placed courses: one without a place is refused before ARefusee is asked.
// Children are changed with their father, and both are written without a comparison.
template <class R, class M>
TypeRefusMultiple TServiceCoursDirect::ModifierCoursPlaces(const std::vector<uint32_t>& AListeCours,
                                                           R&& ARefusee, M&& AModification) {
  return ModifierCoursExistants(
      AListeCours,
      [&](const TypeCours& ACours) {
        return EstPlace(ACours) ? ARefusee(ACours) : CODE_REFUS_COURS_NON_PLACE;
      },
      true,
      [&](TypeCours& ACours, const TypeCours*) {
        AModification(ACours);
        return true;
      });
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                                      TypeVerrou AVerrou) {
  return ModifierCoursPlaces(
      AListeCours, [](const TypeCours&) { return CODE_REFUS_OK; },
      [AVerrou](TypeCours& ACours) {
        // Unlocking leaves a placed course and does not touch the yellow lock; locking clears it.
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
        // A locked course takes no yellow lock, which fits ModifierVerrou clearing it when the
        // lock is set.
        return ACours.Etat == Impose ? CODE_REFUS_COURS_VERROUILLE : CODE_REFUS_OK;
      },
      [AVal](TypeCours& ACours) { ACours.VerrouJaune = AVal; });
}

// Marks unplaced courses as failed, or clears the failure. A placed course is refused, as it
// cannot have failed and would lose its state here.
TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                                           TypeRaisonEchec ARaison) {
  if (AListeCours.empty()) return {};
  return ModifierCoursExistants(
      AListeCours,
      [](const TypeCours& ACours) {
        return EstPlace(ACours) ? CODE_REFUS_COURS_PLACE : CODE_REFUS_OK;
      },
      true,
      [ARaison](TypeCours& ACours, const TypeCours*) {
        // PasEnEchec sends the course back among those to place and resets the reason; another
        // value sets the failed state with it. State and reason are written together so that they
        // agree.
        if (ARaison == PasEnEchec) {
          ACours.Etat = APoser;
          ACours.RaisonEchec = Indetermine;
        } else {
          ACours.Etat = EnEchec;
          ACours.RaisonEchec = ARaison;
        }
        ACours.VerrouJaune = false;
        return true;
      });
}

TypeRefusMultiple TServiceCoursDirect::ModifierFractionnabilite(
    const std::vector<uint32_t>& AListeCours, bool AFractionnable) {
  return ModifierCoursExistants(AListeCours, RefusDesFils, true,
                                [AFractionnable](TypeCours& ACours, const TypeCours* APere) {
                                  // A child that differed from its father keeps its own value.
                                  if (APere && ACours.Fractionnable != APere->Fractionnable)
                                    return false;
                                  ACours.Fractionnable = AFractionnable;
                                  return true;
                                });
}

// Carries a shift of weeks between two periods of a calendar over to what depends on them:
// courses, resource relations, memos, cancellations and substitutes. Weeks may pass from one
// period to the other but none may appear or vanish. Courses that lose all their weeks are deleted
// or unplaced first, then the rest is rewritten.
void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(
    uint32_t ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
    const TypeDomaine& ANouveauDomaine1, const TypeDomaine& AAncienDomaine2,
    const TypeDomaine& ANouveauDomaine2, bool AForcerSuppressionSubstituts) {
  // Periods of weeks 1 to 10 and 11 to 20 may become 1 to 8 and 9 to 20; 1 to 8 and 11 to 20 would
  // lose weeks 9 and 10 and is refused.
  const TypeDomaine touchees = AAncienDomaine1 + AAncienDomaine2;
  if (!(touchees == ANouveauDomaine1 + ANouveauDomaine2))
    throw EArgumentInvalide(
        "Modification périodes non équilibrée, les sommes des domaines avant et après "
        "diffèrent");
  auto& calendriers = TableDeBase<TXiCalendrier>(Base());
  calendriers.VerifierArticleExiste(ANumeroCalendrier, false);
  // An unchanged first period ends the work here, after the arguments have been checked.
  if (AAncienDomaine1 == ANouveauDomaine1) return;
  if (TBaseXiMrv* base = BaseMrv())
    if (auto* domaines = base->Requetes<TRequetesDomaines>())
      if (!domaines->SemainesPeriodesCloturees(calendriers.Rang(ANumeroCalendrier))
               .EstDisjoint(touchees))
        throw EArgumentInvalide("Modification périodes avec semaines clotûrées !?");
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  const TypeDomaine anneeScolaire = annee ? annee->GetDomaineAnneeScolaire() : TypeDomaine::Plein();
  // The weeks of a set once the two periods have exchanged theirs.
  const auto transformer = [&](const TypeDomaine& ADomaine) {
    // With 1 to 10 and 11 to 20 becoming 1 to 8 and 9 to 20, a set of 1 to 10 becomes 1 to 8 and a
    // set of 1 to 30 stays 1 to 30. Touching a period by one week is enough to receive the whole
    // of its new weeks.
    TypeDomaine resultat = ADomaine - touchees;
    if (!ADomaine.EstDisjoint(AAncienDomaine1)) resultat = resultat + ANouveauDomaine1;
    if (!ADomaine.EstDisjoint(AAncienDomaine2)) resultat = resultat + ANouveauDomaine2;
    // A result equal to the school year is stored as the full domain, which is how courses for the
    // whole year are written elsewhere here.
    return resultat == anneeScolaire ? TypeDomaine::Plein() : resultat;
  };
  // The weeks in which the course's fortnight runs; without year parameters no week is excluded.
  const auto frequence = [&](const TypeCours& ACours) {
    return annee ? annee->GetDomaineFrequence(FrequenceDeGenrePeriode(ACours.Periode))
                 : TypeDomaine::Plein();
  };
  // The courses are sorted before the first write, so the choice rests on the domains as they
  // were.
  std::vector<uint32_t> aSupprimer, aAdapter;
  for (uint32_t numero : Cours().ListeNumeros()) {
    TypeCours cours;
    if (!LireCoursSiExistant(numero, cours) || cours.StatutCours != EnseignementNormal ||
        cours.NumeroCalendrier != ANumeroCalendrier)
      continue;
    // When the first period disappears, a course that lived in exactly those weeks has nowhere to
    // go. Children are not listed, since their father's deletion takes them along.
    if (ANouveauDomaine1.EstVide() && cours.DomainePotentiel == AAncienDomaine1) {
      if (cours.Parente != CoursFils) aSupprimer.push_back(numero);
    } else if (AAncienDomaine1 <= cours.DomainePotentiel ||
               AAncienDomaine2 <= cours.DomainePotentiel) {
      aAdapter.push_back(numero);
    }
  }
  // The weeks that changed period. In the example above, 1 to 20 less 1 to 8 less 11 to 20 leaves
  // 9 and 10.
  const TypeDomaine deplacees =
      touchees - (AAncienDomaine1 * ANouveauDomaine1) - (AAncienDomaine2 * ANouveauDomaine2);
  EnTransactionCours([&] {
    // Held off for the whole operation: between two rewrites, twins have domains of different
    // dates and must not be compared. The local object lowers the counter on leaving, also by
    // exception.
    VerrouillerCompactage(1, {}, 0);
    struct TDeverrouillage {
      TServiceCoursDirect& Service;
      ~TDeverrouillage() { Service.VerrouillerCompactage(-1, {}, 0); }
    } deverrouillage{*this};
    // One refusal undoes the operation, since the course would be left without weeks.
    if (!aSupprimer.empty() &&
        !ServiceDirectDeFacade<IServiceCours>(ListeProxies())
             ->Supprimer(DateEffetStandard(), aSupprimer,
                         {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture})
             .empty())
      throw EEtapeRefusee("Les cours à supprimer pour pouvoir modifier la période ont été refusés");
    for (uint32_t numero : aAdapter) {
      TypeCours cours;
      if (!LireCoursSiExistant(numero, cours)) continue;
      // The new weeks may not contain a single one of the course's fortnight, as when a period
      // shrinks to one week of the other parity. Such a course cannot keep its place.
      if (!transformer(cours.DomainePotentiel).EstDisjoint(frequence(cours))) continue;
      // A child is unplaced through its father, who holds the slot.
      const uint32_t aDeposer = cours.Parente == CoursFils ? cours.NumeroCoursPere : numero;
      if (!ServiceDirectDeFacade<IServiceCours>(ListeProxies())
               ->Deposer(DateEffetStandard(), aDeposer, TypeDomaine::Plein(),
                         {cAutoriserDeposeVerrouilles})
               .Vide())
        throw EEtapeRefusee("Les cours à déposer pour pouvoir modifier la période ont été refusés");
    }
    for (uint32_t numero : aAdapter) {
      TypeCours cours;
      if (!LireCoursSiExistant(numero, cours)) continue;
      cours.DomainePotentiel = transformer(cours.DomainePotentiel);
      // An empty set means the course is not placed and stays so. For a placed one the running
      // weeks are the new potential weeks that fall in its fortnight.
      if (!cours.DomaineCours.EstVide())
        cours.DomaineCours = cours.DomainePotentiel * frequence(cours);
      DoModifierCours(numero, cours);
      for (uint32_t relation : Relations().NumerosDeCours(numero)) {
        TypeRelationCoursRessource ligne = Relations().Donnees(relation);
        // A relation outside the two periods keeps its weeks and is not rewritten.
        if (ligne.DomaineRelation.EstDisjoint(touchees)) continue;
        ligne.DomaineRelation = transformer(ligne.DomaineRelation);
        // A relation left without a week is deleted, as a row with an empty domain would bind a
        // resource to no week at all.
        if (ligne.DomaineRelation.EstVide())
          DoSupprimerRelationCoursRessource(relation);
        else
          DoModifierRelationCoursRessource(relation, ligne);
      }
      // The memos are corrected after the course has been written, so the service finds the new
      // weeks when it reads it.
      if (auto* memos = TableDeBaseSiPresente<TXiMemoCours>(Base());
          memos && !memos->MemosDeCours(numero).empty()) {
        try {
          ServiceDirectDeFacade<IServiceMemoCours>(ListeProxies())
              ->CorrigerDomainesPourCours(numero);
        } catch (const Exception&) {
          throw EEtapeRefusee("Des suppressions de mémo nécessaires ont été refusées");
        }
      }
    }
    // Week-level arrangements are touched when at least one week has moved, and after the courses,
    // because they are compared with the new running weeks.
    if (!deplacees.EstVide()) {
      try {
        ArrangerSemainesDeplacees(deplacees, AForcerSuppressionSubstituts);
      } catch (const EDomaineRefusePourCours&) {
        // This refusal keeps its own message, which tells the caller that a permission was needed.
        // Other failures are given the common message below.
        throw;
      } catch (const Exception&) {
        throw EEtapeRefusee(
            "Des annulations nécessaires aux aménagements à la semaine ont été refusées");
      }
    }
    if (TBaseXiMrv* base = BaseMrv())
      if (auto* occupation = base->Requetes<TRequetesCacheOccupation>())
        occupation->Reinitialiser();
    return 0;
  });
}

// Brings cancellations and substitutes into line with the moved weeks, then has the courses
// cancelled again for absences. The order matters: substitutes that no longer fit go first, and
// the remaining ones make room afterwards.
void TServiceCoursDirect::ArrangerSemainesDeplacees(const TypeDomaine& ADeplacees,
                                                    bool AForcerSuppressionSubstituts) {
  // Cancellations keep only the weeks their course still runs.
  if (auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(Base()))
    for (uint32_t numero : annulations->ListeNumeros()) {
      TypeAnnulationCours annulation;
      // A row is read under its listed number and skipped when gone, since the services called in
      // the loop may remove rows listed after it.
      if (!annulations->LireArticleSiExistant(numero, annulation) ||
          annulation.DomaineAnnulation.EstDisjoint(ADeplacees))
        continue;
      TypeCours cours;
      if (!LireCoursSiExistant(annulation.NumeroCours, cours)) continue;
      // For a cancellation on weeks 8 to 10 of a course that now runs in 1 to 8, weeks 9 and 10
      // are taken off.
      const TypeDomaine enleve = annulation.DomaineAnnulation - cours.DomaineCours;
      if (!enleve.EstVide())
        ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies())
            ->ModifierDomaine(numero, enleve, TypeDomaine());
    }
  const TRef<IServiceSubstitut> substituts =
      ListeProxies().ProxyRecense(IServiceSubstitut::IID)
          ? ListeProxies().GetProxyParInterface<IServiceSubstitut>()
          : TRef<IServiceSubstitut>();
  if (auto* liens = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(Base()))
    for (uint32_t numero : liens->ListeNumeros()) {
      if (!liens->ArticleExiste(numero)) continue;
      // Copied, not referred to, because the service call below changes this table.
      const TypeRelationCoursSubstitut lien = liens->Donnees(numero);
      TypeCours normal, substitut;
      if (lien.Domaine.EstDisjoint(ADeplacees) ||
          !LireCoursSiExistant(lien.NumeroCoursNormal, normal) ||
          !LireCoursSiExistant(lien.NumeroCoursSubstitut, substitut))
        continue;
      // The weeks the substitute covers while its normal course no longer runs.
      const TypeDomaine dehors = lien.Domaine - normal.DomaineCours;
      if (dehors.EstVide()) continue;
      // Without permission the whole operation is given up, and the caller's transaction undoes
      // it.
      if (!AForcerSuppressionSubstituts)
        throw EDomaineRefusePourCours(
            "Supprimerait sans autorisation un substitut hors domaine cours");
      // A link on a single week takes the substitute's whole running domain with it; a longer one
      // loses just the weeks outside.
      const TypeDomaine aEnlever = lien.Domaine.PremiereSemaine() == lien.Domaine.DerniereSemaine()
                                       ? substitut.DomaineCours
                                       : dehors;
      ServiceDirectDeFacade<IServiceSubstitut>(ListeProxies())
          ->EnleverDomaineSubstitutMemeVerrouille(lien.NumeroCoursSubstitut, aEnlever, 0);
    }
  if (substituts) substituts->FairePlaceTousSubstituts(ADeplacees);
  TBaseXiMrv* base = BaseMrv();
  if (!base) return;
  // Absences are applied to simple courses and children, which carry the resources to be checked;
  // fathers are passed over. Courses that do not run in a moved week have nothing new to check.
  for (uint32_t numero : Cours().ListeNumeros()) {
    TypeCours cours;
    if (!LireCoursSiExistant(numero, cours) || cours.StatutCours != EnseignementNormal ||
        cours.Parente == CoursPere || cours.DomaineCours.EstDisjoint(ADeplacees))
      continue;
    AnnulerCoursPourAbsences(*base, ListeProxies(), numero, Cours().PlaceEtDuree(numero));
  }
}

// Moves the normal courses of one calendar, or of all with kTousCalendriers, to another.
TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                           uint32_t ACalendrierRemplacant) {
  // The numbers are gathered before the change, so the table is not rewritten while it is being
  // walked.
  std::vector<uint32_t> concernes;
  for (uint32_t numero : Cours()) {
    const TypeCours& cours = Cours().Donnees(numero);
    if (cours.StatutCours != EnseignementNormal) continue;
    if (ACalendrierInitial == kTousCalendriers || cours.NumeroCalendrier == ACalendrierInitial)
      concernes.push_back(numero);
  }
  return ModifierCalendrier(concernes, ACalendrierRemplacant);
}

namespace {

// In these modes the copy is the other part of a split and stays a twin of its model; in the
// others it is a new course.
bool EstModeFractionnement(TypeModeDuplicationCours AMode) {
  return AMode == dupFractionnement || AMode == dupFractionnementAvecDepose ||
         AMode == dupFractionnementHistorique;
}

}  // namespace

// Gives the copy the memos of its model, cut to the copy's weeks: a memo on weeks 1 to 10 reaches
// a copy on 8 to 20 with weeks 8 to 10.
void TServiceCoursDirect::CopierMemosSurDomaine(uint32_t AModele, uint32_t ACopie,
                                                const TypeDomaine& ASemaines) {
  auto* memos = TableDeBaseSiPresente<TXiMemoCours>(Base());
  if (!memos) return;
  // The rows are copied before the first assignment, as adding memos can move the rows they come
  // from.
  std::vector<TypeMemoCours> copies;
  for (const uint32_t memo : memos->MemosDeCours(AModele))
    if (!(memos->Donnees(memo).Domaine * ASemaines).EstVide())
      copies.push_back(memos->Donnees(memo));
  if (copies.empty()) return;
  const TRef<IServiceMemoCours> service = ServiceDirectDeFacade<IServiceMemoCours>(ListeProxies());
  for (const TypeMemoCours& memo : copies)
    service->Affecter(ACopie, memo.Domaine * ASemaines, memo.Libelle);
}

// Makes one copy with its relations, alternation, availability, families and memos, and goes back
// to Dupliquer for the children of a father. The whole is one transaction, so a child that cannot
// be copied takes the father's copy with it.
uint32_t TServiceCoursDirect::DupliquerUnCours(uint32_t AModele, const TypeCours& ALigne,
                                               uint32_t APere, const TypeDomaine& ASemaines,
                                               uint32_t ADuree, TypeModeDuplicationCours AMode) {
  return EnTransactionCours([&]() -> uint32_t {
    const bool estFils = ALigne.Parente == CoursFils;
    TypeCours copie = ALigne;
    copie.Ident = 0;
    copie.DomainePotentiel = ASemaines;
    const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
    const uint32_t placesParSemaine = grille ? grille->GetPlacesParSemaine() : 0;
    bool devenueQuinzaineQ = false;
    if (EstModeFractionnement(AMode)) {
      // A split keeps the place and shares the running weeks out: a model running in 1 to 20 and a
      // part on 11 to 20 give the copy 11 to 20.
      copie.DomaineCours = copie.DomaineCours * ASemaines;
      // Left with no placed week, the new part of a split is unplaced, not placed on nothing.
      if (AMode == dupFractionnementAvecDepose && copie.EstPlace() &&
          copie.DomaineCours.EstVide()) {
        copie.Etat = APoser;
        if (!estFils) {
          copie.Place = placesParSemaine;
          if (copie.Periode != SemaineAB) copie.Periode = SemaineQ;
        }
      }
    } else {
      // Outside a split the copy starts unplaced: no running week, no lock, no failure. A child
      // keeps its place and its period, since both are set with regard to its father.
      copie.EstExtrait = true;
      if (!estFils) copie.Place = placesParSemaine;
      copie.Etat = APoser;
      copie.VerrouJaune = false;
      copie.DomaineCours = TypeDomaine();
      // A course in one week gives up its fortnight with its place and may be put in either.
      // SemaineAB is a demand for both weeks and is kept.
      if (copie.Periode != SemaineAB && !estFils) {
        devenueQuinzaineQ = copie.AlternanceAutomatique;
        copie.Periode = SemaineQ;
      }
      if (ADuree != 0) copie.Duree = ADuree;
      copie.RaisonEchec = Indetermine;
      // A new course gets its own identifier, so compaction does not take it for a twin of its
      // model. In dupCreerSurModeleAccepterFils, as in a split, the identifier is shared.
      if (AMode != dupCreerSurModeleAccepterFils) copie.IdentifiantCours = 0;
    }
    if (AMode == dupDupliquerEnSimple) copie.Parente = CoursSimple;
    // Set after the mode may have made the copy simple, so a copy that is no longer a child names
    // no father.
    copie.NumeroCoursPere = copie.Parente == CoursFils ? APere : 0;
    // The mode that unplaces has already dealt with this case. In the other split modes the copy
    // would be a placed course that runs in no week, and it is refused.
    if (AMode != dupFractionnementAvecDepose && copie.DomaineCours.EstVide() && copie.EstPlace())
      throw EEtapeRefusee("Cours placé, duplicata refusé car fractionné sur domaine cours vide");
    const uint32_t numero = DoCreerCours(copie);
    // Relations are cut to the copy's weeks and those with no week left are not copied. The row is
    // taken by value, as creating relations can move the table's rows.
    for (uint32_t lien : Relations().NumerosDeCours(AModele)) {
      TypeRelationCoursRessource relation = Relations().Donnees(lien);
      // This mode leaves the rooms to be chosen anew.
      if (AMode == dupCreerSurModeleSansLesSalles && relation.GenreRessource == Salle) continue;
      relation.DomaineRelation = relation.DomaineRelation * ASemaines;
      if (relation.DomaineRelation.EstVide()) continue;
      relation.Ident = 0;
      relation.NumeroCours = numero;
      DoCreerRelationCoursRessource(relation);
    }
    // The alternation depends on the weeks and on the fortnight, so it is worked out again when
    // one of them changed. A historical course keeps the one it had.
    if ((!(ASemaines == ALigne.DomainePotentiel) && ALigne.StatutCours == EnseignementNormal) ||
        devenueQuinzaineQ)
      if (TBaseXiMrv* base = BaseMrv())
        if (auto* alternances = base->Requetes<TRequetesAlternance>()) {
          TypeCours creee;
          // The row is read back rather than taken from the copy, so that whatever the creation
          // filled in is kept by the rewrite.
          LireCours(numero, creee);
          creee.NumeroAlternance = alternances->AlternanceDeCours(creee);
          DoModifierCours(numero, creee);
        }
    // The model's availability and families go to the copy; one that cannot follow does not
    // keep it.
    if (auto* disponibilites = TableDeBaseSiPresente<TXiDisponibilite>(Base());
        disponibilites && !disponibilites->DisponibilitesDArticle(GA_Cours, AModele).empty())
      ServiceDirectDeFacade<IServiceDisponibilite>(ListeProxies())
          ->CopierArticle(GA_Cours, AModele, numero, OOT_ContinuerSiErreur);
    if (auto* familles = TableDeBaseSiPresente<TXiRelationFamille>(Base());
        familles && !familles->NumerosDElement(AModele, FAM_Cours).empty())
      ServiceDirectDeFacade<IServiceRelationFamille>(ListeProxies())
          ->CopierArticles(FAM_Cours, AModele, numero, OOT_ContinuerSiErreur);
    // A simple course or a child brings its memos onto the copy's weeks.
    if (ALigne.Parente != CoursPere && AMode != dupCreerSurModele && AMode != dupDupliquerEnSimple)
      CopierMemosSurDomaine(AModele, numero, ASemaines);
    // The children are copied under the new father with the weeks already settled for it, and with
    // a duration of 0 so that each keeps its own. In dupDupliquerEnSimple the copy stands alone
    // and the children are left out.
    if (ALigne.Parente == CoursPere && AMode != dupDupliquerEnSimple) {
      const std::vector<uint32_t> fils =
          Dupliquer(Cours().NumerosCoursFils(AModele), numero, ASemaines, 0, AMode);
      // A 0 in the list marks a child that was not copied; a father with missing children is not
      // kept.
      if (std::find(fils.begin(), fils.end(), 0u) != fils.end())
        throw EEtapeRefusee("Cours père duplicata abandonné car duplication fils refusée");
    }
    return numero;
  });
}

// Copies a list of courses and answers with a list of the same length, holding 0 where a model was
// refused. Models 12, 99 and 15 with 99 missing give a number, 0 and a number. The order lets a
// caller match copies with models.
std::vector<uint32_t> TServiceCoursDirect::Dupliquer(
    const std::vector<uint32_t>& AListeCoursModeles, uint32_t ACoursPereDuplicata,
    const TypeDomaine& ADomainePotentielDuplicata, uint32_t ADuree,
    TypeModeDuplicationCours AMode) {
  if (ADomainePotentielDuplicata.EstVide())
    throw EDomaineRefusePourCours("Duplication de cours sur domaine vide");
  // A copy may be identical to its model until the caller has changed it, and compaction would
  // merge the two at once.
  VerrouillerCompactage(1, {}, 0);
  struct TDeverrouillage {
    TServiceCoursDirect& Service;
    ~TDeverrouillage() { Service.VerrouillerCompactage(-1, {}, 0); }
  } deverrouillage{*this};
  std::vector<uint32_t> copies;
  uint32_t pere = ACoursPereDuplicata;
  TBaseXiMrv* base = BaseMrv();
  TRequetesDomaines* domaines = base ? base->Requetes<TRequetesDomaines>() : nullptr;
  for (uint32_t modele : AListeCoursModeles) {
    TypeCours ligne;
    // A historical split works on historical courses and the other modes on normal ones; a course
    // of the wrong status counts as refused.
    const TypeStatutCours statut =
        AMode == dupFractionnementHistorique ? EnseignementHistorique : EnseignementNormal;
    if (!LireCoursSiExistant(modele, ligne) || ligne.StatutCours != statut) {
      copies.push_back(0);
      continue;
    }
    if (ligne.Parente == CoursFils && pere == 0) {
      // A child cannot be copied without a father to receive it, except in the mode that accepts
      // its own.
      if (AMode != dupCreerSurModeleAccepterFils) {
        copies.push_back(0);
        continue;
      }
      pere = ligne.NumeroCoursPere;
    }
    TypeDomaine semaines;
    if (EstModeFractionnement(AMode)) {
      // A split cannot hand out weeks the model does not have, so an asked domain that goes beyond
      // is refused and not trimmed.
      if (!(ADomainePotentielDuplicata <= ligne.DomainePotentiel)) {
        copies.push_back(0);
        continue;
      }
      semaines = ADomainePotentielDuplicata;
      // The weeks are widened to the calendar periods they touch. A historical split keeps them to
      // the week.
      if (AMode != dupFractionnementHistorique && domaines) {
        TypeDomaine touchees;
        domaines->DomaineDesPeriodesTouchees(semaines, ligne.NumeroCalendrier, touchees);
        if (!touchees.EstVide()) semaines = touchees;
      }
    } else {
      // Other copies take what is common to the model and the request, less the closed weeks: 1 to
      // 20 and 10 to 30 with 1 to 12 closed leave 13 to 20 before the periods are looked at.
      semaines = (ligne.DomainePotentiel * ADomainePotentielDuplicata) -
                 DomaineClotureDuCalendrierDeCours(ligne.NumeroCalendrier);
      if (domaines && !semaines.EstVide()) {
        TypeDomaine touchees;
        domaines->DomaineDesPeriodesTouchees(semaines, ligne.NumeroCalendrier, touchees);
        if (!touchees.EstVide()) semaines = touchees;
      }
    }
    if (semaines.EstVide()) {
      copies.push_back(0);
      continue;
    }
    try {
      // A refusal raised for one model undoes that copy, in its own transaction, and becomes a 0.
      // Exceptions of another kind pass through to the caller.
      copies.push_back(DupliquerUnCours(modele, ligne, pere, semaines, ADuree, AMode));
    } catch (const EExceptionSerialisable&) {
      copies.push_back(0);
    }
  }
  return copies;
}

// Makes the variants of a father in which the pupils move round among the teachers. The result
// begins with the course itself, followed by the copies; each copy is made from the one before, so
// the shifts add up.
std::vector<uint32_t> TServiceCoursDirect::DupliquerPermuter(uint32_t ACours,
                                                             const TypeDomaine& ADomaine) {
  TypeCours cours;
  LireCours(ACours, cours);
  // The children whose teacher is known on the weeks, by their teacher's number; of two with
  // the same teacher the later one counts.
  auto filsParProfesseur = [&](uint32_t APere) {
    std::map<uint32_t, uint32_t> parProfesseur;
    for (uint32_t fils : Cours().NumerosCoursFils(APere)) {
      const std::vector<uint32_t> profs = Relations().NumerosDeCoursEtGenre(fils, Professeur);
      if (profs.empty()) continue;
      // The map keeps the teachers in ascending order, which gives the rotation a fixed direction
      // from one copy to the next.
      parProfesseur[Relations().Donnees(profs.front()).NumeroRessource] = fils;
    }
    std::vector<uint32_t> ordonnes;
    for (const auto& [professeur, fils] : parProfesseur) ordonnes.push_back(fils);
    return ordonnes;
  };
  // A rotation needs a father with at least two known teachers, weeks within its potential domain
  // and no closed week. These are errors, while a course that does not run in the weeks gives an
  // empty result.
  const TypeDomaine semaines = cours.DomaineCours * ADomaine;
  if (cours.Parente != CoursPere || filsParProfesseur(ACours).size() < 2 ||
      !(ADomaine * cours.DomainePotentiel == ADomaine) ||
      !ADomaine.EstDisjoint(DomaineClotureDuCalendrierDeCours(cours.NumeroCalendrier)))
    throw EOperationNonApplicable("Cours non permutable");
  if (semaines.EstVide()) return {};
  std::vector<uint32_t> resultat{ACours};
  VerrouillerCompactage(1, {}, 0);
  struct TDeverrouillage {
    TServiceCoursDirect& Service;
    ~TDeverrouillage() { Service.VerrouillerCompactage(-1, {}, 0); }
  } deverrouillage{*this};
  const size_t nombre = Cours().NumerosCoursFils(ACours).size();
  uint32_t precedent = ACours;
  for (size_t rang = 1; rang < nombre; ++rang) {
    const std::vector<uint32_t> copie = Dupliquer({precedent}, 0, semaines, 0, dupCreerSurModele);
    // An exception is needed here because Dupliquer reports a refusal as 0, and a missing variant
    // would break the chain the next one is made from.
    if (copie.empty() || copie.front() == 0) throw EEtapeRefusee("Cours non permutable");
    // Looked up on the copy, whose children have numbers of their own.
    const std::vector<uint32_t> fils = filsParProfesseur(copie.front());
    // The pupils' relations of each child go to the next one, the last child's to the first.
    std::vector<std::vector<uint32_t>> eleves(fils.size());
    for (size_t i = 0; i < fils.size(); ++i)
      for (uint32_t lien : Relations().NumerosDeCours(fils[i])) {
        const TypeRelationCoursRessource& relation = Relations().Donnees(lien);
        if ((relation.GenreRessource == Groupe ||
             relation.GenreRessource == TypeGenreRessource::Classe ||
             relation.GenreRessource == PartieDivision) &&
            !relation.DomaineRelation.EstDisjoint(ADomaine))
          eleves[i].push_back(lien);
      }
    // The relations move after the children have been read. Moving them in the first loop would
    // give the first child's pupils to the second, where they would be found again and carried
    // further.
    for (size_t i = 0; i < fils.size(); ++i)
      for (uint32_t lien : eleves[i]) {
        TypeRelationCoursRessource relation = Relations().Donnees(lien);
        // With teachers 10, 20 and 30 holding groups 1, 2 and 3, the first copy gives 20 group 1,
        // 30 group 2 and 10 group 3.
        relation.NumeroCours = fils[(i + 1) % fils.size()];
        DoModifierRelationCoursRessource(lien, relation);
      }
    resultat.push_back(copie.front());
    precedent = copie.front();
  }
  return resultat;
}

// Splits a course so that it keeps the given weeks and a new one, returned in ANumeroCree, takes
// the others. A refusal comes back as codes and a broken request as an exception; in both cases
// nothing stays written and the number is 0.
TypeRefus TServiceCoursDirect::Fractionner(uint32_t ACours, const TypeDomaine& ADomaine,
                                           TypeModeAuto AModeAutomatique, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeCours cours;
  if (!LireCoursSiExistant(ACours, cours)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  TypeDomaine semaines = ADomaine;
  const TypeDomaine cloturees = DomaineClotureDuCalendrierDeCours(cours.NumeroCalendrier);
  // Closed weeks are left out of the part to keep. The cut to the school year is made in this case
  // alone.
  if (!cloturees.EstVide()) {
    semaines.EnleverDomaine(cloturees);
    if (const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base()))
      semaines.Intersecter(annee->GetDomaineAnneeScolaire());
  }
  if (cours.StatutCours == EnseignementNormal)
    if (TBaseXiMrv* base = BaseMrv())
      if (auto* domaines = base->Requetes<TRequetesDomaines>()) {
        // The weeks of a normal course must fill whole periods. With a period of weeks 11 to 20,
        // asking for 12 to 14 raises; callers such as ModifierCoursSurDomaine widen the weeks
        // beforehand.
        TypeDomaine touchees;
        domaines->DomaineDesPeriodesTouchees(semaines, cours.NumeroCalendrier, touchees);
        if (!touchees.EstVide() && !(touchees == semaines))
          throw EArgumentInvalide("Le domaine de fractionnement est incomplet.");
      }
  // The transaction is handled by hand, not by EnTransactionCours, because a refusal is returned
  // and not raised, and yet has to undo what was begun. The pointer may stay empty, hence the
  // tests before each use.
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  TypeRefus refus;
  try {
    FractionnerCoursNumero(*this, ACours, semaines, refus, ANumeroCree, AModeAutomatique);
  } catch (...) {
    // The number would otherwise name a course that the rollback takes away.
    ANumeroCree = 0;
    if (transaction) transaction->Rollback();
    throw;
  }
  if (refus.Vide()) {
    if (transaction) transaction->Commit();
  } else {
    ANumeroCree = 0;
    if (transaction) transaction->Rollback();
  }
  return refus;
}

// Splits several courses on the weeks of one period, or on the full domain when the period does
// not exist. The answer follows the list, with 0 for a missing course and for a split that was
// refused.
std::vector<uint32_t> TServiceCoursDirect::FractionnerPlusieursCours(
    const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroPeriodeFraction) {
  TypeDomaine semaines = TypeDomaine::Plein();
  TypePeriodeCalendrier periode;
  if (TableDeBase<TXiPeriodeCalendrier>(Base()).LireArticleSiExistant(ANumeroPeriodeFraction,
                                                                      periode))
    semaines = periode.DomainePeriode;
  return EnTransactionCours([&] {
    std::vector<uint32_t> crees;
    TBaseXiMrv* base = BaseMrv();
    TRequetesCours* requetes = base ? base->Requetes<TRequetesCours>() : nullptr;
    for (uint32_t numero : ATableauCours) {
      TypeCours cours;
      if (!LireCoursSiExistant(numero, cours)) {
        crees.push_back(0);
        continue;
      }
      // A period the course's calendar cannot offer raises and undoes the splits made before it,
      // unlike a refusal of the split itself.
      if (requetes && ANumeroPeriodeFraction != 0 &&
          !requetes->PeriodeDisponibleDansCalendrier(numero, ANumeroPeriodeFraction))
        throw EDomaineRefusePourCours("Demande de fractionnement sur domaine incompatible");
      uint32_t cree = 0;
      Fractionner(numero, semaines, cModeManuel, cree);
      crees.push_back(cree);
    }
    return crees;
  });
}

// Holds compaction off and runs it. A sense of 1 raises the counter, -1 lowers it and 0 leaves it;
// while it is held the call stops there. Nested holds add up, so with an operation called inside
// another, compaction waits for the outer one to let go. An empty list frees the lock and compacts
// nothing.
void TServiceCoursDirect::VerrouillerCompactage(int32_t ASens, const std::vector<uint32_t>& ACours,
                                                uint32_t AIdentifiantConnexionVuDuServeur) {
  // Without counters on the base the sign decides alone: a raise returns at once, a release or a 0
  // goes on.
  bool verrouille = ASens > 0;
  if (TCompteursVerrouillagesMorvex* compteurs = CompteursVerrouillagesMorvex(Base()))
    verrouille = compteurs->PourCompactageCours().IncCompteur(
        ASens, static_cast<int32_t>(AIdentifiantConnexionVuDuServeur));
  if (verrouille) return;
  std::set<uint32_t> aCompacter;
  // [0, 0] asks for everything: the normal courses with a twin, then every substitute.
  const bool tout = ACours.size() == 2 && ACours[0] == 0 && ACours[1] == 0;
  // A list beginning with 0 stands for the normal courses that have a twin with the same
  // identifier and calendar. Those without one could not merge, and children are left out because
  // they are compacted with their father.
  if (!ACours.empty() && ACours.front() == 0) {
    for (uint32_t numero : Cours().NumerosCoursNormaux()) {
      const TypeCours& cours = Cours().Donnees(numero);
      if (cours.Parente != CoursFils &&
          Cours().NumerosCoursDIdentifiant(cours.IdentifiantCours, cours.NumeroCalendrier).size() >
              1)
        aCompacter.insert(numero);
    }
  } else {
    // Compaction works on whole families, so a child is replaced by its father. The set keeps one
    // entry when several children of a father are listed.
    for (uint32_t numero : ACours)
      if (CoursExiste(numero)) aCompacter.insert(Cours().NumeroCoursPere(numero));
  }
  // A base without the substitutes' service has none to compact.
  const TRef<IServiceSubstitutDirect> substituts =
      ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID)
          ? ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
          : TRef<IServiceSubstitutDirect>();
  bool fusion = false;
  for (uint32_t numero : aCompacter) {
    TypeCours cours;
    // A course of the set may have been merged into another in an earlier round.
    if (!LireCoursSiExistant(numero, cours)) continue;
    if (cours.StatutCours == EnseignementNormal) {
      // The count is lowered by the local object, also when the compaction raises.
      IncrementerCompteurCompactage(1);
      struct TDecrement {
        TServiceCoursDirect& Service;
        ~TDecrement() { Service.IncrementerCompteurCompactage(-1); }
      } decrement{*this};
      // The call stands on the left so that it is made each time: with the operands exchanged, the
      // first merge would stop the following courses from being compacted.
      fusion = CompacterCoursNumero(numero) || fusion;
    } else if (substituts && !tout &&
               (EstStatutSubstitut(cours.StatutCours) ||
                cours.StatutCours == EnseignementHistorique)) {
      // Skipped when everything is asked for, as the pass over the substitutes at the end covers
      // them.
      substituts->CompacterSubstitut(numero);
    }
  }
  // A merged normal course may leave the substitutes standing for it alike.
  if (substituts && (tout || fusion)) substituts->CompacterTousSubstituts(!tout);
}

// Cuts a course off from its twins so that they do not merge again. Twins are recognised by a
// common identifier, so giving new ones is enough. A child hands the request to its father.
void TServiceCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) return;
  if (cours.Parente == CoursFils) {
    DesactiverRecompactageCoursNumero(cours.NumeroCoursPere);
    return;
  }
  // A course without a twin keeps its identifier.
  if (Cours().NumerosCoursDIdentifiant(cours.IdentifiantCours, cours.NumeroCalendrier).size() <= 1)
    return;
  // The list is taken before the first rewrite, which changes the identifiers.
  const std::vector<uint32_t> famille = Famille(ANumeroCours);
  for (uint32_t membre : famille) {
    TypeCours article;
    LireCours(membre, article);
    // A fresh identifier, given by the rewrite.
    article.IdentifiantCours = 0;
    DoModifierCours(membre, article);
  }
}

bool TServiceCoursDirect::ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) {
  return EnTransactionCours([&] { return ForcerCompactageCoursNumeros(ACours1, ACours2); });
}

// Gives 0 on a base without a grid, which DecouperDuree takes as "do not cut".
uint32_t TServiceCoursDirect::PlacesParJourGrille() const {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  return grille ? grille->GetPlacesParJour() : 0;
}

std::vector<uint32_t> TServiceCoursDirect::MorceauxDureeImport(uint32_t ADuree,
                                                               const char* AImport) const {
  // The courses of a duration lie in one week: a longer one, as a caller may send, would
  // only make a course for each day of it, without end.
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  if (grille && ADuree > grille->GetPlacesParSemaine())
    throw EArgumentInvalide(std::string(AImport) + ": durée supérieure à la semaine");
  // With a day of 8 places, an imported duration of 10 gives courses of 8 and 2.
  return DecouperDuree(ADuree, PlacesParJourGrille());
}

// Adds teachers through the course facade at the annual date and raises with the caller's text
// when one of the courses refuses. The callers run it in their transaction, so the courses just
// made are undone with it.
void TServiceCoursDirect::AjouterProfesseursParFacade(const std::vector<uint32_t>& ACours,
                                                      const std::vector<uint32_t>& AProfs,
                                                      const TypeDomaine& ADomaine,
                                                      const char* ARefus) {
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  if (!ServiceDirectDeFacade<IServiceCours>(ListeProxies())
           ->ModifierRessources(annuel, ACours, TypeGenreRessource::Professeur, {}, AProfs,
                                ADomaine, {})
           .empty())
    throw EEtapeRefusee(ARefus);
}

// Writes the group name on the teacher's relation to the course. The first relation found is named
// and the loop ends there, so a teacher bound twice has the name once; without a relation nothing
// is done.
void TServiceCoursDirect::NommerGroupeDuProfesseur(uint32_t ACours, uint32_t AProf,
                                                   const std::string& ANomGroupe) {
  const TRef<IServiceRessourceCoursDirect> ressources =
      ServiceDirectDeFacade<IServiceRessourceCoursDirect>(ListeProxies());
  for (uint32_t relation :
       Relations().NumerosDeCoursEtRessource(ACours, TypeGenreRessource::Professeur, AProf)) {
    ressources->ModifierPrecisionDeRelation(relation, {cccNomGroupeRelation}, 0, 0, 0, ANomGroupe);
    return;
  }
}

// Makes a course for each class and gives it the class's main teachers. A class that has none is
// passed over, so the answer can be shorter than the list of classes.
std::vector<uint32_t> TServiceCoursDirect::CreerCoursSimplesAvecPPs(
    uint32_t AMatiere, uint32_t ADuree, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>& AClasses, uint32_t ACalendrier) {
  if (AClasses.empty())
    throw EArgumentInvalide("Création cours simple avec professeur : vide de ressources");
  return EnTransactionCours([&] {
    std::vector<uint32_t> crees;
    auto* principaux = TableDeBaseSiPresente<TXiRelationClassePP>(Base());
    for (uint32_t classe : AClasses) {
      const std::vector<uint32_t> profs =
          principaux ? principaux->ProfesseursPrincipauxDeClasse(classe) : std::vector<uint32_t>{};
      if (profs.empty()) continue;
      // Asked with one class and no permission for an empty course, so the class is in the course
      // before the teachers are added.
      const std::vector<uint32_t> cours =
          CreerCoursSimples(1, SemaineAB, ADomaine, ADuree, AMatiere, {classe},
                            TypeGenreRessource::Classe, ACalendrier, false, 0, {});
      if (cours.empty())
        throw EEtapeRefusee("Création cours simple avec professeur : création refusée");
      AjouterProfesseursParFacade(
          cours, profs, ADomaine,
          "Création cours simple avec professeur : ajout professeur refusé");
      crees.insert(crees.end(), cours.begin(), cours.end());
    }
    return crees;
  });
}

// Makes the courses of an imported service taught by several teachers together. The duration is
// cut into days, each piece gets the classes and the teachers, and the co-teaching mark comes
// last. One refusal on the way, up to the modality, undoes the import.
std::vector<uint32_t> TServiceCoursDirect::CreerCoursImportCoenseignement(
    uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, const std::vector<uint32_t>& AClasses,
    const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& AMatieresPrecisees,
    uint32_t AModalite, const std::string& ANomGroupeGEP) {
  if (AClasses.empty() && AProfs.empty())
    throw EArgumentInvalide("Import cours coenseignement: vide de ressources");
  return EnTransactionCours([&] {
    const TypeDomaine annee = TypeDomaine::Plein();
    std::vector<uint32_t> crees;
    for (uint32_t morceau : MorceauxDureeImport(ADureeAGenerer, "Import cours coenseignement")) {
      // Courses without a resource are allowed here because an import may name teachers and no
      // class.
      const std::vector<uint32_t> cours =
          CreerCoursSimples(1, SemaineAB, annee, morceau, AMatiereGenerique, AClasses,
                            TypeGenreRessource::Classe, 0, true, 0, {});
      if (cours.empty()) throw EEtapeRefusee("Import cours coenseignement: création refusée");
      crees.insert(crees.end(), cours.begin(), cours.end());
    }
    // The teachers have to be in place before the co-teaching mark is asked for, as the test for
    // it counts them.
    if (!AProfs.empty())
      AjouterProfesseursParFacade(crees, AProfs, annee,
                                  "Import cours coenseignement: ajout professeurs refusé");
    if (!ModifierModalite(crees, annee, AModalite).empty())
      throw EEtapeRefusee("Import cours coenseignement: modalité refusée");
    // The group name goes to the first teacher of the list, one relation being enough to carry it.
    if (!ANomGroupeGEP.empty() && !AProfs.empty())
      for (uint32_t cours : crees) NommerGroupeDuProfesseur(cours, AProfs.front(), ANomGroupeGEP);
    // The precise subjects say only that the courses are not co-taught.
    if (AMatieresPrecisees.empty()) {
      TypeDateEffet standard;
      standard.InitAnnuel(true);
      // The mark is asked for under the same condition as by hand: with fewer than two teachers it
      // is refused and the courses stay as created.
      ModifierCoEnseignementAvecHistorisation(standard, crees, annee, true);
    }
    return crees;
  });
}

// Makes courses in which teachers work separately: the teacher at a position goes with the
// duration at the same position. Durations 2 and 3 with teachers 7 and 8 give a course of 2 for
// teacher 7 and one of 3 for teacher 8, each cut further if it is longer than a day.
std::vector<uint32_t> TServiceCoursDirect::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, const std::vector<uint32_t>& AClasses, const std::vector<uint32_t>& AProfs,
    const std::vector<uint32_t>& ADurees, uint32_t AModalite, const std::string& ANomGroupeGEP) {
  // With more teachers than durations, some teacher would have no duration to match.
  if (AProfs.size() > ADurees.size())
    throw EArgumentInvalide("Import cours non coenseignement: plus de profs que de cours");
  if (AClasses.empty() && AProfs.empty())
    throw EArgumentInvalide("Import cours non coenseignement: vide de ressources");
  return EnTransactionCours([&] {
    const TypeDomaine annee = TypeDomaine::Plein();
    std::vector<uint32_t> crees;
    // At least one round is made, so that classes without a teacher still get a course.
    const size_t nombre = std::max<size_t>(1, AProfs.size());
    for (size_t k = 0; k < nombre && k < ADurees.size(); ++k)
      for (uint32_t morceau : MorceauxDureeImport(ADurees[k], "Import cours non coenseignement")) {
        const std::vector<uint32_t> cours =
            CreerCoursSimples(1, SemaineAB, annee, morceau, AMatiere, AClasses,
                              TypeGenreRessource::Classe, 0, true, 0, {});
        if (cours.empty()) throw EEtapeRefusee("Import cours non coenseignement: création refusée");
        if (!AProfs.empty()) {
          AjouterProfesseursParFacade(cours, {AProfs[k]}, annee,
                                      "Import cours non coenseignement: ajout professeur refusé");
          if (!ANomGroupeGEP.empty())
            NommerGroupeDuProfesseur(cours.front(), AProfs[k], ANomGroupeGEP);
        }
        crees.insert(crees.end(), cours.begin(), cours.end());
      }
    // The modality is set once on the whole list, after the last course has been made.
    if (!ModifierModalite(crees, annee, AModalite).empty())
      throw EEtapeRefusee("Import cours non coenseignement: modalité refusée");
    return crees;
  });
}

// Clears the group name on the teacher's relation when it no longer matches the one the services
// give for the course. It applies to courses with exactly one teacher relation.
void TServiceCoursDirect::AjusterNomGroupeRelationProfesseur(uint32_t ACours) {
  const std::vector<uint32_t> profs =
      Relations().NumerosDeCoursEtGenre(ACours, TypeGenreRessource::Professeur);
  if (profs.size() != 1) return;
  TBaseXiMrv* base = BaseMrv();
  auto* services = base ? base->Requetes<TRequetesServiceGEP>() : nullptr;
  const std::string nom = services ? services->NomGroupeGEPDeCours(ACours) : std::string();
  TypeRelationCoursRessource relation = Relations().Donnees(profs.front());
  // An empty name has nothing to clear, and a name equal to the expected one is kept. When no name
  // can be found for the course, the present one is cleared.
  if (relation.NomGroupe.empty() || (!nom.empty() && nom == relation.NomGroupe)) return;
  relation.NomGroupe.clear();
  DoModifierRelationCoursRessource(profs.front(), relation);
}

// Turns the children of each father into simple courses and deletes the father. The children keep
// their numbers, which are added to ACoursSimplesFinaux. Compaction is held off so that the freed
// courses do not merge while the list is being treated.
TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(
    const std::vector<uint32_t>& AListeCoursPeres, std::vector<uint32_t>& ACoursSimplesFinaux) {
  VerrouillerCompactage(1, {}, 0);
  TypeRefusMultiple refus;
  try {
    for (size_t position = 0; position < AListeCoursPeres.size(); ++position) {
      const auto rang = static_cast<int32_t>(position);
      const uint32_t pere = AListeCoursPeres[position];
      TypeCours article;
      if (!LireCoursSiExistant(pere, article)) {
        AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT, rang);
        continue;
      }
      if (article.Parente != CoursPere) {
        AjouterRefus(refus, CODE_REFUS_COURS_NON_PERE, rang);
        continue;
      }
      // Each father in a transaction of its own: those already made simple stay so.
      try {
        EnTransactionCours([&] {
          for (uint32_t fils : Cours().NumerosCoursFils(pere)) {
            TypeCours enfant;
            LireCours(fils, enfant);
            // A child's place is relative to its father, so the real one is worked out while the
            // row still names him; the next two lines cut that tie.
            enfant.Place = Cours().PlaceReelle(enfant);
            enfant.Parente = CoursSimple;
            enfant.NumeroCoursPere = 0;
            DoModifierCours(fils, enfant);
            ACoursSimplesFinaux.push_back(fils);
            AjusterNomGroupeRelationProfesseur(fils);
          }
          TypeDateEffet standard;
          standard.InitAnnuel(true);
          // Deleted after the children have been detached, since the deletion of a father takes
          // along the children it still has. The options let a locked father and closed weeks go
          // as well.
          if (!ServiceDirectDeFacade<IServiceCours>(ListeProxies())
                   ->Supprimer(standard, pere,
                               {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture})
                   .Vide())
            throw EEtapeRefusee("Cours père refusé à la suppression");
        });
      } catch (...) {
        AjouterRefus(refus, CODE_REFUS_TRANSACTION, rang);
        throw;
      }
    }
  } catch (...) {
    VerrouillerCompactage(-1, {}, 0);
    throw;
  }
  VerrouillerCompactage(-1, {}, 0);
  return refus;
}

// The methods ending in _Corr wrap an elementary write in a transaction of its own, or in the one
// already open, for callers that reach the service through its published correction interface.
uint32_t TServiceCoursDirect::DoCreerCours_Corr(TypeCours& AContenuCours) {
  return EnTransactionCours([&] { return DoCreerCours(AContenuCours); });
}

void TServiceCoursDirect::DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  EnTransactionCours([&] { DoModifierCours(ANumeroCours, AContenuCours); });
}

void TServiceCoursDirect::DoSupprimerCours_Corr(uint32_t ANumeroCours) {
  EnTransactionCours([&] { DoSupprimerCours(ANumeroCours); });
}

uint32_t TServiceCoursDirect::DoCreerRelationCoursRessource_Corr(
    TypeRelationCoursRessource& AContenuRelation) {
  return EnTransactionCours([&] { return DoCreerRelationCoursRessource(AContenuRelation); });
}

void TServiceCoursDirect::DoModifierRelationCoursRessource_Corr(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) {
  EnTransactionCours([&] { DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation); });
}

void TServiceCoursDirect::DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) {
  EnTransactionCours([&] { DoSupprimerRelationCoursRessource(ANumeroRelation); });
}

// Tells the invocation layer which parameters or results are row numbers and of which table.
// "Result" stands for the value returned by the two creations. The texts have to match the names
// of the methods and parameters declared in the interface.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCorrectionCoursDirect() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"DoCreerCours_Corr", "Result", "Cours"},
      {"DoModifierCours_Corr", "ANumeroCours", "Cours"},
      {"DoSupprimerCours_Corr", "ANumeroCours", "Cours"},
      {"DoCreerRelationCoursRessource_Corr", "Result", "RelationCoursRessource"},
      {"DoModifierRelationCoursRessource_Corr", "ANumeroRelation", "RelationCoursRessource"},
      {"DoSupprimerRelationCoursRessource_Corr", "ANumeroRelation", "RelationCoursRessource"},
  };
  return numeros;
}

// The parameters that carry a whole row. The deletions are absent, having a number and no
// contents.
const std::vector<TNumeroArticleParametre>& ArticlesServiceCorrectionCoursDirect() {
  static const std::vector<TNumeroArticleParametre> articles = {
      {"DoCreerCours_Corr", "AContenuCours", "Cours"},
      {"DoModifierCours_Corr", "AContenuCours", "Cours"},
      {"DoCreerRelationCoursRessource_Corr", "AContenuRelation", "RelationCoursRessource"},
      {"DoModifierRelationCoursRessource_Corr", "AContenuRelation", "RelationCoursRessource"},
  };
  return articles;
}

// Publishes the correction interface and the direct one, and describes to each proxy the numbers
// and rows that pass through it. The course and relation tables are required, whereas the others
// may be missing on a reduced base and are then given as null.
void TServiceCoursDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCorrectionCoursDirect>(false, -1);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerArticlesEntiers(description, ArticlesServiceCorrectionCoursDirect(), RuzBase(),
                          {{"Cours", &Cours()}, {"RelationCoursRessource", &Relations()}});
  DeclarerNumerosArticles(description, NumerosArticlesServiceCorrectionCoursDirect(), RuzBase(),
                          {{"Cours", &Cours()}, {"RelationCoursRessource", &Relations()}});
  const TRef<TProxyGeneriqueServiceInvocable> direct =
      RecenserInterface<IServiceCoursDirect>(false, -1);
  DeclarerNumerosArticles(
      *direct->GetInfoServiceInvocable(), NumerosArticlesServiceCoursDirect(), RuzBase(),
      {{"Cours", &Cours()},
       {"Calendrier", TableDeBaseSiPresente<TXiCalendrier>(Base())},
       {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())},
       {"SousFamille", TableDeBaseSiPresente<TXiSousFamille>(Base())},
       {"Alternance", TableDeBaseSiPresente<TXiAlternance>(Base())},
       {"Ponderation", TableDeBaseSiPresente<TXiPonderation>(Base())},
       {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
       {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
       {"Modalite", TableDeBaseSiPresente<TXiModalite>(Base())},
       {"Site", TableDeBaseSiPresente<TXiSite>(Base())},
       {"LibelleCours", TableDeBaseSiPresente<TXiLibelleCours>(Base())},
       {"PeriodeCalendrier", TableDeBaseSiPresente<TXiPeriodeCalendrier>(Base())}});
  // Some methods take resource numbers whose table depends on a kind passed beside them. The
  // tables are listed in the order of the enumeration from Professeur to Salle, so the kinds must
  // stay contiguous and in that order.
  if (TBaseXiMrv* base = BaseMrv()) {
    std::vector<const TXiClientServeur_*> tables;
    for (int64_t genre = Professeur; genre <= Salle; ++genre)
      tables.push_back(base->TableDeGenreRessource(genre));
    DeclarerNumerosArticlesSelonGenre(*direct->GetInfoServiceInvocable(),
                                      NumerosArticlesServiceCoursDirect(), RuzBase(),
                                      "TypeGenreRessource", tables);
  }
}

}  // namespace calvane
