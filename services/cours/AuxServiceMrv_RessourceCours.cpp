/*
 * Changes the resources of a list of courses over given weeks: those replaced are taken off, the
 * replacements put on. Executer treats the courses one by one, each in its own transaction, and
 * ModifierRessourcesDuCours does the work for one: it splits and historises the course, cuts the
 * old relations, then checks and writes the new ones and makes room for them. The steps share the
 * fields set at construction, and FCoursCorriges, filled while cutting, is read when a father's
 * children are completed. A refusal travels up as a code and undoes its course. The free function
 * at the end takes one resource off all its courses, through the services.
 */
#include "services/cours/AuxServiceMrv_RessourceCours.h"

#include <algorithm>
#include <utility>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/base/OptionsRequetesMrv.h"
#include "schooldata/cours/CoursUtiliseRessource.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/gep/Requetes_ServiceGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/classes/ServiceIntegriteGAEV.h"
#include "storage/tables/groupes/ServiceGestionGroupe.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

// The substitute service that raises it sits above this folder: the failure to make room is
// known by its class name.
constexpr TypeCausesAnnulationCours kToutesCausesAnnulation{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

// Climbs from the exception's own class to its ancestors, so an exception derived from the named
// class is recognised as well. The comparison is on the exact text: renaming that class would
// silently turn the refusal into an exception that passes through.
bool EstEchecFairePlace(const Exception& AErreur) {
  for (const TClasse* classe = &AErreur.Classe(); classe; classe = classe->Parent)
    if (classe->Nom == "EErreurPoseSubstitutFairePlace") return true;
  return false;
}

}  // namespace

TAuxServiceRessourceCoursDirect::TAuxServiceRessourceCoursDirect(
    TServiceRessourceCoursDirect& AAppelant, TypeOptionsModifRessource AOptions,
    const TypeDomaine& ADomaine, std::vector<uint32_t> ARemplacantes,
    std::vector<uint32_t> ARemplacees, TypeGenreRessource AGenre, std::vector<uint32_t> ACours,
    const TypeDateEffet& ADateEffet)
    : TServiceAccesCoursDirect(AAppelant.ListeProxies(), AAppelant.RuzBase(), AAppelant.Base()),
      FAppelant(AAppelant),
      FCours(std::move(ACours)),
      FDateEffet(ADateEffet),
      FGenre(AGenre),
      FRemplacees(std::move(ARemplacees)),
      FRemplacantes(std::move(ARemplacantes)),
      FDomaine(ADomaine),
      FOptions(AOptions) {
  Horloge = AAppelant.Horloge;
}

// Returns one refusal for each course that could not be changed, and an empty result when all went
// through. A refused course does not stop the following ones, whereas an exception ends the whole
// run after the current course is rolled back.
TypeRefusMultiple TAuxServiceRessourceCoursDirect::Executer() {
  TypeRefusMultiple resultat;
  TBaseXiMrv* base = BaseMrv();
  TCustomXi* table = base ? dynamic_cast<TCustomXi*>(base->TableDeGenreRessource(FGenre)) : nullptr;
  if (table) {
    // Both lists are checked before any lock is taken or any course touched, so an unknown number
    // cannot leave the work half done. Without a table for this genre the check is skipped.
    for (uint32_t ressource : FRemplacees) table->VerifierArticleExiste(ressource, false);
    for (uint32_t ressource : FRemplacantes) table->VerifierArticleExiste(ressource, false);
  }

  // The substitute service is optional: when it is not registered the reference stays null, and
  // each later use of it here tests for that.
  const TRef<IServiceSubstitutDirect> substitut =
      ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID)
          ? ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
          : TRef<IServiceSubstitutDirect>();
  const TRef<IServiceCours> facade = FAppelant.Facade();
  if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
  facade->VerrouillerCompactage();
  // Releases both locks in the reverse order of their taking, on a normal return as on an
  // exception. It is declared after the two calls that lock, so it never releases a lock that was
  // not taken.
  struct TDeverrouillage {
    IServiceCours& Facade;
    IServiceSubstitutDirect* Substitut;
    ~TDeverrouillage() {
      Facade.DeverrouillerCompactage();
      if (Substitut) Substitut->DeverrouillerMajAnnulationsPourFairePlace();
    }
  } deverrouillage{*facade, substitut.get()};

  // One transaction per course: what was committed for an earlier course is not undone here by the
  // refusal of a later one. The reference may come back null, and then neither commit nor rollback
  // is done at this level.
  for (size_t position = 0; position < FCours.size(); ++position) {
    TRef<ITransactionBase> transaction;
    OuvrirTransaction(false, transaction);
    TypeCodeRefus code = CODE_REFUS_OK;
    try {
      code = ModifierRessourcesDuCours(FCours[position]);
    } catch (...) {
      if (transaction) transaction->Rollback();
      throw;
    }
    if (code != CODE_REFUS_OK) {
      // The refusal carries the position in FCours, not the course number, so the caller must keep
      // its list in the same order to find the course again.
      AjouterRefus(resultat, code, static_cast<int32_t>(position));
      if (transaction) transaction->Rollback();
    } else if (transaction) {
      transaction->Commit();
    }
  }
  return resultat;
}

