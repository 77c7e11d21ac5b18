// The services list of the grade screens: what a teacher teaches or supervises, in the
// report-card lines' order, what staff see, and a group's own services.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/notation/RequeteHttpListeServices.h"
#include "web/tests/WebEssai.h"
#include "web/tests/notation/UtilitairesNotationEssai.h"

namespace calvane {
namespace {

using ON = TypeGenreOngletInternet;

using essai::TUtilitairesNotationEssai;

class RequeteHttpListeServicesTest : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  // The reply's XML; AUtilisateurNomme is the user the browser names (0: the connected one).
  std::string Demander(TypeGenreEspace AEspace, uint32_t AUtilisateur, uint8_t AGenreUtilisateur,
                       uint32_t ARessource, TypeHttpRessource AGenreRessource, ON AOnglet,
                       uint32_t AUtilisateurNomme = 0, const std::string& APeriode = {}) {
    auto session =
        Creer<TParametresHttpSessionMrv>(9, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal,
                                         "", "", TRef<ICryptageXml>(), nullptr, FHorloge);
    session->FNumeroUtilisateur = AUtilisateur;
    const uint32_t nomme = AUtilisateurNomme != 0 ? AUtilisateurNomme : AUtilisateur;
    const std::string xml =
        "<ListeServices><Professeur N=\"" + std::to_string(nomme) + "\" G=\"" +
        std::to_string(AGenreUtilisateur) + "\"/><Ressource N=\"" + std::to_string(ARessource) +
        "\" G=\"" + std::to_string(static_cast<int>(AGenreRessource)) + "\"/><Onglet G=\"" +
        std::to_string(NumeroOnglet(AOnglet)) + "\"/>" + APeriode + "</ListeServices>";
    boost::json::object racine{{"xml", xml}};
    boost::json::object reponse;
    {
      TParametresHttpConsultation parametres(*session, "ListeServices", racine, nullptr, reponse,
                                             nullptr, nullptr, FHorloge);
      try {
        FRequete->Traiter(parametres);
      } catch (const EExceptionConsultationHttp& erreur) {
        return "refus: " + erreur.Message();
      }
    }
    const boost::json::value* texte = reponse.if_contains("xml");
    if (texte && texte->is_object()) texte = texte->as_object().if_contains("V");
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }
  std::string Enseignant(uint32_t AProfesseur, uint32_t ARessource,
                         TypeHttpRessource AGenre = TypeHttpRessource::HttpRessource_Classe,
                         ON AOnglet = ON::Onglet_Saisie_Notes) {
    return Demander(TypeGenreEspace::Espace_Professeur, AProfesseur, GenreMembreHttp_Enseignant,
                    ARessource, AGenre, AOnglet);
  }
  // The rows of the "Service" elements, in document order.
  static std::vector<uint32_t> Services(const std::string& AXml) {
    std::vector<uint32_t> services;
    const std::regex motif("<Service N=\"([0-9]+)\"");
    for (auto it = std::sregex_iterator(AXml.begin(), AXml.end(), motif);
         it != std::sregex_iterator(); ++it)
      services.push_back(static_cast<uint32_t>(std::stoul((*it)[1].str())));
    return services;
  }
  static std::string Ouverture(uint32_t AService) {
    return "<Service N=\"" + std::to_string(AService) + "\"";
  }

