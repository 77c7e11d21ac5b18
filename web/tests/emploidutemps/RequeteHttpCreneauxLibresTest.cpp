// What the free-slot form offers to choose from, the cancelled course it puts back, and the
// refusals of the parameters; the search itself goes through the listener's tests.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// DUPONT, who prefers mathematics, teaches 3A mathematics on Tuesdays at 11h00 in room B12,
// which he may book; the school also has room C3, group "Latin", the built-in empty room,
// teachers and group, and an undesignated subject.
class RequeteHttpCreneauxLibresTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Runs after the members are initialised, so the web registry already exists when these rows are
  // created.
  RequeteHttpCreneauxLibresTest() {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    for (auto origine : {OCPr_Vide, OCPr_Pre_NonDesigne}) {
      const uint32_t numero = Professeur(origine == OCPr_Vide ? "VIDE" : "NON DESIGNE", "");
      // The helper creates an ordinary teacher, so the origin is changed afterwards by reading the
      // row, editing it and writing it back.
      TypeProfesseur special = professeurs.Donnees(numero);
      special.OrigineCreation = origine;
      // Marking the row is not enough: the table also keeps the number of each built-in teacher.
      // The conditional picks which of the two members receives it.
      professeurs.Modifier(numero, special);
      (origine == OCPr_Vide ? professeurs.ProfesseurVide : professeurs.ProfesseurNonDesigne) =
          numero;
    }
    FProfesseur = Professeur("DUPONT", "Jean");
    Professeur("MARTIN", "Anne");
    FMathematiques = Matiere("MATHEMATIQUES");
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere nonDesignee = matieres.NouvelArticle();
    nonDesignee.Libelle = "Sans matière";
    // This origin is what sets the subject apart in the form, where it gets the "G" mark. Its
    // label alone would leave it an ordinary subject.
    nonDesignee.OrigineCreation = OCMa_Util_NonDesignee;
    FNonDesignee = matieres.Creer(nonDesignee);
    TypeProfesseur dupont = professeurs.Donnees(FProfesseur);
    dupont.NumeroMatierePref = FMathematiques;
    professeurs.Modifier(FProfesseur, dupont);

    auto& salles = TableDeBase<TXiSalle>(*FBase);
    // The rooms below name their site by number, so it has to exist before them.
    const uint32_t site =
        TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    const auto salle = [&](const char* ANom) {
      TypeSalle ligne = salles.NouvelArticle();
      ligne.Nom = ANom;
      ligne.NumeroSite = site;
      return salles.Creer(ligne);
    };
    // Registers the first room as the built-in empty one, which the lists must then leave out. B12
    // and C3 are created in the same way but not registered.
    salles.SetSalleVide(salle(""));
    FB12 = salle("B12");
    salle("C3");
    // Grants the right for one teacher on one room. C3 gets no such row, which is why it carries
    // no mark in the teacher's form.
    TypePrecisionDroit precision;
    precision.Genre = GPD_ReservationSalleHebdo;
    precision.Pour = {GPDP_Professeur, FProfesseur};
    precision.Sur = {GPDS_Salle, FB12};
    TableDeBase<TXiPrecisionDroit>(*FBase).Creer(precision);

    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe vide = groupes.NouvelArticle();
    vide.OrigineCreation = OCGr_Vide;
    // As with the teachers, the empty group is both marked by its origin and registered in the
    // table by its number.
    groupes.NumeroGroupeVide = groupes.Creer(vide);
    TypeGroupe latin = groupes.NouvelArticle();
    latin.NomZAV = "Latin";
    latin.NomCALVANE = "Latin";
    groupes.Creer(latin);

    // Place 13 is the second day, slot 3, which is Tuesday at 11h00.
    FMaths = Cours(13, FMathematiques);
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    Lien(FMaths, TypeGenreRessource::Salle, FB12);
  }

  // Opens a new session for each request, so one call does not depend on the session of another.
  // The same user number is used for both spaces, and the parameters are moved into the signed
  // request.
  TRegistreWebEssai::TAppelWeb Demander(TypeGenreEspace AEspace, boost::json::object AParametres) {
    auto session = FRegistre.SessionWeb(AEspace, FProfesseur, {O::Onglet_CreneauxLibres});
    return FRegistre.AppelWeb(
        *session, "CreneauxLibres",
        TRegistreWebEssai::SigneeWeb(O::Onglet_CreneauxLibres, std::move(AParametres), {}));
  }
  // Refers to the course as a client does, by its ident written as text, not by its table number.
  boost::json::object CoursAnnule() const {
    return {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(FMaths))}};
  }
  // A missing list and an empty one both give an empty result, so tests that need the difference
  // check the key itself. An element without a label becomes "?" and shows up in the comparison
  // instead of stopping the test.
  static std::vector<std::string> Libelles(const boost::json::object& ADonnees, const char* ANom) {
    std::vector<std::string> libelles;
    if (!ADonnees.contains(ANom)) return libelles;
    for (const boost::json::value& element : ADonnees.at(ANom).as_array()) {
      const boost::json::value* libelle = element.as_object().if_contains("L");
      libelles.emplace_back(libelle ? libelle->as_string().c_str() : "?");
    }
    return libelles;
  }
  // Joins the log lines written since a given size. Take the size just before a request, so that
  // messages of earlier requests are not counted.
  std::string Exceptions(size_t AAvant) const {
    std::string lignes;
    for (size_t i = AAvant; i < FExceptions->Lignes.size(); ++i) lignes += FExceptions->Lignes[i];
    return lignes;
  }

  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  THorlogeWebEssai FHorloge;
  // Members are built in the order they are declared, so the clock must stay above the registry
  // that receives it.
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0, FMathematiques = 0, FNonDesignee = 0, FB12 = 0, FMaths = 0;
};

