// The recipients' and subjects' choice boxes of the spaces, through the registry: what the
// user's classes and groups, and the family's own pupil, let him list.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

constexpr const char* KRefus = "Vos droits sont insuffisants pour effectuer cette opération.";

// DUPONT teaches mathematics and MARTIN French in 3A, MARTIN also in 3B; the Latin group LAT is
// made of 3A and taught by BERNARD. LEA is in 3A, her guardian is PETIT; PERRIN the staff
// member is linked to 3A.
class RequetesHttpListeEmailsMatieresTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequetesHttpListeEmailsMatieresTest() {
    FMaths = Matiere("MATHEMATIQUES");
    FFrancais = Matiere("FRANCAIS");
    FLatin = Matiere("LATIN");
    FDupont = AvecAdresse(Professeur("DUPONT", "Jean"), true);
    FMartin = AvecAdresse(Professeur("MARTIN", "Anne"), false);
    FBernard = AvecAdresse(Professeur("BERNARD", "Luc"), true);
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "LAT";
    groupe.NomZAV = "LAT";
    FGroupe = groupes.Creer(groupe);
    TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
        TypeRelationGroupeComposante{0, FGroupe, FClasseA, TypeGenreRessource::Classe});
    Enseigne(FDupont, TypeGenreRessource::Classe, FClasseA, FMaths, 2);
    Enseigne(FMartin, TypeGenreRessource::Classe, FClasseA, FFrancais, 3);
    Enseigne(FMartin, TypeGenreRessource::Classe, FClasseB, FFrancais, 4);
    Enseigne(FBernard, TypeGenreRessource::Groupe, FGroupe, FLatin, 5);
    FLea = Eleve("LEA", "Léa");
    FAutre = Eleve("AUTRE", "Paul");
    auto& inscriptions = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    for (auto [eleve, classe] : {std::pair{FLea, FClasseA}, std::pair{FAutre, FClasseB}})
      inscriptions.Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, eleve,
                                                    EncoderDate(2025, 9, 1),
                                                    EncoderDate(2026, 7, 3)});
    FResponsable = Responsable("PETIT", "Marc");
    auto& liens = TableDeBase<TXiRelationEleveResponsable>(*FBase);
    TypeRelationEleveResponsable lien = liens.NouvelArticle();
    lien.NumeroEleve = FLea;
    lien.NumeroResponsable = FResponsable;
    liens.Creer(lien);
    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Nom = "PERRIN";
    personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = FCompte;
    FPersonnel = personnels.Creer(personnel);
    TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(
        TypeRelationPersonnelRessource{0, FPersonnel, TypeGenreRessource::Classe, FClasseA});
  }

  uint32_t AvecAdresse(uint32_t AProfesseur, bool AInfosParent) {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    TypeProfesseur professeur = professeurs.Donnees(AProfesseur);
    adresse.Email = professeur.Nom + "@ecole.fr";
    adresse.EmailAutorise = true;
    professeur.NumeroCoordonnees = coordonnees.Creer(adresse);
    professeur.DestinataireInfosGenerales = true;
    professeur.DestinataireInfosParent = AInfosParent;
    EXPECT_TRUE(professeurs.Modifier(AProfesseur, professeur));
    return AProfesseur;
  }
  void Enseigne(uint32_t AProfesseur, TypeGenreRessource AGenre, uint32_t ARessource,
                uint32_t AMatiere, uint32_t APlace) {
    const uint32_t cours = Cours(APlace, AMatiere);
    // The teams count a course's subject over its potential weeks.
    auto& table = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = table.Donnees(cours);
    ligne.DomainePotentiel = ligne.DomaineCours;
    ASSERT_TRUE(table.Modifier(cours, ligne));
    Lien(cours, AGenre, ARessource);
    Lien(cours, TypeGenreRessource::Professeur, AProfesseur);
  }
  void ToutConsulter(uint32_t AProfesseur) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Tout consulter";
    profil.AutInternet.AutCahierDeTexte.ToutConsulter = true;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(AProfesseur);
    professeur.NumeroAutorisation = profils.Creer(profil);
    ASSERT_TRUE(professeurs.Modifier(AProfesseur, professeur));
  }

  // The call of the space by the user; the parents' space names AMembre as the followed pupil.
  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                     const std::string& ANom, const std::string& AXml,
                                     uint32_t AMembre = 0) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_Accueil});
    boost::json::object membre;
    if (AMembre != 0) membre = {{"N", std::to_string(AMembre)}, {"G", 4}};
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Accueil, {}, membre);
    donnees["xml"] = AXml;
    return FRegistre.AppelWeb(*session, ANom, std::move(donnees));
  }
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    return xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
  }
  static std::string Emails(const std::string& AParametres) {
    return "<ListeEmails>" + AParametres + "</ListeEmails>";
  }
  static std::string Ressource(uint32_t ANumero, int AGenre) {
    return "<Ressource N=\"" + std::to_string(ANumero) + "\" G=\"" + std::to_string(AGenre) +
           "\"/>";
  }
  // The subjects answered, each followed by "-" when it is not one of the member's.
  std::vector<std::string> Matieres(TypeGenreEspace AEspace, uint32_t AProfesseur,
                                    uint32_t ARessource, int AGenre) {
    const auto appel =
        Appel(AEspace, AProfesseur, "ListeMatieres",
              "<ListeMatieres>" + Ressource(ARessource, AGenre) + "</ListeMatieres>");
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    std::vector<std::string> matieres;
    const boost::json::object donnees = appel.Donnees();
    const boost::json::value* liste = donnees.if_contains("ListeMatieres");
    if (!liste || !liste->is_array()) {
      ADD_FAILURE() << boost::json::serialize(appel.Reponse);
      return matieres;
    }
    for (const boost::json::value& valeur : liste->as_array()) {
      const boost::json::object& element = valeur.as_object();
      const boost::json::value* actif = element.if_contains("A");
      matieres.push_back(std::string(element.at("L").as_string()) +
                         (actif && !actif->as_bool() ? "-" : ""));
    }
    return matieres;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMaths = 0, FFrancais = 0, FLatin = 0;
  uint32_t FDupont = 0, FMartin = 0, FBernard = 0;
  uint32_t FGroupe = 0, FLea = 0, FAutre = 0, FResponsable = 0, FPersonnel = 0;
};

