/*
 * Reworks the sessions of father courses: it copies a child to a free place, anchors or releases a
 * father's children, and turns fathers into simple courses. The conversion carries most of the
 * logic: each father is checked, split on the requested weeks, relieved of surplus rooms and tried
 * as a simple course in a transaction that is rolled back, and only then rewritten. What the
 * children carry, their rooms by teacher and their substitutes, has to reach the father before
 * they are deleted. Refusals are gathered by position in the caller's list, so one refused father
 * does not stop the next.
 */
#include "services/cours/ImplServiceMrv_ParenteCours_Direct.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/cours/MrvCoursVolatils.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/cours/UtilitaireMrv_ChevauchementCours.h"
#include "services/cours/UtilitaireMrv_PrecisionCoursComplexe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

// The default date range, passed to the analyses here whose callers give them no date range of
// their own.
const TypeDateEffet kDateEffetVide{};

// Compaction stays locked and the configuration's locked weeks stay lifted for the life of
// the guard, whatever way the call leaves.
class TVerrousPeresEnSimples {
 public:
  TVerrousPeresEnSimples(const TListeProxiesServicesInvocables& AListe, TBaseXi& ABase)
      : FCoursDirect(ServiceDirectDeFacade<IServiceCoursDirect>(AListe)) {
    // The 1 here and the -1 of the destructor form a pair: each guard built must release exactly
    // once.
    FCoursDirect->VerrouillerCompactage(1, {}, 0);
    FSemaines.emplace(ABase);
  }
  ~TVerrousPeresEnSimples() {
    // A destructor that lets an exception out ends the program, and this one may run while another
    // exception is already leaving, so a failed unlocking is swallowed.
    try {
      FCoursDirect->VerrouillerCompactage(-1, {}, 0);
    } catch (...) {
    }
  }
  // A copied guard would unlock compaction a second time for a single locking.
  TVerrousPeresEnSimples(const TVerrousPeresEnSimples&) = delete;
  void Restaurer() { FSemaines->Restaurer(); }
  TVerrousPeresEnSimples& operator=(const TVerrousPeresEnSimples&) = delete;

 private:
  TRef<IServiceCoursDirect> FCoursDirect;
  // Optional so that it can be built in the constructor's body, after compaction is locked. It is
  // destroyed after the destructor's body, hence once compaction has been unlocked.
  std::optional<TLeveeVerrouSemaines> FSemaines;
};

}  // namespace

