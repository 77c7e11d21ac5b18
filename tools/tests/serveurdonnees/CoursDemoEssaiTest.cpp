/*
 * Sends entries in clear through AppliquerCoursDemo to the demo school base and checks that a
 * move, an added teacher, a memo or a room touches one week of a lesson alone. Small helpers build
 * the JSON of each entry, the fixture finds DUPONT's lessons and creates a second teacher, and the
 * tests compare the returned commands and messages with the rows now in the tables. The base
 * outlives each test, so what one writes stays there for the next: the tests keep to different
 * weeks, create shared rows once, and put back a right changed in DUPONT's profile before checking
 * what was obtained under it.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CoursDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The week in which MOREAU's lesson with 4A takes the place KPlaceMoreau.
constexpr int32_t KSemaineMoreau = 40;
// Another place than 0, the Monday at 08:00 of DUPONT's lesson, so that moving that lesson here in
// week KSemaineMoreau finds class 4A busy.
constexpr int64_t KPlaceMoreau = 4;
// The week in which MOREAU has a lesson of his own at the Monday lesson's place.
constexpr int32_t KSemaineMoreauLundi = 41;

// An entry in clear of the user of that row and genre, moving the lesson ACours to APlace in week
// ASemaine. Nothing is checked here, so that a test can send week 0, week 53 or place 50 as they
// are.
boost::json::object Deplacement(uint32_t AUtilisateur, int64_t AGenre, uint32_t ACours,
                                int64_t ASemaine, int64_t APlace) {
  return essai::SaisieEnClair(
      AUtilisateur, AGenre,
      boost::json::object{{"cours", boost::json::object{{"N", std::to_string(ACours)}}},
                          {"numeroSemaine", ASemaine},
                          {"place", APlace}});
}

// Keeps the numbers of the rows the tests start from. A new fixture object is built for each test
// and looks DUPONT's lessons up again, while MOREAU and his lessons are created by the first SetUp
// alone and only their numbers are handed to the later ones.
class CoursDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    // Must come first, as FBase and FDupont are inherited and used below. A fatal failure inside
    // it returns from that call only, hence the check before a table is touched.
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    auto& cours = TableDeBase<TXiCours>(*FBase);
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
    FLundi = essai::LeconDuLundiDemo(*FBase, FDupont);
    ASSERT_NE(FLundi, 0u);
    // His support group's lesson, of week 10 alone.
    for (const uint32_t lien : liens.NumerosDeRessource(TypeGenreRessource::Professeur, FDupont)) {
      const uint32_t numero = liens.Donnees(lien).NumeroCours;
      // Recognised by its weeks and not by a name: a lesson that holds week 10 but not week 11.
      // Should several match, the last one found is kept. The refusal of a move in week 11 relies
      // on its absence from that week.
      if (cours.Donnees(numero).DomaineCours.Contient(10) &&
          !cours.Donnees(numero).DomaineCours.Contient(11))
        FSoutien = numero;
    }
    ASSERT_NE(FSoutien, 0u);
    // Made once, the base being the program's: a second teacher of DUPONT's profile, with a
    // lesson of 4A of his own in one week and one alone in another.
    static const std::pair<uint32_t, uint32_t> moreau = [&] {
      // Runs at once, during the first SetUp, so its references to the locals of that call are not
      // used after they are gone; what remains is the pair of numbers.
      TypeProfesseur professeur = professeurs.NouvelArticle();
      professeur.Nom = "MOREAU";
      // The same authorisation row as DUPONT's and not a copy of it, so a right changed there
      // holds for both teachers. A refusal of MOREAU's moves therefore comes from the lesson and
      // not from a lesser profile.
      professeur.NumeroAutorisation = professeurs.Donnees(FDupont).NumeroAutorisation;
      professeur.NumeroStatut = professeurs.Donnees(FDupont).NumeroStatut;
      auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
      TypeAuthentifiant compte = comptes.NouvelArticle();
      compte.GenreConnexion = GConnex_PersonnelProfs;
      compte.Login.Creer("moreau.cours");
      compte.MotDePasse.Creer("Essai");
      // One account serves the three links. It is created before the teacher, as are the
      // constraints, because his row stores their numbers.
      professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
          professeur.NumeroAuthentifiantDalvarin = comptes.Creer(compte);
      auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
      professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
      const uint32_t numero = professeurs.Creer(professeur);
      // Starting from the Monday lesson keeps its subject and its other fields; Ident is cleared
      // because the copy came with that of the original.
      TypeCours lecon = cours.Donnees(FLundi);
      lecon.Ident = 0;
      lecon.Place = static_cast<uint32_t>(KPlaceMoreau);
      // The copied weeks have to be emptied first, or the new lesson would also take place in all
      // the weeks of the Monday lesson. The potential weeks follow, so that both say week 40
      // alone.
      lecon.DomaineCours.Vider();
      lecon.DomaineCours.AjouterSemaine(KSemaineMoreau);
      lecon.DomainePotentiel = lecon.DomaineCours;
      const uint32_t saLecon = cours.Creer(lecon);
      const uint32_t quatriemeA = TableDeBase<TXiClasse>(*FBase).ChercherParNom("4A", false);
      // Copying a lesson row brings neither class nor teacher, which hang on relation rows by the
      // lesson's number. Each link bears week 40 alone, so MOREAU is tied to this lesson in that
      // week and in no other.
      for (const auto& [genre, ressource] : {std::pair{TypeGenreRessource::Classe, quatriemeA},
                                             std::pair{TypeGenreRessource::Professeur, numero}}) {
        TypeRelationCoursRessource lien = liens.NouvelArticle();
        lien.NumeroCours = saLecon;
        lien.GenreRessource = genre;
        lien.NumeroRessource = ressource;
        lien.DomaineRelation = lecon.DomaineCours;
        liens.Creer(lien);
      }
      // And, alone, the Monday 08:00 of week KSemaineMoreauLundi.
      lecon.Place = 0;
      // The same variable is used again for a second lesson, in week 41. It is tied to MOREAU but
      // not to 4A, so that what stands in the way of his joining the Monday lesson that week is
      // the teacher and not the class.
      lecon.DomaineCours.Vider();
      lecon.DomaineCours.AjouterSemaine(KSemaineMoreauLundi);
      lecon.DomainePotentiel = lecon.DomaineCours;
      TypeRelationCoursRessource lien = liens.NouvelArticle();
      lien.NumeroCours = cours.Creer(lecon);
      lien.GenreRessource = TypeGenreRessource::Professeur;
      lien.NumeroRessource = numero;
      lien.DomaineRelation = lecon.DomaineCours;
      liens.Creer(lien);
      return std::pair{numero, saLecon};
    }();
    std::tie(FMoreau, FLeconMoreau) = moreau;
    ASSERT_NE(FLeconMoreau, 0u);
  }

  // The lessons that stand for the Monday lesson in that week.
  std::vector<uint32_t> Substituts(int32_t ASemaine) {
    // Goes through the relations whose normal lesson is FLundi and keeps those whose weeks hold
    // ASemaine. An empty result means that nothing replaces the Monday lesson that week;
    // substitutes of other lessons are not seen.
    auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(*FBase);
    std::vector<uint32_t> trouves;
    for (const uint32_t relation : substituts.RelationsDeCoursNormal(FLundi))
      if (substituts.Donnees(relation).Domaine.Contient(ASemaine))
        trouves.push_back(substituts.Donnees(relation).NumeroCoursSubstitut);
    return trouves;
  }

  // Row numbers, 0 meaning not found. SetUp asserts that the three lessons are not 0, so a test
  // body can use them without checking again.
  uint32_t FLundi = 0;
  uint32_t FSoutien = 0;
  uint32_t FMoreau = 0;
  uint32_t FLeconMoreau = 0;
};

// The lesson of that week goes to its new place with its teacher and its class, the lesson keeps
// its other weeks, and moved again it stays the one lesson of that week.
TEST_F(CoursDemo, TheLessonOfThatWeekAloneGoesToItsNewPlace) {
  const TResultatSaisieDemo resultat =
      AppliquerCoursDemo(Deplacement(FDupont, KGenreEnseignant, FLundi, 20, 2));
  ASSERT_TRUE(resultat.Commandes.has_value());
  EXPECT_FALSE(resultat.Commandes->empty());
  EXPECT_TRUE(resultat.MessagesErreur.empty());
  const std::vector<uint32_t> substituts = Substituts(20);
  ASSERT_EQ(substituts.size(), 1u);
  auto& cours = TableDeBase<TXiCours>(*FBase);
  const TypeCours& deplace = cours.Donnees(substituts[0]);
  EXPECT_EQ(deplace.Place, 2u);
  TypeDomaine semaine;
  semaine.AjouterSemaine(20);
  EXPECT_EQ(deplace.DomaineCours, semaine);
  EXPECT_EQ(deplace.NumeroMatiere, cours.Donnees(FLundi).NumeroMatiere);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  // Two links in all, then one for the class and one for the teacher: together these show that
  // both followed the lesson and that nothing was linked twice or added.
  EXPECT_EQ(liens.NumerosDeCoursDansDomaine(substituts[0], semaine).size(), 2u);
  const uint32_t quatriemeA = TableDeBase<TXiClasse>(*FBase).ChercherParNom("4A", false);
  for (const auto& [genre, ressource] : {std::pair{TypeGenreRessource::Classe, quatriemeA},
                                         std::pair{TypeGenreRessource::Professeur, FDupont}})
    EXPECT_EQ(
        liens.NumerosDeCoursEtRessourceDansDomaine(substituts[0], genre, ressource, semaine).size(),
        1u);
  // The Monday lesson keeps week 20 among its own weeks: the relation to the substitute is what
  // replaces it there, not the removal of the week. Reading the weeks of a lesson is therefore not
  // enough to know whether it was moved.
  EXPECT_TRUE(cours.Donnees(FLundi).DomaineCours.Contient(20));
  EXPECT_TRUE(Substituts(21).empty());

  // Counted after the first move, which added a row. The second move names the substitute and not
  // the Monday lesson; an equal count and the same number show that the row itself went from place
  // 2 to place 7, without a substitute of a substitute.
  const auto lecons = cours.ListeNumeros().Count();
  ASSERT_TRUE(
      AppliquerCoursDemo(Deplacement(FDupont, KGenreEnseignant, substituts[0], 20, 7)).Commandes);
  EXPECT_EQ(cours.ListeNumeros().Count(), lecons);
  EXPECT_EQ(Substituts(20), substituts);
  EXPECT_EQ(cours.Donnees(substituts[0]).Place, 7u);
}

// A move by someone who may not make it is refused for want of rights; a move that cannot be
// made is refused without a reason; neither changes anything.
TEST_F(CoursDemo, AMoveThatIsNotHisOrCannotBeMadeIsRefused) {
  // Gives week 25 a substitute before the refusals, as one of the cases moves the Monday lesson
  // again in that week and must find it already moved.
  ASSERT_TRUE(AppliquerCoursDemo(Deplacement(FDupont, KGenreEnseignant, FLundi, 25, 3)).Commandes);
  // FauteDeDroits tells which refusal is expected: one message of the rights genre when true, no
  // message at all when false. MOREAU's own lesson is in the first group for week 41 because his
  // link to it covers week 40 alone.
  const struct {
    const char* Cas;
    boost::json::object Saisie;
    bool FauteDeDroits;
  } refus[] = {
      {"élève", Deplacement(1, essai::KGenreEleveDemo, FLundi, 26, 3), true},
      {"professeur inconnu", Deplacement(999, KGenreEnseignant, FLundi, 26, 3), true},
      {"le cours d'un autre", Deplacement(FMoreau, KGenreEnseignant, FLundi, 26, 3), true},
      {"son cours d'une autre semaine",
       Deplacement(FMoreau, KGenreEnseignant, FLeconMoreau, KSemaineMoreau + 1, 3), true},
      {"son cours d'une semaine où il n'a pas lieu",
       Deplacement(FDupont, KGenreEnseignant, FSoutien, 11, 3), false},
      {"cours inconnu", Deplacement(FDupont, KGenreEnseignant, 999999, 26, 3), false},
      {"déjà déplacé cette semaine", Deplacement(FDupont, KGenreEnseignant, FLundi, 25, 5), false},
      {"sa propre place", Deplacement(FDupont, KGenreEnseignant, FLundi, 26, 0), false},
      {"hors de la grille", Deplacement(FDupont, KGenreEnseignant, FLundi, 26, 50), false},
      {"semaine 0", Deplacement(FDupont, KGenreEnseignant, FLundi, 0, 3), false},
      {"semaine 53", Deplacement(FDupont, KGenreEnseignant, FLundi, 53, 3), false},
      {"classe occupée",
       Deplacement(FDupont, KGenreEnseignant, FLundi, KSemaineMoreau, KPlaceMoreau), false},
      {"sans place",
       essai::SaisieEnClair(
           FDupont, KGenreEnseignant,
           boost::json::object{{"cours", boost::json::object{{"N", std::to_string(FLundi)}}},
                               {"numeroSemaine", 26}}),
       false}};
  auto& cours = TableDeBase<TXiCours>(*FBase);
  // Taken after the move of week 25, so that a row added by a refused entry would be the only
  // thing to change it.
  const auto lecons = cours.ListeNumeros().Count();
  for (const auto& cas : refus) {
    const TResultatSaisieDemo resultat = AppliquerCoursDemo(cas.Saisie);
    EXPECT_FALSE(resultat.Commandes.has_value()) << cas.Cas;
    if (cas.FauteDeDroits) {
      // Fatal, because the next check reads the first message, which an empty list does not have.
      ASSERT_EQ(resultat.MessagesErreur.size(), 1u) << cas.Cas;
      EXPECT_EQ(resultat.MessagesErreur[0].as_object().at("G"), KErreurSaisieInterdictionDroits)
          << cas.Cas;
    } else {
      EXPECT_TRUE(resultat.MessagesErreur.empty()) << cas.Cas;
    }
    EXPECT_EQ(cours.ListeNumeros().Count(), lecons) << cas.Cas;
  }
  // The count would not show a substitute made for one row and lost for another, so the weeks are
  // read too: none in week 26, and in week 25 still the single one made at the start.
  EXPECT_TRUE(Substituts(26).empty());
  EXPECT_EQ(Substituts(25).size(), 1u);
}

// A teacher whose profile does not let him move his lessons is refused for want of rights.
TEST_F(CoursDemo, ATeacherWhoMayNotMoveHisLessonsIsRefused) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  const uint32_t numero = professeurs.Donnees(FDupont).NumeroAutorisation;
  ASSERT_NE(numero, 0u);
  TypeAutorisationProfesseur profil = profils.Donnees(numero);
  // Without the right granted beforehand, the refusal below would prove nothing about taking it
  // away.
  ASSERT_TRUE(profil.AutInternet.AutGestionSemaine.DeplacerMesCours);
  profil.AutInternet.AutGestionSemaine.DeplacerMesCours = false;
  profils.Modifier(numero, profil);
  const TResultatSaisieDemo resultat =
      AppliquerCoursDemo(Deplacement(FDupont, KGenreEnseignant, FLundi, 27, 3));
  // Put back before the first check on the result: a failed ASSERT leaves the test at once, and
  // the row, shared by the whole program, would keep the right off for the tests that follow.
  profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
  profils.Modifier(numero, profil);
  EXPECT_FALSE(resultat.Commandes.has_value());
  ASSERT_EQ(resultat.MessagesErreur.size(), 1u);
  EXPECT_EQ(resultat.MessagesErreur[0].as_object().at("G"), KErreurSaisieInterdictionDroits);
  EXPECT_TRUE(Substituts(27).empty());
}

// An entry in clear of a teacher, adding AProfesseurs to the lesson ACours in week ASemaine. The
// list is sent as given, repeats included, which lets a test send the same teacher twice.
boost::json::object Ajout(uint32_t AUtilisateur, uint32_t ACours, int64_t ASemaine,
                          const std::vector<uint32_t>& AProfesseurs) {
  boost::json::array professeurs;
  for (const uint32_t professeur : AProfesseurs)
    professeurs.emplace_back(boost::json::object{{"N", std::to_string(professeur)}, {"G", 3}});
  return essai::SaisieEnClair(
      AUtilisateur, KGenreEnseignant,
      boost::json::object{{"cours", boost::json::object{{"N", std::to_string(ACours)}}},
                          {"numeroSemaine", ASemaine},
                          {"professeurs", std::move(professeurs)}});
}

// A teacher joins the lesson of that week alone when the lesson's teacher may add teachers and
// the one added is free then; one who is not free is named in the refusal; without the right,
// the refusal is for want of rights.
TEST_F(CoursDemo, ATeacherJoinsTheLessonOfThatWeekWhenHeIsFree) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  const uint32_t numero = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAutorisation;
  TypeAutorisationProfesseur profil = profils.Donnees(numero);
  ASSERT_FALSE(profil.AutInternet.AutGestionSemaine.AjouterProfMesCours);
  // Sent while the right is off, then again unchanged once it is on: the right alone explains why
  // the first is refused and the second accepted.
  const TResultatSaisieDemo sansDroit = AppliquerCoursDemo(Ajout(FDupont, FLundi, 32, {FMoreau}));
  EXPECT_FALSE(sansDroit.Commandes.has_value());
  ASSERT_EQ(sansDroit.MessagesErreur.size(), 1u);
  EXPECT_EQ(sansDroit.MessagesErreur[0].as_object().at("G"), KErreurSaisieInterdictionDroits);

  profil.AutInternet.AutGestionSemaine.AjouterProfMesCours = true;
  profils.Modifier(numero, profil);
  const TResultatSaisieDemo ajout = AppliquerCoursDemo(Ajout(FDupont, FLundi, 32, {FMoreau}));
  // Week 41 is the one where MOREAU has his own lesson at place 0, the time of the Monday lesson.
  // The results are only collected here and are checked once the right is back off.
  const TResultatSaisieDemo occupe =
      AppliquerCoursDemo(Ajout(FDupont, FLundi, KSemaineMoreauLundi, {FMoreau}));
  const TResultatSaisieDemo deuxFois =
      AppliquerCoursDemo(Ajout(FDupont, FLundi, 33, {FMoreau, FMoreau}));
  profil.AutInternet.AutGestionSemaine.AjouterProfMesCours = false;
  profils.Modifier(numero, profil);

  ASSERT_TRUE(ajout.Commandes.has_value());
  const std::vector<uint32_t> substituts = Substituts(32);
  ASSERT_EQ(substituts.size(), 1u);
  TypeDomaine semaine;
  semaine.AjouterSemaine(32);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  // Adding a teacher also goes through a substitute for that week, but one that stays at place 0,
  // with DUPONT still on it beside MOREAU.
  EXPECT_EQ(TableDeBase<TXiCours>(*FBase).Donnees(substituts[0]).Place, 0u);
  for (const uint32_t professeur : {FDupont, FMoreau})
    EXPECT_EQ(liens
                  .NumerosDeCoursEtRessourceDansDomaine(
                      substituts[0], TypeGenreRessource::Professeur, professeur, semaine)
                  .size(),
              1u)
        << professeur;
  EXPECT_TRUE(Substituts(33).empty());

  EXPECT_FALSE(occupe.Commandes.has_value());
  ASSERT_EQ(occupe.MessagesErreur.size(), 1u);
  EXPECT_EQ(occupe.MessagesErreur[0].as_object().at("G"), KErreurSaisieAjoutRessourceCours);
  EXPECT_EQ(occupe.MessagesErreur[0].as_object().at("L"), "MOREAU");
  EXPECT_TRUE(Substituts(KSemaineMoreauLundi).empty());
  EXPECT_FALSE(deuxFois.Commandes.has_value());
  EXPECT_TRUE(deuxFois.MessagesErreur.empty());
}

// An entry in clear of a teacher, setting the memo of the lesson ACours in week ASemaine; a blank
// ATexte asks for its removal.
boost::json::object Memo(uint32_t ACours, int64_t ASemaine, const std::string& ATexte,
                         uint32_t AUtilisateur) {
  return essai::SaisieEnClair(
      AUtilisateur, KGenreEnseignant,
      boost::json::object{{"cours", boost::json::object{{"N", std::to_string(ACours)}}},
                          {"numeroSemaine", ASemaine},
                          {"memo", ATexte}});
}

// The memo is the lesson's for that week alone, and a blank one takes it away; a memo longer than
// the lesson shows is refused, and without the right the refusal is for want of rights.
TEST_F(CoursDemo, TheMemoIsTheLessonsForThatWeekAlone) {
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  const uint32_t numero = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAutorisation;
  TypeAutorisationProfesseur profil = profils.Donnees(numero);
  ASSERT_FALSE(profil.AutInternet.AutGestionSemaine.ModifierMemoMesCours);
  const TResultatSaisieDemo sansDroit =
      AppliquerCoursDemo(Memo(FLundi, 34, "Apporter le compas", FDupont));
  profil.AutInternet.AutGestionSemaine.ModifierMemoMesCours = true;
  profils.Modifier(numero, profil);
  // Reads the base at the moment of the call, for the Monday lesson. The texts are therefore taken
  // between the entries, as the last entry erases what the earlier one wrote.
  const auto memo = [this](int32_t ASemaine) {
    std::string texte;
    TableDeBase<TXiMemoCours>(*FBase).LibelleMemoSemaine(FLundi, ASemaine, texte);
    return texte;
  };
  const TResultatSaisieDemo ecrit =
      AppliquerCoursDemo(Memo(FLundi, 34, "Apporter le compas", FDupont));
  const std::string lu = memo(34), voisin = memo(35);
  // One character beyond the limit, the shortest text that must be refused. The memo is read again
  // afterwards to show that the refusal left the earlier text whole, neither cut nor replaced.
  const TResultatSaisieDemo tropLong =
      AppliquerCoursDemo(Memo(FLundi, 34, std::string(KLongueurMaxMemoDemo + 1, 'x'), FDupont));
  const std::string apresTropLong = memo(34);
  const TResultatSaisieDemo efface = AppliquerCoursDemo(Memo(FLundi, 34, " ", FDupont));
  profil.AutInternet.AutGestionSemaine.ModifierMemoMesCours = false;
  profils.Modifier(numero, profil);

  EXPECT_FALSE(sansDroit.Commandes.has_value());
  ASSERT_EQ(sansDroit.MessagesErreur.size(), 1u);
  EXPECT_EQ(sansDroit.MessagesErreur[0].as_object().at("G"), KErreurSaisieInterdictionDroits);
  ASSERT_TRUE(ecrit.Commandes.has_value());
  EXPECT_EQ(lu, "Apporter le compas");
  EXPECT_EQ(voisin, "");
  EXPECT_FALSE(tropLong.Commandes.has_value());
  EXPECT_TRUE(tropLong.MessagesErreur.empty());
  EXPECT_EQ(apresTropLong, "Apporter le compas");
  ASSERT_TRUE(efface.Commandes.has_value());
  EXPECT_EQ(memo(34), "");
  // Unlike a move, a teacher or a room, a memo makes no substitute: it is kept for the Monday
  // lesson itself and the week.
  EXPECT_TRUE(Substituts(34).empty());
}

boost::json::object Salle(uint32_t ACours, int64_t ASemaine, uint32_t ASalle, uint32_t ARemplacee,
                          uint32_t AUtilisateur) {
  boost::json::object donnees{{"cours", boost::json::object{{"N", std::to_string(ACours)}}},
                              {"numeroSemaine", ASemaine},
                              {"salle", boost::json::object{{"N", std::to_string(ASalle)}}}};
  // With ARemplacee at 0 the key is left out altogether, and the room is then asked for beside
  // those of the lesson instead of in place of one.
  if (ARemplacee != 0)
    donnees["salleRemplacee"] = boost::json::object{{"N", std::to_string(ARemplacee)}};
  return essai::SaisieEnClair(AUtilisateur, KGenreEnseignant, std::move(donnees));
}

// The week in which room B2 has a lesson of its own at the Monday lesson's place.
constexpr int32_t KSemaineB2Prise = 46;

// A room given to the lesson of that week alone, beside its rooms or in place of one; a room
// taken then is named in the refusal, one he may not book and one given without the right are
// refused for want of rights, and a room already of the lesson or replacing none of its rooms
// without a reason.
TEST_F(CoursDemo, TheLessonOfThatWeekIsGivenARoomFreeThenThatHeMayBook) {
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  // Made once, the base being the program's: B1 and B2, which DUPONT may book, and B3, which he
  // may not; B2 taken on the Monday at 08:00 of week KSemaineB2Prise by a lesson of its own.
  static const std::vector<uint32_t> creees = [&] {
    const uint32_t site =
        TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    std::vector<uint32_t> numeros;
    for (const char* nom : {"B1", "B2", "B3"}) {
      TypeSalle salle = salles.NouvelArticle();
      salle.Nom = nom;
      salle.NumeroSite = site;
      numeros.push_back(salles.Creer(salle));
    }
    // B3 gets no such row, so it is refused for want of rights even while the profile lets DUPONT
    // change the rooms of his lessons.
    for (const uint32_t salle : {numeros[0], numeros[1]}) {
      TypePrecisionDroit precision;
      precision.Pour = {GPDP_Professeur, FDupont};
      precision.Sur = {GPDS_Salle, salle};
      TableDeBase<TXiPrecisionDroit>(*FBase).Creer(precision);
    }
    auto& cours = TableDeBase<TXiCours>(*FBase);
    // The copy keeps the place of the Monday lesson, so both fall at the same time. It is linked
    // to B2 alone, with no class or teacher, which leaves the room as the only thing taken in week
    // 46.
    TypeCours lecon = cours.Donnees(FLundi);
    lecon.Ident = 0;
    lecon.DomaineCours.Vider();
    lecon.DomaineCours.AjouterSemaine(KSemaineB2Prise);
    lecon.DomainePotentiel = lecon.DomaineCours;
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = cours.Creer(lecon);
    lien.GenreRessource = TypeGenreRessource::Salle;
    lien.NumeroRessource = numeros[1];
    lien.DomaineRelation = lecon.DomaineCours;
    liens.Creer(lien);
    return numeros;
  }();
  const uint32_t b1 = creees[0], b2 = creees[1], b3 = creees[2];
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  const uint32_t numero = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAutorisation;
  TypeAutorisationProfesseur profil = profils.Donnees(numero);
  ASSERT_FALSE(profil.AutInternet.AutGestionSemaine.ModifierSalleMesCours);
  const TResultatSaisieDemo sansDroit = AppliquerCoursDemo(Salle(FLundi, 45, b1, 0, FDupont));
  profil.AutInternet.AutGestionSemaine.ModifierSalleMesCours = true;
  profils.Modifier(numero, profil);
  const TResultatSaisieDemo donnee = AppliquerCoursDemo(Salle(FLundi, 45, b1, 0, FDupont));
  const std::vector<uint32_t> apresDon = Substituts(45);
  // The lesson to change is now the substitute made by the entry before. Should there be none, the
  // Monday lesson is named instead of reading an empty list; an ASSERT here would leave the test
  // with the right still on.
  const TResultatSaisieDemo changee =
      AppliquerCoursDemo(Salle(apresDon.empty() ? FLundi : apresDon[0], 45, b2, b1, FDupont));
  const TResultatSaisieDemo prise =
      AppliquerCoursDemo(Salle(FLundi, KSemaineB2Prise, b2, 0, FDupont));
  const TResultatSaisieDemo nonReservable = AppliquerCoursDemo(Salle(FLundi, 47, b3, 0, FDupont));
  // The lesson has no B2 in week 47, so there is nothing for B1 to replace, although DUPONT may
  // book both rooms.
  const TResultatSaisieDemo remplaceAucune = AppliquerCoursDemo(Salle(FLundi, 47, b1, b2, FDupont));
  profil.AutInternet.AutGestionSemaine.ModifierSalleMesCours = false;
  profils.Modifier(numero, profil);

  // An ASSERT that fails in here returns from the lambda only, and the test goes on. That is why
  // the name of the taken room is read below only when there is a message.
  const auto refusPour = [](const TResultatSaisieDemo& AResultat, int64_t AGenre) {
    EXPECT_FALSE(AResultat.Commandes.has_value());
    ASSERT_EQ(AResultat.MessagesErreur.size(), 1u);
    EXPECT_EQ(AResultat.MessagesErreur[0].as_object().at("G"), AGenre);
  };
  refusPour(sansDroit, KErreurSaisieInterdictionDroits);
  refusPour(nonReservable, KErreurSaisieInterdictionDroits);
  refusPour(prise, KErreurSaisieAjoutRessourceCours);
  if (!prise.MessagesErreur.empty()) EXPECT_EQ(prise.MessagesErreur[0].as_object().at("L"), "B2");
  EXPECT_FALSE(remplaceAucune.Commandes.has_value());
  EXPECT_TRUE(remplaceAucune.MessagesErreur.empty());
  ASSERT_TRUE(donnee.Commandes.has_value());
  ASSERT_TRUE(changee.Commandes.has_value());
  // The one lesson of week 45 has B2 in place of B1; the lesson keeps its other weeks roomless.
  ASSERT_EQ(Substituts(45), apresDon);
  ASSERT_EQ(apresDon.size(), 1u);
  TypeDomaine semaine;
  semaine.AjouterSemaine(45);
  // The links of a lesson mix classes, teachers and rooms, so only those of the room genre are
  // kept, and of these the number of the room.
  const auto sesSalles = [&](uint32_t ACours, const TypeDomaine& ASemaine) {
    std::vector<uint32_t> trouvees;
    for (const uint32_t lien : liens.NumerosDeCoursDansDomaine(ACours, ASemaine))
      if (liens.Donnees(lien).GenreRessource == TypeGenreRessource::Salle)
        trouvees.push_back(liens.Donnees(lien).NumeroRessource);
    return trouvees;
  };
  // B2 alone shows an exchange: had the room been added instead of replacing B1, both would be
  // listed.
  EXPECT_EQ(sesSalles(apresDon[0], semaine), std::vector<uint32_t>{b2});
  TypeDomaine annee;
  // The whole range of weeks is asked, so that a room linked to the Monday lesson itself in some
  // other week would show up too.
  annee.AjouterIntervalle(1, 52);
  EXPECT_TRUE(sesSalles(FLundi, annee).empty());
  for (const int32_t autre : {KSemaineB2Prise, 47}) EXPECT_TRUE(Substituts(autre).empty()) << autre;
}

}  // namespace
}  // namespace calvane
