/*
 * Decides which teachers, rooms, subjects, groups, classes, class parts and partitions can be
 * deleted, and lists the data and courses concerned. A request goes first through the newer form's
 * data checks with courses switched off, then its survivors go through TAnalyseCoursClassique,
 * which files courses as deleted or kept and strikes out candidates held by a blocking kind. The
 * set of deletable numbers shrinks during that walk, so an early strike can change the verdict on
 * a later course. Classes and partitions also depend on a second pass over their parts.
 * PurgerRessourcesGenerees applies the same checks to delete generated groups, parts and
 * partitions, in that order.
 */
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"

#include <algorithm>
#include <array>
#include <exception>
#include <set>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/Requetes_Partition.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "services/interfaces/classes/ServicePartition.h"
#include "storage/tables/classes/ServicePartieDeClasse.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

using TListe = std::vector<uint32_t>;
using TEnsembleNumeros = std::set<uint32_t>;
using TListes = std::array<TEnsembleNumeros, kNombreDonneesSuppression>;

// The course kinds (deleted or kept, by status) and the pupils.
constexpr uint32_t kMasqueCours = 0x3FC00;
// Kept out of the course mask because the pupils are checked by the newer form's data analysis,
// not by the course walk below.
constexpr uint32_t kMasqueEleves = 1u << DSR_Eleves;

// EnseignementAnnule and EnseignementPermanence are asked for as well, but ListesDuStatut has no
// lists for them, so AnalyserCours drops those courses without listing them or letting them block.
TypeEnsembleStatut TousStatuts() {
  return {EnseignementNormal, ConseilDeClasse,        EnseignementRemplacement,
          EnseignementAnnule, EnseignementPermanence, EnseignementHistorique};
}

// The two lists of a status; false for the statuses never listed.
bool ListesDuStatut(TypeStatutCours AStatut, TypeDonneeSuppressionRessource& ASupprimes,
                    TypeDonneeSuppressionRessource& AGardes) {
  // On false the two output parameters are left untouched, so the caller has to test the answer
  // before it uses them.
  switch (AStatut) {
    case EnseignementNormal:
      ASupprimes = DSR_CoursNormauxSupprimes;
      AGardes = DSR_CoursNormauxGardes;
      return true;
    case ConseilDeClasse:
      ASupprimes = DSR_ConseilsSupprimes;
      AGardes = DSR_ConseilsGardes;
      return true;
    case EnseignementRemplacement:
      ASupprimes = DSR_CoursRemplacementSupprimes;
      AGardes = DSR_CoursRemplacementGardes;
      return true;
    case EnseignementHistorique:
      ASupprimes = DSR_CoursHistoriquesSupprimes;
      AGardes = DSR_CoursHistoriquesGardes;
      return true;
    default:
      return false;
  }
}

// Serves one request: a walk over the candidates hands each course to AnalyserCours, which files
// it and may strike the candidate, and PeresPourFils then rewrites the normal course lists.
// Results come back through the set and the lists given by the caller, which must outlive the
// object.
class TAnalyseCoursClassique {
 public:
  TAnalyseCoursClassique(TBaseXiMrv& ABase, TypeGenreRessource AGenre, bool AMatieres,
                         const TParametresAnalyseSuppression& AParametres,
                         TEnsembleNumeros& ASupprimables, TListes& AListes)
      : FBase(ABase),
        FGenre(AGenre),
        FMatieres(AMatieres),
        FParametres(AParametres),
        FSupprimables(ASupprimables),
        FListes(AListes) {
    // A class's council courses always go with it.
    if (!AMatieres && AGenre == TypeGenreRessource::Classe)
      FParametres.StatutsForces.Inclure(ConseilDeClasse);
  }

  // Candidates are taken in the order given, and that order matters: a candidate struck out counts
  // as staying when the courses of the next ones are judged.
  void AnalyserRessources(const TListe& ACandidats) {
    for (const uint32_t ressource : ACandidats) {
      // A candidate already struck out needs no further reasons unless Complete asks for them. The
      // loop runs over ACandidats rather than FSupprimables because AnalyserCours erases from the
      // latter.
      if (!FParametres.Complete && !FSupprimables.contains(ressource)) continue;
      for (const uint32_t cours : CoursDeRessource(ressource)) {
        if (AnalyserCours(ressource, cours, false) && !FParametres.Complete) break;
      }
    }
    // Has to wait for the last candidate: AnalyserCours looks courses up in the lists by their own
    // number and would miss children already replaced by their father.
    PeresPourFils();
  }

