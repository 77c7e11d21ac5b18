// What the teacher's homework-book entry form holds for one lesson of one week.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// MARTIN teaches mathematics to 3A on Monday 10h00 (place 2) and Thursday 10h00 (place 32);
// LEROY teaches 3A on Tuesday. Léa and Tom are in 3A, Zoé in 3B; a document of MARTIN's is
// attached to the homework of the Monday lesson of week 2.
class RequeteHttpSaisieCahierDeTextesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpSaisieCahierDeTextesTest() {
    FMartin = Professeur("MARTIN", "Paul");
    const uint32_t maths = Matiere("Mathématiques");
    FLundi = Cours(2, maths);
    FJeudi = Cours(32, maths);
    for (uint32_t cours : {FLundi, FJeudi}) {
      Lien(cours, TypeGenreRessource::Professeur, FMartin);
      Lien(cours, TypeGenreRessource::Classe, FClasseA);
    }
    const uint32_t leroy = Professeur("LEROY", "Anne");
    const uint32_t mardi = Cours(12, maths);
    Lien(mardi, TypeGenreRessource::Professeur, leroy);
    Lien(mardi, TypeGenreRessource::Classe, FClasseA);
    FLea = DansClasse(Eleve("DUPONT", "Léa"), FClasseA);
    FTom = DansClasse(Eleve("GRAND", "Tom"), FClasseA);
    DansClasse(Eleve("PETIT", "Zoé"), FClasseB);
    FEntree = Cahier(FLundi, 2);
    const uint32_t travail = Travail(FEntree, LundiCahierDeTexteEssai(2) + 3, "Exercice 4");
    FDocument = Document(travail, DJ_Fichier, "Fiche.pdf");
    TypeDocumentJoint document = TableDeBase<TXiDocumentJoint>(*FBase).Donnees(FDocument);
    document.NumeroProfesseur = FMartin;
    TableDeBase<TXiDocumentJoint>(*FBase).Modifier(FDocument, document);
  }
  void Annuler(uint32_t ACours, int32_t ASemaine, TypeCauseAnnulationCours ACause) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = ACause;
    annulation.DomaineAnnulation = SemaineSeuleEssai(ASemaine);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  }
  struct TReponse {
    std::string Xml;
    boost::json::object Donnees;
  };
  // AAccepte: the call passes the controls (a lesson that is not the teacher's is refused).
  TReponse Page(uint32_t ACours, int32_t ASemaine, bool AAccepte = true) {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FMartin, {O::Onglet_Saisie_CahierDeTextes});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_CahierDeTextes);
    donnees["xml"] = "<PageSaisieCahierDeTextes><Cours N=\"" + std::to_string(ACours) +
                     "\" G=\"0\"/><NumeroSemaine>" + std::to_string(ASemaine) +
                     "</NumeroSemaine></PageSaisieCahierDeTextes>";
    const auto appel = FRegistre.AppelWeb(*session, "PageSaisieCahierDeTextes", std::move(donnees));
    EXPECT_EQ(appel.Erreur(), !AAccepte) << boost::json::serialize(appel.Reponse);
    TReponse reponse;
    reponse.Donnees = appel.Reponse;
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    if (texte && texte->is_string()) reponse.Xml = std::string(texte->as_string());
    return reponse;
  }
  static bool Contient(const std::string& AXml, const std::string& AMorceau) {
    return AXml.find(AMorceau) != std::string::npos;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMartin = 0, FLundi = 0, FJeudi = 0, FLea = 0, FTom = 0, FEntree = 0, FDocument = 0;
};

TEST_F(RequeteHttpSaisieCahierDeTextesTest, TheLessonsDatesPupilsAndNeighbours) {
  const TReponse reponse = Page(FLundi, 2);
  const std::string& xml = reponse.Xml;
  // Monday 8 September 2025 10h00 to 11h00.
  EXPECT_TRUE(Contient(xml,
                       "<DateCoursDeb T=\"7\">08/09/2025 10:00:00</DateCoursDeb>"
                       "<DateCoursFin T=\"7\">08/09/2025 11:00:00</DateCoursFin>"))
      << xml;
  // Only 3A's pupils, in one class node.
  EXPECT_TRUE(Contient(xml, "<Classe G=\"1\" N=\"" + std::to_string(FClasseA) + "\" L=\"3A\">"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<Eleve G=\"4\" N=\"" + std::to_string(FLea) + "\"")) << xml;
  EXPECT_TRUE(Contient(xml, "<Eleve G=\"4\" N=\"" + std::to_string(FTom) + "\"")) << xml;
  EXPECT_FALSE(Contient(xml, "Zoé")) << xml;
  // The Thursday lesson of the week comes next, the Thursday of week 1 before; LEROY's
  // Tuesday lesson is not the same teaching.
  EXPECT_TRUE(Contient(xml, "<DateTravailAFaire T=\"7\">11/09/2025</DateTravailAFaire>")) << xml;
  EXPECT_TRUE(Contient(xml, "<CoursSuivant N=\"" + std::to_string(FJeudi) +
                                "\"><NumeroSemaine T=\"1\">2</NumeroSemaine><Date T=\"7\">"
                                "11/09/2025</Date></CoursSuivant>"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<DateCoursSuivantTAF T=\"7\">11/09/2025</DateCoursSuivantTAF>"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<CoursPrecedent N=\"" + std::to_string(FJeudi) +
                                "\"><NumeroSemaine T=\"1\">1</NumeroSemaine><Date T=\"7\">"
                                "04/09/2025</Date></CoursPrecedent>"))
      << xml;
  // The document was given in this very lesson, of this subject and class.
  EXPECT_TRUE(Contient(xml, "<DocumentJoint G=\"" + std::to_string(static_cast<int>(DJ_Fichier)) +
                                "\" N=\"" + std::to_string(FDocument) +
                                "\" L=\"Fiche.pdf\"><PourMatiere T=\"2\">true</PourMatiere>"
                                "<PourClasse T=\"2\">true</PourClasse><Date T=\"7\">08/09/2025"))
      << xml;
  // The lesson's entry, with its homework.
  const std::string donnees = boost::json::serialize(reponse.Donnees);
  EXPECT_TRUE(Contient(donnees, "\"ListeCahierDeTextes\"")) << donnees;
  EXPECT_TRUE(Contient(donnees, "Exercice 4")) << donnees;
}

