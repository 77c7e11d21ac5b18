/*
 * Works out which teachers, classes, parts, partitions, groups, subjects or rooms may be deleted,
 * and lists the data that would go or that stand in the way; it deletes nothing itself. Each
 * analysis builds a TAnalyse, which starts from the valid resources, marks as deletable those
 * without blocking data, then weighs their courses where the analysis covers them. FSupprimables
 * is the shared state: later steps read it and take resources out of it, so the order of the steps
 * matters. Classes and partitions run a second TAnalyse over their parts and bring its findings
 * back into their own.
 */
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

using TListe = std::vector<uint32_t>;
using TEnsembleNumeros = std::set<uint32_t>;

// Far enough on both sides to take every membership of the year.
constexpr TDateTime kToujoursDebut = 0;
constexpr TDateTime kToujoursFin = 2958465;

// The lists a course of each status goes to, deleted or kept.
constexpr TypeDonneeSuppressionRessource kSupprimesParStatut[] = {
    DSR_CoursNormauxSupprimes,      DSR_ConseilsSupprimes,         DSR_CoursRemplacementSupprimes,
    DSR_CoursRemplacementSupprimes, DSR_CoursRemplacementSupprimes, DSR_CoursHistoriquesSupprimes};
// Both tables are indexed by the value of the course's status, so their entries must stay in the
// order of TypeStatutCours. A status added there needs an entry in each.
constexpr TypeDonneeSuppressionRessource kGardesParStatut[] = {
    DSR_CoursNormauxGardes,      DSR_ConseilsGardes,          DSR_CoursRemplacementGardes,
    DSR_CoursRemplacementGardes, DSR_CoursRemplacementGardes, DSR_CoursHistoriquesGardes};

// How far a blocking datum of one part reaches.
enum class TypePorteeBlocagePartie : uint8_t { Partie, Partition, Classe };

// The statuses asked of the course queries. The cancelled and permanence courses are asked too,
// and AnalyserCours sets them aside itself.
TypeEnsembleStatut TousStatuts() {
  return {EnseignementNormal,      ConseilDeClasse,        EnseignementRemplacement,
          EnseignementAnnule,      EnseignementPermanence, EnseignementHistorique};
}

// One analysis: the options, the lists it fills and the resources still
// deletable.
class TAnalyse {
 public:
  // The base is held by reference and must outlive the analysis; the options are copied, so a
  // caller may build them in a local variable and change them afterwards.
  TAnalyse(TBaseXiMrv& ABase, const TParametresAnalyseSuppression& AParametres)
      : FBase(ABase), FParametres(AParametres) {}

  template <class X>
  X& Table() {
    return TableDeBase<X>(FBase);
  }
  bool Ignore(TypeDonneeSuppressionRessource ADonnee) const {
    return (FParametres.Ignores & MasqueDonnee(ADonnee)) != 0;
  }
  // Being ignored wins over blocking: a kind present in both masks does not block. The callers
  // rely on it when they add bits to Ignores and leave Bloquants as it came.
  bool Bloquant(TypeDonneeSuppressionRessource ADonnee) const {
    return !Ignore(ADonnee) && (FParametres.Bloquants & MasqueDonnee(ADonnee)) != 0;
  }
  bool Complete() const { return FParametres.Complete; }

  // Adds the data to their kind's list; true when they block.
  bool Collecter(TypeDonneeSuppressionRessource ADonnee, const TListe& ANumeros) {
    // An ignored kind leaves no trace in the result, and an empty list counts as no data at all,
    // so neither can block.
    if (Ignore(ADonnee) || ANumeros.empty()) return false;
    // The lists are sets: a datum reached by two paths, such as an evaluation found by its group
    // and again by its service, is listed once. It is recorded even when its kind does not block,
    // so that the caller can tell what a deletion loses.
    FDonnees[ADonnee].insert(ANumeros.begin(), ANumeros.end());
    return Bloquant(ADonnee);
  }

  // Runs the collectors in order; true when one blocked (and, without the
  // complete flag, the later ones did not run).
  bool Parcourir(std::initializer_list<std::function<bool()>> ACollecteurs) {
    bool bloque = false;
    for (const auto& collecteur : ACollecteurs) {
      // Once true the answer stays true: with the complete flag, a later collector that finds
      // nothing does not clear an earlier block.
      if (collecteur()) bloque = true;
      if (bloque && !Complete()) break;
    }
    return bloque;
  }

  // The common frame: invalid numbers aside, each valid resource analysed by
  // AAnalyser, which answers whether it blocks.
  template <class X>
  TListe Valides(const TListe& ARessources, const std::function<bool(uint32_t)>& AAnalyser) {
    TListe valides;
    for (const uint32_t ressource : ARessources) {
      // A number without a row is reported in FInvalides and goes no further, so that the
      // analysers can read the rows of what they receive.
      if (!Table<X>().ArticleExiste(ressource)) {
        FInvalides.push_back(ressource);
        continue;
      }
      valides.push_back(ressource);
      if (!AAnalyser(ressource)) FSupprimables.insert(ressource);
    }
    // The blocked resources are in this list too. With 5, 9 and 12 asked, 9 having no row and 12
    // blocked, the answer is 5 and 12, FInvalides holds 9 and FSupprimables holds 5.
    return valides;
  }

