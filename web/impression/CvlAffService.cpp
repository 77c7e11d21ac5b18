/*
 * Builds the lines that a list of services shows for a selection of subjects, teachers, classes,
 * groups or pupils, with their coefficients, counts, sort values and texts. The work is done on
 * the record that InfosAffichageServiceCourantes points to, so a caller sets that pointer first;
 * without a record, the functions that need it return at once. ConstruireAffichageServices
 * recreates the record's tables, has TConstruction add the lines, then runs a second pass that
 * removes some of them and counts assignments. CalculerValeursDeTri computes the sort keys
 * afterwards, from finished lines. Several steps communicate through the line table's current row,
 * so moving that row changes what the next step works on.
 */
#include "web/impression/CvlAffService.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "printing/rapports/CvlColon.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/CacheAffichageServices.h"

namespace calvane {

// The pair of period and line identifies a coefficient. RemplirCoefficientsOptionnels looks a pair
// up here before creating it, so that a line has one coefficient per period, and ValeurColonne
// finds the value to sort on the same way.
TXiInfosCoefficientOptionnel::TXiInfosCoefficientOptionnel() {
  FIndexPeriodeLigne = CreerIndex(true, {"NumeroPeriodeNotation", "NumeroAffichageService"});
}

namespace {

// Bounds of the numeric sort values. Columns that want large values first store KMax minus the
// value: 512 gives a smaller number than 256 and so comes earlier in ascending order. A line with
// nothing to show takes KMax itself and goes last.
constexpr int32_t KMax = INT32_MAX;
constexpr int32_t KMin = INT32_MIN;
// Coefficients are held in 256ths, so 256 is 1 and 384 is 1.5. The two highest 16-bit values are
// kept out of that scale as markers: one for coefficients that differ, one for a period that does
// not apply to the line.
constexpr uint16_t KCoefficientVariable = 0xFFFF;
constexpr uint16_t KSansCoefficient = 0xFFFE;
constexpr uint16_t KCoefficientUn = 256;

// Line numbers saved by EmpilerLigneCourante. There is one stack for the whole process, not one
// per record, so a push and its pop must happen while the same record is current.
std::vector<uint32_t>& PileLignes() {
  static std::vector<uint32_t> pile;
  return pile;
}

// The periods of the class's grading scheme: its own official ones, the year, the user's.
bool PeriodeDuGenreDeLaClasse(TXiPeriodeNotation& APeriodes, uint32_t APeriode,
                              TypeGenreNotation AGenreClasse) {
  // A user-created period has no official kind to compare, so it suits any class.
  if (!APeriodes.EstUnePeriodePredefinie(APeriode)) return true;
  const TypeGenreNotation genre = APeriodes.GenreNotation(APeriode);
  // The annual period suits any class, and a class without a kind (Aucun) accepts any period.
  // Otherwise the kinds must match: a class graded by semester rejects the periods of another
  // kind, the annual one excepted.
  return genre == Annuelle || AGenreClasse == Aucun || genre == AGenreClasse;
}

// The state of one build: it lives for a single call of ConstruireAffichageServices. Ajouter is
// called for the wanted services, then CompterDevoirs once, since that pass needs the finished set
// of lines. The tables, the calculation context and the cache are held by reference, so they must
// outlive the object, and the context must not change during the build.
class TConstruction {
 public:
  TConstruction(TBaseXiMrv& ABase, TypeInfosAffichageService& AInfos,
                TCacheAffichageServices& ACache)
      : FBase(ABase),
        FInfos(AInfos),
        FServices(TableDeBase<TXiService>(ABase)),
        FRelations(TableDeBase<TXiRelationPeriodeNotationService>(ABase)),
        FPeriodes(TableDeBase<TXiPeriodeNotation>(ABase)),
        FRequetes(*ABase.Requetes<TRequetesServiceNotation>()),
        FContexte(TContexteNotation::Instance().PeriodeNotationCalcul),
        FCache(ACache),
        FRangs(ACache.Rangs()) {
    FDebut = FContexte.DateDebutNotation;
    FFin = FContexte.DateFinNotation;
    // The year replaces the range only when both bounds are 0; a range with a single bound is kept
    // as it is.
    if (FDebut == 0 && FFin == 0) {
      const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
      FDebut = annee.GetPremiereDate();
      FFin = annee.GetDerniereDate();
    }
  }

  // Entry point for a candidate service. The same service is often reached by several ways (two
  // pupils of one class, a share and its group), and FVus lets the first one through. Because the
  // number is recorded before the recursion below, links that lead back to a service already seen
  // also end here.
  void Ajouter(uint32_t AService) {
    if (!FVus.insert(AService).second || !FServices.ArticleExiste(AService)) return;
    AjouterServiceCourant(AService);
    // Subject and teacher lists show what a line hangs from too.
    if (FInfos.GenreListe == GL_Matiere || FInfos.GenreListe == GL_Professeur) {
      // The parent is tried even when the service itself gave no line, because
      // AjouterServiceCourant reports nothing back. The parent then goes through the same filters
      // on its own account.
      if (FServices.EstUnSousService(AService)) Ajouter(FServices.GetServicePere(AService));
      if (const uint32_t rattachement = FServices.GetServiceRattachement(AService))
        Ajouter(rattachement);
    }
  }

  void CompterDevoirs();
  // The context's date range, the whole year when it has none.
  TDateTime Debut() const { return FDebut; }
  TDateTime Fin() const { return FFin; }

 private:
  // A group service has class 0 and gets Aucun here, which PeriodeDuGenreDeLaClasse treats as
  // accepting any period.
  TypeGenreNotation GenreClasse(uint32_t AClasse) {
    auto& classes = TableDeBase<TXiClasse>(FBase);
    return classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).GenreNotation : Aucun;
  }
  bool EstInactif(uint32_t AService);
  bool GroupeAvecElevesDeClasse(uint32_t AService, uint32_t AClasse);
  void AjouterServiceCourant(uint32_t AService);
  // ATrouve, when given, tells whether the service has settings on the periods it reads.
  uint16_t Coefficient(uint32_t AService, bool& APlusieurs, bool* ATrouve = nullptr);
  bool MoyenneParSousMatiere(uint32_t AService);
  // A group service on a list that is not per class takes the coefficients of its class shares
  // (APartages).
  void CoefficientsParClasse(TypeAffichageService& ALigne, const std::vector<uint32_t>& APartages,
                             bool ARattache);
  // The service's assignments on the current period (all of them without one).
  const std::vector<uint32_t>& DevoirsDuService(uint32_t AService) {
    return FCache.DevoirsDuService(AService, FContexte.NumeroPeriodeNotation);
  }
  // A pupil list's counts: the selected pupils' graded assignments, the filter class's.
  void CompterDevoirsEleves(TypeAffichageService& ALigne);
  // On a pupil list, the evaluations among AEvaluations that each selected pupil following the
  // service was evaluated in: one count for all of them, -1 when it differs, -2 when none
  // follows it.
  void CompterEvaluationsEleves(TypeAffichageService& ALigne,
                                const std::vector<uint32_t>& AEvaluations);

