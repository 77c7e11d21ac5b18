// The course sheet as a browser's calls reach it: what the families may see of it, and the
// course entry of the teachers' space.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <map>
#include <optional>
#include <string>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// The fixture's clock stands on Tuesday 9 December 2025, in week 15. Léa PETIT (row 1, whom
// the registry's stand-in of the links between people gives to parent 20) is in class 3A,
// which has mathematics with DUPONT on Tuesdays at 11h00; class 3B has French on Mondays.
class RequeteHttpFicheCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpFicheCoursTest() {
    FEleve = Eleve("PETIT", "Léa");
    FAutreEleve = Eleve("MARTIN", "Zoé");
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    FProfesseur = Professeur("DUPONT", "Jean");
    FMaths = Cours(13, Matiere("MATHEMATIQUES"));
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    FFrancais = Cours(1, Matiere("FRANCAIS"));
    Lien(FFrancais, TypeGenreRessource::Classe, FClasseB);
  }

  boost::json::object Element(uint32_t ACours) const {
    return {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(ACours))}};
  }
  TRegistreWebEssai::TAppelWeb Fiche(TypeGenreEspace AEspace, boost::json::object AParametres,
                                     O AOnglet = O::Onglet_EmploiDuTemps) {
    const bool parent = AEspace == Espace_Parent || AEspace == Mobile_Parent;
    const uint32_t utilisateur = parent ? 20 : AEspace == Espace_Professeur ? FProfesseur : FEleve;
    auto session = FRegistre.SessionWeb(AEspace, utilisateur, {AOnglet});
    boost::json::object membre;
    if (parent) membre = {{"N", std::to_string(FEleve)}, {"G", 4}};
    return FRegistre.AppelWeb(
        *session, "FicheCours",
        TRegistreWebEssai::SigneeWeb(AOnglet, std::move(AParametres), std::move(membre)));
  }
  boost::json::object Parametres(uint32_t ACours, int32_t ASemaine) const {
    return {{"cours", Element(ACours)}, {"numeroSemaine", ASemaine}};
  }
  void OptionEmploiDuTemps(const std::string& ANom, uint8_t AType, const std::string& AValeur) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBase);
    const auto categorie = [&](uint32_t APere, const std::string& ANomCategorie, uint32_t AIndice) {
      if (const uint32_t ident = publication.IdentCategorie(APere, ANomCategorie, AIndice))
        return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomCategorie;
      noeud.Indice = AIndice;
      return publication.IdentDeNumero(publication.Creer(noeud));
    };
    TypePublicationSurInternet variable;
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet", 16);
    variable.Nom = ANom;
    variable.TypeVariable = AType;
    variable.Valeur = AValeur;
    publication.Creer(variable);
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FProfesseur = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
};

TEST_F(RequeteHttpFicheCoursTest, AParentSeesTheSheetOfALessonHisPupilFollows) {
  const auto appel = Fiche(Espace_Parent, Parametres(FMaths, 15));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  ASSERT_TRUE(donnees.contains("listeCours")) << boost::json::serialize(appel.Reponse);
  ASSERT_EQ(donnees.at("listeCours").as_array().size(), 1u);
  const boost::json::object& cours = donnees.at("listeCours").at(0).as_object();
  EXPECT_EQ(cours.at("N"), Element(FMaths).at("N"));
  EXPECT_EQ(cours.at("G"), EnseignementNormal);
  EXPECT_EQ(cours.at("matiere").at("L"), "MATHEMATIQUES");
  EXPECT_EQ(cours.at("HeureDebut").at("V"), "11h00");
  EXPECT_EQ(cours.at("HeureFin").at("V"), "12h00");
  EXPECT_EQ(cours.at("DateCours").at("V"), "09/12/2025 11:00:00");
  EXPECT_EQ(cours.at("numeroSemaine").at("V"), "15");
  EXPECT_EQ(cours.at("place").at("V"), "13");
  // The class and teacher rows are the staff's business only.
  EXPECT_FALSE(donnees.contains("afficherClasse"));
}