  // Data of one teaching service, in the order asked.
  bool DevoirsDuService(uint32_t AService) {
    return Collecter(DSR_Notes, Table<TXiDevoir>().ListerDevoirsDuService(AService));
  }
  bool AppreciationsDuService(uint32_t AService) {
    return AppreciationsParRang(Table<TXiAppreciation>().ListerAppreciationsDuService(AService),
                                false);
  }
  bool AppreciationsAnnuellesDuService(uint32_t AService) {
    return Collecter(DSR_AppreciationsAnnuelles,
                     Table<TXiAppreciationAnnuelle>().ListerParService(AService));
  }
  // An evaluation counts only once a pupil has a result in it; one still without results does not
  // hold the deletion back.
  bool EvaluationsDuService(uint32_t AService) {
    return Collecter(DSR_Evaluations,
                     AvecResultats(Table<TXiEvaluation>().ListerEvaluationsDuService(AService)));
  }
  // Rank 0 apart; for a class every other rank is "other", else only 1, 2, 3, 9.
  bool AppreciationsParRang(const TListe& AAppreciations, bool APourClasse) {
    // With ranks 0, 2, 5 and 9, a class gets one appreciation in the rank 0 list and three in the
    // other; elsewhere rank 5 falls in neither list and cannot block.
    TListe rang0;
    TListe autres;
    auto& appreciations = Table<TXiAppreciation>();
    for (const uint32_t numero : AAppreciations) {
      const uint32_t rang = appreciations.Donnees(numero).Rang;
      if (rang == 0)
        rang0.push_back(numero);
      else if (APourClasse || rang <= 3 || rang == 9)
        autres.push_back(numero);
    }
    const bool bloque0 = Collecter(DSR_AppreciationsRang0, rang0);
    if (bloque0 && !Complete()) return true;
    // Collecter must stand on the left of the "or": with the complete flag, bloque0 may already be
    // true, and the other way round the short circuit would leave this list unfilled.
    return Collecter(DSR_AutresAppreciations, autres) || bloque0;
  }
  TListe AvecResultats(const TListe& AEvaluations) {
    TListe resultat;
    auto& resultats = Table<TXiRelationEvaluationEleve>();
    for (const uint32_t evaluation : AEvaluations)
      if (!resultats.ListerElevesDeLEvaluation(evaluation).empty()) resultat.push_back(evaluation);
    return resultat;
  }
  TListe ElevesSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero) {
    TRequetesEleve* eleves = FBase.Requetes<TRequetesEleve>();
    // Without the pupil queries in the base the answer is an empty list, which Collecter treats as
    // no pupils.
    if (eleves == nullptr) return {};
    return eleves->ElevesDeRessource(AGenre, ANumero, kToujoursDebut, kToujoursFin, 0).Items();
  }

  // The resources still deletable, or with the complete flag every valid one: those whose
  // deletion the later steps weigh.
  TListe Concernes(const TListe& AValides) const {
    // With the complete flag the blocked resources go on too, so that their courses and parts are
    // listed beside their other data.
    if (Complete()) return AValides;
    TListe concernes;
    for (const uint32_t ressource : AValides)
      if (FSupprimables.contains(ressource)) concernes.push_back(ressource);
    return concernes;
  }

  // The courses of the deletable (or, complete, valid) resources of one kind:
  // deleted when the analysed resources leave one of their weeks of the course
  // without any other resource.
  void AnalyserCours(TypeGenreRessource AGenre, const TListe& AValides);
  // The courses whose subject is the analysed one.
  void AnalyserCoursDeMatieres(const TListe& AMatieres);
  // Parts, each blocking datum reaching as far as APortee says.
  void AnalyserParties(const TListe& AParties, TypePorteeBlocagePartie APortee);

  TResultatAnalyseSuppression Resultat(const TListe& AOrdre) {
    TResultatAnalyseSuppression resultat;
    // Walking the caller's list keeps its order for the deletable resources, whereas the lists of
    // data come out in rising order of number from their sets.
    for (const uint32_t ressource : AOrdre)
      if (FSupprimables.contains(ressource)) resultat.Supprimables.push_back(ressource);
    for (int32_t genre = 0; genre < kNombreDonneesSuppression; ++genre)
      resultat.Donnees[genre].assign(FDonnees[genre].begin(), FDonnees[genre].end());
    resultat.Invalides = FInvalides;
    resultat.CoursAvecMoinsDeDeuxProfesseurs.assign(FCoursMoinsDeDeuxProfesseurs.begin(),
                                                    FCoursMoinsDeDeuxProfesseurs.end());
    return resultat;
  }

  TBaseXiMrv& FBase;
  TParametresAnalyseSuppression FParametres;
  // One set for each kind, indexed by the kind's own value. The set of a kind that is ignored
  // stays empty.
  std::array<TEnsembleNumeros, kNombreDonneesSuppression> FDonnees;
  TListe FInvalides;
  // Filled by Valides or AnalyserParties, then reduced as blocking data or courses are found. The
  // analysis functions below also edit it directly.
  TEnsembleNumeros FSupprimables;
  // Normal co-taught courses that stay, but with fewer than two teachers once the analysed ones
  // are gone. They are reported and do not block.
  TEnsembleNumeros FCoursMoinsDeDeuxProfesseurs;
  // The classes whose deletion takes their parts: they survive in no group.
  TEnsembleNumeros FClassesAnalysees;

 private:
  bool PartieBloquee(uint32_t APartie);
  // A part that stays: a row of the parts table no longer among the deletable.
  bool Survit(uint32_t APartie) {
    // The answer depends on the moment: a part counts as leaving until AnalyserParties takes it
    // out of FSupprimables, and as staying from then on.
    return Table<TXiPartieDeClasse>().ArticleExiste(APartie) && !FSupprimables.contains(APartie);
  }
  // The resources of kind AGenre a blocking course takes out of the deletable.
  void ExclureRessourcesDeCours(uint32_t ACours, TypeGenreRessource AGenre);
  // Whether, without the analysed resources, one of AEnleves' weeks of the
  // course has no resource left.
  bool CoursLaisseSansRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                const TEnsembleNumeros& AAnalyses, const TypeDomaine& ASemaines);
};

bool TAnalyse::CoursLaisseSansRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                        const TEnsembleNumeros& AAnalyses,
                                        const TypeDomaine& ASemaines) {
  auto& relations = Table<TXiRelationCoursRessource>();
  auto& parties = Table<TXiPartieDeClasse>();
  // For a class or a part, the groups on the course are not counted as other resources, so a
  // course whose weeks are held by groups alone is left without any.
  const bool genreDeClasse = AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision;
  TypeDomaine autres;
  for (const uint32_t relation : relations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    if (genreDeClasse && ligne.GenreRessource == TypeGenreRessource::Groupe) continue;
    // Only the analysed resources of the same kind are set aside. A relation of another kind, such
    // as a teacher's when rooms are analysed, keeps the weeks it covers.
    if (ligne.GenreRessource == AGenre && AAnalyses.contains(ligne.NumeroRessource)) continue;
    // A class taken out takes its parts with it.
    if (AGenre == TypeGenreRessource::Classe && ligne.GenreRessource == PartieDivision &&
        AAnalyses.contains(parties.NumeroClasse(ligne.NumeroRessource)))
      continue;
    // The weeks are added up over the relations that remain, since two resources may each hold a
    // part of the year.
    autres.AjouterDomaine(ligne.DomaineRelation);
  }
  // If the analysed resources hold weeks 1 to 10 and the others together cover 1 to 6, weeks 7 to
  // 10 are left and the answer is true. If the others cover 1 to 10, the difference is empty and
  // the answer is false.
  return !(ASemaines - autres).EstVide();
}