// The weeks really aimed at in a course: its potential weeks, less the closed ones of its calendar
// unless the option keeps them, limited to the periods that FDomaine touches. With potential weeks
// 1 to 10, week 5 closed and touched periods covering weeks 4 to 6, the result is weeks 4 and 6.
// It can be empty.
TypeDomaine TAuxServiceRessourceCoursDirect::DomaineCible(const TypeCours& ACours) const {
  TypeDomaine domaine = ACours.DomainePotentiel;
  if (!FOptions.Contient(cAussiDomaineCloture))
    domaine = domaine - DomaineClotureDuCalendrierDeCours(ACours.NumeroCalendrier);
  return domaine * PeriodesTouchees(FDomaine, ACours.NumeroCalendrier);
}

// True only when the option allows it and none of the weeks belongs to the year's domain for the
// frequency of this period. One shared week is enough to make it false, as is a base without year
// parameters. Callers use it to pass over the split and the superposition search.
bool TAuxServiceRessourceCoursDirect::EstAjoutFeriePur(const TypeDomaine& ADomaine,
                                                       TypeGenrePeriode APeriode) const {
  if (!FOptions.Contient(cAutoriserAjoutFeriePur)) return false;
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  if (!annee) return false;
  const int32_t frequence = FrequenceDeGenrePeriode(APeriode);
  return ADomaine.EstDisjoint(annee->GetDomaineFrequence(frequence));
}

// Tells whether the resource may stand several times in the same place. Only teachers and rooms
// carry such a count; for another genre, or when the table is absent, the resource counts as
// single.
bool TAuxServiceRessourceCoursDirect::PlusieursOccurrences(TypeGenreRessource AGenre,
                                                           uint32_t ARessource) const {
  if (AGenre == Professeur)
    if (auto* profs = TableDeBaseSiPresente<TXiProfesseur>(Base()))
      return profs->Donnees(ARessource).NombreDOccurences > 1;
  if (AGenre == Salle)
    if (auto* salles = TableDeBaseSiPresente<TXiSalle>(Base()))
      return salles->Donnees(ARessource).NombreDOccurences > 1;
  return false;
}