  TBaseXiMrv& FBase;
  TypeInfosAffichageService& FInfos;
  TXiService& FServices;
  TXiRelationPeriodeNotationService& FRelations;
  TXiPeriodeNotation& FPeriodes;
  TRequetesServiceNotation& FRequetes;
  const TypePeriodeNotationCalcul& FContexte;
  TCacheAffichageServices& FCache;
  TRangsAffichageServices& FRangs;
  TDateTime FDebut = 0;
  TDateTime FFin = 0;
  std::set<uint32_t> FVus;

 public:
  // The pupils of a pupil list.
  std::vector<uint32_t> FEleves;
};

// Tells whether the service is off in the context being displayed. The answer is stored on the
// line, and it also removes the service from the list when the list is limited to the current
// period.
bool TConstruction::EstInactif(uint32_t AService) {
  const uint32_t periode = FContexte.NumeroPeriodeNotation;
  const uint32_t classe = FServices.GetClasse(AService);
  switch (FContexte.ChoixNotation) {
    case TousLesDevoirs:
    case EntreDates:
      return false;
    case AnneeComplete: {
      // Over the whole year, one active period of a suitable kind is enough. A service without
      // settings on any such period counts as inactive.
      for (uint32_t relation : FRelations.ListerRelationsDuService(AService)) {
        const auto& ligne = FRelations.Donnees(relation);
        if (PeriodeDuGenreDeLaClasse(FPeriodes, ligne.NumeroPeriodeNotation, GenreClasse(classe)) &&
            ligne.PeriodeActive)
          return false;
      }
      return true;
    }
    case NotationParDefaut:
      // The kinds must be equal here, which is stricter than PeriodeDuGenreDeLaClasse: an annual
      // period makes the services of a class graded by another kind inactive. When they are equal,
      // the period's own test below still applies.
      if (classe != 0 && GenreClasse(classe) != FPeriodes.GenreNotation(periode)) return true;
      [[fallthrough]];
    case ParPeriode:
      // Without a period there is nothing to be inactive on, so the service stays active.
      return periode != 0 && !FRequetes.EstServiceActifSurPeriode(periode, AService);
  }
  return false;
}

// True when at least one pupil belongs to both over the date range. It lets a class filter keep a
// group service, which carries no class number of its own.
bool TConstruction::GroupeAvecElevesDeClasse(uint32_t AService, uint32_t AClasse) {
  return FCache.ElevesDuService(AService, FDebut, FFin)
      .Intersects(FCache.ElevesDeClasse(AClasse, FDebut, FFin));
}

// The service's subject coefficient in the context. Over the whole year it is the value shared by
// the suitable periods: 256 and 256 give 256, while 256 and 512 give KCoefficientVariable with
// APlusieurs set. Inactive periods take part in the comparison too. With no settings the result is
// 0, which ATrouve lets the caller tell from a real 0.
uint16_t TConstruction::Coefficient(uint32_t AService, bool& APlusieurs, bool* ATrouve) {
  APlusieurs = false;
  // A context other than the whole year gives a single value, so APlusieurs stays false; ATrouve
  // then depends on settings for the current period.
  if (FContexte.ChoixNotation != AnneeComplete) {
    if (ATrouve)
      *ATrouve =
          FRelations.ChercherParPeriodeEtService(FContexte.NumeroPeriodeNotation, AService) != 0;
    return FRequetes.CoefficientServiceDuContexte(FContexte, AService);
  }
  const TypeGenreNotation genre = GenreClasse(FServices.GetClasse(AService));
  bool premier = true;
  uint16_t coefficient = 0;
  for (uint32_t relation : FRelations.ListerRelationsDuService(AService)) {
    const auto& ligne = FRelations.Donnees(relation);
    if (!PeriodeDuGenreDeLaClasse(FPeriodes, ligne.NumeroPeriodeNotation, genre)) continue;
    // Set inside the loop because the early return on differing values skips the assignment after
    // it.
    if (ATrouve) *ATrouve = true;
    if (!premier && ligne.CoefficientService != coefficient) {
      APlusieurs = true;
      return KCoefficientVariable;
    }
    coefficient = ligne.CoefficientService;
    premier = false;
  }
  if (ATrouve) *ATrouve = !premier;
  return coefficient;
}

// Replaces the coefficients of a group's line by what its class shares agree on. Shares at 256 and
// 256 leave 256 on the line; a third at 512 turns the value into KCoefficientVariable and sets the
// matching flag. When no share gives a value, the one already on the line is left in place.
void TConstruction::CoefficientsParClasse(TypeAffichageService& ALigne,
                                          const std::vector<uint32_t>& APartages, bool ARattache) {
  auto* coefficients = FBase.Requetes<TRequetesCoefficient>();
  auto& generaux = TableDeBase<TXiCoefficientGeneral>(FBase);
  // One value for the classes that give one, KCoefficientVariable when they differ.
  struct TCommun {
    bool Trouve = false;
    bool Plusieurs = false;
    uint16_t Valeur = 0;
    void Ajouter(uint16_t AValeur, bool APlusieurs) {
      // Once set, Plusieurs stays set: after 256 and 512, another 512 equals nothing useful to
      // compare with, yet the result must remain variable.
      Plusieurs = Plusieurs || APlusieurs || (Trouve && AValeur != Valeur);
      Valeur = Plusieurs ? KCoefficientVariable : AValeur;
      Trouve = true;
    }
  } matiere, general;
  for (uint32_t partage : APartages) {
    bool plusieurs = false;
    bool trouve = false;
    const uint16_t coefficient = Coefficient(partage, plusieurs, &trouve);
    // A share without settings is left out; otherwise its 0 would be taken for a coefficient that
    // differs from the others.
    if (trouve) matiere.Ajouter(coefficient, plusieurs);
    // An attached group service displays no general coefficient, so only the subject coefficients
    // of its shares are gathered.
    if (ARattache || !coefficients) continue;
    bool unique = true;
    if (const uint32_t ligne = coefficients->ChercherCoefficientGeneral(
            partage, 0, unique, FContexte.NumeroPeriodeNotation, 0))
      general.Ajouter(generaux.Donnees(ligne).Coefficient, false);
  }
  if (matiere.Trouve) {
    ALigne.CoefficientMatiere = matiere.Valeur;
    ALigne.PlusieursCoefficientsMatiere = matiere.Plusieurs;
  }
  if (general.Trouve) {
    ALigne.CoefficientGeneral = general.Valeur;
    ALigne.PlusieursCoefficientsGeneraux = general.Plusieurs;
  }
  // With no share having settings there is no subject coefficient to show, even when the parent
  // averages by sub-subject.
  ALigne.AvecCoefficientMatiere = ALigne.AvecCoefficientMatiere && matiere.Trouve;
}

// Whether the service averages its sub-subjects on the current period or, when there is no current
// period, on at least one of its periods.
bool TConstruction::MoyenneParSousMatiere(uint32_t AService) {
  for (uint32_t relation : FRelations.ListerRelationsDuService(AService)) {
    const auto& ligne = FRelations.Donnees(relation);
    if (ligne.MoyenneParSousMatiere &&
        (FContexte.NumeroPeriodeNotation == 0 ||
         ligne.NumeroPeriodeNotation == FContexte.NumeroPeriodeNotation))
      return true;
  }
  return false;
}

// Filters a service, then fills and stores its line. The filters come first because the ranks,
// counts and coefficients below cost several queries. Leaving early is silent: the caller cannot
// tell a filtered service from an added one.
void TConstruction::AjouterServiceCourant(uint32_t AService) {
  const TypeService& service = FServices.Donnees(AService);
  if (!service.Visible) return;
  const bool classeEtGroupe = TXiService::AClasseEtGroupe(service);
  if (FInfos.GenreListe == GL_Matiere && classeEtGroupe) return;
  if ((FInfos.GenreListe == GL_Eleve || FInfos.EstModeConseilResultat) &&
      FRequetes.EstServiceHistoireDesArts(AService))
    return;
  // Recorded before the activity and class filters, so the set may contain the kind of a class
  // whose services end up with no line.
  FInfos.GenresDesServices.Inclure(GenreClasse(service.NumeroClasse));
  const bool inactif = EstInactif(AService);
  if (FInfos.SurPeriodeCourante && inactif) return;
  if (const uint32_t filtre = FInfos.NumeroClassePourFiltre; filtre != 0) {
    // With a class filter, two sorts of service remain: those of the class itself, and pure group
    // services attended by at least one of its pupils. Another class's share of the same group is
    // dropped.
    const bool garde =
        service.NumeroClasse == filtre || (service.NumeroClasse == 0 && service.NumeroGroupe != 0 &&
                                           GroupeAvecElevesDeClasse(AService, filtre));
    if (!garde) return;
  }

  TXiAffichageService& table = *FInfos.TableAffichageService;
  TypeAffichageService ligne = table.NouvelArticle();
  const uint32_t periode = FContexte.NumeroPeriodeNotation;
  const uint32_t rattachement = FServices.GetServiceRattachement(AService);
  ligne.ServiceInactifSurPeriodeCourante = inactif;
  ligne.EstFacultatif =
      service.GenreService == GS_Matiere && rattachement == 0 && service.Facultatif;
  ligne.NumeroService = AService;
  // Without settings on the period, both ECTS fields keep the values of a new row.
  if (FRelations.ChercherParPeriodeEtService(periode, AService) != 0) {
    ligne.NombreECTS = FRelations.GetNombreECTS(periode, AService);
    ligne.SeuilECTS = FRelations.GetSeuilAcquisitionECTS(periode, AService);
  }
  const bool sousService = service.GenreService == GS_SousMatiere;
  // In a sub-service, NumeroMatiere designates a sub-subject, and GetMatiere gives the subject
  // above it. Subject lines leave RangSousMatiere at 0, which CompterDevoirs and TexteMatiereLigne
  // rely on to tell the two apart.
  if (sousService) ligne.RangSousMatiere = FRangs.SousMatiere(service.NumeroMatiere);
  ligne.RangMatiere = ligne.RangMatiereAffichage = FRangs.Matiere(FServices.GetMatiere(AService));
  ligne.RangProfesseur = FRangs.Professeur(service.NumeroProfesseur);
  ligne.EstEnCoEnseignement = service.EstEnCoEnseignement;
  ligne.RangGroupe = FRangs.Groupe(service.NumeroGroupe);
  ligne.RangClasse = FRangs.Classe(service.NumeroClasse);
  if (!sousService)
    ligne.NombreSousServices =
        static_cast<uint32_t>(FRequetes.NombreServicesDeSousMatiereActifs(AService, FContexte));
  const std::vector<uint32_t> rattaches = FServices.ListerServicesRattachesA(AService);
  ligne.NombreServicesRattaches = static_cast<uint32_t>(rattaches.size());
  ligne.NumeroServiceRattachement = rattachement;
  // Counts classes, not services: two attached services of the same class count once. The result
  // is compared with NombreClasses below.
  std::set<uint32_t> classesRattachees;
  for (uint32_t rattache : rattaches)
    if (const uint32_t classe = FServices.GetClasse(rattache)) classesRattachees.insert(classe);
  ligne.NombreServicesRattachement = static_cast<uint32_t>(classesRattachees.size());
  ligne.CoefficientMatiere = Coefficient(AService, ligne.PlusieursCoefficientsMatiere);
  // The class's general coefficient of the subject on the period; a group's shares may differ.
  auto* coefficients = FBase.Requetes<TRequetesCoefficient>();
  ligne.CoefficientGeneral =
      coefficients ? coefficients->CoefficientDuService(AService, 0, periode, 0) : KCoefficientUn;
  ligne.PlusieursCoefficientsGeneraux = ligne.CoefficientGeneral == KCoefficientVariable;
  if (service.NumeroClasse != 0) {
    ligne.NombreClasses = 1;
  } else {
    // A group service covers the distinct classes of its shares, so two shares of one class add 1.
    std::set<uint32_t> classes;
    for (uint32_t share : FServices.ListerServicesDeGroupe(service.NumeroGroupe, true))
      if (const uint32_t classe = FServices.GetClasse(share)) classes.insert(classe);
    ligne.NombreClasses = static_cast<uint32_t>(classes.size());
  }
  const uint32_t dependDe = sousService ? FServices.GetServicePere(AService) : rattachement;
  // A subject coefficient has a meaning for something averaged into a parent, that is, a
  // sub-service or an attached class share, and only if that parent averages by sub-subject.
  ligne.AvecCoefficientMatiere =
      (sousService || (classeEtGroupe && rattachement != 0)) && MoyenneParSousMatiere(dependDe);
  // The general coefficient is shown while at least one class has no attached service. For a group
  // of 3 classes, attached services in 2 of them keep it (2 < 3), and in all 3 remove it.
  ligne.AvecCoefficientGeneral = !sousService && !(classeEtGroupe && rattachement != 0) &&
                                 ligne.NombreServicesRattachement < ligne.NombreClasses;
  // Class and pupil lists set GroupeParClasse and show the shares separately, so this merge
  // concerns the other lists. Shares that lead back to another service of the group are skipped,
  // since their coefficients belong to that one.
  if (service.NumeroClasse == 0 && service.NumeroGroupe != 0 && !FInfos.GroupeParClasse) {
    std::vector<uint32_t> partages;
    for (uint32_t partage : FServices.ListerServicesDeGroupe(service.NumeroGroupe, true))
      if (FServices.GetClasse(partage) != 0 &&
          FServices.ServiceDeGroupeCorrespondant(partage) == AService)
        partages.push_back(partage);
    CoefficientsParClasse(ligne, partages, rattachement != 0);
  }

  // The service a line is displayed under: the one it is attached to if there is one, itself for a
  // subject, otherwise the parent of the sub-service. The parent's ranks are copied below so that
  // the line carries them without another lookup.
  ligne.NumeroServicePere = rattachement != 0 ? rattachement
                            : service.GenreService == GS_Matiere
                                ? AService
                                : FServices.GetServicePere(AService);
  const TypeService& pere = FServices.Donnees(ligne.NumeroServicePere);
  ligne.RangSurMatiereDuPere = FRangs.SurMatiere(pere.NumeroSurMatiere);
  ligne.RangMatiereDuPere = FRangs.Matiere(FServices.GetMatiere(ligne.NumeroServicePere));
  ligne.RangGroupeDuPere = FRangs.Groupe(pere.NumeroGroupe);
  ligne.RangClasseDuPere = FRangs.Classe(pere.NumeroClasse);
  ligne.RangProfesseurDuPere = FRangs.Professeur(pere.NumeroProfesseur);

  // A line with the keys of an existing one is not made twice.
  if (table.IndexTri()->ChercherNumero(ligne) != 0) return;
  // Creating through the current row leaves the new line as the current one.
  // RemplirCoefficientsOptionnels takes its line from there, so nothing may move the row between
  // the two calls.
  auto& courant = table.Courant();
  courant.Fenetre() = ligne;
  courant.CreerEtAcceder();
  RemplirCoefficientsOptionnels();
}

// Pupils who do not follow the service are ignored. Counts of 3 and 3 give 3, counts of 3 and 2
// give -1, and -2 remains when no selected pupil follows it. No real count equals -1, so a later
// pupil cannot undo a difference.
void TConstruction::CompterDevoirsEleves(TypeAffichageService& ALigne) {
  auto& notes = TableDeBase<TXiNoteDEleve>(FBase);
  const std::vector<uint32_t>& devoirs = DevoirsDuService(ALigne.NumeroService);
  // The same count for every selected pupil who follows the service, else -1.
  const TypeEnsembleCardinal& suivent = FCache.ElevesDuService(ALigne.NumeroService, FDebut, FFin);
  ALigne.NombreDevoirsEleves = -2;
  for (uint32_t eleve : FEleves) {
    if (!suivent.Contains(eleve)) continue;
    // One pupil's grade row is found by its key rather than among all the assessment's.
    int32_t nombre = 0;
    for (uint32_t devoir : devoirs) nombre += notes.ChercherNote(devoir, eleve) != 0 ? 1 : 0;
    if (ALigne.NombreDevoirsEleves == -2)
      ALigne.NombreDevoirsEleves = nombre;
    else if (ALigne.NombreDevoirsEleves != nombre)
      ALigne.NombreDevoirsEleves = -1;
  }
  // Overwrites the total that CompterDevoirs has just stored, so this method must run after that
  // assignment.
  if (const uint32_t classe = FInfos.NumeroClassePourFiltre; classe != 0)
    ALigne.NombreDevoirs = FCache.DevoirsNotesDeClasse(
        ALigne.NumeroService, FContexte.NumeroPeriodeNotation, classe, FDebut, FFin);
}

// Counts in the same way as CompterDevoirsEleves, for evaluations. The result replaces the
// period's total in NombreEvaluationsPeriode, so on a pupil list that field can be negative.
void TConstruction::CompterEvaluationsEleves(TypeAffichageService& ALigne,
                                             const std::vector<uint32_t>& AEvaluations) {
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(FBase);
  // The evaluated pupils are read once per evaluation, before the loop over the pupils, so that a
  // large selection does not repeat the queries.
  std::vector<std::vector<uint32_t>> evalues;
  evalues.reserve(AEvaluations.size());
  for (uint32_t evaluation : AEvaluations)
    evalues.push_back(resultats.ListerElevesDeLEvaluation(evaluation));
  const TypeEnsembleCardinal& suivent = FCache.ElevesDuService(ALigne.NumeroService, FDebut, FFin);
  int32_t commun = -2;
  for (uint32_t eleve : FEleves) {
    if (!suivent.Contains(eleve)) continue;
    const auto nombre = static_cast<int32_t>(std::count_if(
        evalues.begin(), evalues.end(), [eleve](const std::vector<uint32_t>& AEleves) {
          // A binary search is valid only on pupil numbers in ascending order, so the lists above
          // must keep that order.
          return std::binary_search(AEleves.begin(), AEleves.end(), eleve);
        }));
    if (commun == -2)
      commun = nombre;
    else if (commun != nombre)
      commun = -1;
  }
  ALigne.NombreEvaluationsPeriode = commun;
}

// Second pass, run once the lines exist: it decides which ones stay, marks the information lines
// and fills the counts. Each line is changed as a copy and written back by Modifier at the end, so
// a change made after that call would be lost.
void TConstruction::CompterDevoirs() {
  TXiAffichageService& table = *FInfos.TableAffichageService;
  for (uint32_t numero : table.ListeNumeros()) {
    TypeAffichageService ligne = table.Donnees(numero);
    const TypeService& service = FServices.Donnees(ligne.NumeroService);
    const bool avecClasse = service.NumeroClasse != 0;
    const bool classeEtGroupe = avecClasse && service.NumeroGroupe != 0;
    const bool ligneMatiere = ligne.RangSousMatiere == 0;
    bool supprimer = false;
    // On class and pupil lists, a subject line with a class becomes an information line, except an
    // attached class share, which disappears if it has sub-services. A pure group line disappears
    // for the same reason. A class subject with 3 sub-services therefore stays as information,
    // while a group subject with 3 goes.
    if (FInfos.GroupeParClasse) {
      if (ligneMatiere && classeEtGroupe && ligne.NumeroServiceRattachement != 0)
        supprimer = ligne.NombreSousServices != 0;
      else if (avecClasse)
        ligne.EstInfo = ligne.EstInfo || ligneMatiere;
      else
        supprimer = ligne.NombreSousServices != 0;
    } else if (classeEtGroupe) {
      // On the other lists a class share remains only if it is attached, has a subject, has no
      // sub-services and the list is not by group. The group's own line stands for the others.
      supprimer = !(ligne.NumeroServiceRattachement != 0 && ligne.RangMatiere != 0 &&
                    ligne.NombreSousServices == 0 && FInfos.GenreListe != GL_Groupe);
    } else {
      ligne.NombreServicesRattaches = 0;
      ligne.EstInfo = ligne.EstInfo || ligneMatiere;
    }
    if (supprimer) {
      table.Supprimer(numero);
      continue;
    }
    auto devoirs = static_cast<uint32_t>(DevoirsDuService(ligne.NumeroService).size());
    // The first count is the service's own. On an information line the second adds its
    // sub-services: 2 assignments of its own with sub-services at 3 and 4 give 2 and 9.
    ligne.NombreDevoirsService = devoirs;
    if (ligne.EstInfo)
      for (uint32_t sousService : FServices.ListerServicesDeSousMatiere(ligne.NumeroService))
        devoirs += static_cast<uint32_t>(DevoirsDuService(sousService).size());
    ligne.NombreDevoirs = devoirs;
    // Competence evaluations belong to the information lines; a class share counts those of the
    // service it depends on.
    if (ligne.EstInfo) {
      uint32_t evalue = ligne.NumeroService;
      if (classeEtGroupe)
        evalue = ligne.NumeroServiceRattachement != 0
                     ? ligne.NumeroServiceRattachement
                     : FServices.ServiceDeGroupeCorrespondant(ligne.NumeroService);
      auto& evaluations = TableDeBase<TXiEvaluation>(FBase);
      // The period's figure takes the evaluations validated between the two dates, and the total
      // takes those of the service without any date. The dated list is kept because the pupil
      // count needs the evaluations themselves.
      const std::vector<uint32_t> dePeriode =
          evaluations.ListerEvaluationsDuServiceValideesEntre(evalue, FDebut, FFin);
      ligne.NombreEvaluationsPeriode = static_cast<int32_t>(dePeriode.size());
      ligne.NombreEvaluationsTotales =
          static_cast<int32_t>(evaluations.ListerEvaluationsDuService(evalue).size());
      if (FInfos.GenreListe == GL_Eleve) CompterEvaluationsEleves(ligne, dePeriode);
    }
    if (FInfos.GenreListe == GL_Eleve) CompterDevoirsEleves(ligne);
    table.Modifier(numero, ligne);
  }
}

// Turns the text made by TextePeriodesService into a sort number: "Toutes" is the lowest, "Aucune"
// the highest, and the rest fall between according to the periods they contain. The two functions
// share this text format, so a change to the wording or separators in one must be made in the
// other.
int32_t ValeurPeriodesActives(TBaseXiMrv& ABase, const std::string& ATexte) {
  if (ATexte == "Toutes") return KMin;
  if (ATexte == "Aucune") return KMax;
  const auto contient = [&ATexte](const char* AMorceau) {
    return ATexte.find(AMorceau) != std::string::npos;
  };
  // The longer pieces are tested first because "T1,2,3" also contains "T1,2" and "T1". The lone
  // "T" catches texts that start at the third trimester, such as "T3".
  const int32_t t = contient("T1,2,3") ? 1
                    : contient("T1,2") ? 2
                    : contient("T1,3") ? 3
                    : contient("T1")   ? 4
                    : contient("T2,3") ? 5
                    : contient("T2")   ? 6
                    : contient("T")    ? 7
                                       : 8;
  const int32_t s = contient("S1,2") ? 1 : contient("S1") ? 2 : contient("S") ? 3 : 4;
  const int32_t a = contient("AC") ? 1 : 2;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  std::vector<uint32_t> utilisateur;
  for (uint32_t periode : periodes.IndexModifiablesDAbord()->ListeNumeros()) {
    // The index puts the modifiable periods first, so the first one that is not ends the search.
    if (!periodes.Donnees(periode).Modifiable) break;
    utilisateur.push_back(periode);
  }
  const int32_t u = static_cast<int32_t>(periodes.NombreArticles()) - 6;
  // Without user periods, the three ranks combine into distinct numbers. For "T1,2  AC", t = 2, s
  // = 4 and a = 1, so the offset is 16 + 8 + 1 - 9 = 16; "T1" alone gives 32 + 8 + 2 - 9 = 33 and
  // sorts later.
  if (u <= 0) return KMin + 8 * t + 2 * s + a - 9;
  // With user periods the ranks are spread out by u to make room for them. For u = 2 and "T1,2
  // AC" the offset is 32 + 24 + 0 = 56, and it becomes 57 if the first user period's label is
  // missing from the text. An earlier missing period adds more than a later one.
  int32_t v = 2 * u * (8 * t - 8) + 4 * u * (s - 1) + 2 * u * (a - 1);
  for (size_t k = 1; k <= utilisateur.size() && static_cast<int32_t>(k) <= u; ++k)
    if (!contient(periodes.Donnees(utilisateur[k - 1]).Libelle.c_str()))
      v += u - static_cast<int32_t>(k);
  return KMin + v;
}

// On a group list the group first ("G < 3A"), elsewhere the class ("3A > G").
std::string TexteClasseGroupe(TBaseXiMrv& ABase, uint32_t AService, bool AParGroupe) {
  auto& services = TableDeBase<TXiService>(ABase);
  const std::string classe =
      TableDeBase<TXiClasse>(ABase).ArticleOuDefaut(services.GetClasse(AService)).Nom;
  const std::string groupe =
      TableDeBase<TXiGroupe>(ABase).ArticleOuDefaut(services.GetGroupe(AService)).NomCALVANE;
  const std::string& avant = AParGroupe ? groupe : classe;
  const std::string& apres = AParGroupe ? classe : groupe;
  // The separator appears only between two names: a service without a group reads "3A", one
  // without a class reads "G".
  if (avant.empty()) return apres;
  if (apres.empty()) return avant;
  return avant + (AParGroupe ? " < " : " > ") + apres;
}

// A column's sort key. Text columns leave Nombre at KMin, so their lines tie on the number and the
// text decides.
struct TValeurColonne {
  int32_t Nombre = KMin;
  std::string Texte;
};

// The sort key of a line for one column. Names beginning with "Col" are the fixed columns; any
// other name designates an optional-coefficient period. An unknown fixed column gives the same
// empty key for each line and so does not order them.
TValeurColonne ValeurColonne(TBaseXiMrv& ABase, const TypeInfosAffichageService& AInfos,
                             const std::string& AColonne, const TypeAffichageService& ALigne,
                             TypeGenreListe AGenreListe) {
  TValeurColonne valeur;
  auto& services = TableDeBase<TXiService>(ABase);
  if (AColonne.rfind("Col", 0) != 0) {
    // An optional-coefficient column: the period's number after its first character.
    valeur.Nombre = KMax;
    // The digits after the first character are the period, so "P12" gives 12. The min keeps an
    // empty name from reading past its end; it then gives 0.
    const uint32_t periodeColonne = static_cast<uint32_t>(
        std::strtoul(AColonne.c_str() + std::min<size_t>(1, AColonne.size()), nullptr, 10));
    if (AInfos.TableCoefficientOptionnel) {
      TypeInfosCoefficientOptionnel cle;
      cle.NumeroPeriodeNotation = periodeColonne;
      // The line number comes from the table's current row, not from ALigne, so the caller must
      // have moved to that line first, as CalculerValeursDeTri does.
      cle.NumeroAffichageService = AInfos.TableAffichageService->Courant().NumeroArticleCourant();
      if (const uint32_t trouve =
              AInfos.TableCoefficientOptionnel->FIndexPeriodeLigne->ChercherNumero(cle)) {
        const uint16_t coefficient = AInfos.TableCoefficientOptionnel->Donnees(trouve).Coefficient;
        // A period that does not apply keeps KMax, which puts the line after those that have a
        // coefficient.
        if (coefficient != KSansCoefficient) valeur.Nombre = KMax - coefficient;
      }
    }
    return valeur;
  }
  switch (NumeroColonneService(AColonne)) {
    case ColServiceMatiere:
      valeur.Texte = TableDeBase<TXiMatiere>(ABase)
                         .ArticleOuDefaut(services.GetMatiere(ALigne.NumeroServicePere))
                         .Libelle;
      break;
    case ColServiceActif:
      // The same number for each line: this column leaves the order to the other sort key.
      valeur.Nombre = KMax - 1;
      break;
    case ColServiceEleve:
      valeur.Texte = TexteClasseGroupe(ABase, ALigne.NumeroServicePere, AGenreListe == GL_Groupe);
      break;
    case ColServiceProfesseur:
      valeur.Texte = TexteProfesseursLigne(ALigne);
      break;
    case ColServiceFacultatif:
      // Optional services get KMax - 1 and so come before the others, which get KMax.
      valeur.Nombre = KMax - (services.Donnees(ALigne.NumeroService).Facultatif ? 1 : 0);
      break;
    case ColServiceCoefficientMatiere:
      valeur.Nombre = KMax - ALigne.CoefficientMatiere;
      break;
    case ColServiceNombreDevoirs: {
      // The period's count, then the total's digits: 12 on the period sorts before 3.
      const std::string nombre =
          std::to_string(static_cast<uint64_t>(ALigne.NombreDevoirsService) * 1000) +
          std::to_string(ALigne.NombreDevoirs);
      // The limit is applied while the value is still a double, since converting one beyond the
      // int32_t range is undefined. 12 and 15 give 1200015; 1000 and 1000 give 10000001000, which
      // is cut to KMax and makes Nombre 0.
      valeur.Nombre = KMax - static_cast<int32_t>(std::min<double>(std::stod(nombre), KMax));
      break;
    }
    case ColServiceVolumeHoraire:
      valeur.Nombre =
          KMax - static_cast<int32_t>(std::lround(
                     services.Donnees(ALigne.NumeroService).VolumeHoraire.EnUnites(24)));
      break;
    case ColServiceNombreECTS:
      // ECTS values are stored as they are, so the smallest comes first, unlike the coefficients
      // and counts above.
      valeur.Nombre = ALigne.NombreECTS;
      break;
    case ColServiceSeuilECTS:
      valeur.Nombre = ALigne.SeuilECTS;
      break;
    case ColServiceCoefficientGeneral:
      // A coefficient that is not displayed, or that varies, offers no single value to compare, so
      // the line goes last.
      valeur.Nombre =
          ALigne.AvecCoefficientGeneral && ALigne.CoefficientGeneral != KCoefficientVariable
              ? KMax - ALigne.CoefficientGeneral
              : KMax;
      break;
    case ColServicePeriodesNotationActives:
      // An information line is judged on its own periods, another line on those of the service it
      // is displayed under.
      valeur.Nombre = ValeurPeriodesActives(
          ABase, TextePeriodesService(
                     ABase, ALigne.EstInfo ? ALigne.NumeroService : ALigne.NumeroServicePere));
      break;
    case ColServiceJeuCoefficient: {
      // The general coefficient of the coefficient set the current pupil follows on the period.
      const uint32_t periode =
          TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation;
      // The pupil is whoever the pupil table is positioned on, so the caller has to set that row
      // before sorting on this column. A pupil without a set counts as coefficient 1, which makes
      // the lines equal.
      const uint32_t eleve = TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant();
      const uint32_t jeu =
          TableDeBase<TXiRelationEleveJeuCoefficient>(ABase).JeuCoefficientDeLEleve(eleve, periode);
      auto* coefficients = ABase.Requetes<TRequetesCoefficient>();
      const uint16_t coefficient =
          jeu != 0 && coefficients
              ? coefficients->CoefficientDuService(ALigne.NumeroService, 0, periode, jeu)
              : KCoefficientUn;
      valeur.Nombre = KMax - coefficient;
      break;
    }
    default:
      break;
  }
  return valeur;
}

}  // namespace