  void AnalyserMatieres(const TListe& ACandidats) {
    auto& cours = TableDeBase<TXiCours>(FBase);
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
    const uint32_t matiereVide = TableDeBase<TXiMatiere>(FBase).MatiereVide();
    for (const uint32_t matiere : ACandidats) {
      if (!FParametres.Complete && !FSupprimables.contains(matiere)) continue;
      // A course can be reached both through its own subject and through a teacher relation that
      // carries the subject; the set makes it examined once per subject.
      TEnsembleNumeros lesCours;
      for (const uint32_t numero : cours.NumerosCoursDeMatiere(matiere)) lesCours.insert(numero);
      for (const uint32_t relation : relations.NumerosDeMatiere(matiere))
        if (relations.Donnees(relation).GenreRessource == Professeur)
          lesCours.insert(relations.Donnees(relation).NumeroCours);
      // The flag is true just for the default subject, whose courses are filed as deleted whatever
      // their listed status. Courses of other subjects are filed as kept unless their status is
      // forced.
      for (const uint32_t numero : lesCours)
        if (AnalyserCours(matiere, numero, matiere == matiereVide) && !FParametres.Complete) break;
    }
    PeresPourFils();
  }

  // Co-taught courses that stay but would be left with one teacher or none. Filled for teacher
  // requests alone and read by the caller once the walk is over; these numbers are not folded into
  // fathers.
  TEnsembleNumeros FMoinsDeDeuxProfesseurs;

 private:
  bool Bloquant(TypeDonneeSuppressionRessource ADonnee) const {
    return (FParametres.Bloquants & MasqueDonnee(ADonnee)) != 0;
  }
  bool Ignore(TypeDonneeSuppressionRessource ADonnee) const {
    return (FParametres.Ignores & MasqueDonnee(ADonnee)) != 0;
  }

  // Groups are read from the relation table row by row, while the other kinds go through the
  // course query, which answers courses with their weeks; only the numbers are used here.
  TListe CoursDeRessource(uint32_t ARessource) {
    TListe lesCours;
    if (FGenre == Groupe) {
      auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
      for (const uint32_t relation : relations.ListeCoursDeRessource(
               FGenre, ARessource, TousStatuts(), TypeDomaine::Plein(), false))
        lesCours.push_back(relations.Donnees(relation).NumeroCours);
    } else if (auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>()) {
      const auto domaines = requetes->DomainesDesCoursDeRessource(
          TypeDateEffet{}, FGenre, false, TypeDomaine::Plein(), TousStatuts(), ARessource);
      for (const auto& [numero, semaines] : *domaines) lesCours.push_back(numero);
    }
    // One resource may be tied to the same course by several relations, so repeats are removed;
    // std::unique drops only neighbours, hence the sort before it.
    std::sort(lesCours.begin(), lesCours.end());
    lesCours.erase(std::unique(lesCours.begin(), lesCours.end()), lesCours.end());
    return lesCours;
  }