// The order matters: split, history, removal, then addition. Checks for a replacement read the
// relations as the removals have left them. A refusal may come after some rows were written, so
// the caller must roll back on any code other than CODE_REFUS_OK, as Executer does.
TypeCodeRefus TAuxServiceRessourceCoursDirect::ModifierRessourcesDuCours(uint32_t ANumeroCours) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  if (cours.StatutCours != EnseignementNormal)
    throw EArgumentInvalide("Modif ressource de substitut ou historique via service normal");
  // Computed once from the row as first read. The split and the history step below may change the
  // course, but the target weeks stay these until the end of the method.
  const TypeDomaine cible = DomaineCible(cours);

  // A father, a child or a co-taught course changes whole: the other weeks go to a course
  // of their own first.
  if (!(cours.DomainePotentiel - cible).EstVide() &&
      (cours.Parente != CoursSimple || cours.CoEnseignement) &&
      !EstAjoutFeriePur(cible, cours.Periode) &&
      ListeProxies().ProxyRecense(IServiceCoursDirect::IID)) {
    // A child is split through its father, so that the family is divided together. For example, a
    // father with potential weeks 1 to 30 and a target of 10 to 12 leaves 27 weeks outside the
    // target, and the split is asked for. When the target covers all the potential weeks nothing
    // is split.
    uint32_t cree = 0;
    ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->Fractionner(cours.Parente == CoursFils ? cours.NumeroCoursPere : ANumeroCours, cible,
                      cModeManuel, cree);
    // The split may have rewritten the row, so the copy in hand is out of date.
    LireCours(ANumeroCours, cours);
  }
  // The weeks before the date of effect keep their resources in a history course.
  HistoriserStd(ANumeroCours, FDateEffet, FDomaine);
  // Read again for the same reason: the history step may have taken weeks from the course, and its
  // parentage and potential weeks are used below.
  LireCours(ANumeroCours, cours);

  // Genre and number go together because adding a group can take off classes or parts, whose genre
  // is not FGenre.
  std::vector<TypeGenreRessourceEtNumero> aRetirer;
  for (uint32_t ressource : FRemplacees) aRetirer.push_back({FGenre, ressource});
  auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base());
  if (FGenre == Groupe && FRemplacees.empty() && !FOptions.Contient(cSansGererComposantes) &&
      composantes) {
    // A class or part that the course has directly gives way to the group holding it.
    TypeEnsemblesRessources directes =
        Relations().RessourcesDeCoursParGenre(ANumeroCours, TypeDomaine::Plein());
    // A child's components may be held through a group of its father. The father's groups
    // therefore join the set before the components of groups are taken out of it, and what remains
    // counts as held directly.
    if (cours.Parente == CoursFils)
      directes[Groupe].Add(Relations().RessourcesDeCoursParGenre(cours.NumeroCoursPere,
                                                                 TypeDomaine::Plein())[Groupe]);
    directes = composantes->RetirerComposantesDesGroupes(directes);
    for (uint32_t groupe : FRemplacantes)
      for (const TypeGenreRessourceEtNumero& composante : composantes->ListeComposantes(groupe))
        if (directes[composante.Genre].Contains(composante.Numero)) aRetirer.push_back(composante);
  }
  // In a child, a class or part that the father also holds as a member of one of his groups cannot
  // be removed or added alone. If the father has group 7 containing class 1, and class 1 itself,
  // over the target weeks, replacing class 1 in the child is refused.
  if ((FGenre == TypeGenreRessource::Classe || FGenre == PartieDivision) &&
      !FOptions.Contient(cSansGererComposantes) && cours.Parente == CoursFils && composantes) {
    const TypeEnsembleCardinal groupesDuPere =
        Relations().RessourcesDeCoursDeGenre(cours.NumeroCoursPere, Groupe, cible);
    for (uint32_t numero :
         Relations().NumerosDeCoursEtGenreDansDomaine(cours.NumeroCoursPere, FGenre, cible)) {
      const uint32_t ressource = Relations().Donnees(numero).NumeroRessource;
      const bool dansUnGroupe = std::any_of(
          groupesDuPere.begin(), groupesDuPere.end(),
          [&](uint32_t AGroupe) { return composantes->EstComposante(AGroupe, FGenre, ressource); });
      const bool concernee =
          std::find(FRemplacees.begin(), FRemplacees.end(), ressource) != FRemplacees.end() ||
          std::find(FRemplacantes.begin(), FRemplacantes.end(), ressource) != FRemplacantes.end();
      if (dansUnGroupe && concernee) return CODE_REFUS_GROUPE_INDIVISIBLE;
    }
  }

  // Relation numbers to cut, each at most once, and at most one per entry of aRetirer. A resource
  // listed twice that has relations 11 and 12 in the course takes 11 for its first entry and 12
  // for the second, since 11 is already in the list.
  std::vector<uint32_t> aChanger;
  for (const TypeGenreRessourceEtNumero& ressource : aRetirer)
    for (uint32_t numero :
         Relations().NumerosDeCoursEtRessource(ANumeroCours, ressource.Genre, ressource.Numero))
      if (!Relations().Donnees(numero).DomaineRelation.EstDisjoint(FDomaine) &&
          std::find(aChanger.begin(), aChanger.end(), numero) == aChanger.end()) {
        aChanger.push_back(numero);
        break;
      }

  // The homework book was kept by the teacher who leaves: it no longer follows the course.
  if (FGenre == Professeur && !FRemplacees.empty() && !aChanger.empty() &&
      Relations().RessourcesDeCoursDeGenre(ANumeroCours, Professeur, FDomaine).Count() == 1)
    DetacherCahiersDeTexte(ANumeroCours, cours.DomainePotentiel);
  TypeOptionsModifRessource options = FOptions;
  // From two relations on, each call carries the collective flag; the options of the object itself
  // stay unchanged.
  if (aChanger.size() > 1) options.Inclure(cModificationCollective);
  // Keeps the last precision reported by the cuts, to be copied onto a new relation once a
  // replacement has been written.
  TServiceRessourceCoursDirect::TypeSuiteModificationRelation precisionGardee;
  for (uint32_t numero : aChanger) {
    TServiceRessourceCoursDirect::TypeSuiteModificationRelation suite;
    // Weeks the old resource keeps: a relation on weeks 1 to 10 with FDomaine on 4 to 6 retains 1
    // to 3 and 7 to 10. The subtraction uses FDomaine as given, not the narrower target, and may
    // leave nothing.
    const TypeDomaine semaines = Relations().Donnees(numero).DomaineRelation - FDomaine;
    const TypeCodeRefus code = FAppelant.ModifierDomaineRelation(FDateEffet, numero, semaines,
                                                                 FRemplacantes, options, suite);
    if (code != CODE_REFUS_OK) return code;
    // The children that the cut has corrected are remembered here, because AjouterAuxCoursFils
    // must give them the replacement along with the rest of the family.
    for (uint32_t fils : suite.FilsCorriges) FCoursCorriges.Add(fils);
    if (suite.AvecPrecision) precisionGardee = suite;
  }
  // Cutting the relations can make the course itself disappear. There is then nothing to add a
  // replacement to, and the change counts as done.
  if (!LireCoursSiExistant(ANumeroCours, cours)) return CODE_REFUS_OK;

  // A child is refused when, after the cuts, the first teacher relation found over the target
  // weeks is not one of those just cut: that teacher is still in place and a second one would join
  // him.
  if (FGenre == Professeur && cours.Parente == CoursFils) {
    const std::vector<uint32_t> profs =
        Relations().NumerosDeCoursEtGenreDansDomaine(ANumeroCours, Professeur, cible);
    if (!profs.empty() &&
        std::find(aChanger.begin(), aChanger.end(), profs.front()) == aChanger.end())
      return CODE_REFUS_MULTIPLICITE;
  }

  // The first refusal stops the loop, and the replacements already added go with the rollback. A
  // standard exception thrown while adding becomes a refusal code, so the other courses of the
  // list are still treated.
  for (uint32_t remplacant : FRemplacantes) {
    TypeCodeRefus code = CODE_REFUS_OK;
    try {
      code = AjouterRemplacant(ANumeroCours, remplacant, aChanger, cible);
    } catch (const std::exception&) {
      code = CODE_REFUS_EXCEPTION;
    }
    if (code != CODE_REFUS_OK) return code;
    // The precision goes to the relation of the first replacement, looked up in the father when
    // the course is a child. Ident is set to zero and the relation number replaced so that a new
    // row is created. The flag is then cleared, whether or not a relation was found, so the copy
    // is made at most once.
    if (precisionGardee.AvecPrecision) {
      if (auto* precisions = TableDeBaseSiPresente<TXiSaisiePrecision>(Base()))
        if (const uint32_t relation = Relations().RelationDeCoursEtRessource(
                cours.Parente == CoursFils ? cours.NumeroCoursPere : ANumeroCours, FGenre,
                FRemplacantes.front())) {
          TypeSaisiePrecision copie = precisionGardee.Precision;
          copie.Ident = 0;
          copie.NumeroRelationCoursRessource = relation;
          precisions->Creer(copie);
        }
      precisionGardee.AvecPrecision = false;
    }
    // Room is made only for a course that is on the grid, and only once the new relation is
    // written. Fathers and groups are left out of this step.
    if (cours.Parente != CoursPere && FGenre != Groupe && cours.EstPlace()) {
      try {
        FairePlace(ANumeroCours, remplacant, cible);
      } catch (const Exception& e) {
        // Only the failure to make room becomes a refusal, and only when substitutes may be
        // removed. Any other exception goes up to Executer, which rolls back and stops the run.
        if (!EstEchecFairePlace(e) || FOptions.Contient(cSansSupprimerSubstitut)) throw;
        return CODE_REFUS_FAIRE_PLACE_SUBSTITUT;
      }
    }
  }
  return CODE_REFUS_OK;
}