// Returns a reference to the pointer so that callers can both read and replace it. The record is
// not owned here and must stay alive for as long as it is current.
TypeInfosAffichageService*& InfosAffichageServiceCourantes() {
  static TypeInfosAffichageService* courantes = nullptr;
  return courantes;
}

// Gives the current record two empty tables and clears its selection and period columns. Former
// lines are lost, so their numbers must not be used afterwards.
void InitialiserAffichageServices(TBaseXiMrv& ABase) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos) return;
  infos->TableAffichageService.reset();
  infos->TableCoefficientOptionnel.reset();
  infos->TableAffichageService = CreerPossede<TXiAffichageService>(ABase);
  infos->TableCoefficientOptionnel = CreerPossede<TXiInfosCoefficientOptionnel>();
  infos->InfosSelection.Clear();
  infos->TabColPeriodeCoeff.Clear();
}

// With AGarderTable the line table is emptied but still exists, so functions that test for it go
// on working. The optional coefficients are freed in both cases, and RemplirCoefficientsOptionnels
// does nothing until InitialiserAffichageServices creates their table again.
void LibererAffichageServices(bool AGarderTable) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos) return;
  if (AGarderTable && infos->TableAffichageService)
    infos->TableAffichageService->Vider();
  else
    infos->TableAffichageService.reset();
  infos->TableCoefficientOptionnel.reset();
  infos->InfosSelection.Clear();
  infos->TabColPeriodeCoeff.Clear();
}