void TAnalyse::ExclureRessourcesDeCours(uint32_t ACours, TypeGenreRessource AGenre) {
  auto& relations = Table<TXiRelationCoursRessource>();
  // The block reaches each resource of the kind on the course, not just the one through which the
  // course was found. Erasing a number that is not in the set does nothing.
  for (const uint32_t ressource : relations.RessourcesDeGenre(ACours, AGenre))
    FSupprimables.erase(ressource);
  // A class may be on the course through one of its parts alone, with no relation of its own,
  // hence the second walk that goes back from the parts to their classes.
  if (AGenre != TypeGenreRessource::Classe) return;
  auto& parties = Table<TXiPartieDeClasse>();
  for (const uint32_t partie : relations.RessourcesDeGenre(ACours, PartieDivision))
    FSupprimables.erase(parties.NumeroClasse(partie));
}

void TAnalyse::AnalyserCours(TypeGenreRessource AGenre, const TListe& AValides) {
  TRequetesCoursDeRessource* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  // Without the course queries no course is weighed, and the deletable resources stay as the
  // earlier steps left them.
  if (requetes == nullptr) return;
  auto& cours = Table<TXiCours>();
  auto& relations = Table<TXiRelationCoursRessource>();
  auto& conseils = Table<TXiConseilDeClasse>();
  // A resource that stays (it holds blocking data) keeps its courses.
  const TListe concernes = Concernes(AValides);
  // The same resources as a set, for the lookups made for each course; the list is kept for the
  // order of the walk.
  const TEnsembleNumeros analyses(concernes.begin(), concernes.end());
  // A course shared by several analysed resources is weighed once, at the first one that reaches
  // it.
  TEnsembleNumeros vus;
  for (const uint32_t ressource : concernes) {
    // An earlier resource's blocking course may have taken this one out since the list was made.
    if (!Complete() && !FSupprimables.contains(ressource)) continue;
    std::unique_ptr<TDomainePar<uint32_t>> domaines;
    if (AGenre == TypeGenreRessource::Groupe) {
      // The query of a resource and its linked ones answers a group's components, not the
      // group: its own relations are the courses it leaves.
      domaines = std::make_unique<TDomainePar<uint32_t>>();
      for (const uint32_t relation : relations.ListeCoursDeRessource(
               AGenre, ressource, TousStatuts(), TypeDomaine::Plein(), false)) {
        const TypeRelationCoursRessource& lien = relations.Donnees(relation);
        domaines->AddDomaine(lien.NumeroCours, lien.DomaineRelation);
      }
    } else {
      domaines = requetes->DomainesDesCoursDeRessource(
          TypeDateEffet{}, AGenre, false, TypeDomaine::Plein(), TousStatuts(), ressource);
    }
    for (const auto& [numero, semaines] : *domaines) {
      // The number is marked as seen before its row is looked for, so a course without a row is
      // passed over once and for all.
      if (!vus.insert(numero).second || !cours.ArticleExiste(numero)) continue;
      const TypeCours& ligne = cours.Donnees(numero);
      const TypeStatutCours statut = ligne.StatutCours;
      // These two statuses are neither listed nor able to block, even when they are among the
      // forced ones, since this test comes first.
      if (statut == EnseignementAnnule || statut == EnseignementPermanence) continue;
      bool supprime = false;
      // A forced status sends the course to the deleted list whatever other resources it still
      // has.
      if (FParametres.StatutsForces.Contient(statut)) {
        supprime = true;
      } else if (statut == ConseilDeClasse) {
        // A council goes only with its classes: if it gathers classes 3 and 4 and only 3 is
        // analysed, it is kept. In the analysis of another kind of resource it is kept too, unless
        // its status is forced.
        supprime = AGenre == TypeGenreRessource::Classe;
        for (const uint32_t classe : relations.RessourcesDeGenre(numero, TypeGenreRessource::Classe))
          if (!analyses.contains(classe)) supprime = false;
      } else {
        // Every week the analysed resources share with the course.
        TypeDomaine leurs = semaines;
        for (const uint32_t autre : concernes)
          leurs.AjouterDomaine(
              relations.DomaineCoursAvecRessource(AGenre, autre, numero, TypeDomaine::Plein()));
        supprime = CoursLaisseSansRessource(numero, AGenre, analyses, leurs);
      }
      const TypeDonneeSuppressionRessource donnee =
          (supprime ? kSupprimesParStatut : kGardesParStatut)[statut];
      // A council is listed under its own number and not its course's. The steps below still use
      // the course's number.
      const uint32_t liste = statut == ConseilDeClasse ? conseils.ConseilDeCours(numero) : numero;
      if (!Ignore(donnee)) FDonnees[donnee].insert(liste);
      // Asked only when kept normal courses do not block: if they do, the teachers of this course
      // stay and it loses none of them.
      if (AGenre == Professeur && !supprime && statut == EnseignementNormal &&
          !Bloquant(DSR_CoursNormauxGardes) && ligne.EstUnCoursDeCoEnseignement()) {
        int32_t restants = 0;
        for (const uint32_t professeur : relations.RessourcesDeGenre(numero, Professeur))
          if (!analyses.contains(professeur)) ++restants;
        // With teachers 1, 2 and 3 on the course, analysing 2 and 3 leaves one and the course is
        // reported; analysing 3 alone leaves two and it is not.
        if (restants < 2) FCoursMoinsDeDeuxProfesseurs.insert(numero);
      }
      if (Bloquant(donnee)) {
        ExclureRessourcesDeCours(numero, AGenre);
        // This ends the courses of the current resource only. The next resources are still
        // weighed, unless this course took them out as well.
        if (!Complete()) break;
      }
    }
  }
  // The children of the normal courses follow them.
  for (const TypeDonneeSuppressionRessource donnee :
       {DSR_CoursNormauxGardes, DSR_CoursNormauxSupprimes}) {
    if (Ignore(donnee)) continue;
    // The fathers are copied first, as the children go into the same set and could otherwise be
    // walked as fathers in their turn.
    const TListe peres(FDonnees[donnee].begin(), FDonnees[donnee].end());
    // The children are only added to their father's list: this step takes no resource out of the
    // deletable.
    for (const uint32_t pere : peres)
      for (const uint32_t fils : cours.NumerosCoursFils(pere))
        if (fils != pere) FDonnees[donnee].insert(fils);
  }
}