TEST_F(RequeteHttpFicheCoursTest, WhatAFamilyMayNotSeeAnswersNothing) {
  OptionEmploiDuTemps("LimiterConsultation", TXiPublicationSurInternet::KTypeBooleen, "true");
  OptionEmploiDuTemps("DureeConsultation", TXiPublicationSurInternet::KTypeEntier, "2");
  struct Cas {
    TypeGenreEspace Espace;
    uint32_t Cours;
    int32_t Semaine;
    bool Liste;
  };
  const Cas cas[] = {
      // The lesson of another class.
      {Espace_Parent, 0, 15, false},
      {Espace_Eleve, 0, 15, false},
      // Two weeks on is the horizon; three is beyond.
      {Espace_Parent, 1, 17, true},
      {Espace_Parent, 1, 18, false},
      {Mobile_Eleve, 1, 18, false},
      // The staff see beyond it.
      {Espace_Professeur, 1, 18, true},
  };
  for (const Cas& c : cas) {
    const auto appel = Fiche(c.Espace, Parametres(c.Cours == 0 ? FFrancais : FMaths, c.Semaine));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(appel.Donnees().contains("listeCours"), c.Liste)
        << static_cast<int>(c.Espace) << " week " << c.Semaine << " "
        << boost::json::serialize(appel.Reponse);
  }
}

// A family names its own pupil only: another one is refused with the rights message, as the
// controls refuse another member.
TEST_F(RequeteHttpFicheCoursTest, AFamilyNamingAnotherPupilIsRefused) {
  for (TypeGenreEspace espace : {Espace_Parent, Espace_Eleve}) {
    boost::json::object parametres = Parametres(FMaths, 15);
    parametres["ressource"] = {{"N", std::to_string(FAutreEleve)}, {"G", 4}};
    const auto refus = Fiche(espace, parametres);
    ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
    EXPECT_EQ(refus.Signature()->at("MessageErreur"),
              "Vos droits sont insuffisants pour effectuer cette opération.");
    EXPECT_FALSE(refus.Donnees().contains("listeCours"));
    parametres["ressource"] = {{"N", std::to_string(FEleve)}, {"G", 4}};
    EXPECT_TRUE(Fiche(espace, parametres).Donnees().contains("listeCours"))
        << static_cast<int>(espace);
  }
}

// Naming a resource in the sheet's request does not lift the bound: a family gets nothing of a
// lesson its pupil does not follow, named after the pupil herself or after the lesson's class.
TEST_F(RequeteHttpFicheCoursTest, AFamilyNamingAResourceSeesOnlyTheLessonsItsPupilFollows) {
  const auto classe = [&](uint32_t AClasse) {
    return boost::json::object{
        {"N", std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(AClasse))}, {"G", 1}};
  };
  struct Cas {
    TypeGenreEspace Espace;
    bool Eleve;  // the pupil named, else the class of the lesson
    uint32_t Cours;
    bool Liste;
  };
  const Cas cas[] = {
      {Espace_Parent, true, 0, false}, {Espace_Eleve, true, 0, false},
      {Mobile_Eleve, true, 0, false},  {Espace_Parent, false, 0, false},
      {Espace_Eleve, false, 0, false}, {Espace_Parent, true, 1, true},
      {Espace_Eleve, false, 1, true},
  };
  for (const Cas& c : cas) {
    boost::json::object parametres = Parametres(c.Cours == 0 ? FFrancais : FMaths, 15);
    parametres["ressource"] = c.Eleve ? boost::json::object{{"N", std::to_string(FEleve)}, {"G", 4}}
                                      : classe(c.Cours == 0 ? FClasseB : FClasseA);
    const auto appel = Fiche(c.Espace, parametres);
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(appel.Donnees().contains("listeCours"), c.Liste)
        << static_cast<int>(c.Espace) << " " << c.Eleve << " " << c.Cours << " "
        << boost::json::serialize(appel.Reponse);
  }
}