// Saves the current row so that code which moves it can restore it with DepilerLigneCourante. The
// calls nest, the last row saved being the first restored, and must be paired.
void EmpilerLigneCourante() {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService) return;
  PileLignes().push_back(infos->TableAffichageService->Courant().NumeroArticleCourant());
}

void DepilerLigneCourante() {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService || PileLignes().empty()) return;
  // The number is moved out of the stack before the row is accessed. It must still designate a
  // line, so the table should not be rebuilt between the push and the pop.
  const uint32_t ligne = PileLignes().back();
  PileLignes().pop_back();
  infos->TableAffichageService->Courant().Acceder(ligne);
}

// Rebuilds the lines of the current record from nothing: empty tables, options, services chosen by
// kind of list, then the counting pass. AClassePourFiltre is used by pupil lists alone. After the
// call the lines have no sort values until CalculerValeursDeTri is run.
void ConstruireAffichageServices(TBaseXiMrv& ABase, TypeGenreListe AGenreListe,
                                 std::span<const uint32_t> ASelection, uint32_t AClassePourFiltre,
                                 bool ASurPeriodeCourante, TCacheAffichageServices* ACache) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos) return;
  InitialiserAffichageServices(ABase);
  // The options are set before the first line is added because the filters and the coefficient
  // merge read them from the record.
  infos->SurPeriodeCourante = ASurPeriodeCourante;
  infos->NumeroClassePourFiltre = 0;
  infos->GenresDesServices = {};
  infos->GroupeParClasse = false;
  infos->GenreListe = AGenreListe;
  std::optional<TCacheAffichageServices> propre;
  // A cache made for another base would give wrong pupils and assignments, so it is replaced by
  // one local to this call. That one is declared before the construction, which refers to it, and
  // is therefore destroyed after it.
  if (!ACache || &ACache->Base() != &ABase) ACache = &propre.emplace(ABase);
  TCacheAffichageServices& cache = *ACache;
  TConstruction construction(ABase, *infos, cache);
  auto& services = TableDeBase<TXiService>(ABase);
  auto& requetes = *ABase.Requetes<TRequetesServiceNotation>();
  switch (AGenreListe) {
    // The whole service table is read again for each subject selected, so the cost grows with both
    // numbers.
    case GL_Matiere:
      for (uint32_t matiere : ASelection)
        for (uint32_t service : services.ListeNumeros())
          if (services.GetMatiere(service) == matiere) construction.Ajouter(service);
      break;
    case GL_Professeur:
      for (uint32_t professeur : ASelection) {
        infos->InfosSelection.Add(professeur);
        for (uint32_t service : services.ListerServicesDeProfesseur(professeur))
          construction.Ajouter(service);
      }
      break;
    case GL_Classe:
      infos->GroupeParClasse = true;
      for (uint32_t classe : ASelection) {
        auto& classes = TableDeBase<TXiClasse>(ABase);
        // The class's grading kind is recorded even if none of its services gives a line.
        if (classes.ArticleExiste(classe))
          infos->GenresDesServices.Inclure(classes.Donnees(classe).GenreNotation);
        for (uint32_t service : services.ListerServicesDeClasse(classe, true)) {
          construction.Ajouter(service);
          // The group service of the class's share of a group.
          if (const uint32_t groupe = services.ServiceDeGroupeCorrespondant(service))
            construction.Ajouter(groupe);
        }
      }
      break;
    case GL_Groupe:
      for (uint32_t groupe : ASelection)
        for (uint32_t service : services.ListerServicesDeGroupe(groupe, false))
          construction.Ajouter(service);
      break;
    case GL_Eleve: {
      infos->GroupeParClasse = true;
      infos->NumeroClassePourFiltre = AClassePourFiltre;
      const TDateTime debut = construction.Debut();
      const TDateTime fin = construction.Fin();
      // The group services a pupil follows: those whose group holds him over the range.
      const auto& servicesDeGroupe = cache.ServicesDeGroupe(debut, fin);
      // CompterDevoirs needs this list for the pupils' counts; left empty, the counts would be -2.
      construction.FEleves.assign(ASelection.begin(), ASelection.end());
      for (uint32_t eleve : ASelection) {
        for (uint32_t service : requetes.ListerServicesDeLEleve(eleve, debut, fin))
          construction.Ajouter(service);
        // Membership of the group during the range is what makes a pupil follow its service. A
        // service already found by the query above is stopped by Ajouter.
        for (const auto& [service, eleves] : servicesDeGroupe)
          if (eleves->Contains(eleve)) construction.Ajouter(service);
      }
      break;
    }
    default: {
      // Any other kind of list shows the current teacher's services or, without a current teacher,
      // those of all teachers in name order.
      const uint32_t professeur = TContexteNotation::Instance().NumeroProfesseurCourant;
      if (professeur != 0) {
        for (uint32_t service : services.ListerServicesDeProfesseur(professeur))
          construction.Ajouter(service);
      } else {
        std::vector<std::pair<std::string, uint32_t>> professeurs;
        auto& table = TableDeBase<TXiProfesseur>(ABase);
        for (uint32_t numero : table.ListeNumeros())
          professeurs.emplace_back(
              table.Donnees(numero).Nom + '\x01' + table.Donnees(numero).Prenom, numero);
        std::sort(professeurs.begin(), professeurs.end());
        for (const auto& [nom, numero] : professeurs)
          for (uint32_t service : services.ListerServicesDeProfesseur(numero))
            construction.Ajouter(service);
      }
      break;
    }
  }
  // Must follow the last Ajouter, because lines added later would keep no counts and escape the
  // removal rules.
  construction.CompterDevoirs();
}