  // Whether, on every week the deletable resources hold the course, it keeps a resource of the
  // kind outside them: a group counts by its components, a part by its class.
  bool GardeUneRessource(uint32_t ACours) {
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBase);
    // Weeks on which the course has a resource that is going away, against weeks on which it has
    // one that stays. The split follows FSupprimables as it stands now, so the answer for one
    // course can change during the walk.
    TypeDomaine leurs;
    TypeDomaine autres;
    const auto compter = [&](TypeGenreRessource AGenre, uint32_t ANumero,
                             const TypeDomaine& ASemaines) {
      uint32_t numero = ANumero;
      // A resource of another kind says nothing about the kind being deleted and is ignored, with
      // one exception: when classes are deleted, a class part counts as its class. A whole class
      // on the course is therefore not counted when parts are deleted.
      if (AGenre != FGenre) {
        if (FGenre != TypeGenreRessource::Classe || AGenre != PartieDivision) return;
        numero = parties.NumeroClasse(ANumero);
      }
      (FSupprimables.contains(numero) ? leurs : autres).AjouterDomaine(ASemaines);
    };
    // Only classes and class parts are sought inside groups. The components take the weeks of the
    // group's own relation with the course.
    const bool parComposantes = FGenre == TypeGenreRessource::Classe || FGenre == PartieDivision;
    for (const uint32_t relation : relations.NumerosDeCours(ACours)) {
      const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
      if (parComposantes && ligne.GenreRessource == Groupe) {
        for (const TypeGenreRessourceEtNumero& composante :
             composantes.ListeComposantes(ligne.NumeroRessource))
          compter(composante.Genre, composante.Numero, ligne.DomaineRelation);
        continue;
      }
      compter(ligne.GenreRessource, ligne.NumeroRessource, ligne.DomaineRelation);
    }
    // What is left after the subtraction are weeks where the course would lose its last resource
    // of the kind. With deletable resources on weeks 1 to 10 and others on weeks 1 to 6, weeks 7
    // to 10 remain and the answer is false. With others on weeks 1 to 12 nothing remains and the
    // course is kept. A course without deletable resources also answers true.
    return (leurs - autres).EstVide();
  }

  // True when the course holds the resource.
  bool AnalyserCours(uint32_t ARessource, uint32_t ACours, bool AToujoursSupprime) {
    auto& cours = TableDeBase<TXiCours>(FBase);
    if (!cours.ArticleExiste(ACours)) return false;
    const TypeCours& ligne = cours.Donnees(ACours);
    // In a teacher request child courses are neither listed nor able to block. Other requests do
    // examine them, and PeresPourFils replaces them by their father afterwards.
    if (!FMatieres && FGenre == Professeur && ligne.Parente == CoursFils) return false;
    const TypeStatutCours statut = ligne.StatutCours;
    // A class council never holds a class part.
    if (!FMatieres && FGenre == PartieDivision && statut == ConseilDeClasse) return false;
    TypeDonneeSuppressionRessource supprimes{}, gardes{};
    if (!ListesDuStatut(statut, supprimes, gardes)) return false;
    // The week comparison runs only when nothing settles the case before it. A council is deleted
    // only if its status is forced, and a subject's course only if it is forced or belongs to the
    // default subject.
    const bool supprime = AToujoursSupprime || FParametres.StatutsForces.Contient(statut) ||
                          (statut != ConseilDeClasse && !FMatieres && !GardeUneRessource(ACours));
    const TypeDonneeSuppressionRessource donnee = supprime ? supprimes : gardes;
    // Council lists hold council numbers, not course numbers, so two courses of the same council
    // would give one entry.
    const uint32_t cle = statut == ConseilDeClasse
                             ? TableDeBase<TXiConseilDeClasse>(FBase).ConseilDeCours(ACours)
                             : ACours;
    // Already listed where it does not hold: nothing more to learn from it.
    if ((FListes[supprimes].contains(cle) && !Bloquant(supprimes)) ||
        (FListes[gardes].contains(cle) && !Bloquant(gardes)))
      return false;
    // Ignoring wins over blocking: a kind present in both masks is neither listed nor able to
    // strike the candidate.
    if (Ignore(donnee)) return false;
    // Listed before the blocking test, so that a course which merely goes along with the deletion,
    // or merely stays, is reported too.
    FListes[donnee].insert(cle);
    if (!FMatieres && FGenre == Professeur && !supprime && statut == EnseignementNormal &&
        ligne.EstUnCoursDeCoEnseignement()) {
      // Counts the teachers who are not leaving. With teachers 4, 7 and 9 on the course and 4 and
      // 7 deletable, one remains and the course is noted. The count comes before the erase below,
      // so the teacher under examination still counts as leaving if nothing struck him out
      // earlier.
      int32_t restants = 0;
      for (const uint32_t professeur :
           TableDeBase<TXiRelationCoursRessource>(FBase).RessourcesDeGenre(ACours, Professeur))
        if (!FSupprimables.contains(professeur)) ++restants;
      if (restants < 2) FMoinsDeDeuxProfesseurs.insert(ACours);
    }
    if (!Bloquant(donnee)) return false;
    // From here on this resource counts as staying. Suppose 4 and 7 share a course on the same
    // weeks, both are deletable and deleted courses block: examining 4 files the course as deleted
    // and strikes 4 out. Examining 7 then finds 4 staying and files the course as kept, so 7
    // remains deletable if kept courses do not block.
    FSupprimables.erase(ARessource);
    return true;
  }

  // A father stands for its children among the normal courses.
  void PeresPourFils() {
    auto& cours = TableDeBase<TXiCours>(FBase);
    for (const TypeDonneeSuppressionRessource donnee :
         {DSR_CoursNormauxSupprimes, DSR_CoursNormauxGardes}) {
      // A new set is built because the old one is being iterated, and it merges siblings: children
      // 12 and 13 of father 10 leave the single entry 10. A child whose father row is missing
      // keeps its own number. The two lists are folded separately, so a father can appear in both
      // when its children are split between them.
      TEnsembleNumeros peres;
      for (const uint32_t numero : FListes[donnee]) {
        const TypeCours& ligne = cours.Donnees(numero);
        peres.insert(ligne.Parente == CoursFils && cours.ArticleExiste(ligne.NumeroCoursPere)
                         ? ligne.NumeroCoursPere
                         : numero);
      }
      FListes[donnee] = std::move(peres);
    }
  }

  TBaseXiMrv& FBase;
  TypeGenreRessource FGenre;
  // Subjects: FGenre is unused.
  bool FMatieres;
  // A copy, because the constructor may add the council status to the forced ones and the caller's
  // parameters must not change.
  TParametresAnalyseSuppression FParametres;
  // The caller's own set: candidates are only ever removed from it here, and what remains at the
  // end is the answer.
  TEnsembleNumeros& FSupprimables;
  // Indexed by data kind and already holding the results of the data checks when the walk starts.
  TListes& FListes;
};