void TAnalyse::AnalyserCoursDeMatieres(const TListe& AMatieres) {
  auto& cours = Table<TXiCours>();
  for (const uint32_t matiere : AMatieres) {
    // A subject already held back by its own data needs no look at its courses, unless the full
    // lists are asked.
    if (!Complete() && !FSupprimables.contains(matiere)) continue;
    for (const uint32_t numero : cours.NumerosCoursDeMatiere(matiere)) {
      const TypeStatutCours statut = cours.Donnees(numero).StatutCours;
      if (statut == ConseilDeClasse || statut == EnseignementAnnule ||
          statut == EnseignementPermanence)
        continue;
      // The other resources of the course are not weighed here: only a forced status sends it to
      // the deleted list, otherwise it is listed as kept.
      const bool supprime = FParametres.StatutsForces.Contient(statut);
      const TypeDonneeSuppressionRessource donnee =
          (supprime ? kSupprimesParStatut : kGardesParStatut)[statut];
      if (!Ignore(donnee)) FDonnees[donnee].insert(numero);
      if (Bloquant(donnee)) {
        // Only this subject is taken out, while a blocking course in AnalyserCours reaches the
        // other resources of its kind too.
        FSupprimables.erase(matiere);
        if (!Complete()) break;
      }
    }
  }
}

// Answers for one part, given the parts still deletable at this moment, which Survit reads from
// FSupprimables. The blocks below are only defined at first; the last statement runs them in
// order.
bool TAnalyse::PartieBloquee(uint32_t APartie) {
  auto& parties = Table<TXiPartieDeClasse>();
  auto& partitions = Table<TXiPartition>();
  auto& composantes = Table<TXiRelationGroupeComposante>();
  auto& services = Table<TXiService>();
  const TypePartieDeClasse& partie = parties.Donnees(APartie);
  const uint32_t classe = partie.NumeroClasse;
  TRequetesEleve* eleves = FBase.Requetes<TRequetesEleve>();
  // Read once for two uses: the pupils are a kind of data of their own, and their marks, results
  // and appreciations are then looked for one pupil at a time.
  const TListe elevesDeLaPartie = ElevesSurAnnee(PartieDivision, APartie);

  const auto partitionSysteme = [&] {
    // A part whose partition has no row is not taken for one of a system partition.
    if (!partitions.ArticleExiste(partie.NumeroPartition)) return false;
    switch (partitions.Donnees(partie.NumeroPartition).GenerationAutomatique) {
      case GAPDedoublement:
      case GAPUnTiersDeuxTiers:
      case GAPFillesGarcons:
      case GAPDedoublementManuel:
        // The number listed is the part's, although the kind is named after partitions.
        return Collecter(DSR_PartitionsSysteme, {APartie});
      default:
        return false;
    }
  };
  // The groups of the part, and whether another of their components in the
  // part's class survives.
  std::vector<uint32_t> groupes;
  // The blocks below hold this list by reference and read it only when they run, by which time it
  // is filled.
  for (const uint32_t lien : composantes.RelationsDeComposante(PartieDivision, APartie))
    groupes.push_back(composantes.Donnees(lien).NumeroGroupe);
  // Take a group made of parts 21 and 22 of class 3. If 21 alone is analysed, 22 survives and the
  // answer is true; if both are still deletable, it is false unless the class itself is a
  // component that stays.
  const auto autreComposanteSurvit = [&](uint32_t AGroupe) {
    for (const uint32_t autre : composantes.ComposantesDeGenre(PartieDivision, AGroupe))
      if (autre != APartie && parties.NumeroClasse(autre) == classe && Survit(autre))
        return true;
    // The whole class may be a component too. It does not count when it is itself being deleted,
    // which AnalyserSuppressionClasses says through FClassesAnalysees.
    return !FClassesAnalysees.contains(classe) &&
           composantes.EstComposante(AGroupe, TypeGenreRessource::Classe, classe);
  };
  const auto appreciationsDeGroupe = [&] {
    bool bloque = false;
    for (const uint32_t groupe : groupes) {
      // While another component of the class stays in the group, the appreciations below still
      // have a subject and are not counted as lost.
      if (autreComposanteSurvit(groupe)) continue;
      TListe rang9;
      auto& appreciations = Table<TXiAppreciation>();
      for (const uint32_t service : services.ListerServicesDeGroupe(groupe, false))
        for (const uint32_t numero : appreciations.ListerAppreciationsDuService(service)) {
          // Only rank 9 is taken, and only for the part's own class or for no class in particular.
          // Another class's appreciation in the same group is left alone.
          const TypeAppreciation& ligne = appreciations.Donnees(numero);
          if (ligne.Rang == 9 && (ligne.NumeroClasse == 0 || ligne.NumeroClasse == classe))
            rang9.push_back(numero);
        }
      if (Collecter(DSR_AutresAppreciations, rang9)) bloque = true;
      if (bloque && !Complete()) return true;
    }
    return bloque;
  };
  // Each pupil's data in the group's services while he was in the part, less
  // what he made while also in another surviving component of the group.
  const auto donneesDesEleves = [&] {
    // Without the pupil queries the stays in the part are unknown, and this step finds nothing.
    if (eleves == nullptr) return false;
    auto& notes = Table<TXiNoteDEleve>();
    auto& devoirs = Table<TXiDevoir>();
    auto& appreciations = Table<TXiAppreciation>();
    auto& annuelles = Table<TXiAppreciationAnnuelle>();
    auto& periodes = Table<TXiPeriodeNotation>();
    auto& resultats = Table<TXiRelationEvaluationEleve>();
    auto& evaluations = Table<TXiEvaluation>();
    auto& liensEvaluations = Table<TXiRelationEvaluationSousItem>();
    bool bloque = false;
    for (const uint32_t groupe : groupes) {
      const TListe servicesDuGroupe = services.ListerServicesDeGroupe(groupe, false);
      const TListe listeEvaluations = evaluations.ListerEvaluationsDuGroupe(groupe);
      const TEnsembleNumeros evaluationsDuGroupe(listeEvaluations.begin(), listeEvaluations.end());
      // Sets, because the tests below are made for each mark and each result of each pupil.
      const TEnsembleNumeros ensembleServices(servicesDuGroupe.begin(), servicesDuGroupe.end());
      for (const uint32_t eleve : elevesDeLaPartie) {
        // A pupil may have entered and left the part several times, so his stays are a list of
        // intervals and not one pair of dates.
        const TTableauIntervalDateTime dansPartie = eleves->IntervallesDEleveDansPartie(
            eleve, APartie, false, kToujoursDebut, kToujoursFin);
        TTableauIntervalDateTime ailleurs;
        // Only the parts of the group that survive are asked. A part that leaves with this one
        // gives the pupil no other reason to keep his data.
        for (const uint32_t autre : composantes.ComposantesDeGenre(PartieDivision, groupe))
          if (autre != APartie && Survit(autre))
            for (const TypeIntervalDateTime& intervalle : eleves->IntervallesDEleveDansPartie(
                     eleve, autre, false, kToujoursDebut, kToujoursFin))
              ailleurs.push_back(intervalle);
        // For a pupil in the part from day 10 to day 50 and in a surviving one from day 40 to day
        // 60, work of day 20 is lost with the part, while work of day 45 is still covered by the
        // other.
        const auto retenue = [&](TDateTime ADate) {
          const auto dans = [&](const TTableauIntervalDateTime& AIntervalles) {
            return std::any_of(AIntervalles.begin(), AIntervalles.end(), [&](const auto& AI) {
              return DateDansIntervalle(ADate, AI.DateDebut, AI.DateFin);
            });
          };
          return dans(dansPartie) && !dans(ailleurs);
        };
        TListe notesRetenues;
        for (const uint32_t note : notes.ListerNotesDeLEleve(eleve)) {
          // The date that counts is that of the assignment, and the mark is taken only if its
          // assignment belongs to a service of this group.
          const uint32_t devoir = notes.Donnees(note).NumeroDevoir;
          if (devoirs.ArticleExiste(devoir) &&
              ensembleServices.contains(devoirs.Donnees(devoir).NumeroService) &&
              retenue(devoirs.Donnees(devoir).DateDevoir))
            notesRetenues.push_back(note);
        }
        // A pupil may have several results in one evaluation, one for each relation row; the set
        // brings them back to a single evaluation.
        TEnsembleNumeros evaluationsRetenues;
        for (const uint32_t resultat : resultats.ListerRelationsDeLEleve(eleve)) {
          const TypeRelationEvaluationEleve& ligne = resultats.Donnees(resultat);
          // The evaluation is known only through this row, so a result without it cannot be placed
          // in the group.
          if (!liensEvaluations.ArticleExiste(ligne.NumeroRelationEvaluationSousItem)) continue;
          const uint32_t evaluation =
              liensEvaluations.Donnees(ligne.NumeroRelationEvaluationSousItem).NumeroEvaluation;
          if (evaluationsDuGroupe.contains(evaluation) && retenue(ligne.DateEvaluation))
            evaluationsRetenues.insert(evaluation);
        }
        TListe appreciationsRetenues;
        TListe annuellesRetenues;
        for (const uint32_t service : servicesDuGroupe) {
          for (const uint32_t numero :
               appreciations.ListerAppreciationsDeLEleveEtDuService(eleve, service)) {
            // An appreciation has no date in this test: its period stands for it, and one end of
            // the period falling in the retained time is enough. If the period has no row, the
            // appreciation is taken, the cautious side.
            const uint32_t periode = appreciations.Donnees(numero).NumeroPeriodeNotation;
            if (!periodes.ArticleExiste(periode) || retenue(periodes.Donnees(periode).DateDebut) ||
                retenue(periodes.Donnees(periode).DateFin))
              appreciationsRetenues.push_back(numero);
          }
          // No date is tested for the annual appreciations: one stay in the part is enough to take
          // them.
          if (!dansPartie.empty())
            for (const uint32_t numero : annuelles.ListerParEleveEtService(eleve, service))
              annuellesRetenues.push_back(numero);
        }
        if (Parcourir({[&] {
                         return Collecter(DSR_Evaluations, TListe(evaluationsRetenues.begin(),
                                                                  evaluationsRetenues.end()));
                       },
                       [&] { return Collecter(DSR_Notes, notesRetenues); },
                       [&] { return AppreciationsParRang(appreciationsRetenues, false); },
                       [&] { return Collecter(DSR_AppreciationsAnnuelles, annuellesRetenues); }}))
          bloque = true;
        // Without the complete flag, the first pupil with blocking data settles the part, and the
        // other pupils and groups are not read.
        if (bloque && !Complete()) return true;
      }
    }
    return bloque;
  };
  // Without the complete flag this order also decides what is reported: if the partition blocks,
  // the pupils and their data do not reach the lists.
  return Parcourir({partitionSysteme,
                    [&] { return Collecter(DSR_Eleves, elevesDeLaPartie); },
                    appreciationsDeGroupe, donneesDesEleves});
}