// Returns the number of the new child, or 0 when there is no base or no free place. A course that
// is not a child raises, as does a placing that is refused.
uint32_t TServiceParenteCoursDirect::DupliquerFils(const TypeDateEffet& ADateEffet,
                                                   uint32_t ACoursFils) {
  TypeCours fils;
  LireCours(ACoursFils, fils);
  if (fils.Parente != CoursFils) throw EArgumentInvalide("DupliquerFils appelé sur cours non fils");
  TBaseXiMrv* base = BaseMrv();
  if (!base) return 0;
  TypePlaceLibreFils libre;
  ChercherPlaceLibreFils(*base, ADateEffet, ACoursFils, libre);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  const uint32_t placesParSemaine = grille ? grille->GetPlacesParSemaine() : 0;
  // A place equal to the number of places in the week is the search's way of saying that it found
  // none.
  if (libre.PlaceRelative == placesParSemaine) return 0;

  TypeChoixFrequencePlace choix;
  if (auto* alternances = TableDeBaseSiPresente<TXiAlternance>(Base()))
    if (alternances->ArticleExiste(fils.NumeroAlternance))
      choix = alternances->Donnees(fils.NumeroAlternance).ChoixFrequence;
  // The child's alternation no longer fits when the free place is in one fortnight and the
  // alternation chooses only the other: SemaineA against QZ2, or SemaineB against QZ1. Otherwise
  // the copy keeps the child's alternation.
  const bool recalculerAlternance =
      (libre.Periode == SemaineA && choix == TypeChoixFrequencePlace{QZ2}) ||
      (libre.Periode == SemaineB && choix == TypeChoixFrequencePlace{QZ1});

  TypeCours nouveau = fils;
  nouveau.Place = libre.PlaceRelative;
  // The copy shrinks to the room available but never outgrows its model: a child of 3 places
  // copied into a gap of 2 lasts 2, and into a gap of 5 still lasts 3.
  nouveau.Duree = std::min(libre.Duree, fils.Duree);
  // A place free in both fortnights does not make a fortnightly child weekly: a SemaineA child
  // stays SemaineA there. In the other cases the period of the free place wins.
  nouveau.Periode =
      libre.Periode == SemaineAB && fils.Periode != SemaineAB ? fils.Periode : libre.Periode;
  TypeCours pere;
  LireCours(fils.NumeroCoursPere, pere);
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  const int32_t frequence = FrequenceDeGenrePeriode(nouveau.Periode);
  // The weeks come from the father, not from the copied child, and are cut to those of the new
  // period: a father on weeks 1 to 6 with a frequency covering the odd weeks gives 1, 3 and 5.
  // This must follow the choice of the period.
  nouveau.DomaineCours =
      pere.DomaineCours * (annee ? annee->GetDomaineFrequence(frequence) : TypeDomaine::Plein());
  nouveau.Familles = {};
  nouveau.Parente = CoursFils;
  if (recalculerAlternance)
    if (auto* requetes = base->Requetes<TRequetesAlternance>())
      nouveau.NumeroAlternance = requetes->AlternanceDeCours(nouveau);
  nouveau.IdentifiantCours = 0;

  return EnTransactionCours([&] {
    const uint32_t cree = DoCreerCours(nouveau);
    // The copy did not exist before the date range: its weeks outside it are history.
    TypeCours creee;
    // Read back from the table, since the history weeks are worked out from the row as it was
    // really created.
    LireCours(cree, creee);
    if (creee.EstPlace()) {
      // With potential weeks 1 to 40 and a date range covering 20 to 40 at that place, weeks 1 to
      // 19 are cancelled as history.
      const TypeDomaine horsEffet =
          creee.DomainePotentiel -
          DomaineDateEffetALaPlace(creee, Cours().PlaceReelle(creee), ADateEffet);
      if (!horsEffet.EstVide())
        ServiceDirectDeFacade<IServiceCoursHistoriqueDirect>(ListeProxies())
            ->AnnulerPourHistorique(cree, horsEffet);
    }
    // The resources are attached before the placing below, so that it deals with a course that
    // already has its teachers, classes and rooms.
    for (uint32_t relation : Relations().NumerosDeCours(ACoursFils)) {
      if (!Relations().ArticleExiste(relation)) continue;
      TypeRelationCoursRessource copie = Relations().Donnees(relation);
      copie.NumeroCours = cree;
      DoCreerRelationCoursRessource(copie);
    }
    // Through the course facade, so that the copy's placing announces its resources.
    TypeResultatPlacement resultat;
    ServiceDirectDeFacade<IServiceCours>(ListeProxies())
        ->PoserFils(ADateEffet, cree, nouveau.Place, nouveau.Periode, nouveau.Duree,
                    nouveau.DomainePotentiel,
                    TypeOptionsPlacementCours{cAutoriserFairePlaceVerrouilles}, resultat);
    // Raised from inside the transaction's body, so that the caller gets an exception and not the
    // number of a copy that could not be placed.
    if (resultat.EstUnRefus()) throw EOperationNonApplicable("Impossible de placer la séance.");
    return cree;
  });
}

// Anchoring only clears the volatile flag and is never limited. Releasing is refused when the
// children could be arranged in more ways than MaxAgencementsPereDesancres, a count made only when
// the base is present.
TypeRefus TServiceParenteCoursDirect::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  TypeCours pere;
  if (!LireCoursSiExistant(ACours, pere)) return {CODE_REFUS_COURS_INEXISTANT};
  if (pere.Parente != CoursPere) return {CODE_REFUS_COURS_NON_PERE};
  if (!AAncrer && BaseMrv() &&
      TropDAgencementsFilsVolatils(*BaseMrv(), kDateEffetVide, ACours, MaxAgencementsPereDesancres))
    return {CODE_REFUS_TROP_AGENCEMENTS};
  pere.CoursFilsVolatiles = !AAncrer;
  DoModifierCours(ACours, pere);
  return {};
}

TypeRefusMultiple TServiceParenteCoursDirect::CoursPeresEnSimples(
    const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCoursPeres,
    bool AAutoriserDepose, const TypeDomaine& ADomaine) {
  TypeRefusMultiple refus;
  // One guard covers the whole list, so compaction and the locked weeks are not switched back
  // between two fathers.
  TVerrousPeresEnSimples verrous(ListeProxies(), Base());
  for (size_t i = 0; i < AListeCoursPeres.size(); ++i)
    PereEnSimple(ADateEffet, AListeCoursPeres[i], static_cast<int32_t>(i), AAutoriserDepose,
                 ADomaine, refus);
  // Restored explicitly on the normal way out, before the refusals are returned; when an exception
  // leaves the loop, the guard's own destruction is what remains.
  verrous.Restaurer();
  return refus;
}