// The table refuses the row: missing, or a default row.
bool RefuseParTable(TXiClientServeur_* ATable, uint32_t ANumero) {
  // The order of the tests counts: the table must be there before it is asked, and the row must
  // exist before its protection is looked up. A kind without a table thus makes its candidates
  // invalid.
  return !ATable || !ATable->ArticleExiste(ANumero) || !ATable->SuppressionAutorisee(ANumero);
}

// Subjects need the flag because the kind passed along with them is Professeur, used only as a
// filler; going by the kind would check them against the wrong table.
TXiClientServeur_* TableDesCandidats(TBaseXiMrv& ABase, TypeGenreRessource AGenre, bool AMatieres) {
  return AMatieres ? &TableDeBase<TXiMatiere>(ABase) : ABase.TableDeGenreRessource(AGenre);
}

TListe Tries(const TEnsembleNumeros& ANumeros) {
  return TListe(ANumeros.begin(), ANumeros.end());
}

// The data checks as the newer form makes them, without its course analysis.
TParametresAnalyseSuppression SansCours(const TParametresAnalyseSuppression& AParametres) {
  // Course kinds are both ignored and made non-blocking, so the data checks neither list courses
  // nor refuse a candidate for them. AvecCoursClassiques then receives the unmodified parameters
  // and judges the courses itself.
  TParametresAnalyseSuppression donnees = AParametres;
  donnees.Ignores |= kMasqueCours;
  donnees.Bloquants &= ~kMasqueCours;
  // The pupils are looked at only when they hold.
  if ((AParametres.Bloquants & kMasqueEleves) == 0) donnees.Ignores |= kMasqueEleves;
  donnees.StatutsForces = {};
  return donnees;
}