// The teacher gets rooms (the one he may book marked), teachers, classes, groups and subjects,
// never the built-in rows; his preferred subject is the default one.
TEST_F(RequeteHttpCreneauxLibresTest, TheTeachersFormListsEveryRealResource) {
  const auto appel = Demander(Espace_Professeur, {{"demandeRessources", true}});
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  // The answer repeats the request flag beside the lists.
  EXPECT_EQ(donnees.at("demandeRessources"), true);
  EXPECT_EQ(Libelles(donnees, "listeSalles"), (std::vector<std::string>{"B12", "C3"}));
  const boost::json::array& salles = donnees.at("listeSalles").as_array();
  EXPECT_EQ(salles.at(0).at("reservable"), true) << boost::json::serialize(salles);
  // A room the teacher may not book has no mark at all; the key is left out, not set to false.
  EXPECT_FALSE(salles.at(1).as_object().contains("reservable")) << boost::json::serialize(salles);
  // Teachers are listed by last name then first name, and neither of the two built-in ones
  // appears. "AUTEUR Documents" is not created by this constructor, nor is class 3B below.
  EXPECT_EQ(Libelles(donnees, "listeProfesseurs"),
            (std::vector<std::string>{"AUTEUR Documents", "DUPONT Jean", "MARTIN Anne"}));
  EXPECT_EQ(Libelles(donnees, "listeClasses"), (std::vector<std::string>{"3A", "3B"}));
  EXPECT_EQ(Libelles(donnees, "listeGroupes"), (std::vector<std::string>{"Latin"}));
  EXPECT_EQ(Libelles(donnees, "listeMatieres"),
            (std::vector<std::string>{"MATHEMATIQUES", "Sans matière"}));
  const boost::json::array& matieres = donnees.at("listeMatieres").as_array();
  // Only the undesignated subject carries "G"; an ordinary one goes without the key.
  EXPECT_FALSE(matieres.at(0).as_object().contains("G"));
  EXPECT_EQ(matieres.at(1).at("G"), 1) << boost::json::serialize(matieres);
  EXPECT_EQ(donnees.at("matiereDefaut").at("L"), "MATHEMATIQUES");
  // No search was made.
  EXPECT_FALSE(donnees.contains("places"));
}

// Without an undesignated subject the form still offers one, unnamed, and a teacher whose
// preferred subject is the built-in empty one gets it as the default.
TEST_F(RequeteHttpCreneauxLibresTest, WithoutAnUndesignatedSubjectAnUnnamedOneIsOffered) {
  auto& tableMatieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere ordinaire = tableMatieres.Donnees(FNonDesignee);
  // Turning the existing subject into an ordinary one, instead of deleting it, leaves the school
  // with two real subjects and none undesignated.
  ordinaire.OrigineCreation = OCMa_Utilisateur;
  tableMatieres.Modifier(FNonDesignee, ordinaire);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeProfesseur dupont = professeurs.Donnees(FProfesseur);
  dupont.NumeroMatierePref = tableMatieres.MatiereVide();
  professeurs.Modifier(FProfesseur, dupont);
  const boost::json::object donnees =
      Demander(Espace_Professeur, {{"demandeRessources", true}}).Donnees();
  const boost::json::array& matieres = donnees.at("listeMatieres").as_array();
  // Two real subjects plus the one added by the form. "Sans matière" is still listed second, now
  // without its mark.
  ASSERT_EQ(matieres.size(), 3u) << boost::json::serialize(matieres);
  EXPECT_FALSE(matieres.at(1).as_object().contains("G")) << boost::json::serialize(matieres);
  const boost::json::object& sansNom = matieres.at(2).as_object();
  // No table row stands behind this entry, so it has no "N" for a client to send back, only its
  // mark and its label.
  EXPECT_FALSE(sansNom.contains("N")) << boost::json::serialize(sansNom);
  EXPECT_EQ(sansNom.at("G"), 1);
  EXPECT_EQ(sansNom.at("L"), "Matière non désignée");
  // The whole object is compared, so the default must be the same entry as the one offered in the
  // list.
  EXPECT_EQ(donnees.at("matiereDefaut"), sansNom);
}