void TAnalyse::AnalyserParties(const TListe& AParties, TypePorteeBlocagePartie APortee) {
  auto& parties = Table<TXiPartieDeClasse>();
  TListe valides;
  for (const uint32_t partie : AParties) {
    if (!parties.ArticleExiste(partie)) {
      FInvalides.push_back(partie);
      continue;
    }
    valides.push_back(partie);
    // All the valid parts are entered as deletable before the first is examined. Otherwise Survit
    // would see the parts not yet entered as staying, and would take data lost with the whole set
    // for data still covered.
    FSupprimables.insert(partie);
  }
  // A blocking part takes out the parts its reach names; the survivors then
  // change, so the others are examined again until nothing more goes.
  TEnsembleNumeros examinees;
  for (bool change = true; change;) {
    change = false;
    for (const uint32_t partie : valides) {
      if (!FSupprimables.contains(partie) || examinees.contains(partie)) continue;
      examinees.insert(partie);
      if (!PartieBloquee(partie)) continue;
      const TypePartieDeClasse& ligne = parties.Donnees(partie);
      // The part itself goes out whatever the reach. With the reach of the class, if 21 and 22
      // belong to class 3 and 21 is blocked, both stay; with the reach of the part, only 21 does.
      for (const uint32_t autre : valides)
        if (autre == partie ||
            (APortee == TypePorteeBlocagePartie::Partition &&
             parties.Donnees(autre).NumeroPartition == ligne.NumeroPartition) ||
            (APortee == TypePorteeBlocagePartie::Classe &&
             parties.Donnees(autre).NumeroClasse == ligne.NumeroClasse))
          FSupprimables.erase(autre);
      change = true;
    }
  }
}

// The kinds a nested part analysis leaves aside beyond its caller's.
constexpr uint32_t kIgnoresPartiesDeClasses = MasqueDonnee(DSR_PartitionsSysteme) | 0xFC00;

// Brings the named kinds of a nested analysis into the caller's. The sets join without duplicates,
// and the kinds that are not named stay behind.
void AjouterListes(TAnalyse& ADestination, const TAnalyse& ASource,
                   std::initializer_list<TypeDonneeSuppressionRessource> ADonnees) {
  for (const TypeDonneeSuppressionRessource donnee : ADonnees)
    ADestination.FDonnees[donnee].insert(ASource.FDonnees[donnee].begin(),
                                         ASource.FDonnees[donnee].end());
}