// The candidates ATable refuses leave; the course analysis of the kind then runs on the
// deletable ones (or, complete, on every valid one) and its removals are applied.
TResultatAnalyseSuppression AvecCoursClassiques(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                                bool AMatieres, const TListe& ACandidats,
                                                const TParametresAnalyseSuppression& AParametres,
                                                TResultatAnalyseSuppression AResultat) {
  TListe valides;
  TListe invalides;
  TXiClientServeur_* table = TableDesCandidats(ABase, AGenre, AMatieres);
  for (const uint32_t candidat : ACandidats)
    (RefuseParTable(table, candidat) ? invalides : valides).push_back(candidat);
  TEnsembleNumeros supprimables;
  // A candidate must pass both filters: accepted by the data checks and not refused by the table.
  for (const uint32_t candidat : AResultat.Supprimables)
    if (std::find(valides.begin(), valides.end(), candidat) != valides.end())
      supprimables.insert(candidat);
  TListes listes;
  // The lists start from the data reasons already found, so that the answer carries data and
  // courses together.
  for (int32_t donnee = 0; donnee < kNombreDonneesSuppression; ++donnee)
    listes[donnee].insert(AResultat.Donnees[donnee].begin(), AResultat.Donnees[donnee].end());
  // With Complete, a candidate that the data checks already refused is still examined for its
  // courses, but it cannot become deletable again.
  TListe examines;
  for (const uint32_t candidat : valides)
    if (AParametres.Complete || supprimables.contains(candidat)) examines.push_back(candidat);
  TAnalyseCoursClassique analyse(ABase, AGenre, AMatieres, AParametres, supprimables, listes);
  if (AMatieres)
    analyse.AnalyserMatieres(examines);
  else
    analyse.AnalyserRessources(examines);
  TResultatAnalyseSuppression resultat;
  // Going through the valid candidates rather than the set gives the answer in the order of the
  // request instead of by number.
  for (const uint32_t candidat : valides)
    if (supprimables.contains(candidat)) resultat.Supprimables.push_back(candidat);
  for (int32_t donnee = 0; donnee < kNombreDonneesSuppression; ++donnee)
    resultat.Donnees[donnee] = Tries(listes[donnee]);
  resultat.Invalides = invalides;
  resultat.CoursAvecMoinsDeDeuxProfesseurs = Tries(analyse.FMoinsDeDeuxProfesseurs);
  return resultat;
}

TResultatAnalyseSuppression Classique(TBaseXiMrv& ABase, TypeGenreRessource AGenre, bool AMatieres,
                                      TAnalyseurSuppression ADonnees, const TListe& ACandidats,
                                      const TParametresAnalyseSuppression& AParametres) {
  // ADonnees is the newer form's analyser for the same kind of resource; its answer is the
  // starting point of the course walk.
  return AvecCoursClassiques(ABase, AGenre, AMatieres, ACandidats, AParametres,
                             ADonnees(ABase, ACandidats, SansCours(AParametres)));
}

// The parts of each owner; an owner with a part that may not go may not go either, and with
// the complete flag the parts' reasons join its lists.
TResultatAnalyseSuppression AvecParties(TBaseXiMrv& ABase, TResultatAnalyseSuppression AResultat,
                                        const std::vector<std::pair<uint32_t, TListe>>& AParties,
                                        const TParametresAnalyseSuppression& AParametres) {
  // The parts of the different owners are analysed in one batch, so a course shared by two of them
  // is judged with both leaving. Taken one at a time, each part would seem to be kept company by
  // the other.
  TListe toutes;
  for (const auto& [proprietaire, parties] : AParties)
    toutes.insert(toutes.end(), parties.begin(), parties.end());
  if (toutes.empty()) return AResultat;
  TParametresAnalyseSuppression parametres = AParametres;
  // The system partition reason is lifted for the parts only; AParametres, which governs the
  // owners' own analysis, is left as it was.
  parametres.Ignores |= MasqueDonnee(DSR_PartitionsSysteme);
  parametres.Bloquants &= ~MasqueDonnee(DSR_PartitionsSysteme);
  const TResultatAnalyseSuppression deParties =
      AnalyserSuppressionPartiesDeClasseClassique(ABase, toutes, parametres);
  const TEnsembleNumeros partiesSupprimables(deParties.Supprimables.begin(),
                                             deParties.Supprimables.end());
  TListe supprimables;
  for (const uint32_t proprietaire : AResultat.Supprimables) {
    // One refused part is enough: an owner with parts 21 and 22 stays out if only 21 is deletable.
    // An owner without parts is never blocked here.
    bool bloque = false;
    for (const auto& [numero, parties] : AParties)
      if (numero == proprietaire)
        for (const uint32_t partie : parties)
          if (!partiesSupprimables.contains(partie)) bloque = true;
    if (!bloque) supprimables.push_back(proprietaire);
  }
  AResultat.Supprimables = supprimables;
  if (AParametres.Complete)
    for (int32_t donnee = 0; donnee < kNombreDonneesSuppression; ++donnee) {
      // The set removes numbers reported both for the owner and for its parts, and Tries returns
      // them in ascending order.
      TEnsembleNumeros fusion(AResultat.Donnees[donnee].begin(), AResultat.Donnees[donnee].end());
      fusion.insert(deParties.Donnees[donnee].begin(), deParties.Donnees[donnee].end());
      AResultat.Donnees[donnee] = Tries(fusion);
    }
  return AResultat;
}