  TUtilitairesNotationEssai FOutils{*FBase};
  THorlogeWebEssai& FHorloge = FOutils.FHorloge;
  TRef<TRequeteHttpListeServices> FRequete =
      Creer<TRequeteHttpListeServices>(nullptr, *FOutils.FUtilitaires);
};

TEST_F(RequeteHttpListeServicesTest, ACoTaughtServiceShowsItsTeachersCountAndItsSubLinesBelowIt) {
  const std::string xml = Enseignant(FTitulaire, F3A);
  EXPECT_EQ(Services(xml), (std::vector<uint32_t>{FServiceT, FServiceA, FServiceB})) << xml;
  const size_t debut = xml.find(Ouverture(FServiceT));
  ASSERT_NE(debut, std::string::npos) << xml;
  EXPECT_NE(xml.find("<Professeur L=\"3 co-enseignants\"/>", debut), std::string::npos) << xml;
  // The sub-lines sit inside the subject line's element.
  EXPECT_NE(xml.find("</Service></Service></Liste>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Matiere G=\"31\""), std::string::npos) << xml;
  EXPECT_NE(xml.find(Ouverture(FServiceA) + " L=\"Maths &gt; Algebre\"><Matiere G=\"31\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Matiere G=\"16\""), std::string::npos) << xml;
}

TEST_F(RequeteHttpListeServicesTest, WhoSeesWhichServicesOfAClassOrGroup) {
  auto& principaux = TableDeBase<TXiRelationClassePP>(*FBase);
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    uint8_t Genre;
    uint32_t Ressource;
    TypeHttpRessource GenreRessource;
    std::vector<uint32_t> Attendus;
  } cas[] = {
      {"a teacher sees his own share and its sub-line, not a colleague's service",
       TypeGenreEspace::Espace_Professeur,
       FAutre,
       GenreMembreHttp_Enseignant,
       F3A,
       TypeHttpRessource::HttpRessource_Classe,
       {FPart3A, FLecturePart3A}},
      {"staff see every service of the class",
       TypeGenreEspace::Espace_Etablissement,
       5,
       GenreMembreHttp_Personnel,
       F3A,
       TypeHttpRessource::HttpRessource_Classe,
       {FServiceT, FServiceA, FServiceB, FPart3A, FLecturePart3A}},
      {"a group leaves out the shares attached to its classes",
       TypeGenreEspace::Espace_Professeur,
       FAutre,
       GenreMembreHttp_Enseignant,
       FGroupe,
       TypeHttpRessource::HttpRessource_Groupe,
       {FServiceGroupe}},
      {"a teacher of none of the class's services sees none",
       TypeGenreEspace::Espace_Professeur,
       FCoA,
       GenreMembreHttp_Enseignant,
       F3B,
       TypeHttpRessource::HttpRessource_Classe,
       {}},
  };
  for (const auto& c : cas) {
    const std::string xml = Demander(c.Espace, c.Utilisateur, c.Genre, c.Ressource,
                                     c.GenreRessource, ON::Onglet_Saisie_Notes);
    std::vector<uint32_t> attendus = c.Attendus;
    std::vector<uint32_t> lus = Services(xml);
    std::sort(attendus.begin(), attendus.end());
    std::sort(lus.begin(), lus.end());
    EXPECT_EQ(lus, attendus) << c.Cas << "\n" << xml;
  }
  // A principal teacher of 3B sees its services though he teaches none of them.
  TypeRelationClassePP principal;
  principal.NumeroClasse = F3B;
  principal.NumeroProfesseur = FCoA;
  principaux.Creer(principal);
  EXPECT_EQ(Services(Enseignant(FCoA, F3B)), (std::vector<uint32_t>{FPart3B})) << "principal";
}

TEST_F(RequeteHttpListeServicesTest, TheAssessmentTabListsTheTaughtSubjectServicesOnly) {
  EXPECT_EQ(Services(Enseignant(FTitulaire, F3A, TypeHttpRessource::HttpRessource_Classe,
                                ON::Onglet_Evaluation)),
            (std::vector<uint32_t>{FServiceT}));
  // A group's, without the shares of its classes.
  EXPECT_EQ(Services(Enseignant(FAutre, FGroupe, TypeHttpRessource::HttpRessource_Groupe,
                                ON::Onglet_Evaluation)),
            (std::vector<uint32_t>{FServiceGroupe}));
  const std::string grille = Enseignant(FTitulaire, F3A, TypeHttpRessource::HttpRessource_Classe,
                                        ON::Onglet_Competences_Grille);
  EXPECT_EQ(grille.find("<Liste><Service L=\"Langue choisie pour le socle commun\"><Matiere "
                        "L=\"Langue choisie pour le socle commun\"/></Service>"),
            grille.find("<Liste>"))
      << grille;
}

TEST_F(RequeteHttpListeServicesTest, ABrowserNamingAnotherUserIsRefused) {
  const std::string refus =
      Demander(TypeGenreEspace::Espace_Professeur, FAutre, GenreMembreHttp_Enseignant, F3A,
               TypeHttpRessource::HttpRessource_Classe, ON::Onglet_Saisie_Notes, FTitulaire);
  EXPECT_EQ(Services(refus), std::vector<uint32_t>{}) << refus;
  EXPECT_EQ(refus.find("<Liste"), std::string::npos) << refus;
}

// Maths and its two sub-lines are graded in the first term, not in the second: asked for the
// second term, the list keeps them by the period's kind as the report card's lines do.
TEST_F(RequeteHttpListeServicesTest, ThePeriodsKindSaysWhichServicesItKeeps) {
  for (const uint32_t service : {FServiceT, FServiceA, FServiceB}) {
    Reglages(service, FPredefinies[0], true);
    Reglages(service, FPredefinies[1], false);
  }
  const std::string second =
      std::to_string(Table<TXiPeriodeNotation>().Donnees(FPredefinies[1]).Ident);
  const struct {
    const char* Cas;
    int Genre;
    std::vector<uint32_t> Attendus;
  } cas[] = {
      {"all assessments", TousLesDevoirs, {FServiceT, FServiceA, FServiceB}},
      {"the year, graded in one of its terms", AnneeComplete, {FServiceT, FServiceA, FServiceB}},
      {"the term of the class's cycle", NotationParDefaut, {}},
      {"another period", ParPeriode, {}},
  };
  for (const auto& c : cas) {
    const std::string xml =
        Demander(TypeGenreEspace::Espace_Professeur, FTitulaire, GenreMembreHttp_Enseignant, F3A,
                 TypeHttpRessource::HttpRessource_Classe, ON::Onglet_Saisie_Notes, 0,
                 "<Periode N=\"" + second + "\" G=\"" + std::to_string(c.Genre) + "\"/>");
    EXPECT_EQ(Services(xml), c.Attendus) << c.Cas << "\n" << xml;
  }
}

}  // namespace
}  // namespace calvane