// Days counted from 1 on Monday 1 September: a lesson of week w on weekday d (Monday 0) is
// w × 7 − 6 + d; the lessons after the year's last day (Friday 3 July, week 44) are left out.
TEST_F(RequeteHttpSaisieCahierDeTextesTest, TheDaysOfTheFollowingLessonsUntilTheYearsEnd) {
  Annuler(FJeudi, 42, cacManuelle);
  const std::string xml = Page(FLundi, 40).Xml;
  EXPECT_TRUE(Contient(
      xml, "<JoursCours T=\"" +
               std::to_string(static_cast<int>(TypeHttpVariable::TypeHttpEnsembleCardinal)) +
               "\">[277,281,284,288,295,298,302,305]</JoursCours>"))
      << xml;
}

// A Thursday cancelled by hand is still a lesson of the form, not one homework is set for.
TEST_F(RequeteHttpSaisieCahierDeTextesTest, ACancelledNextLessonIsAFormLessonOnly) {
  Annuler(FJeudi, 2, cacManuelle);
  const std::string xml = Page(FLundi, 2).Xml;
  EXPECT_TRUE(Contient(xml, "<DateTravailAFaire T=\"7\">15/09/2025</DateTravailAFaire>")) << xml;
  EXPECT_TRUE(Contient(xml, "<CoursSuivant N=\"" + std::to_string(FJeudi) +
                                "\"><NumeroSemaine T=\"1\">2</NumeroSemaine>"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<DateCoursSuivantTAF T=\"7\">15/09/2025</DateCoursSuivantTAF>"))
      << xml;
}

TEST_F(RequeteHttpSaisieCahierDeTextesTest, TheYearsLastLessonFallsBackOnItsOwnDate) {
  for (uint32_t numero : {FLundi, FJeudi}) {
    TypeCours cours = TableDeBase<TXiCours>(*FBase).Donnees(numero);
    cours.DomaineCours = TypeDomaine();
    cours.DomaineCours.AjouterIntervalle(1, 44);
    TableDeBase<TXiCours>(*FBase).Modifier(numero, cours);
  }
  const std::string xml = Page(FJeudi, 44).Xml;
  EXPECT_FALSE(Contient(xml, "<CoursSuivant")) << xml;
  EXPECT_TRUE(Contient(xml, "<DateTravailAFaire T=\"7\">02/07/2026")) << xml;
  EXPECT_TRUE(Contient(xml, "<DateCoursSuivantTAF T=\"7\">30/12/1899</DateCoursSuivantTAF>"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<CoursPrecedent")) << xml;
}

// A lesson not given in the asked week has no dates; an unknown lesson writes nothing.
TEST_F(RequeteHttpSaisieCahierDeTextesTest, NoDatesOutsideTheLessonsWeeks) {
  TypeCours cours = TableDeBase<TXiCours>(*FBase).Donnees(FLundi);
  cours.DomaineCours = SemaineSeuleEssai(3);
  TableDeBase<TXiCours>(*FBase).Modifier(FLundi, cours);
  std::string xml = Page(FLundi, 5).Xml;
  EXPECT_FALSE(Contient(xml, "<DateCoursDeb")) << xml;
  EXPECT_FALSE(Contient(xml, "<DateCoursFin")) << xml;
  EXPECT_FALSE(Contient(xml, "<Classe")) << xml;
  // A lesson that does not exist is no lesson of his.
  xml = Page(99999, 2, false).Xml;
  EXPECT_FALSE(Contient(xml, "Date")) << xml;
}

}  // namespace
}  // namespace calvane