TResultatAnalyseSuppression AnalyserGroupes(TBaseXiMrv& ABase, const TListe& AGroupes,
                                            const TParametresAnalyseSuppression& AParametres,
                                            bool AAvecCours) {
  // A copy, so that the ignored kinds added here do not reach the caller's options.
  TParametresAnalyseSuppression parametres = AParametres;
  // Without the courses, bits 10 to 15 join the ignored ones, and AnalyserCours is not called
  // further down.
  if (!AAvecCours) parametres.Ignores |= 0xFC00;
  TAnalyse analyse(ABase, parametres);
  auto& services = analyse.Table<TXiService>();
  const TListe valides = analyse.Valides<TXiGroupe>(AGroupes, [&](uint32_t AGroupe) {
    bool bloque = analyse.Parcourir(
        {[&] {
           return analyse.Collecter(DSR_Eleves,
                                    analyse.ElevesSurAnnee(TypeGenreRessource::Groupe, AGroupe));
         },
         [&] {
           return analyse.Collecter(
               DSR_Evaluations,
               analyse.AvecResultats(
                   analyse.Table<TXiEvaluation>().ListerEvaluationsDuGroupe(AGroupe)));
         }});
    // The services are not read when the group's own pupils or evaluations have already settled
    // the answer.
    if (bloque && !analyse.Complete()) return true;
    for (const uint32_t service : services.ListerServicesDeGroupe(AGroupe, false)) {
      if (analyse.Parcourir({[&] { return analyse.AppreciationsAnnuellesDuService(service); },
                             [&] { return analyse.AppreciationsDuService(service); },
                             [&] { return analyse.DevoirsDuService(service); },
                             [&] { return analyse.EvaluationsDuService(service); }}))
        bloque = true;
      if (bloque && !analyse.Complete()) break;
    }
    return bloque;
  });
  if (AAvecCours) analyse.AnalyserCours(TypeGenreRessource::Groupe, valides);
  return analyse.Resultat(AGroupes);
}

}  // namespace

uint32_t MasqueDonneesBloquantes(TypesForcageDonneesBloquantesSR AForcages) {
  // Sets the bits from 0 to DSR_PartitionsSysteme included: for a value of 3, (1 << 4) - 1 gives
  // 15, the bits 0 to 3. The kinds that come after it in the enumeration do not block under this
  // mask.
  uint32_t masque = (1u << (DSR_PartitionsSysteme + 1)) - 1;
  const auto enlever = [&](TypeForcageDonneeBloquanteSR AForcage,
                           std::initializer_list<TypeDonneeSuppressionRessource> ADonnees) {
    // A forcing that is not given leaves its kinds blocking; one that is given clears just the
    // bits named with it.
    if (!AForcages.Contient(AForcage)) return;
    for (const TypeDonneeSuppressionRessource donnee : ADonnees) masque &= ~MasqueDonnee(donnee);
  };
  enlever(FDBSR_Notes, {DSR_Notes});
  // One forcing lifts three kinds together. The pupils have none in this list, so no forcing given
  // here can clear DSR_Eleves.
  enlever(FDBSR_Appreciations,
          {DSR_AppreciationsRang0, DSR_AutresAppreciations, DSR_AppreciationsAnnuelles});
  enlever(FDBSR_Evaluations, {DSR_Evaluations});
  enlever(FDBSR_Historiques, {DSR_Historiques});
  enlever(FDBSR_EvaluationsHistoriques, {DSR_EvaluationsHistoriques});
  enlever(FDBSR_Exercices, {DSR_Exercices});
  enlever(FDBSR_PartitionSystem, {DSR_PartitionsSysteme});
  return masque;
}

TResultatAnalyseSuppression AnalyserSuppressionProfesseurs(
    TBaseXiMrv& ABase, const TListe& AProfesseurs,
    const TParametresAnalyseSuppression& AParametres) {
  TAnalyse analyse(ABase, AParametres);
  auto& services = analyse.Table<TXiService>();
  const auto donneesDuService = [&](uint32_t AService) {
    return analyse.Parcourir({[&] { return analyse.DevoirsDuService(AService); },
                              [&] { return analyse.AppreciationsDuService(AService); },
                              [&] { return analyse.AppreciationsAnnuellesDuService(AService); },
                              [&] { return analyse.EvaluationsDuService(AService); }});
  };
  // Shared services wait until every teacher of theirs is known deletable.
  std::map<uint32_t, TListe> partages;
  const TListe valides = analyse.Valides<TXiProfesseur>(AProfesseurs, [&](uint32_t AProfesseur) {
    bool bloque = false;
    for (const uint32_t service : services.ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
      const TListe professeurs = services.ListerProfesseursDuService(service);
      const TEnsembleNumeros distincts(professeurs.begin(), professeurs.end());
      // Two signs of sharing are accepted, several distinct teachers or the service's own
      // co-teaching mark. Counting distinct numbers keeps a teacher listed twice from passing for
      // two.
      if (distincts.size() > 1 || services.EstEnCoEnseignement(service)) {
        // Met again through another of its teachers, the service just gets the same list written
        // again.
        partages[service] = TListe(distincts.begin(), distincts.end());
        continue;
      }
      if (donneesDuService(service)) bloque = true;
      if (bloque && !analyse.Complete()) break;
    }
    return bloque;
  });
  TEnsembleNumeros examines;
  for (bool change = true; change;) {
    change = false;
    for (const auto& [service, professeurs] : partages) {
      if (examines.contains(service)) continue;
      // If service 40 is shared by teachers 1 and 2 and only 1 is analysed, 2 is not in
      // FSupprimables: the service keeps a teacher and its data do not block. If both are
      // deletable, the service goes with them and its data are weighed.
      if (!std::all_of(professeurs.begin(), professeurs.end(),
                       [&](uint32_t AProfesseur) { return analyse.FSupprimables.contains(AProfesseur); }))
        continue;
      examines.insert(service);
      if (!donneesDuService(service)) continue;
      // The data belong to the teachers together, so a block keeps them all.
      for (const uint32_t professeur : professeurs) analyse.FSupprimables.erase(professeur);
      change = true;
    }
  }
  // Comes after the shared services, because a teacher they hold back also keeps his courses.
  analyse.AnalyserCours(Professeur, valides);
  return analyse.Resultat(AProfesseurs);
}