// The order of the steps matters. The simple refusals come before anything is written, the split
// before the surplus rooms are counted, and the trial before the children disappear.
void TServiceParenteCoursDirect::PereEnSimple(const TypeDateEffet& ADateEffet, uint32_t APere,
                                              int32_t APosition, bool AAutoriserDepose,
                                              const TypeDomaine& ADomaine,
                                              TypeRefusMultiple& ARefus) {
  TypeCours avant;
  if (!LireCoursSiExistant(APere, avant)) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_INEXISTANT, APosition);
    return;
  }
  if (avant.Parente != CoursPere) {
    AjouterRefus(ARefus, CODE_REFUS_COURS_NON_PERE, APosition);
    return;
  }
  TBaseXiMrv* base = BaseMrv();
  if (base && RessourcesLieesDansCours(*base, ADateEffet, APere)) {
    AjouterRefus(ARefus, CODE_REFUS_SUPERPOSITION_MEME_COURS, APosition);
    return;
  }
  uint32_t reste = 0;
  const TypeRefus refusFraction = ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
                                      ->Fractionner(APere, ADomaine, cModeManuel, reste);
  if (AjouterRefusEnsemble(ARefus, refusFraction, APosition)) return;

  const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
  // The surplus is computed once, before the first removal, and each call takes out one use of the
  // room: a room counted 3 times for 1 occurrence needs 2 calls.
  for (const auto& [salle, surplus] : SallesEnSurnombre(APere))
    for (uint32_t n = 0; n < surplus; ++n)
      facade->ModifierRessources(ADateEffet, APere, Salle, salle, 0, ADomaine, {});

  // Taken while the father still has its children, because the trial, the cancellations for
  // absences and the search for obstructing substitutes all work from this place once the rows
  // have changed.
  const TypePlaceEtDuree placeEtDuree = Cours().PlaceEtDuree(APere);
  bool deposer = false;
  // A father that was not placed has no place to lose and skips the trial. A placed one that would
  // be obstructed is refused, or is unplaced if the caller allows it.
  if (avant.EstPlace() && !CopieSimpleSansGenant(ADateEffet, APere, avant, placeEtDuree)) {
    if (!AAutoriserDepose) {
      AjouterRefus(ARefus, CODE_REFUS_SUPERPOSITION, APosition);
      return;
    }
    deposer = true;
  }
  // Must run before the transaction below, which deletes the children whose rooms and teachers it
  // reads.
  SauverSallesSuivantProfs(APere);

  EnTransactionCours([&] {
    const std::vector<uint32_t> enfants = Cours().NumerosCoursFils(APere);
    if (ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID)) {
      // The children's adjustments move to the father over all weeks before the deletion;
      // afterwards there would be no child left to take them from.
      const TRef<IServiceSubstitutDirect> substituts =
          ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
      for (uint32_t fils : enfants)
        substituts->TransfererAmenagementsCours(fils, APere, TypeDomaine::Plein(),
                                                cTransfertsFilsVersPere);
    }
    ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->Supprimer(ADateEffet, Cours().NumerosCoursFils(APere),
                    TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});
    // Read afresh rather than taken from the copy made at the start: the split and the deletion of
    // the children may have rewritten the row, and writing the old one back would lose that.
    TypeCours simple;
    LireCours(APere, simple);
    simple.Parente = CoursSimple;
    simple.ModeRepartition = TypeModeRepartition::Aucun;
    simple.ModeRepartitionReel = TypeModeRepartition::Aucun;
    simple.InfosCours.Exclure(kInfoRessourcesPartielles);
    simple.ImpressionMonoBloc = {};
    simple.ImpressionSeancesProfs = TISP_Aucun;
    if (deposer) {
      const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
      // The number of places in the week stands for no place, the same convention as in the free
      // place search of DupliquerFils.
      simple.Place = grille ? grille->GetPlacesParSemaine() : 0;
      simple.Etat = APoser;
    }
    DoModifierCours(APere, simple);
    // Only a course that kept its place can clash with absences or substitutes, so one just
    // unplaced skips both.
    if (simple.EstPlace()) {
      if (base) AnnulerCoursPourAbsences(*base, ListeProxies(), APere, placeEtDuree);
      AnnulerPourSubstitutsGenants(APere, placeEtDuree);
    }
  });
}