// Clears the course's place for the newcomer. Nothing happens when the substitute service is not
// registered, absences included.
void TAuxServiceRessourceCoursDirect::FairePlace(uint32_t ANumeroCours, uint32_t ARemplacant,
                                                 const TypeDomaine& ACible) {
  if (!ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID)) return;
  TBaseXiMrv* base = BaseMrv();
  // The newcomer's absences at the course's place cancel it there before room is made on
  // the weeks the course still takes place.
  if (base)
    AnnulerCoursPourAbsences(*base, ListeProxies(), ANumeroCours,
                             Cours().PlaceEtDuree(ANumeroCours));
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  // Starts from all the weeks of the course, then keeps those on which it really takes place. With
  // course weeks 1 to 10, week 5 cancelled and a target of 4 to 6, room is asked for on weeks 4
  // and 6 only. Without the timetable queries all the course's weeks are kept.
  TypeDomaine tenues = cours.DomaineCours;
  if (auto* emploiDuTemps = base ? base->Requetes<TRequetesEmploiDuTemps>() : nullptr)
    tenues = emploiDuTemps->DomaineEffectifCours(ANumeroCours, tenues, kToutesCausesAnnulation);
  // No forcing when the option protects the substitutes. Otherwise locked weeks are respected,
  // except when the base's lock mode makes week locks secondary.
  TypeForcageSubstitut forcage = cForcerNon;
  if (!FOptions.Contient(cSansSupprimerSubstitut))
    forcage = base && base->OptionsRequetes().ModeVerrouSemaines == cVerrousSemainesSecondaires
                  ? cForcerSemainesMemeVerrouillees
                  : cForcerSemainesSaufVerrouillees;
  ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
      ->FairePlaceRessource(FGenre, ARemplacant, tenues * ACible, Cours().PlaceReelle(cours),
                            cours.Duree, ANumeroCours, forcage);
}

// Runs check, superposition search and writing in turn, each only if the one before accepted.
// VerifierRemplacant fills the weeks to add and the new-or-not flag that the next steps need. A
// group added without managing its components skips the search.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterRemplacant(uint32_t ANumeroCours,
                                                                 uint32_t ARemplacant,
                                                                 const std::vector<uint32_t>&,
                                                                 const TypeDomaine& ACible) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  TypeDomaine ajout;
  bool nouveau = false;
  TypeCodeRefus code = VerifierRemplacant(ANumeroCours, ARemplacant, ACible, ajout, nouveau);
  if (code == CODE_REFUS_OK && !(FGenre == Groupe && FOptions.Contient(cSansGererComposantes)))
    code = VerifierSuperpositionRemplacant(ANumeroCours, cours, ARemplacant, ajout, nouveau);
  if (code == CODE_REFUS_OK)
    code = CreerRelationRemplacant(ANumeroCours, cours, ARemplacant, ajout);
  return code;
}