TResultatAnalyseSuppression AnalyserSuppressionClasses(
    TBaseXiMrv& ABase, const TListe& AClasses, const TParametresAnalyseSuppression& AParametres) {
  TAnalyse analyse(ABase, AParametres);
  auto& services = analyse.Table<TXiService>();
  const TListe valides = analyse.Valides<TXiClasse>(AClasses, [&](uint32_t AClasse) {
    bool bloque = analyse.Parcourir(
        {[&] {
           return analyse.Collecter(DSR_Eleves,
                                    analyse.ElevesSurAnnee(TypeGenreRessource::Classe, AClasse));
         },
         [&] {
           // The flag "true" makes each rank other than 0 count, whereas the services'
           // appreciations are limited to ranks 1, 2, 3 and 9.
           return analyse.AppreciationsParRang(
               analyse.Table<TXiAppreciation>().ListerAppreciationsDeLaClasse(AClasse), true);
         },
         [&] {
           return analyse.Collecter(
               DSR_Evaluations,
               analyse.AvecResultats(
                   analyse.Table<TXiEvaluation>().ListerEvaluationsDeLaClasse(AClasse)));
         }});
    if (bloque && !analyse.Complete()) return true;
    for (const uint32_t service : services.ListerServicesDeClasse(AClasse, false)) {
      // The appreciations of these services are not asked for here: those of the class were
      // collected above by class.
      if (analyse.Parcourir({[&] { return analyse.AppreciationsAnnuellesDuService(service); },
                             [&] { return analyse.DevoirsDuService(service); },
                             [&] { return analyse.EvaluationsDuService(service); }}))
        bloque = true;
      if (bloque && !analyse.Complete()) break;
    }
    return bloque;
  });
  // The parts of the analysed classes: one that may not go keeps its class.
  const TListe classes = analyse.Concernes(valides);
  TListe parties;
  for (const uint32_t classe : classes)
    for (const uint32_t partie : analyse.Table<TXiPartieDeClasse>().NumerosPartiesDeClasse(classe))
      parties.push_back(partie);
  if (!parties.empty()) {
    TParametresAnalyseSuppression parametres = AParametres;
    // A part of a system partition would block by itself, but must not keep its class, which takes
    // its partitions with it.
    parametres.Ignores |= kIgnoresPartiesDeClasses;
    TAnalyse deParties(ABase, parametres);
    // Must be done before AnalyserParties, which reads this set to know that the class will not
    // stay as a component of a group.
    deParties.FClassesAnalysees.insert(classes.begin(), classes.end());
    deParties.AnalyserParties(parties, TypePorteeBlocagePartie::Classe);
    auto& tableParties = analyse.Table<TXiPartieDeClasse>();
    // The reach of the class has already taken out the sister parts; here the verdict goes back
    // from the parts to the class in the outer analysis.
    for (const uint32_t partie : parties)
      if (!deParties.FSupprimables.contains(partie))
        analyse.FSupprimables.erase(tableParties.NumeroClasse(partie));
    // Only the marks, evaluations and appreciations are brought back. The pupils that the nested
    // analysis also gathers are not, the class having listed its own.
    AjouterListes(analyse, deParties,
                                     {DSR_Notes, DSR_Evaluations, DSR_AppreciationsRang0,
                                      DSR_AutresAppreciations, DSR_AppreciationsAnnuelles});
  }
  analyse.AnalyserCours(TypeGenreRessource::Classe, valides);
  return analyse.Resultat(AClasses);
}

TResultatAnalyseSuppression AnalyserSuppressionPartiesDeClasse(
    TBaseXiMrv& ABase, const TListe& AParties, const TParametresAnalyseSuppression& AParametres) {
  TAnalyse analyse(ABase, AParametres);
  analyse.AnalyserParties(AParties, TypePorteeBlocagePartie::Partie);
  // AnalyserParties does not return the valid parts, so they are picked again here. AnalyserCours
  // needs rows that exist, and leaves aside by itself the parts that are blocked.
  TListe valides;
  for (const uint32_t partie : AParties)
    if (analyse.Table<TXiPartieDeClasse>().ArticleExiste(partie)) valides.push_back(partie);
  analyse.AnalyserCours(PartieDivision, valides);
  return analyse.Resultat(AParties);
}

TResultatAnalyseSuppression AnalyserSuppressionPartitions(
    TBaseXiMrv& ABase, const TListe& APartitions,
    const TParametresAnalyseSuppression& AParametres) {
  TAnalyse analyse(ABase, AParametres);
  auto& parties = analyse.Table<TXiPartieDeClasse>();
  // A partition has no data of its own to weigh: each valid one starts as deletable, and its parts
  // decide below.
  const TListe valides =
      analyse.Valides<TXiPartition>(APartitions, [](uint32_t) { return false; });
  TListe lesParties;
  for (const uint32_t partition : analyse.Concernes(valides))
    for (const uint32_t partie : parties.NumerosPartiesDePartition(partition))
      lesParties.push_back(partie);
  TParametresAnalyseSuppression parametres = AParametres;
  // Whoever asks for the partition itself is not stopped by its being a system one; the test made
  // on its parts is therefore silenced.
  parametres.Ignores |= MasqueDonnee(DSR_PartitionsSysteme);
  TAnalyse deParties(ABase, parametres);
  deParties.AnalyserParties(lesParties, TypePorteeBlocagePartie::Partition);
  for (const uint32_t partie : lesParties)
    if (!deParties.FSupprimables.contains(partie))
      analyse.FSupprimables.erase(parties.Donnees(partie).NumeroPartition);
  // Only the parts of partitions still deletable go on to the courses, as a partition that stays
  // keeps the courses of all its parts.
  TListe partiesRestantes;
  for (const uint32_t partie : lesParties)
    if (analyse.FSupprimables.contains(parties.Donnees(partie).NumeroPartition))
      partiesRestantes.push_back(partie);
  deParties.FSupprimables.insert(partiesRestantes.begin(), partiesRestantes.end());
  // Courses are linked to parts and not to partitions, so the nested analysis weighs them, and a
  // part held back by a course then keeps its partition.
  deParties.AnalyserCours(PartieDivision, partiesRestantes);
  for (const uint32_t partie : partiesRestantes)
    if (!deParties.FSupprimables.contains(partie))
      analyse.FSupprimables.erase(parties.Donnees(partie).NumeroPartition);
  // All kinds are brought back, courses included, since the outer analysis has collected nothing
  // itself.
  for (int32_t donnee = 0; donnee < kNombreDonneesSuppression; ++donnee)
    analyse.FDonnees[donnee].insert(deParties.FDonnees[donnee].begin(),
                                    deParties.FDonnees[donnee].end());
  return analyse.Resultat(APartitions);
}

TResultatAnalyseSuppression AnalyserSuppressionGroupes(
    TBaseXiMrv& ABase, const TListe& AGroupes, const TParametresAnalyseSuppression& AParametres) {
  return AnalyserGroupes(ABase, AGroupes, AParametres, true);
}