void ConstruireAffichageServicesSimple(TBaseXiMrv& ABase, TypeGenreListe AGenreListe,
                                       std::span<const uint32_t> ASelection,
                                       uint32_t AClassePourFiltre, bool ASurPeriodeCourante,
                                       TCacheAffichageServices* ACache) {
  ConstruireAffichageServices(ABase, AGenreListe, ASelection, AClassePourFiltre,
                              ASurPeriodeCourante, ACache);
}

void CalculerValeursDeTri(const std::string& AColonne, const std::string& AColonne2,
                          TypeGenreListe AGenreListe) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService) return;
  // If one of the two columns is missing, both are replaced by subject then class and group, so a
  // single given column is not kept.
  const bool manquante = AColonne.empty() || AColonne2.empty();
  infos->ColonneDeTri = manquante ? "ColServiceMatiere" : AColonne;
  infos->ColonneDeTri2 = manquante ? "ColServiceEleve" : AColonne2;
  TXiAffichageService& table = *infos->TableAffichageService;
  TBaseXiMrv& base = table.Base();
  for (uint32_t numero : table.ListeNumeros()) {
    // ValeurColonne reads the current row for optional-coefficient columns. The loop leaves the
    // table on the last line, so a caller that needs its position saves it with
    // EmpilerLigneCourante.
    table.Courant().Acceder(numero);
    TypeAffichageService ligne = table.Donnees(numero);
    const TValeurColonne premiere =
        ValeurColonne(base, *infos, infos->ColonneDeTri, ligne, AGenreListe);
    const TValeurColonne seconde =
        ValeurColonne(base, *infos, infos->ColonneDeTri2, ligne, AGenreListe);
    ligne.ValeurDuTri = premiere.Nombre;
    ligne.ChampDuTri = premiere.Texte;
    ligne.ValeurduTri2 = seconde.Nombre;
    ligne.ChampDuTri2 = seconde.Texte;
    table.Modifier(numero, ligne);
  }
}