// The establishment's form chooses among rooms and teachers only, none marked bookable.
TEST_F(RequeteHttpCreneauxLibresTest, TheEstablishmentsFormListsRoomsAndTeachersOnly) {
  const boost::json::object donnees =
      Demander(Espace_Etablissement, {{"demandeRessources", true}}).Donnees();
  EXPECT_EQ(Libelles(donnees, "listeSalles"), (std::vector<std::string>{"B12", "C3"}));
  // B12 is the room with a booking right, and even it has no mark here.
  EXPECT_FALSE(donnees.at("listeSalles").at(0).as_object().contains("reservable"));
  EXPECT_EQ(Libelles(donnees, "listeProfesseurs").size(), 3u);
  // The keys themselves must be missing, which the label helper could not tell from empty lists.
  for (const char* absente : {"listeClasses", "listeGroupes", "listeMatieres", "matiereDefaut"})
    EXPECT_FALSE(donnees.contains(absente)) << absente;
}

// The cancelled course comes with its subject, its length and its resources of its week.
TEST_F(RequeteHttpCreneauxLibresTest, TheCancelledCourseComesWithItsResources) {
  // Asks for the cancelled course alone. The week goes with it because its resources are read for
  // that week.
  const boost::json::object donnees = Demander(Espace_Professeur, {{"demandeCoursAnnule", true},
                                                                   {"coursAnnule", CoursAnnule()},
                                                                   {"semaineCoursAnnule", 15}})
                                          .Donnees();
  ASSERT_TRUE(donnees.contains("coursAnnule")) << boost::json::serialize(donnees);
  const boost::json::object& cours = donnees.at("coursAnnule").as_object();
  EXPECT_EQ(cours.at("matiere").at("L"), "MATHEMATIQUES");
  EXPECT_EQ(cours.at("duree"), 1);
  // Inside the course the list names start with a capital, unlike those at the top level of the
  // answer.
  EXPECT_EQ(Libelles(cours, "ListeProfesseurs"), std::vector<std::string>{"DUPONT Jean"});
  EXPECT_EQ(Libelles(cours, "ListeClasses"), std::vector<std::string>{"3A"});
  EXPECT_EQ(Libelles(cours, "ListeSalles"), std::vector<std::string>{"B12"});
  // The lists to choose from come only with "demandeRessources", which was not sent.
  EXPECT_FALSE(donnees.contains("listeSalles"));
}

// The parameters' refusals, each with its text and no answer; an unknown cancelled course is
// no cancelled course, so its week is not required.
TEST_F(RequeteHttpCreneauxLibresTest, MissingParametersAreRefusedByName) {
  // One request per case, with the name of the case printed on failure.
  struct Cas {
    const char* Nom;
    boost::json::object Parametres;
    const char* Message;
  };
  // Each search case leaves out one of the three parameters and gives the other two, so the
  // expected message can only come from the missing one. A zero capacity counts as given.
  const Cas cas[] = {
      {"cours annulé sans sa semaine",
       {{"demandeCoursAnnule", true}, {"coursAnnule", CoursAnnule()}},
       "LNumeroSemaineCoursAnnule non trouvée"},
      {"recherche sans semaine",
       {{"dureeEnPlaces", 1}, {"capaciteSalle", 0}},
       "numeroSemaine non trouvée"},
      {"recherche sans durée",
       {{"numeroSemaine", 15}, {"capaciteSalle", 0}},
       "dureeEnPlaces non trouvée"},
      {"recherche sans capacité",
       {{"numeroSemaine", 15}, {"dureeEnPlaces", 1}},
       "capaciteSalle non trouvée"},
  };
  for (const Cas& c : cas) {
    // The log is shared by all the requests of the test, so its size is taken again before each
    // one.
    const size_t avant = FExceptions->Lignes.size();
    const auto appel = Demander(Espace_Professeur, c.Parametres);
    EXPECT_FALSE(appel.Donnees().contains("places")) << c.Nom;
    EXPECT_FALSE(appel.Donnees().contains("coursAnnule")) << c.Nom;
    // The refusal is sought in the exceptions log; the answer is checked only for the absence of
    // results.
    EXPECT_NE(Exceptions(avant).find(c.Message), std::string::npos)
        << c.Nom << " " << Exceptions(avant) << boost::json::serialize(appel.Reponse);
  }
  const size_t avant = FExceptions->Lignes.size();
  // Like the first case, this request has no week, but its ident matches no course. The known
  // course was refused for the missing week, while this one must leave the log unchanged.
  const auto inconnu = Demander(Espace_Professeur,
                                {{"demandeCoursAnnule", true}, {"coursAnnule", {{"N", "999999"}}}});
  EXPECT_FALSE(inconnu.Donnees().contains("coursAnnule"));
  EXPECT_EQ(Exceptions(avant), "");
}

}  // namespace
}  // namespace calvane