// Decides on which weeks the replacement can be added, without writing anything. AAjout and
// ANouveau are dependable only when the result is CODE_REFUS_OK, since some refusals return before
// they are set.
TypeCodeRefus TAuxServiceRessourceCoursDirect::VerifierRemplacant(uint32_t ANumeroCours,
                                                                  uint32_t ARemplacant,
                                                                  const TypeDomaine& ACible,
                                                                  TypeDomaine& AAjout,
                                                                  bool& ANouveau) {
  auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base());
  if (FGenre == Groupe && composantes && composantes->EstSansComposante(ARemplacant))
    return CODE_REFUS_GROUPE_INVALIDE;
  const TypeDomaine deja =
      Relations().DomaineCoursAvecRessource(FGenre, ARemplacant, ANumeroCours, ACible);
  // New means absent from the course on all the target weeks. With a target of 4 to 8 and the
  // resource already there on 4 and 5, ANouveau is false and AAjout is 6 to 8.
  ANouveau = deja.EstVide();
  AAjout = ACible - deja;
  const bool plusieurs = PlusieursOccurrences(FGenre, ARemplacant);
  // The resource already covers the whole target. A single one is refused; one with several
  // occurrences is added a second time over all the target weeks.
  if (AAjout.EstVide()) {
    if (!plusieurs) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    AAjout = ACible;
  }
  // A full domain stands for the whole year and is kept as it is; any other one is cut down to the
  // school year. If nothing is left, the next test refuses the addition as closed.
  if (!(AAjout == TypeDomaine::Plein()))
    if (const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base()))
      AAjout = AAjout * annee->GetDomaineAnneeScolaire();
  if (AAjout.EstVide()) return CODE_REFUS_COURS_CLOTURE;
  if ((FGenre == Groupe || FGenre == TypeGenreRessource::Classe || FGenre == PartieDivision) &&
      !FRemplacantes.empty() && ListeProxies().ProxyRecense(IServiceIntegriteGAEV::IID) &&
      !ListeProxies().GetProxyParInterface<IServiceIntegriteGAEV>()->RessourceCompatibleGAEVDuCours(
          FGenre, FRemplacantes.front(), AAjout, FRemplacees.empty() ? 0 : FRemplacees.front(),
          ANumeroCours))
    return CODE_REFUS_GAEV_INCOMPATIBLE;
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesCoursDeRessource>() : nullptr;
  // Asked only for a single resource that the course does not have yet: when it already holds the
  // resource on part of the weeks, this test would find the course's own use legitimate.
  if (!plusieurs && requetes && ANouveau &&
      CoursUtiliseRessource(*requetes, FDateEffet, FGenre, ARemplacant, AAjout, ANumeroCours))
    return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  if (FGenre == Groupe && composantes) {
    for (const TypeGenreRessourceEtNumero& composante :
         composantes->ListeComposantes(ARemplacant)) {
      // Without component management, the classes and parts of the group must already be in the
      // course on every week to add. Otherwise they will be added by AjouterComposantesDuGroupe,
      // so the group is refused if one of them is found in use and the course has no relation of
      // its own with it.
      if (FOptions.Contient(cSansGererComposantes)) {
        if ((composante.Genre == TypeGenreRessource::Classe ||
             composante.Genre == PartieDivision) &&
            !(AAjout <= Relations().DomaineCoursAvecRessource(composante.Genre, composante.Numero,
                                                              ANumeroCours, AAjout)))
          return CODE_REFUS_OPERATION_COMPOSANTE;
      } else if (requetes &&
                 CoursUtiliseRessource(*requetes, FDateEffet, composante.Genre, composante.Numero,
                                       AAjout, ANumeroCours) &&
                 Relations().RelationDeCoursEtRessource(ANumeroCours, composante.Genre,
                                                        composante.Numero) == 0) {
        return CODE_REFUS_SUPERPOSITION_MEME_COURS;
      }
    }
  }
  return CODE_REFUS_OK;
}

// Searches for what the replacement would collide with at the course's present place. It is called
// before the real relation exists, and leaves the relations as it found them.
TypeCodeRefus TAuxServiceRessourceCoursDirect::VerifierSuperpositionRemplacant(
    uint32_t ANumeroCours, const TypeCours& ACours, uint32_t ARemplacant, const TypeDomaine& AAjout,
    bool ANouveau) {
  // For a resource other than a teacher that is new to a father, no search is made and the
  // addition is accepted.
  if (FGenre != Professeur && ACours.Parente == CoursPere && ANouveau) return CODE_REFUS_OK;
  if (EstAjoutFeriePur(AAjout, ACours.Periode)) return CODE_REFUS_OK;
  // An unplaced child is looked at when its father is placed.
  if (!ACours.EstPlace()) return CODE_REFUS_OK;
  TBaseXiMrv* base = BaseMrv();
  if (!base) return CODE_REFUS_OK;
  // The trial relation of the resource stands in the course for the time of the search only.
  TypeRelationCoursRessource essai = Relations().NouvelArticle();
  essai.NumeroCours = ANumeroCours;
  essai.GenreRessource = FGenre;
  essai.NumeroRessource = ARemplacant;
  essai.DomaineRelation = AAjout;
  // This row must be gone before the method ends, or the course would keep a resource that was
  // never accepted. Both the normal path and the exception path delete it.
  const uint32_t temporaire = Relations().Creer(essai);
  TypeObstaclesSuperposition obstacles;
  // The kinds of obstacle that lead to a refusal. The same set is handed to the search and used to
  // filter its result, so an obstacle of another kind does not block the addition.
  const TypeObstaclesSuperposition arret{rasGenantsCollectifs, rasGenantsFreres,
                                         rasGenantsSimplesDontNormaux, rasJourFerie};
  try {
    TAnalyseurSuperposition analyseur(*base, FDateEffet, cAnalyseNormauxZavAnnuel,
                                      cAnnulationsModeNormal);
    analyseur.SetCousinAIgnorer(ANumeroCours);
    obstacles =
        analyseur.ChercherGenants(ANumeroCours,
                                  CreerPlaceEtDuree(Cours().PlaceReelle(ACours), ACours.Duree,
                                                    ACours.Periode, ACours.DomaineCours * AAjout),
                                  arret);
  } catch (...) {
    Relations().Supprimer(temporaire);
    throw;
  }
  Relations().Supprimer(temporaire);
  // Tested before the general case because this kind is also in arret and would otherwise come out
  // as an ordinary superposition, losing the more precise code.
  if (obstacles.Contient(rasGenantsFreres)) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  if (!(obstacles * arret).Vide()) return CODE_REFUS_SUPERPOSITION;
  return CODE_REFUS_OK;
}