// The list of a class or group reaches only a user whose own it is: a teacher's by his
// courses, a staff member's by his links (a group by one of its classes).
TEST_F(RequetesHttpListeEmailsMatieresTest, AClassOrGroupOutsideTheUsersOwnIsRefused) {
  struct Cas {
    const char* Nom;
    TypeGenreEspace Espace;
    bool Personnel;
    bool Groupe;
    bool Classe3B;
    bool Refuse;
  };
  const Cas cas[] = {
      {"his own class", Espace_Professeur, false, false, false, false},
      {"a class he does not teach", Espace_Professeur, false, false, true, true},
      {"a group he does not teach", Espace_Professeur, false, true, false, true},
      {"the staff member's class", Espace_Etablissement, true, false, false, false},
      {"a class not linked to him", Espace_Etablissement, true, false, true, true},
      {"a group of his class", Espace_Etablissement, true, true, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t ressource = c.Groupe ? FGroupe : c.Classe3B ? FClasseB : FClasseA;
    const auto appel =
        Appel(c.Espace, c.Personnel ? FPersonnel : FDupont, "ListeEmails",
              Emails("<OngletEmail G=\"5\"/>" + Ressource(ressource, c.Groupe ? 2 : 1)));
    if (c.Refuse) {
      ASSERT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
      EXPECT_EQ(appel.Signature()->at("MessageErreur"), KRefus);
      EXPECT_EQ(Xml(appel).find("ListeRessources"), std::string::npos) << Xml(appel);
    } else {
      ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
      EXPECT_NE(Xml(appel).find("<UrlEmail"), std::string::npos) << Xml(appel);
      EXPECT_NE(Xml(appel).find("<ListeRessources"), std::string::npos) << Xml(appel);
    }
  }
  // The whole teaching staff names no class.
  const auto tous = Appel(Espace_Professeur, FDupont, "ListeEmails",
                          Emails("<OngletEmail G=\"3\"/><Ressource G=\"3\"/>"));
  ASSERT_FALSE(tous.Erreur()) << boost::json::serialize(tous.Reponse);
  EXPECT_NE(Xml(tous).find("MARTIN@ecole.fr"), std::string::npos) << Xml(tous);
}

// A teacher's list of his class's teachers leaves himself out.
TEST_F(RequetesHttpListeEmailsMatieresTest, ATeacherListsTheOtherTeachersOfHisClass) {
  const auto appel = Appel(Espace_Professeur, FDupont, "ListeEmails",
                           Emails("<OngletEmail G=\"3\"/>" + Ressource(FClasseA, 1)));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("MARTIN@ecole.fr"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("DUPONT@ecole.fr"), std::string::npos) << xml;
}

// The call is not signed: the family names its own pupil or is refused, and then hears of the
// pupil's teachers who take the parents' messages, each with his subjects there.
TEST_F(RequetesHttpListeEmailsMatieresTest, AFamilyListsTheTeachersOfItsOwnPupilOnly) {
  const auto refus =
      Appel(Espace_Parent, FResponsable, "ListeEmails", Emails("<Ressource G=\"3\"/>"), FAutre);
  ASSERT_TRUE(refus.Erreur()) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"), KRefus);

  const auto appel =
      Appel(Espace_Parent, FResponsable, "ListeEmails", Emails("<Ressource G=\"3\"/>"), FLea);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("DUPONT@ecole.fr"), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"MATHEMATIQUES\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("MARTIN@ecole.fr"), std::string::npos) << xml;
  // The group made of her whole class is hers too.
  EXPECT_NE(xml.find("BERNARD@ecole.fr"), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"LATIN\""), std::string::npos) << xml;
}

TEST_F(RequetesHttpListeEmailsMatieresTest, SubjectsReachingTheResourceMarkThoseOfOthers) {
  // Without the right to read every homework book, his own courses only.
  EXPECT_EQ(Matieres(Espace_Professeur, FMartin, FClasseA, 1),
            (std::vector<std::string>{"FRANCAIS"}));
  EXPECT_TRUE(Matieres(Espace_Professeur, FMartin, FGroupe, 2).empty());
  ToutConsulter(FMartin);
  // A class's subjects come from its courses and its groups' courses.
  EXPECT_EQ(Matieres(Espace_Professeur, FMartin, FClasseA, 1),
            (std::vector<std::string>{"MATHEMATIQUES-", "FRANCAIS", "LATIN-"}));
  EXPECT_EQ(Matieres(Espace_Professeur, FMartin, FClasseB, 1),
            (std::vector<std::string>{"FRANCAIS"}));
  EXPECT_EQ(Matieres(Espace_Professeur, FMartin, FGroupe, 2), (std::vector<std::string>{"LATIN-"}));
  // Another kind of resource lists nothing.
  EXPECT_TRUE(Matieres(Espace_Professeur, FMartin, FLea, 4).empty());
}

}  // namespace
}  // namespace calvane