uint32_t MasqueSansDonnees(uint32_t ASansDonnees) {
  uint32_t masque = 0;
  // The caller's bits are numbered differently from the data kinds, and one bit may cover several.
  // For example 3, which is 1 plus 2, leaves aside DSR_Notes and the three appreciation kinds.
  const auto sans = [&](uint32_t ABit,
                        std::initializer_list<TypeDonneeSuppressionRessource> AKinds) {
    if ((ASansDonnees & ABit) == 0) return;
    for (const TypeDonneeSuppressionRessource donnee : AKinds) masque |= MasqueDonnee(donnee);
  };
  sans(1, {DSR_Notes});
  sans(2, {DSR_AppreciationsRang0, DSR_AutresAppreciations, DSR_AppreciationsAnnuelles});
  sans(4, {DSR_Evaluations});
  sans(8, {DSR_Historiques});
  sans(16, {DSR_EvaluationsHistoriques});
  sans(32, {DSR_Exercices});
  sans(64, {DSR_PartitionsSysteme});
  return masque;
}

TParametresAnalyseSuppression Courts(uint32_t ACours, TypeEnsembleStatut AStatuts,
                                     uint32_t ASansDonnees) {
  TParametresAnalyseSuppression parametres;
  const uint32_t sans = MasqueSansDonnees(ASansDonnees);
  // Every data kind holds unless left aside.
  parametres.Bloquants =
      (((1u << DSR_Eleves) - 1) & ~sans) | (ACours & (kMasqueCours | kMasqueEleves));
  // The kinds left aside are also removed from Bloquants above, so the two masks do not contradict
  // each other. Bits of ACours outside the course and pupil masks have no effect.
  parametres.Ignores = sans;
  parametres.StatutsForces = AStatuts;
  return parametres;
}

}  // namespace

TResultatAnalyseSuppression AnalyserCoursDesRessources(
    TBaseXiMrv& ABase, TypeGenreRessource AGenre, const TListe& ACandidats,
    const TParametresAnalyseSuppression& AParametres) {
  TResultatAnalyseSuppression tous;
  // Every candidate starts out deletable with empty data lists, so only the table's refusal and
  // the courses decide.
  tous.Supprimables = ACandidats;
  return AvecCoursClassiques(ABase, AGenre, false, ACandidats, AParametres, tous);
}

TResultatAnalyseSuppression AnalyserCoursDesMatieres(
    TBaseXiMrv& ABase, const TListe& ACandidats, const TParametresAnalyseSuppression& AParametres) {
  TResultatAnalyseSuppression tous;
  tous.Supprimables = ACandidats;
  // Professeur only fills the kind parameter; the true flag selects the subject table and the
  // subject walk.
  return AvecCoursClassiques(ABase, Professeur, true, ACandidats, AParametres, tous);
}

TResultatAnalyseSuppression AnalyserSuppressionProfesseursClassique(
    TBaseXiMrv& ABase, const TListe& AProfesseurs,
    const TParametresAnalyseSuppression& AParametres) {
  return Classique(ABase, Professeur, false, &AnalyserSuppressionProfesseurs, AProfesseurs,
                   AParametres);
}

TResultatAnalyseSuppression AnalyserSuppressionSallesClassique(
    TBaseXiMrv& ABase, const TListe& ASalles, const TParametresAnalyseSuppression& AParametres) {
  return Classique(ABase, Salle, false, &AnalyserSuppressionSalles, ASalles, AParametres);
}