TEST_F(RequeteHttpFicheCoursTest, OneClassAloneHidesTheClassColumn) {
  const auto afficherClasse = [&] {
    const auto appel = Fiche(Espace_Professeur, Parametres(FMaths, 15));
    EXPECT_TRUE(appel.Donnees().contains("afficherClasse"))
        << boost::json::serialize(appel.Reponse);
    return appel.Donnees().contains("afficherClasse")
               ? appel.Donnees().at("afficherClasse").at("V") == "true"
               : false;
  };
  EXPECT_FALSE(afficherClasse());
  Lien(FMaths, TypeGenreRessource::Classe, FClasseB);
  EXPECT_TRUE(afficherClasse());
  // The teacher's own lesson on his timetable tab.
  const boost::json::object donnees = Fiche(Espace_Professeur, Parametres(FMaths, 15)).Donnees();
  ASSERT_TRUE(donnees.contains("listeCours")) << boost::json::serialize(donnees);
  const boost::json::object& cours = donnees.at("listeCours").at(0).as_object();
  EXPECT_EQ(cours.at("utilisateurPresent").at("V"), "true");
  EXPECT_EQ(cours.at("ressourcePresente").at("V"), "true");
}

// The teacher's sheet names the pupils of the lesson that day, each with his class; a lesson
// shared by two classes lists both classes' pupils, a lesson of another class none of them.
TEST_F(RequeteHttpFicheCoursTest, TheTeachersSheetListsThePupilsOfTheLessonWithTheirClass) {
  const uint32_t hugo = DansClasse(Eleve("BERNARD", "Hugo"), FClasseB);
  const auto ident = [&](uint32_t AEleve) {
    return std::to_string(TableDeBase<TXiEleve>(*FBase).IdentDeNumero(AEleve));
  };
  const auto eleves = [&](O AOnglet) {
    std::map<std::string, std::string> classeParEleve;
    const boost::json::object donnees =
        Fiche(Espace_Professeur, Parametres(FMaths, 15), AOnglet).Donnees();
    EXPECT_TRUE(donnees.contains("listeCours")) << boost::json::serialize(donnees);
    if (!donnees.contains("listeEleves")) return std::optional<decltype(classeParEleve)>{};
    for (const boost::json::value& eleve : donnees.at("listeEleves").as_array()) {
      const boost::json::object& objet = eleve.as_object();
      classeParEleve[std::string(objet.at("N").as_string())] =
          objet.contains("classe") ? std::string(objet.at("classe").at("L").as_string()) : "";
      EXPECT_FALSE(objet.at("L").as_string().empty()) << boost::json::serialize(objet);
    }
    return std::optional{classeParEleve};
  };
  EXPECT_EQ(eleves(O::Onglet_EmploiDuTemps),
            (std::map<std::string, std::string>{{ident(FEleve), "3A"}}));
  Lien(FMaths, TypeGenreRessource::Classe, FClasseB);
  EXPECT_EQ(eleves(O::Onglet_EmploiDuTempsClasse),
            (std::map<std::string, std::string>{{ident(FEleve), "3A"}, {ident(hugo), "3B"}}));
  // Other tabs than the timetables' have no pupil list.
  EXPECT_EQ(eleves(O::Onglet_Accueil), std::nullopt);
  // Nor have the families.
  EXPECT_FALSE(Fiche(Espace_Parent, Parametres(FMaths, 15)).Donnees().contains("listeEleves"));
}

TEST_F(RequeteHttpFicheCoursTest, AMissingCourseOrWeekIsRefused) {
  TRef<TJournalWebEssai> exceptions = Creer<TJournalWebEssai>("Exceptions");
  const boost::json::object cas[] = {
      {{"numeroSemaine", 15}},
      {{"cours", {{"N", "999"}}}, {"numeroSemaine", 15}},
      {{"cours", Element(FMaths)}},
  };
  for (const boost::json::object& parametres : cas) {
    const auto appel = Fiche(Espace_Professeur, parametres);
    EXPECT_FALSE(appel.Donnees().contains("listeCours")) << boost::json::serialize(parametres);
    // Answered with the error in the reply's signature; the session goes on.
    EXPECT_EQ(appel.Parametres.CodeErreur, TypeHttpErreurRequete::HttpErreurRequete_Aucune);
    EXPECT_EQ(appel.Reponse.at("_Signature_").at("Erreur"), true)
        << boost::json::serialize(appel.Reponse);
  }
  EXPECT_EQ(exceptions->Lignes.size(), std::size(cas));
}

}  // namespace
}  // namespace calvane