TResultatAnalyseSuppression AnalyserSuppressionGroupesSansCours(
    TBaseXiMrv& ABase, const TListe& AGroupes, const TParametresAnalyseSuppression& AParametres) {
  return AnalyserGroupes(ABase, AGroupes, AParametres, false);
}

TResultatAnalyseSuppression AnalyserSuppressionMatieres(
    TBaseXiMrv& ABase, const TListe& AMatieres, const TParametresAnalyseSuppression& AParametres) {
  TAnalyse analyse(ABase, AParametres);
  auto& services = analyse.Table<TXiService>();
  auto& historiques = analyse.Table<TXiHistorique>();
  auto& evaluationsHistoriques = analyse.Table<TXiEvaluationHistorique>();
  auto& sousMatieres = analyse.Table<TXiSousMatiere>();
  const TListe valides = analyse.Valides<TXiMatiere>(AMatieres, [&](uint32_t AMatiere) {
    // These two tables are read from end to end for each subject, comparing the subject's number
    // row by row.
    const auto parMatiere = [&](auto& ATable) {
      TListe numeros;
      for (const uint32_t numero : ATable.ListeNumeros())
        if (ATable.Donnees(numero).NumeroMatiere == AMatiere) numeros.push_back(numero);
      return numeros;
    };
    TListe eleves;
    auto& matieresEleves = analyse.Table<TXiRelationMatiereEleve>();
    for (const uint32_t lien : matieresEleves.RelationsDeMatiere(AMatiere))
      eleves.push_back(matieresEleves.Donnees(lien).NumeroEleve);
    // std::unique drops only equal neighbours, hence the sort first: 8, 3, 8 becomes 3, 8, 8 and
    // then 3, 8.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    TListe servicesDeMatiere = services.ListerServicesDeLaMatiere(AMatiere);
    // The services of the sub-subjects are weighed like the subject's own, so a mark given under a
    // sub-subject can hold the subject back.
    for (const uint32_t sousMatiere : sousMatieres.SousMatieresDeMatiere(AMatiere))
      for (const uint32_t service : services.ListerServicesDeLaSousMatiere(sousMatiere))
        servicesDeMatiere.push_back(service);
    bool bloque = analyse.Parcourir(
        {[&] { return analyse.Collecter(DSR_Eleves, eleves); },
         [&] {
           return analyse.Collecter(
               DSR_Evaluations,
               analyse.AvecResultats(
                   analyse.Table<TXiEvaluation>().ListerEvaluationsDeMatiere(AMatiere)));
         },
         [&] { return analyse.Collecter(DSR_Historiques, parMatiere(historiques)); },
         [&] {
           return analyse.Collecter(DSR_EvaluationsHistoriques, parMatiere(evaluationsHistoriques));
         },
         [&] {
           return analyse.Collecter(DSR_Exercices,
                                    analyse.Table<TXiQCM>().QCMsDeMatiere(AMatiere));
         }});
    if (bloque && !analyse.Complete()) return true;
    for (const uint32_t service : servicesDeMatiere) {
      if (analyse.Parcourir({[&] { return analyse.DevoirsDuService(service); },
                             [&] { return analyse.EvaluationsDuService(service); },
                             [&] { return analyse.AppreciationsAnnuellesDuService(service); },
                             [&] { return analyse.AppreciationsDuService(service); }}))
        bloque = true;
      if (bloque && !analyse.Complete()) break;
    }
    return bloque;
  });
  analyse.AnalyserCoursDeMatieres(valides);
  return analyse.Resultat(AMatieres);
}

TResultatAnalyseSuppression AnalyserSuppressionSalles(
    TBaseXiMrv& ABase, const TListe& ASalles, const TParametresAnalyseSuppression& AParametres) {
  TAnalyse analyse(ABase, AParametres);
  // A room has no data to examine, so each valid one starts as deletable and only its courses can
  // hold it back.
  const TListe valides = analyse.Valides<TXiSalle>(ASalles, [](uint32_t) { return false; });
  analyse.AnalyserCours(Salle, valides);
  return analyse.Resultat(ASalles);
}

namespace {

TParametresAnalyseSuppression SelonDonnees(uint32_t AConsideres) {
  TParametresAnalyseSuppression parametres;
  // The kinds considered all block and the others are all ignored. With AConsideres at binary 101,
  // kinds 0 and 2 block and no other is even listed. The forced statuses and the complete flag
  // keep their defaults.
  parametres.Ignores = kToutesDonneesSuppression & ~AConsideres;
  parametres.Bloquants = AConsideres;
  return parametres;
}

}  // namespace

TListe AnalyserSuppressionPartiesSelonDonnees(TBaseXiMrv& ABase, const TListe& AParties,
                                              uint32_t AConsideres) {
  return AnalyserSuppressionPartiesDeClasse(ABase, AParties, SelonDonnees(AConsideres))
      .Supprimables;
}

TListe AnalyserSuppressionPartitionsSelonDonnees(TBaseXiMrv& ABase, const TListe& APartitions,
                                                 uint32_t AConsideres) {
  return AnalyserSuppressionPartitions(ABase, APartitions, SelonDonnees(AConsideres))
      .Supprimables;
}

TListe AnalyserSuppressionGroupesSelonDonnees(TBaseXiMrv& ABase, const TListe& AGroupes,
                                              uint32_t AConsideres) {
  return AnalyserSuppressionGroupes(ABase, AGroupes, SelonDonnees(AConsideres)).Supprimables;
}

TResultatAnalyseSuppression AnalyserSuppressionPourService(
    TBaseXi& ABase, TAnalyseurSuppression AAnalyseur, uint32_t ARessource, uint32_t AIgnores,
    TypesForcageDonneesBloquantesSR AForcages, TypeEnsembleStatut AStatutsForces) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  // The analyses need the school tables, so another kind of base is refused before anything is
  // read.
  if (base == nullptr) throw EOperationNonApplicable("Base scolaire attendue");
  TParametresAnalyseSuppression parametres;
  parametres.Ignores = AIgnores;
  // The mask covers the forcings only; a kind named in AIgnores does not block, even if no forcing
  // lifts it.
  parametres.Bloquants = MasqueDonneesBloquantes(AForcages);
  parametres.StatutsForces = AStatutsForces;
  return AAnalyseur(*base, {ARessource}, parametres);
}

bool EstSupprimable(const TResultatAnalyseSuppression& AAnalyse, uint32_t ARessource) {
  // A number that was invalid, blocked or not asked at all gives false alike; Invalides and the
  // lists of data tell these cases apart.
  return std::find(AAnalyse.Supprimables.begin(), AAnalyse.Supprimables.end(), ARessource) !=
         AAnalyse.Supprimables.end();
}

}  // namespace calvane