// Lists the user periods that have a column, then stores the current line's coefficient on each of
// them. The build calls it after creating a line; the column list is recomputed on each call and
// does not depend on the line.
void RemplirCoefficientsOptionnels() {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService || !infos->TableCoefficientOptionnel) return;
  TXiAffichageService& table = *infos->TableAffichageService;
  TBaseXiMrv& base = table.Base();
  // The user-created periods, first in the period order, that some level has.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  auto& niveaux = TableDeBase<TXiRelationNiveauPeriodeNotation>(base);
  infos->TabColPeriodeCoeff.Clear();
  for (uint32_t periode : periodes.IndexModifiablesDAbord()->ListeNumeros()) {
    if (!periodes.Donnees(periode).Modifiable) break;
    if (!niveaux.ListerRelationsDeLaPeriode(periode).empty())
      infos->TabColPeriodeCoeff.Add(periode);
  }
  const uint32_t numeroLigne = table.Courant().NumeroArticleCourant();
  // Without a current line, the call refreshes the columns and stops.
  if (numeroLigne == 0) return;
  const uint32_t service = table.Donnees(numeroLigne).NumeroService;
  auto& services = TableDeBase<TXiService>(base);
  std::vector<uint32_t> classes;
  if (const uint32_t classe = services.GetClasse(service)) {
    classes.push_back(classe);
  } else {
    // A group service takes the classes of its shares. A class may appear twice, which does not
    // matter to the any_of below.
    for (uint32_t share : services.ListerServicesDeGroupe(services.GetGroupe(service), true))
      if (const uint32_t classeShare = services.GetClasse(share)) classes.push_back(classeShare);
  }
  auto& requetes = *base.Requetes<TRequetesServiceNotation>();
  auto* coefficients = base.Requetes<TRequetesCoefficient>();
  for (uint32_t periode : infos->TabColPeriodeCoeff) {
    // One class whose level has the period is enough. A service with no class gets
    // KSansCoefficient throughout.
    const bool duNiveau = std::any_of(classes.begin(), classes.end(), [&](uint32_t AClasse) {
      return requetes.EstPeriodeHorsNiveauDeClasse(periode, AClasse) == 0;
    });
    TypeInfosCoefficientOptionnel ligne;
    ligne.NumeroAffichageService = numeroLigne;
    ligne.NumeroPeriodeNotation = periode;
    ligne.Coefficient = !duNiveau      ? KSansCoefficient
                        : coefficients ? coefficients->CoefficientDuService(service, 0, periode, 0)
                                       : KCoefficientUn;
    if (infos->TableCoefficientOptionnel->FIndexPeriodeLigne->ChercherNumero(ligne) == 0)
      infos->TableCoefficientOptionnel->Creer(ligne);
  }
}