// Prefers to extend an existing relation over creating a second one. With a relation on weeks 1 to
// 5, adding 8 and 9 gives one relation on 1 to 5 and 8 to 9. If weeks overlap, the options decide:
// merge, refuse, or by default write a separate relation.
TypeCodeRefus TAuxServiceRessourceCoursDirect::CreerRelationRemplacant(uint32_t ANumeroCours,
                                                                       const TypeCours& ACours,
                                                                       uint32_t ARemplacant,
                                                                       const TypeDomaine& AAjout) {
  const TypeDomaine semaines = PeriodesTouchees(AAjout, ACours.NumeroCalendrier);
  if (const uint32_t existante =
          Relations().RelationDeCoursEtRessource(ANumeroCours, FGenre, ARemplacant)) {
    TypeRelationCoursRessource relation = Relations().Donnees(existante);
    if (relation.DomaineRelation.EstDisjoint(semaines) ||
        FOptions.Contient(cCumulerDomainesConjoints)) {
      relation.DomaineRelation =
          PeriodesTouchees(relation.DomaineRelation + semaines, ACours.NumeroCalendrier);
      DoModifierRelationCoursRessource(existante, relation);
      return CompleterRelationCreee(ANumeroCours, false, existante);
    }
    if (FOptions.Contient(cInterdireDomainesConjoints)) return CODE_REFUS_ANORMAL;
  }
  TypeRelationCoursRessource relation = Relations().NouvelArticle();
  relation.NumeroCours = ANumeroCours;
  relation.GenreRessource = FGenre;
  relation.NumeroRessource = ARemplacant;
  relation.DomaineRelation = semaines;
  return CompleterRelationCreee(ANumeroCours, true, DoCreerRelationCoursRessource(relation));
}

// Carries a relation just written to the courses and resources tied to it. ACree is false when an
// existing relation was merely extended, and then no child is created for a teacher.
TypeCodeRefus TAuxServiceRessourceCoursDirect::CompleterRelationCreee(uint32_t ANumeroCours,
                                                                      bool ACree,
                                                                      uint32_t ARelation) {
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  const TypeRelationCoursRessource relation = Relations().Donnees(ARelation);
  if (relation.GenreRessource == Professeur && cours.Parente == CoursPere && ACree &&
      FRemplacees.empty()) {
    // A teacher joins a father through a child of his own.
    const TRef<IServiceCours> facade = FAppelant.Facade();
    // The father already holds the teacher's relation, so the child is filled with
    // cSansAjouterAuPere; without it the teacher would be sent back up to the father.
    const uint32_t fils = facade->CreerFils(FDateEffet, ANumeroCours, cours.Periode, 0, 0, 0, 0, 0);
    if (fils == 0) return CODE_REFUS_ANORMAL;
    if (!facade
             ->ModifierRessources(FDateEffet, fils, Professeur, 0, relation.NumeroRessource,
                                  relation.DomaineRelation,
                                  TypeOptionsModifRessource{cSansAjouterAuPere})
             .Vide())
      return CODE_REFUS_ANORMAL;
  }
  if (relation.GenreRessource == Professeur && cours.Parente == CoursSimple)
    DonnerNomGroupeGEP(ANumeroCours, ARelation);
  // The order of the three conditions matters: components are added only when they are to be
  // managed and the resource is a group. If that addition fails, the method goes straight to the
  // refusal at its end.
  if (FOptions.Contient(cSansGererComposantes) || relation.GenreRessource != Groupe ||
      AjouterComposantesDuGroupe(ANumeroCours, relation)) {
    if (cours.Parente == CoursFils && relation.GenreRessource != Groupe &&
        !FOptions.Contient(cSansAjouterAuPere)) {
      const TypeCodeRefus code = AjouterAuCoursPere(ANumeroCours, cours, relation);
      if (code != CODE_REFUS_OK) return code;
    }
    // A father passes the resource to his children only in a replacement. On a pure addition they
    // are left as they are, apart from the child created above for a teacher.
    if (cours.Parente == CoursPere && !FRemplacees.empty() &&
        !AjouterAuxCoursFils(ANumeroCours, relation))
      return CODE_REFUS_CORRECTION_FILS;
    return CODE_REFUS_OK;
  }
  return CODE_REFUS_OPERATION_COMPOSANTE;
}

void TAuxServiceRessourceCoursDirect::DonnerNomGroupeGEP(uint32_t ANumeroCours,
                                                         uint32_t ARelation) {
  TypeRelationCoursRessource relation = Relations().Donnees(ARelation);
  // Only the course's one teacher over those weeks teaches the national service's group.
  if (Relations()
          .NumerosDeCoursEtGenreDansDomaine(ANumeroCours, Professeur, relation.DomaineRelation)
          .size() != 1)
    return;
  TBaseXiMrv* base = BaseMrv();
  auto* services = base ? base->Requetes<TRequetesServiceGEP>() : nullptr;
  const std::string nom = services ? services->NomGroupeGEPDeCours(ANumeroCours) : std::string();
  // Without the queries or without a name for this course, the relation is left untouched rather
  // than having its group name erased.
  if (nom.empty()) return;
  relation.NomGroupe = nom;
  DoModifierRelationCoursRessource(ARelation, relation);
}

// Adds each class or part of the group to the same course, over the weeks of the group's relation.
// It stops at the first refusal and returns false; the components already added are undone when
// the course is rolled back. Without a table of compositions there is nothing to add and the
// result is true.
bool TAuxServiceRessourceCoursDirect::AjouterComposantesDuGroupe(
    uint32_t ANumeroCours, const TypeRelationCoursRessource& ARelation) {
  auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(Base());
  if (!composantes) return true;
  TypeOptionsModifRessource options = FOptions;
  // The components are written as plain resources, so that adding them does not start component
  // management again.
  options.Inclure(cSansGererComposantes);
  const TRef<IServiceCours> facade = FAppelant.Facade();
  for (const TypeGenreRessourceEtNumero& composante :
       composantes->ListeComposantes(ARelation.NumeroRessource))
    if (!facade
             ->ModifierRessources(FDateEffet, ANumeroCours, composante.Genre, 0, composante.Numero,
                                  ARelation.DomaineRelation, options)
             .Vide())
      return false;
  return true;
}