TResultatAnalyseSuppression AnalyserSuppressionMatieresClassique(
    TBaseXiMrv& ABase, const TListe& AMatieres, const TParametresAnalyseSuppression& AParametres) {
  return Classique(ABase, Professeur, true, &AnalyserSuppressionMatieres, AMatieres, AParametres);
}

TResultatAnalyseSuppression AnalyserSuppressionGroupesClassique(
    TBaseXiMrv& ABase, const TListe& AGroupes, const TParametresAnalyseSuppression& AParametres) {
  return Classique(ABase, Groupe, false, &AnalyserSuppressionGroupes, AGroupes, AParametres);
}

TResultatAnalyseSuppression AnalyserSuppressionPartiesDeClasseClassique(
    TBaseXiMrv& ABase, const TListe& AParties, const TParametresAnalyseSuppression& AParametres) {
  return Classique(ABase, PartieDivision, false, &AnalyserSuppressionPartiesDeClasse, AParties,
                   AParametres);
}

TResultatAnalyseSuppression AnalyserSuppressionClassesClassique(
    TBaseXiMrv& ABase, const TListe& AClasses, const TParametresAnalyseSuppression& AParametres) {
  TResultatAnalyseSuppression resultat = Classique(
      ABase, TypeGenreRessource::Classe, false, &AnalyserSuppressionClasses, AClasses, AParametres);
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  std::vector<std::pair<uint32_t, TListe>> partiesParClasse;
  // With Complete the parts of classes already refused are examined too, for their reasons;
  // otherwise only those of classes still deletable. Rows that do not exist are skipped before
  // their parts are looked up.
  for (const uint32_t classe : AParametres.Complete ? AClasses : resultat.Supprimables)
    if (TableDeBase<TXiClasse>(ABase).ArticleExiste(classe))
      partiesParClasse.emplace_back(classe, parties.NumerosPartiesDeClasse(classe));
  return AvecParties(ABase, std::move(resultat), partiesParClasse, AParametres);
}

TResultatAnalyseSuppression AnalyserSuppressionPartitionsClassique(
    TBaseXiMrv& ABase, const TListe& APartitions,
    const TParametresAnalyseSuppression& AParametres) {
  // No course walk is made for the partitions themselves: their courses count solely through their
  // parts, to which AvecParties applies the original course parameters.
  TResultatAnalyseSuppression resultat =
      AnalyserSuppressionPartitions(ABase, APartitions, SansCours(AParametres));
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  auto& partitions = TableDeBase<TXiPartition>(ABase);
  std::vector<std::pair<uint32_t, TListe>> partiesParPartition;
  for (const uint32_t partition : AParametres.Complete ? APartitions : resultat.Supprimables)
    if (partitions.ArticleExiste(partition))
      partiesParPartition.emplace_back(partition, parties.NumerosPartiesDePartition(partition));
  return AvecParties(ABase, std::move(resultat), partiesParPartition, AParametres);
}

TListe GroupesSupprimables(TBaseXiMrv& ABase, const TListe& AGroupes, uint32_t ACours,
                           TypeEnsembleStatut AStatuts, uint32_t ASansDonnees) {
  return AnalyserSuppressionGroupesClassique(ABase, AGroupes,
                                             Courts(ACours, AStatuts, ASansDonnees))
      .Supprimables;
}

TListe PartiesSupprimables(TBaseXiMrv& ABase, const TListe& AParties, uint32_t ACours,
                           TypeEnsembleStatut AStatuts, uint32_t ASansDonnees) {
  return AnalyserSuppressionPartiesDeClasseClassique(ABase, AParties,
                                                     Courts(ACours, AStatuts, ASansDonnees))
      .Supprimables;
}

TListe PartitionsSupprimables(TBaseXiMrv& ABase, const TListe& APartitions, uint32_t ACours,
                              TypeEnsembleStatut AStatuts, uint32_t ASansDonnees) {
  return AnalyserSuppressionPartitionsClassique(ABase, APartitions,
                                                Courts(ACours, AStatuts, ASansDonnees))
      .Supprimables;
}