// The subject's label, or for a sub-service the sub-subject's, followed by the subject in
// parentheses on request. The parentheses also appear when the line is displayed under another
// subject than its own; the build sets both ranks equal, so this takes a later change of
// RangMatiereAffichage.
std::string TexteMatiereLigne(const TypeAffichageService& ALigne, bool AAvecMatiere) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService) return {};
  TBaseXiMrv& base = infos->TableAffichageService->Base();
  auto& services = TableDeBase<TXiService>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  const uint32_t matiere = services.GetMatiere(ALigne.NumeroService);
  if (ALigne.RangSousMatiere != 0) {
    std::string texte = TableDeBase<TXiSousMatiere>(base)
                            .ArticleOuDefaut(services.GetNumeroMatiere(ALigne.NumeroService))
                            .Libelle;
    if (AAvecMatiere || ALigne.RangMatiereAffichage != ALigne.RangMatiere)
      texte += " (" + matieres.ArticleOuDefaut(matiere).Libelle + ")";
    return texte;
  }
  return matieres.ArticleOuDefaut(matiere).Libelle;
}

// The order of the names follows the kind of list stored in the current record, so the same line
// reads differently on a group list.
std::string TexteClasseGroupeLigne(const TypeAffichageService& ALigne) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService) return {};
  return TexteClasseGroupe(infos->TableAffichageService->Base(), ALigne.NumeroService,
                           infos->GenreListe == GL_Groupe);
}