bool TAuxServiceRessourceCoursDirect::AjouterAuxCoursFils(
    uint32_t ANumeroCours, const TypeRelationCoursRessource& ARelation) {
  // Starts from the children corrected during the cuts and adds the rest of the family, the father
  // excepted, since he already has the relation. In a set, a child found both ways is treated
  // once.
  TypeEnsembleCardinal cours = FCoursCorriges;
  for (uint32_t membre : Famille(ANumeroCours))
    if (membre != ANumeroCours) cours.Add(membre);
  TypeOptionsModifRessource options = FOptions;
  // Keeps the children from handing the resource back to the father who is giving it to them.
  options.Inclure(cSansAjouterAuPere);
  return FAppelant
      .ModifierRessourcesInterne(FDateEffet, cours.Items(), ARelation.GenreRessource, {},
                                 {ARelation.NumeroRessource}, ARelation.DomaineRelation, options)
      .empty();
}

// Makes sure the father holds what a child has just received. It writes nothing when the father
// already covers the weeks, extends his relation in one special case, and otherwise gives him a
// relation of his own.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterAuCoursPere(
    uint32_t ANumeroCours, const TypeCours& ACours, const TypeRelationCoursRessource& ARelation) {
  const uint32_t pere = ACours.NumeroCoursPere;
  TypeDomaine deja = Relations().DomaineCoursAvecRessource(
      ARelation.GenreRessource, ARelation.NumeroRessource, pere, ARelation.DomaineRelation);
  TypeDomaine dejaClasse;
  if (ARelation.GenreRessource == PartieDivision)
    if (auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(Base()))
      dejaClasse = Relations().DomaineCoursAvecRessource(
          TypeGenreRessource::Classe, parties->Donnees(ARelation.NumeroRessource).NumeroClasse,
          pere, ARelation.DomaineRelation);
  // A father who has the whole class already has its parts: when the part itself is absent, the
  // weeks of its class count as weeks held.
  if (deja.EstVide() && !dejaClasse.EstVide()) deja = dejaClasse;
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesCoursDeRessource>() : nullptr;
  if ((ARelation.GenreRessource == TypeGenreRessource::Classe ||
       ARelation.GenreRessource == PartieDivision) &&
      deja.EstVide() && dejaClasse.EstVide() && requetes &&
      CoursUtiliseRessource(*requetes, FDateEffet, ARelation.GenreRessource,
                            ARelation.NumeroRessource, ARelation.DomaineRelation, pere))
    return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  if (!deja.EstVide()) {
    if (PlusieursOccurrences(ARelation.GenreRessource, ARelation.NumeroRessource)) {
      int32_t compte =
          static_cast<int32_t>(Relations()
                                   .NumerosDeCoursEtRessourceDansDomaine(
                                       pere, ARelation.GenreRessource, ARelation.NumeroRessource,
                                       ARelation.DomaineRelation)
                                   .size());
      for (uint32_t frere : Famille(pere))
        if (frere != pere && frere != ANumeroCours)
          compte -=
              static_cast<int32_t>(Relations()
                                       .NumerosDeCoursEtRessource(frere, ARelation.GenreRessource,
                                                                  ARelation.NumeroRessource)
                                       .size());
      if (compte >= 0) return CODE_REFUS_OK;
    } else {
      if (ARelation.DomaineRelation <= deja) return CODE_REFUS_OK;
      // The father has the resource on part of the weeks only. If he has 1 to 5 and the child
      // receives 4 to 7, the missing weeks are 6 and 7; they are accepted only as a pure holiday
      // addition, and his relation then becomes 1 to 7. Otherwise the child's addition is refused.
      if (!ARelation.DomaineRelation.EstDisjoint(deja)) {
        TypeCours coursPere;
        LireCours(pere, coursPere);
        if (!EstAjoutFeriePur(ARelation.DomaineRelation - deja, coursPere.Periode))
          return CODE_REFUS_SUPERPOSITION_MEME_COURS;
        if (const uint32_t duPere = Relations().RelationDeCoursEtRessource(
                pere, ARelation.GenreRessource, ARelation.NumeroRessource)) {
          TypeRelationCoursRessource relation = Relations().Donnees(duPere);
          relation.DomaineRelation = relation.DomaineRelation + ARelation.DomaineRelation;
          DoModifierRelationCoursRessource(duPere, relation);
        }
        return CODE_REFUS_OK;
      }
    }
  }
  TypeRelationCoursRessource relation = ARelation;
  // The child's relation serves as a model, with its weeks and other values. Ident goes back to
  // zero so that a new row is made for the father.
  relation.Ident = 0;
  relation.NumeroCours = pere;
  DoCreerRelationCoursRessource(relation);
  return CODE_REFUS_OK;
}