// Plays the conversion for real, tests the place, then rolls everything back, whether the test
// succeeds or raises. Returns true when the simple course would meet no obstacle, and also when
// there is no base to test against.
bool TServiceParenteCoursDirect::CopieSimpleSansGenant(const TypeDateEffet& ADateEffet,
                                                       uint32_t APere, const TypeCours& APereAvant,
                                                       const TypePlaceEtDuree& APlaceEtDuree) {
  TBaseXiMrv* base = BaseMrv();
  if (!base) return true;
  TRef<ITransactionBase> essai;
  OuvrirTransaction(false, essai);
  bool libre = true;
  try {
    // The father leaves its place first, otherwise it would itself obstruct the copy, which has
    // the same resources.
    ServiceDirectDeFacade<IServiceCours>(ListeProxies())
        ->Deposer(ADateEffet, APere, TypeDomaine::Plein(),
                  TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
    TypeCours copie;
    LireCours(APere, copie);
    copie.Parente = CoursSimple;
    // The unplacing may have altered the row just read, so the potential weeks come from the
    // father as it was before.
    copie.DomainePotentiel = APereAvant.DomainePotentiel;
    copie.IdentifiantCours = 0;
    const uint32_t simple = DoCreerCours(copie);
    if (simple == 0) throw EEtapeRefusee("ANORMAL, DupliquerCoursEnSimple a été refusé");
    for (uint32_t relation : Relations().NumerosDeCours(APere)) {
      TypeRelationCoursRessource lien = Relations().Donnees(relation);
      lien.NumeroCours = simple;
      DoCreerRelationCoursRessource(lien);
    }
    // The answer must be taken before the rollback, since the copy exists only inside the trial.
    libre =
        EmplacementSansObstacle(*base, ADateEffet, simple, APlaceEtDuree.Place, APlaceEtDuree.Duree,
                                APlaceEtDuree.Periode, APlaceEtDuree.Domaine);
  } catch (...) {
    if (essai) essai->Rollback();
    throw;
  }
  if (essai) essai->Rollback();
  return libre;
}

// Where a replacement, cancelled or permanence course shares the place, it is the converted course
// that gives way, on the shared weeks only.
void TServiceParenteCoursDirect::AnnulerPourSubstitutsGenants(
    uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree) {
  TBaseXiMrv* base = BaseMrv();
  if (!base || !ListeProxies().ProxyRecense(IServiceSubstitut::IID)) return;
  std::vector<uint32_t> genants;
  {
    // The analyser lives only in this block: the list is taken out of it and it is gone before the
    // cancellations below change the courses.
    TAnalyseurSuperposition analyseur(*base, kDateEffetVide, cAnalyseAvecSubstitutsZavAnnuel,
                                      cAnnulationsModeNormal);
    analyseur.ChercherGenants(ACours, APlaceEtDuree, {});
    genants = analyseur.GetListeGenantsSimples();
  }
  const TRef<IServiceSubstitut> substitut =
      ServiceDirectDeFacade<IServiceSubstitut>(ListeProxies());
  for (uint32_t genant : genants) {
    TypeCours cours;
    if (!LireCoursSiExistant(genant, cours)) continue;
    if (cours.StatutCours != EnseignementRemplacement && cours.StatutCours != EnseignementAnnule &&
        cours.StatutCours != EnseignementPermanence)
      continue;
    // With the place held on weeks 1 to 10 and the other course on 8 to 12, the converted course
    // is cancelled on 8 to 10.
    substitut->AnnulerCours(ACours, APlaceEtDuree.Domaine * cours.DomaineCours, cacPourFairePlace,
                            0, {});
  }
}

// Rebuilds the father's link between each room and a teacher from what its children used, so that
// the link outlives them.
void TServiceParenteCoursDirect::SauverSallesSuivantProfs(uint32_t APere) {
  bool gaev = false;
  if (TBaseXiMrv* base = BaseMrv())
    if (auto* requetes = base->Requetes<TRequetesGAEV>())
      gaev = requetes->EstCoursGAEV(APere, false);
  TPrecisionsCoursComplexe precisions(Base(), APere, kDateEffetVide, TypeDomaine::Plein());
  precisions.ChargerPrecisions(gaev);
  precisions.RProfParRSalle().clear();
  // Kept parallel to the precision groups: entry j is the teacher leading group j, which lets the
  // search below go from a teacher back to its group.
  std::vector<uint32_t> profsDesGroupes;
  for (size_t j = 0; j < precisions.NbTotalGroupesDePrecision(); ++j)
    profsDesGroupes.push_back(
        Relations().Donnees(precisions.GetGroupeDePrecision(j).FRProfPrimaire).NumeroRessource);
  // The rooms each child held follow the teacher of the group its first teacher leads.
  std::map<uint32_t, std::set<uint32_t>> sallesParRProf;
  for (uint32_t fils : Cours().NumerosCoursFils(APere)) {
    std::vector<uint32_t> profs;
    for (uint32_t numero : Relations().NumerosDeCoursEtGenre(fils, Professeur))
      profs.push_back(Relations().Donnees(numero).NumeroRessource);
    if (profs.empty()) continue;
    // The first teacher is the one with the lowest number, whatever the order of the relations. If
    // it leads no group, the child's rooms are filed under 0.
    const uint32_t premier = *std::min_element(profs.begin(), profs.end());
    uint32_t rProf = 0;
    for (size_t j = 0; j < profsDesGroupes.size(); ++j)
      if (profsDesGroupes[j] == premier) {
        rProf = precisions.GetGroupeDePrecision(j).FRProfPrimaire;
        break;
      }
    for (uint32_t numero : Relations().NumerosDeCoursEtGenre(fils, Salle))
      sallesParRProf[rProf].insert(Relations().Donnees(numero).NumeroRessource);
  }
  // The keys are walked in ascending order and a later one overwrites: a room filed under 0 and
  // under relation 12 ends with 12. A room the father no longer has gives relation 0 and is left
  // out.
  for (const auto& [rProf, salles] : sallesParRProf)
    for (uint32_t salle : salles)
      if (const uint32_t relation = Relations().RelationDeCoursEtRessource(APere, Salle, salle))
        precisions.RProfParRSalle()[relation] = rProf;
  // With nothing to link, nothing is saved from here and the cleared map stays in memory only.
  if (!precisions.RProfParRSalle().empty()) precisions.SauvegarderPrecisions(false, gaev);
}

// Gives each multiple room used beyond its occurrences, with the excess. A room counts for itself
// and for the groups above it: three rooms of a multiple group with 2 occurrences count 3 for the
// group, hence an excess of 1.
std::vector<std::pair<uint32_t, uint32_t>> TServiceParenteCoursDirect::SallesEnSurnombre(
    uint32_t ACours) {
  std::vector<std::pair<uint32_t, uint32_t>> surnombre;
  auto* salles = TableDeBaseSiPresente<TXiSalle>(Base());
  auto* groupes = TableDeBaseSiPresente<TXiRelationSalles>(Base());
  if (!salles) return surnombre;
  std::map<uint32_t, uint32_t> comptes;
  for (uint32_t relation : Relations().NumerosDeCoursEtGenre(ACours, Salle)) {
    uint32_t salle = Relations().Donnees(relation).NumeroRessource;
    // A room met again means the groups loop: the walk stops there.
    std::set<uint32_t> vues;
    while (salle != 0 && vues.insert(salle).second) {
      if (salles->ArticleExiste(salle) && salles->EstSalleMultiple(salle)) ++comptes[salle];
      uint32_t groupe = 0;
      if (groupes)
        for (uint32_t lien : groupes->RelationsDeSalle(salle)) {
          // Only the first group of a room is followed, so the climb is a single path; without a
          // group, 0 ends it.
          groupe = groupes->Donnees(lien).NumeroGroupe;
          break;
        }
      salle = groupe;
    }
  }
  for (const auto& [salle, compte] : comptes) {
    // A negative number of occurrences is taken as 0 before the conversion to unsigned, which
    // would otherwise turn it into a huge allowance.
    const auto occurrences =
        static_cast<uint32_t>(std::max(0, salles->Donnees(salle).NombreDOccurences));
    if (compte > occurrences) surnombre.emplace_back(salle, compte - occurrences);
  }
  return surnombre;
}

void TServiceParenteCoursDirect::DeclarerProxies() {
  // The interface is registered first, because the parameters that carry row numbers are declared
  // on the proxy it returns, with the name "Cours" bound to the course table.
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceParenteCoursDirect>(false, -1);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceParenteCoursDirect(), RuzBase(),
                          {{"Cours", &Cours()}});
}

}  // namespace calvane