std::string TexteProfesseursLigne(const TypeAffichageService& ALigne) {
  TypeInfosAffichageService* infos = InfosAffichageServiceCourantes();
  if (!infos || !infos->TableAffichageService) return {};
  TBaseXiMrv& base = infos->TableAffichageService->Base();
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  // The line's own list of teachers has priority; an empty one falls back on the service's
  // teacher. Numbers without a record are skipped, so the text can be empty.
  std::vector<uint32_t> numeros(ALigne.Professeurs.begin(), ALigne.Professeurs.end());
  if (numeros.empty())
    numeros.push_back(TableDeBase<TXiService>(base).GetProfesseur(ALigne.NumeroService));
  std::string texte;
  for (uint32_t professeur : numeros) {
    if (!professeurs.ArticleExiste(professeur)) continue;
    const auto& ligne = professeurs.Donnees(professeur);
    if (!texte.empty()) texte += ", ";
    texte += ligne.Prenom.empty() ? ligne.Nom : ligne.Nom + " " + ligne.Prenom;
  }
  return texte;
}

// Sums up the periods on which the service is active, limited to those that suit its class. With
// the first two trimesters and the year active and the third trimester inactive, the text is "T1,2
// AC".
std::string TextePeriodesService(TBaseXiMrv& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const uint32_t classe = services.GetClasse(AService);
  const TypeGenreNotation genre =
      classes.ArticleExiste(classe) ? classes.Donnees(classe).GenreNotation : Aucun;
  std::string texte;
  bool inactive = false;
  // Looks for the letter anywhere in the text so far: if found, the next number is joined with a
  // comma instead of starting a new group.
  const auto contient = [&texte](char AGenre) { return texte.find(AGenre) != std::string::npos; };
  for (uint32_t relation : relations.ListerRelationsDuService(AService)) {
    const auto& ligne = relations.Donnees(relation);
    const uint32_t periode = ligne.NumeroPeriodeNotation;
    if (!PeriodeDuGenreDeLaClasse(periodes, periode, genre)) continue;
    if (!ligne.PeriodeActive) {
      inactive = true;
      continue;
    }
    if (!periodes.EstUnePeriodePredefinie(periode)) {
      texte += (texte.empty() ? "" : "  ") + periodes.Libelle(periode);
      continue;
    }
    const TypePeriodeNotationOfficielle officielle = periodes.PeriodeOfficielleDeLaPeriode(periode);
    // The comparisons and subtractions rely on the official periods being numbered in order,
    // trimesters before semesters and the year last, without gaps inside a kind.
    if (officielle <= TroisiemeTrimestre) {
      texte += (contient('T') ? "," : "T") + std::to_string(officielle - PremierTrimestre + 1);
    } else if (officielle <= SecondSemestre) {
      texte += contient('S') ? "," : (texte.empty() ? "S" : "  S");
      texte += std::to_string(officielle - PremierSemestre + 1);
    } else {
      texte += texte.empty() ? "AC" : "  AC";
    }
  }
  // "Toutes" means that no suitable period is switched off, which includes a service without
  // settings. The text built so far is dropped in that case.
  if (!inactive) return "Toutes";
  return texte.empty() ? "Aucune" : texte;
}

}  // namespace calvane