// Empties a resource's use in stages: listed courses first, then groups, normal courses,
// substitutes, and last the relations that remain. Each stage works on what the previous ones
// left, hence the repeated queries and existence tests. It opens no transaction itself, so a
// caller who wants all or nothing must provide one.
void RetirerRessourceDeSesCours(const TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                                TypeGenreRessource AGenre, uint32_t ARessource,
                                const std::vector<uint32_t>& ACoursASupprimer,
                                const std::vector<uint32_t>& ASubstitutsAReduire,
                                const std::vector<uint32_t>& AHistoriquesASupprimer,
                                TypeOptionsModifRessource AOptions,
                                TypeOptionsModifRessourceSubstitut AOptionsSubstitut) {
  // Everything here applies to the whole year: an annual date of effect and the full domain of
  // weeks.
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  const TypeDomaine annee = TypeDomaine::Plein();
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(AListe);

  if (!ACoursASupprimer.empty())
    facade->Supprimer(annuel, ACoursASupprimer,
                      {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
  // A history course goes through its own service, which gives its memos, homework-book
  // entries and weeks back to the course it was kept for.
  for (uint32_t numero : AHistoriquesASupprimer)
    if (cours.ArticleExiste(numero))
      ServiceDirectDeFacade<IServiceCoursHistorique>(AListe)->Supprimer(numero, annee, 0, false);
  const TRef<IServiceSubstitut> substitut = AListe.ProxyRecense(IServiceSubstitut::IID)
                                                ? ServiceDirectDeFacade<IServiceSubstitut>(AListe)
                                                : TRef<IServiceSubstitut>();
  // A substitute in the list may have gone with a course deleted just above, so its row is looked
  // for first.
  for (uint32_t numero : ASubstitutsAReduire)
    if (cours.ArticleExiste(numero))
      ServiceDirectDeFacade<IServiceSubstitut>(AListe)->EnleverDomaineSubstitutMemeVerrouille(
          numero, annee, 0);
  // A class or class part leaves the groups it composes before it leaves their courses.
  if (AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision) {
    auto* composantes = TableDeBaseSiPresente<TXiRelationGroupeComposante>(ABase);
    const std::vector<uint32_t> groupes = composantes
                                              ? composantes->GroupesDeComposante(AGenre, ARessource)
                                              : std::vector<uint32_t>();
    if (!groupes.empty()) {
      const TRef<IServiceGestionGroupe> gestion =
          ServiceDirectDeFacade<IServiceGestionGroupe>(AListe);
      // The list of groups was read before the loop, and removing the component from one group may
      // change another. Membership is therefore checked again at each turn.
      for (uint32_t groupe : groupes)
        if (composantes->EstComposante(groupe, AGenre, ARessource))
          gestion->SupprimerUneComposanteDuGroupe(annuel, groupe, ARessource, AGenre, false, true,
                                                  true, true, true);
    }
  }

  const std::vector<uint32_t> normaux =
      relations
          .CoursDeRessource(AGenre, ARessource, TypeEnsembleStatut{EnseignementNormal}, annee,
                            TEnsemble<TypeParenteCours>{CoursFils}, false)
          .Items();
  if (!normaux.empty())
    facade->ModifierRessources(annuel, normaux, AGenre, {ARessource}, {}, annee, AOptions);
  // For resources other than teachers, a second pass takes the children that still hold the
  // resource. The query is made afresh, so children already freed by the first pass do not come
  // back.
  if (AGenre != Professeur) {
    std::vector<uint32_t> fils;
    for (uint32_t numero : relations.CoursDeRessource(
             AGenre, ARessource, TypeEnsembleStatut{EnseignementNormal}, annee, {}, false))
      if (cours.Donnees(numero).Parente == CoursFils) fils.push_back(numero);
    if (!fils.empty())
      facade->ModifierRessources(annuel, fils, AGenre, {ARessource}, {}, annee, AOptions);
  }
  const std::vector<uint32_t> substituts =
      relations
          .CoursDeRessource(AGenre, ARessource,
                            TypeEnsembleStatut{EnseignementRemplacement, EnseignementAnnule,
                                               EnseignementPermanence},
                            annee, {}, false)
          .Items();
  for (uint32_t numero : substituts) {
    // The treatment of an earlier substitute may have deleted this one.
    if (!cours.ArticleExiste(numero)) continue;
    // A copy, because its weeks and place are passed to a call that modifies this very course.
    const TypeCours article = cours.Donnees(numero);
    try {
      ServiceDirectDeFacade<IServiceSubstitut>(AListe)->ModifierRessourceSubstitut(
          numero, AGenre, ARessource, 0, 0, annee, article.DomaineCours, cours.PlaceReelle(article),
          0, cForcerSemainesMemeVerrouillees, AOptionsSubstitut);
    } catch (const EDomaineRefusePourCours&) {
      // Its weeks cannot change: the substitute goes from them all.
      substitut->EnleverDomaineSubstitutMemeVerrouille(numero, annee, 0);
    }
  }

  // Last sweep, over the whole year: each relation the resource still has is given an empty
  // domain. The existence test is needed because emptying one relation may remove others of the
  // list.
  for (uint32_t numero : relations.RelationsDeRessourceDansDomaine(AGenre, ARessource, annee)) {
    if (!relations.ArticleExiste(numero)) continue;
    // A refusal at this point becomes an exception, so the caller cannot take the resource for
    // free while a relation still holds it.
    if (!facade->SetDomaineRelationCoursRessource(annuel, numero, TypeDomaine(), AOptions).Vide())
      Creer<TResultatBaseModificationElementImpossible>()->CreerException()->Lever();
  }
}

}  // namespace calvane
