/*
 * Follows the evaluation of a course through TJeuDeContraintesCours, mostly with constraints that
 * write down each call they receive. The fixture builds a set with one such constraint per level;
 * evaluating a course then fills a journal whose lines show which levels ran, in what order, for
 * which resource and with which cousins. The tests compare that journal with an expected one, or
 * read what the pass left in the grid and in the context. The constraints hold the journal by
 * reference, so it has to outlive the set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using Journal = std::vector<std::string>;

// Gives the enumerator's name and the number, such as "Professeur 12". The name comes from
// Boost.Describe, which falls back to "?" for a value it has no enumerator for.
std::string Ressource(const TContexteContraintes& AContexte) {
  return std::string(boost::describe::enum_to_string(AContexte.RessourceAEvaluer.Genre, "?")) +
         " " + std::to_string(AContexte.RessourceAEvaluer.Numero);
}

// Notes each application with the resource under evaluation; at the course
// level it refuses every start on week 1 at place 3, and it can fail.
class TContrainteJournal : public TContrainte {
 public:
  // Built without a base or reasons of its own: it works from the context, which it can reach once
  // a set holds it.
  TContrainteJournal(Journal& AJournal, std::string ANom)
      : TContrainte(nullptr, {}), FJournal(AJournal), FNom(std::move(ANom)) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    // Thrown before anything is written, so a failing application leaves no line in the journal
    // and no refusal in the grid.
    if (Echouer) throw std::runtime_error("échec");
    const TContexteContraintes& contexte = *Contexte();
    // Only the constraint named "ressource" adds the resource; the journals expected below have
    // "init" and "cours" ahead of the first resource, as bare names.
    FJournal.push_back(FNom + (FNom == "ressource" ? " " + Ressource(contexte) : ""));
    // The options line follows "cours" directly, which makes it the third line of a journal;
    // several tests read it with at(2). The refusal is passed with ADomaine, the weeks under
    // evaluation.
    if (FNom == "cours") {
      FJournal.push_back("options " + contexte.StrOptionsEvaluation());
      AValeursPlaces.InterdirePlace(ADomaine, 3, DiagVoeuCours, DiagnoPourCours, false);
    }
  }
  // Public so that a test can make a set fail on one pass and work again on the next.
  bool Echouer = false;

 private:
  Journal& FJournal;
  std::string FNom;
};

// Notes the cousins it is given, at the cousin level with the resource under
// evaluation, at the room-group level with the group current in the rooms.
class TContrainteCousinsJournal : public TContrainteIndirecte {
 public:
  TContrainteCousinsJournal(TBaseXiMrv& ABase, Journal& AJournal, std::string ANom)
      : TContrainteIndirecte(&ABase, {}), FJournal(AJournal), FNom(std::move(ANom)) {}
  // ACousins holds numbers of relations between a course and a resource, not course numbers: the
  // tests compare them with what Lien returned.
  void AppliquerSurCousins(const std::vector<uint32_t>& ACousins, TValeursPlaces&,
                           const TypeDomaine&) override {
    // At the group level the number is read from the current record of the room table, not from
    // RessourceAEvaluer. The line is therefore right only if the set has moved that table to the
    // group before the call.
    const std::string ressource =
        FNom == "groupe"
            ? "Salle " + std::to_string(
                             TableDeBase<TXiSalle>(*FBaseXiMrv).Courant().NumeroArticleCourant())
            : Ressource(*Contexte());
    // With cousins the line reads like "cousins Professeur 4 : 17 18". Without any it ends in "
    // :", the form expected where nothing stands in the way.
    std::string ligne = FNom + " " + ressource + " :";
    for (uint32_t cousin : ACousins) ligne += " " + std::to_string(cousin);
    FJournal.push_back(ligne);
  }

 private:
  Journal& FJournal;
  std::string FNom;
};

class JeuDeContraintesCours : public ::testing::Test {
 protected:
  // FProf and FEvalue are not linked here. Each test adds its own links, because their order and
  // number are often what it checks.
  JeuDeContraintesCours() {
    FProf = NouveauProfesseur("Martin");
    FEvalue = Cours(2, 40, Pose);
  }

  // Builds a set with one journal constraint at each of the five levels. ACours, when given,
  // receives the course-level constraint, which the set still owns, so it must not be used after
  // the set is gone. AOptim is handed over as a bare pointer and stays the caller's to keep alive.
  std::unique_ptr<TJeuDeContraintesCours> NouveauJeu(Journal& AJournal,
                                                     TOptimisationsCoursPeres* AOptim = nullptr,
                                                     TContrainteJournal** ACours = nullptr) {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    // The same grid as the one FValeurs is built on, so a place number means the same thing to the
    // set and to the values it fills. It is set before the context is moved into the set.
    contexte->InfoBase = essai::GrilleHuitPlaces();
    auto jeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, AOptim, std::move(contexte),
                                                        TypeDiagnostics{});
    // AjouterContraintes takes a whole vector. An initialiser list would have to copy its
    // elements, which unique_ptr forbids, hence the vector filled by push_back.
    auto niveau = [&](TypeNiveauContrainte ANiveau, std::unique_ptr<TContrainte> AContrainte) {
      std::vector<std::unique_ptr<TContrainte>> contraintes;
      contraintes.push_back(std::move(AContrainte));
      jeu->AjouterContraintes(ANiveau, std::move(contraintes));
    };
    niveau(ncContrainteDInitialisation, std::make_unique<TContrainteJournal>(AJournal, "init"));
    auto cours = std::make_unique<TContrainteJournal>(AJournal, "cours");
    // Taken before the move on the next line, after which the local pointer is empty.
    if (ACours) *ACours = cours.get();
    niveau(ncContrainteDeCours, std::move(cours));
    niveau(ncContrainteDeRessource, std::make_unique<TContrainteJournal>(AJournal, "ressource"));
    niveau(ncContrainteDeCousin,
           std::make_unique<TContrainteCousinsJournal>(*FEssai.Base, AJournal, "cousins"));
    niveau(ncContrainteDeGroupeDeRessources,
           std::make_unique<TContrainteCousinsJournal>(*FEssai.Base, AJournal, "groupe"));
    return jeu;
  }
  uint32_t NouveauProfesseur(const std::string& ANom) { return FEssai.Professeur(ANom); }
  uint32_t NouvelleSalle(const std::string& ANom, int32_t AOccurences = 1) {
    return FEssai.Salle(ANom, AOccurences);
  }
  void DansGroupe(uint32_t ASalle, uint32_t AGroupe) {
    FEssai.Table<TXiRelationSalles>().Creer(TypeRelationSalles{0, AGroupe, ASalle, 0});
  }
  // The row is edited as a local copy and reaches the table only through Modifier. Both domains
  // are full, so the weeks of a course made here never explain a result; tests narrow the weeks
  // they evaluate or those of a relation instead.
  uint32_t Cours(uint32_t ADuree, uint32_t APlace, TypeEtatCours AEtat,
                 TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
    const uint32_t numero = FEssai.Cours(0, AParente, APere);
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.Place = APlace;
    ligne.Etat = AEtat;
    ligne.DomaineCours = TypeDomaine::Plein();
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    return numero;
  }
  // AJournal must be the one the constraints of AJeu write to. It is cleared first, so the copy
  // returned describes this pass alone. If the pass throws, nothing is returned and the journal
  // keeps the lines written until then.
  Journal Evaluer(TJeuDeContraintesCours& AJeu, Journal& AJournal, uint32_t ACours,
                  TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles,
                  const TypeDomaine& ADomaine = DomaineDe({1, 2, 3})) {
    AJournal.clear();
    AJeu.AppliquerContraintesCoursNumero(TypeDateEffet{}, ACours, ADomaine, AMode, nullptr, nullptr,
                                         {}, FValeurs, cModeManuel);
    return AJournal;
  }

  essai::TBaseCalculEssai FEssai;
  // Shared by the successive passes of a test, so a second pass starts from a grid that the first
  // has already filled.
  TValeursPlaces FValeurs{essai::GrilleHuitPlaces()};
  uint32_t FProf = 0;
  uint32_t FEvalue = 0;
};

TEST_F(JeuDeContraintesCours, LesRessourcesSontEvalueesParGenreEtNumero) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t classe = FEssai.Classe("6A");
  const uint32_t autreProf = NouveauProfesseur("Dupont");
  // Linked in an order that no hash would keep.
  FEssai.Lien(FEvalue, Salle, salle);
  FEssai.Lien(FEvalue, Classe, classe);
  FEssai.Lien(FEvalue, Professeur, autreProf);
  FEssai.Lien(FEvalue, Professeur, FProf);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  // Resources come by kind (teacher, class, room) and then by number, each followed at once by its
  // cousins. FProf, created in the fixture, precedes autreProf although it was linked last.
  const Journal attendu{"init",
                        "cours",
                        "options [ ]",
                        "ressource Professeur " + std::to_string(FProf),
                        "cousins Professeur " + std::to_string(FProf) + " :",
                        "ressource Professeur " + std::to_string(autreProf),
                        "cousins Professeur " + std::to_string(autreProf) + " :",
                        "ressource Classe " + std::to_string(classe),
                        "cousins Classe " + std::to_string(classe) + " :",
                        "ressource Salle " + std::to_string(salle),
                        "cousins Salle " + std::to_string(salle) + " :"};
  EXPECT_EQ(Evaluer(*jeu, journal, FEvalue), attendu);
  // The same set and the same grid a second time: nothing kept from the first pass may change the
  // order or add a line.
  EXPECT_EQ(Evaluer(*jeu, journal, FEvalue), attendu);
  // The refusal made at the course level has reached the grid, on place 3 and not on the one after
  // it.
  EXPECT_FALSE(FValeurs.Possible(1, 3));
  EXPECT_TRUE(FValeurs.Possible(1, 4));
  EXPECT_EQ(FValeurs.CoursEvalue.Numero, FEvalue);
}

// Notes, for each resource evaluated, how many of it the course needs at once.
class TContrainteOccurrences : public TContrainte {
 public:
  explicit TContrainteOccurrences(Journal& AJournal)
      : TContrainte(nullptr, {}), FJournal(AJournal) {}
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
    // The cast is not checked at run time; it holds because the sets in these tests are given a
    // TContexteContraintesCours.
    const auto& contexte = static_cast<const TContexteContraintesCours&>(*Contexte());
    FJournal.push_back(Ressource(contexte) + " x" +
                       std::to_string(contexte.NbOccurrencesRessourceNecessaires));
  }

 private:
  Journal& FJournal;
};

TEST_F(JeuDeContraintesCours, UneRessourceLieeDeuxFoisAuCoursYEstNecessaireDeuxFois) {
  const uint32_t autreProf = NouveauProfesseur("Dupont");
  const uint32_t classe = FEssai.Classe("6A");
  FEssai.Lien(FEvalue, Professeur, FProf);
  FEssai.Lien(FEvalue, Professeur, autreProf);
  FEssai.Lien(FEvalue, Classe, classe);
  // The second link of FProf comes after those of two other resources, so the count cannot depend
  // on his links being side by side. He still gets a single line, with x2.
  FEssai.Lien(FEvalue, Professeur, FProf);
  Journal journal;
  auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
  contexte->InfoBase = essai::GrilleHuitPlaces();
  // Only the resource level is filled, so the journal has one line per resource and nothing else.
  TJeuDeContraintesCours jeu(*FEssai.Base, nullptr, std::move(contexte), TypeDiagnostics{});
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(std::make_unique<TContrainteOccurrences>(journal));
  jeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  // The other teacher's link is not one of his.
  EXPECT_EQ(Evaluer(jeu, journal, FEvalue),
            (Journal{"Professeur " + std::to_string(FProf) + " x2",
                     "Professeur " + std::to_string(autreProf) + " x1",
                     "Classe " + std::to_string(classe) + " x1"}));
}

// Notes, for each teacher evaluated, how many of him the course needs at once and the weeks of
// his mask at its first offset.
class TContrainteMasqueDuProfesseur : public TContrainte {
 public:
  explicit TContrainteMasqueDuProfesseur(Journal& AJournal)
      : TContrainte(nullptr, {}), FJournal(AJournal) {}
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
    const auto& contexte = static_cast<const TContexteContraintesCours&>(*Contexte());
    // Other kinds leave no line, so the room linked by the fixture below does not appear in the
    // journals.
    if (contexte.RessourceAEvaluer.Genre != Professeur) return;
    FJournal.push_back(Ressource(contexte) + " x" +
                       std::to_string(contexte.NbOccurrencesRessourceNecessaires) + " " +
                       contexte.CoursAEvaluerPlus.Masque->GetDomaine(0).ToString());
  }

 private:
  Journal& FJournal;
};

// A course holding many teachers, as a trial of candidates does: each teacher's mask and
// occurrences come from his own relations of it, however many the others are.
class JeuDeContraintesCoursAvecBeaucoupDeProfesseurs : public JeuDeContraintesCours {
 protected:
  JeuDeContraintesCoursAvecBeaucoupDeProfesseurs() {
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    contexte->InfoBase = essai::GrilleHuitPlaces();
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteMasqueDuProfesseur>(FJournal));
    FJeu->AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
    FDeuxFois = NouveauProfesseur("Deux fois");
    // His two relations overlap on week 2 only. Evaluated on weeks 1 to 3 he is expected once,
    // with two occurrences and a mask joining both relations: 1, 2 and 3.
    FPremier = LienSurSemaines(FDeuxFois, {1, 2});
    FSecond = LienSurSemaines(FDeuxFois, {2, 3});
    FTroisieme = NouveauProfesseur("Troisième");
    LienSurSemaines(FTroisieme, {3});
    FHorsSemaines = NouveauProfesseur("Hors semaines");
    // Weeks 7 and 8 lie outside the evaluated weeks 1 to 3, so this teacher must leave no line
    // until a test gives him a relation inside them.
    LienSurSemaines(FHorsSemaines, {7, 8});
    // A room of the same number as a teacher is no relation of his.
    FEssai.Lien(FEvalue, Salle, NouvelleSalle("S" + std::to_string(FDeuxFois)));
    // These teachers only add to the number of relations. Their numbers are kept to filter their
    // lines out, and the numbers of their links to delete them later.
    for (int32_t autre = 0; autre < 20; ++autre) {
      FAutres.push_back(NouveauProfesseur("Autre " + std::to_string(autre)));
      FLiensAutres.push_back(LienSurSemaines(FAutres.back(), {1, 2, 3}));
    }
  }
  // Lien creates the relation and its weeks are narrowed afterwards. The number returned is the
  // relation's, not the teacher's; the tests need it to change or delete the relation.
  uint32_t LienSurSemaines(uint32_t AProfesseur, std::initializer_list<int32_t> ASemaines) {
    const uint32_t relation = FEssai.Lien(FEvalue, Professeur, AProfesseur);
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource ligne = relations.Donnees(relation);
    ligne.DomaineRelation = DomaineDe(ASemaines);
    relations.Modifier(relation, ligne);
    return relation;
  }
  // The lines of the teachers other than the twenty others.
  Journal Evaluer() {
    // Qualified because the Evaluer declared here hides the inherited one.
    JeuDeContraintesCours::Evaluer(*FJeu, FJournal, FEvalue);
    Journal siens;
    for (const std::string& ligne : FJournal)
      if (std::none_of(FAutres.begin(), FAutres.end(), [&](uint32_t AAutre) {
            // The space at the end matters: without it, teacher 1 would also match the lines of
            // teachers 10 to 19.
            return ligne.starts_with("Professeur " + std::to_string(AAutre) + " ");
          }))
        siens.push_back(ligne);
    return siens;
  }
  // Must give exactly the text that TContrainteMasqueDuProfesseur writes, since the journals are
  // compared as strings.
  std::string Ligne(uint32_t AProfesseur, int32_t AOccurrences,
                    std::initializer_list<int32_t> ASemaines) const {
    return "Professeur " + std::to_string(AProfesseur) + " x" + std::to_string(AOccurrences) + " " +
           DomaineDe(ASemaines).ToString();
  }

  // Declared before FJeu, hence destroyed after it: the constraint owned by the set refers to this
  // journal.
  Journal FJournal;
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  uint32_t FDeuxFois = 0;
  uint32_t FPremier = 0;
  uint32_t FSecond = 0;
  uint32_t FTroisieme = 0;
  uint32_t FHorsSemaines = 0;
  std::vector<uint32_t> FAutres;
  std::vector<uint32_t> FLiensAutres;
};

TEST_F(JeuDeContraintesCoursAvecBeaucoupDeProfesseurs, ChaqueProfesseurALeMasqueDeSesRelations) {
  // FHorsSemaines is missing because none of his weeks is evaluated. The test runs the pass twice
  // to show that a repeated evaluation neither doubles the occurrences nor widens a mask.
  const Journal attendu{Ligne(FDeuxFois, 2, {1, 2, 3}), Ligne(FTroisieme, 1, {3})};
  EXPECT_EQ(Evaluer(), attendu);
  EXPECT_EQ(Evaluer(), attendu);
}

TEST_F(JeuDeContraintesCoursAvecBeaucoupDeProfesseurs,
       UnePasseAvecPeuDeRessourcesSuitLesRelationsChangeesDepuisLaPrecedente) {
  // An assertion, because the second half means something only if the first pass has seen the
  // relations as they were before the change.
  ASSERT_EQ(Evaluer(), (Journal{Ligne(FDeuxFois, 2, {1, 2, 3}), Ligne(FTroisieme, 1, {3})}));
  // The course keeps a few resources, and the teachers' relations change between the passes.
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  for (uint32_t lien : FLiensAutres) relations.Supprimer(lien);
  // With the list emptied, Evaluer no longer hides these teachers, so a line surviving from their
  // deleted relations would show up.
  FAutres.clear();
  // FDeuxFois keeps one relation, narrowed to week 2 just below, so he goes from x2 on weeks 1 to
  // 3 to x1 on week 2.
  relations.Supprimer(FSecond);
  TypeRelationCoursRessource ligne = relations.Donnees(FPremier);
  ligne.DomaineRelation = DomaineDe({2});
  relations.Modifier(FPremier, ligne);
  // He now has two relations, one on weeks 7 and 8 and one on week 1. The expected x1 shows that a
  // relation outside the evaluated weeks is not counted as an occurrence.
  LienSurSemaines(FHorsSemaines, {1});
  EXPECT_EQ(Evaluer(), (Journal{Ligne(FDeuxFois, 1, {2}), Ligne(FTroisieme, 1, {3}),
                                Ligne(FHorsSemaines, 1, {1})}));
}

TEST_F(JeuDeContraintesCours, UnCoursDontLaSeuleRessourceEstUnGroupeNEvalueAucuneRessource) {
  TypeGroupe groupe = FEssai.Table<TXiGroupe>().NouvelArticle();
  groupe.Ident = FEssai.NouvelIdent();
  // The qualified name selects the Creer of TCustomXi, whatever TXiGroupe declares under the same
  // name.
  FEssai.Lien(FEvalue, Groupe, FEssai.Table<TXiGroupe>().TCustomXi::Creer(&groupe));
  Journal journal;
  auto jeu = NouveauJeu(journal);
  // The initialisation and course levels still run; the group gets neither a resource line nor a
  // cousins line.
  EXPECT_EQ(Evaluer(*jeu, journal, FEvalue), (Journal{"init", "cours", "options [ ]"}));
}

TEST_F(JeuDeContraintesCours, UneSalleDUnGroupeDansUnGroupeEstEvalueeTroisFois) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t groupe = NouvelleSalle("Labos", 2);
  const uint32_t exterieur = NouvelleSalle("Sciences", 3);
  // The room belongs to Labos, and Labos to Sciences. The room is evaluated first as itself, then
  // the group level climbs from the inner group to the outer one, which gives the three
  // evaluations.
  DansGroupe(salle, groupe);
  DansGroupe(groupe, exterieur);
  FEssai.Lien(FEvalue, Salle, salle);
  // A course in the outer group stands in the way at the outer level only.
  const uint32_t voisin = Cours(1, 41, Pose);
  // The neighbour is linked to the outer group itself, so its relation is expected on the last
  // line alone and not against the room or the inner group.
  const uint32_t lienVoisin = FEssai.Lien(voisin, Salle, exterieur);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  const std::string s = "Salle " + std::to_string(salle);
  EXPECT_EQ(
      Evaluer(*jeu, journal, FEvalue),
      (Journal{"init", "cours", "options [ ]", "ressource " + s, "cousins " + s + " :",
               "groupe Salle " + std::to_string(groupe) + " :",
               "groupe Salle " + std::to_string(exterieur) + " : " + std::to_string(lienVoisin)}));
}

TEST_F(JeuDeContraintesCours, DesGroupesDeSallesEnBoucleNeBouclentPas) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t groupe = NouvelleSalle("Labos", 2);
  const uint32_t autre = NouvelleSalle("Sciences", 3);
  DansGroupe(salle, groupe);
  // This link and the next make the two groups contain each other, so a climb that simply followed
  // the parents would never end.
  DansGroupe(groupe, autre);
  DansGroupe(autre, groupe);
  FEssai.Lien(FEvalue, Salle, salle);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  const std::string s = "Salle " + std::to_string(salle);
  // A loop yields no group line at all, not even for the group that holds the room directly; the
  // room's own evaluation is unaffected.
  EXPECT_EQ(Evaluer(*jeu, journal, FEvalue),
            (Journal{"init", "cours", "options [ ]", "ressource " + s, "cousins " + s + " :"}));
}

// The process-wide tracer on for the engine's evaluation lines, its lines
// kept; off again whatever the test does.
class TTracesEvaluationRecueillies {
 public:
  // The instance must exist before its fields are set, and the option is turned on last, once the
  // output already leads to Lignes.
  TTracesEvaluationRecueillies() {
    TTracesCalculateur::Creer();
    TTracesCalculateur::Instance()->TracesActives = Trace(tcEvaluationContraintes);
    TTracesCalculateur::Instance()->Sortie = [this](std::string_view ALigne) {
      // The line arrives as a view, so its text is copied into a string that can outlive the call.
      Lignes.emplace_back(ALigne);
    };
    OptionsLibrairies().trace.actif = true;
  }
  // Undone in reverse order: the option goes off before the instance is released, so tracing is
  // never on without a tracer.
  ~TTracesEvaluationRecueillies() {
    OptionsLibrairies().trace.actif = false;
    TTracesCalculateur::Liberer();
  }
  // The output function holds the address of this object, so a copy would leave the tracer writing
  // to the original. Deleting the copy also rules out a move.
  TTracesEvaluationRecueillies(const TTracesEvaluationRecueillies&) = delete;
  TTracesEvaluationRecueillies& operator=(const TTracesEvaluationRecueillies&) = delete;

  Journal Lignes;
};

// Whoever reads the traces knows the room by its name, not by a number.
TEST_F(JeuDeContraintesCours, LesTracesDUneSalleLaNommentCommeSonFormateur) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t groupe = NouvelleSalle("Labos", 2);
  DansGroupe(salle, groupe);
  // Twice in the course: two occurrences needed.
  FEssai.Lien(FEvalue, Salle, salle);
  FEssai.Lien(FEvalue, Salle, salle);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  Journal lignes;
  {
    const TTracesEvaluationRecueillies traces;
    Evaluer(*jeu, journal, FEvalue);
    // Copied out because the recorder is destroyed at the end of the block, which also switches
    // tracing off before the checks.
    lignes = traces.Lignes;
  }
  // Compares whole lines, so the leading spaces, and the trailing one in the group's line, are
  // part of what is expected.
  const auto contient = [&](const std::string& ALigne) {
    return std::find(lignes.begin(), lignes.end(), ALigne) != lignes.end();
  };
  EXPECT_TRUE(contient("   Contraintes pour Salle S1 (" + std::to_string(salle) + ")"))
      << testing::PrintToString(lignes);
  EXPECT_TRUE(contient("   Occurrences nécessaire pour S1 : 2")) << testing::PrintToString(lignes);
  // On this line the name is that of the evaluated room, S1, while the number in brackets is the
  // group's.
  EXPECT_TRUE(contient("     Et pour le groupe de la salle évaluée, S1 (" + std::to_string(groupe) +
                       "), cousins {} "))
      << testing::PrintToString(lignes);
}

TEST_F(JeuDeContraintesCours, UnCoursInexistantLeveEtLaPasseSuivanteEgaleCelleDUnJeuNeuf) {
  FEssai.Lien(FEvalue, Professeur, FProf);
  const uint32_t cousin = Cours(1, 41, Pose);
  FEssai.Lien(cousin, Professeur, FProf);
  Journal journal;
  TContrainteJournal* cours = nullptr;
  auto jeu = NouveauJeu(journal, nullptr, &cours);
  // A try block rather than EXPECT_THROW, because the text of the message is checked as well as
  // the type.
  try {
    Evaluer(*jeu, journal, 999999);
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Article inexistant"), std::string::npos) << e.what();
  }
  // A constraint failing halfway leaves the context closed.
  cours->Echouer = true;
  EXPECT_THROW(Evaluer(*jeu, journal, FEvalue), std::runtime_error);
  EXPECT_FALSE(jeu->ContexteCours().GerePlacesOuCousinGenant());
  EXPECT_EQ(jeu->ContexteCours().NumerosCousinsAIgnorer, nullptr);
  cours->Echouer = false;
  // After two failed passes, one on a missing course and one on a throwing constraint, this set
  // must write the same journal as a new set that never failed.
  const Journal apres = Evaluer(*jeu, journal, FEvalue);
  Journal neuf;
  auto autreJeu = NouveauJeu(neuf);
  EXPECT_EQ(apres, Evaluer(*autreJeu, neuf, FEvalue));
  EXPECT_EQ(
      apres.back(),
      "cousins Professeur " + std::to_string(FProf) + " : " +
          std::to_string(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(cousin).front()));
}

TEST_F(JeuDeContraintesCours, UnCoursAIgnorerNePerdSesRelationsQueDansSesSemaines) {
  FEssai.Lien(FEvalue, Professeur, FProf);
  const uint32_t cousin = Cours(1, 41, Pose);
  const uint32_t lien = FEssai.Lien(cousin, Professeur, FProf);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  // Uses the longer overload, which also takes a course to ignore and the weeks in which to ignore
  // it, here 1 to 4. The last line of the journal is the cousins line of the only teacher.
  auto cousinsDe = [&](const TypeDomaine& ADomaine) {
    journal.clear();
    jeu->AppliquerContraintesCoursNumero(
        TypeDateEffet{}, FEvalue, ADomaine, meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
        FValeurs, cousin, DomaineDe({1, 2, 3, 4}), cModeManuel, nullptr);
    return journal.back();
  };
  const std::string prefixe = "cousins Professeur " + std::to_string(FProf) + " :";
  EXPECT_EQ(cousinsDe(DomaineDe({1, 2})), prefixe);
  // Week 3 is among the ignored weeks but week 5 is not, so the cousin's relation counts again.
  // With weeks 1 and 2, both ignored, it was left out.
  EXPECT_EQ(cousinsDe(DomaineDe({3, 5})), prefixe + " " + std::to_string(lien));
}

TEST_F(JeuDeContraintesCours, UnFilsDePereNonPlaceNeVoitQueSesFreresEtToutesLesPlaces) {
  const uint32_t pere = Cours(2, 40, EnEchec, CoursPere);
  const uint32_t fils = Cours(2, 40, EnEchec, CoursFils, pere);
  const uint32_t frere = Cours(2, 40, EnEchec, CoursFils, pere);
  const uint32_t etranger = Cours(1, 3, Pose);
  FEssai.Lien(fils, Professeur, FProf);
  const uint32_t lienFrere = FEssai.Lien(frere, Professeur, FProf);
  FEssai.Lien(etranger, Professeur, FProf);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  // A value foreign to the course is planted in the context; the pass must replace it with the
  // course's own place, 40.
  jeu->ContexteCours().CoursAEvaluer.PlaceUnique = 5;
  const Journal resultat = Evaluer(*jeu, journal, fils, meEvaluerCoursPlaceUnique);
  // A single place was asked for, yet no PU appears among the options: unlike the simple course of
  // the next test, this child is evaluated on all places.
  EXPECT_EQ(resultat.at(2), "options [ ]");
  EXPECT_EQ(jeu->ContexteCours().CoursAEvaluer.PlaceUnique, 40u);
  // The stranger has the same teacher and is placed, but only the brother's relation is listed.
  EXPECT_EQ(resultat.back(),
            "cousins Professeur " + std::to_string(FProf) + " : " + std::to_string(lienFrere));
  // The reasons switched off for this child can still be read after the pass. Checking values on
  // both sides shows that only part of them are off, not the whole list.
  const TypeDiagnostics& inactifs = jeu->ContexteCours().DiagnosticsInactifs();
  EXPECT_TRUE(inactifs.Contient(DiagVoeuCours));
  EXPECT_FALSE(inactifs.Contient(static_cast<TypeDiagnostic>(3)));
  EXPECT_FALSE(inactifs.Contient(static_cast<TypeDiagnostic>(14)));
  EXPECT_TRUE(inactifs.Contient(static_cast<TypeDiagnostic>(72)));
}

TEST_F(JeuDeContraintesCours, SurPlaceUniqueUnCoursSimpleNEstEvalueQuALaPlace) {
  FEssai.Lien(FEvalue, Professeur, FProf);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  journal.clear();
  // Called directly instead of through Evaluer: this entry point takes no mode, and the 40 in the
  // options line is the place FEvalue was created with.
  jeu->DiagnosticCoursASaPlace(TypeDateEffet{}, FEvalue, DomaineDe({1, 2}), FValeurs, {},
                               cModeManuel);
  EXPECT_EQ(journal.at(2), "options [ PU=40 ]");
}

TEST_F(JeuDeContraintesCours, UnPereHomogeneEstCousinALaPlaceDeSesFils) {
  const uint32_t pere = Cours(2, 8, Pose, CoursPere);
  const uint32_t fils = Cours(2, 0, Pose, CoursFils, pere);
  const uint32_t lienPere = FEssai.Lien(pere, Professeur, FProf);
  const uint32_t lienFils = FEssai.Lien(fils, Professeur, FProf);
  FEssai.Lien(FEvalue, Professeur, FProf);
  // Declared before the set, so it is destroyed after it; the set receives only a pointer to it.
  TOptimisationsCoursPeres optim(*FEssai.Base);
  Journal journal;
  auto jeu = NouveauJeu(journal, &optim);
  const std::string prefixe = "cousins Professeur " + std::to_string(FProf) + " : ";
  // Parent and child are both linked to the teacher, but only the parent's relation is listed: the
  // two are not counted twice.
  EXPECT_EQ(Evaluer(*jeu, journal, FEvalue).back(), prefixe + std::to_string(lienPere));
  EXPECT_FALSE(optim.AvecOptimisationCoursPeres());
  // Without the setting the parent is heterogeneous: its child stands in the way.
  jeu->OptimiserCousinsPeresHomogenes = false;
  EXPECT_EQ(Evaluer(*jeu, journal, FEvalue).back(), prefixe + std::to_string(lienFils));
}

TEST_F(JeuDeContraintesCours, EnMeilleurePlaceLesJourneesDuProfesseurDonnentLesCouts) {
  TypeGrilleParDefaut grille;
  // 4 sequences of 2 places make days of 8 places, so places 0, 8 and 16 each begin a day.
  grille.SequencesParJour = 4;
  grille.PlacesParSequence = 2;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  ParametresDeBase<TParametresGrille>(*FEssai.Base).InitialiserDepuis(grille);
  auto& calculateur = ParametresDeBase<TParametresCalculateur>(*FEssai.Base);
  // All the options are set to zero and one is then raised to 100, so the costs compared below
  // depend on that one alone among them.
  for (int32_t genre = 0; genre < 11; ++genre) calculateur.SetOptionsCalcul(genre, 0);
  calculateur.SetOptionsCalcul(Regroupement, 100);
  FEssai.Lien(FEvalue, Professeur, FProf);
  // Takes places 2 and 3 of the first day. With the evaluated course at 0, places 4 to 7 stay free
  // in one block; with it at 5, the free places are 0 and 1, then 4, then 7.
  const uint32_t cousin = Cours(2, 2, Pose);
  FEssai.Lien(cousin, Professeur, FProf);
  Journal journal;
  auto jeu = NouveauJeu(journal);
  Evaluer(*jeu, journal, FEvalue, meEvaluerCoursMeilleurePlace);
  EXPECT_EQ(journal.at(2), "options [ avMP ]");
  // The evaluation of the teacher's days lasts for the pass only; the set must not hold one
  // afterwards.
  EXPECT_EQ(jeu->EvaluationRessource(), nullptr);
  // Against the teacher's Monday course the day keeps one long free block;
  // three places further it is cut in three.
  EXPECT_NE(FValeurs.GetValeur(1, 0), FValeurs.GetValeur(1, 5));
  // Places 8 and 16 open two days on which the teacher has no course, so the same start must cost
  // the same on both.
  EXPECT_EQ(FValeurs.GetValeur(1, 8), FValeurs.GetValeur(1, 16));
}

}  // namespace
}  // namespace calvane