void PurgerRessourcesGenerees(TBaseXiMrv& ABase) {
  // Each stage runs inside its own guard, so a failure among the groups does not keep the parts
  // and partitions from being tried.
  const auto ignorerErreurs = [](const auto& AEtape) {
    try {
      AEtape();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the purge goes on
    }
  };
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  TListe generes;
  // Existence is tested first, then the table's protection, then whether the group was created by
  // a distribution; other groups are never offered for deletion.
  for (const uint32_t groupe : groupes.ListeNumeros())
    if (groupes.ArticleExiste(groupe) && groupes.SuppressionAutorisee(groupe) &&
        groupes.EstCreeParRepartition(groupe))
      generes.push_back(groupe);
  if (!generes.empty())
    ignorerErreurs([&] {
      // The mask 0xFC00 covers bits 10 to 15, so pupils, bit 9, do not hold a group, nor do the
      // course kinds of bits 16 and 17. Data kinds still do, since nothing is left aside.
      const TListe supprimables = GroupesSupprimables(ABase, generes, 0xFC00, {}, 0);
      if (!supprimables.empty())
        ServiceListeCliente<IServiceGroupe>(ABase)->SupprimerLeNomDuGroupeTableau(
            supprimables, {}, OOT_ContinuerSiErreur);
    });

  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  TListe partiesGenerees;
  for (const uint32_t partie : parties.ListeNumeros()) {
    if (!parties.ArticleExiste(partie)) continue;
    const TypeGenreGenerationAutomatiquePartie genre =
        parties.Donnees(partie).GenerationAutomatique;
    if (genre == GAPMatiere || genre == GAPAutre || genre == GAPCalvaneNonGAEV ||
        genre == GACalvaneGAEV)
      partiesGenerees.push_back(partie);
  }
  if (!partiesGenerees.empty())
    ignorerErreurs([&] {
      // Computed after the groups have been dealt with, so the check sees the base as that stage
      // left it. Here 0x3FFFF makes the pupils and the eight course kinds block, on top of the
      // data kinds.
      const TListe supprimables = PartiesSupprimables(ABase, partiesGenerees, 0x3FFFF, {}, 0);
      if (!supprimables.empty())
        ServiceListeCliente<IServicePartieDeClasse>(ABase)->SupprimerTableau(supprimables, {}, {},
                                                                             OOT_ContinuerSiErreur);
    });

  auto& partitions = TableDeBase<TXiPartition>(ABase);
  auto* requetes = ABase.Requetes<TRequetesPartition>();
  TListe partitionsGenerees;
  for (const uint32_t partition : partitions.ListeNumeros()) {
    if (!partitions.ArticleExiste(partition)) continue;
    const TypeGenreGenerationAutomatiquePartie genre =
        partitions.Donnees(partition).GenerationAutomatique;
    // A range test that relies on the order of the enumeration: a value inserted between
    // GAPMatiere and GACalvaneGAEV would be purged as well, whereas the parts above are matched
    // against four named values.
    if (genre < GAPMatiere || genre > GACalvaneGAEV) continue;
    // A partition in use is left out before the analysis; without the query object this filter is
    // skipped and the analysis alone decides.
    if (requetes && requetes->EstPartitionUtilisee(partition)) continue;
    partitionsGenerees.push_back(partition);
  }
  if (!partitionsGenerees.empty())
    ignorerErreurs([&] {
      const TListe supprimables = PartitionsSupprimables(ABase, partitionsGenerees, 0x3FFFF, {}, 0);
      if (!supprimables.empty())
        ServiceListeCliente<IServicePartition>(ABase)->SupprimerTableau(supprimables, {}, {},
                                                                        OOT_ContinuerSiErreur);
    });
}

TAnalyseurSuppression AnalyseurSuppressionDeBase(TBaseXi& ABase, TAnalyseurSuppression ANouveau,
                                                 TAnalyseurSuppression AClassique) {
  // The pointer form of dynamic_cast gives null for a base of another type, which has no such
  // option to read and therefore takes the newer form.
  const auto* base = dynamic_cast<const TBaseXiMrv*>(&ABase);
  return base && !base->OptionsRequetes().NouvelleSuppressionRessource ? AClassique : ANouveau;
}

}  // namespace calvane
