// The teaching team of a pupil in the parents' space.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa PETIT (row 1, parent 20's) is in class 3A, which DUPONT teaches mathematics on Tuesdays.
class RequeteHttpEquipePedagogiqueTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Class 3A is what joins the pupil to the teacher: her enrolment row names it and so does the
  // lesson's link. Léa is created before Zoé because parent 20 goes with row 1. Zoé is given
  // neither class nor parent, which makes her the pupil to refuse.
  RequeteHttpEquipePedagogiqueTest() {
    FEleve = Eleve("PETIT", "Léa");
    FAutreEleve = Eleve("MARTIN", "Zoé");
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    FProfesseur = Professeur("DUPONT", "Jean");
    FMaths = Matiere("MATHEMATIQUES");
    const uint32_t cours = Cours(13, FMaths);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
    Lien(cours, TypeGenreRessource::Professeur, FProfesseur);
  }

  // Creates a service of DUPONT in class 3A and returns its row number, which can serve as APere
  // for the next one. APere is a row number, but the row stores its parent's ident, hence the
  // conversion; 0 means no parent.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t APere) {
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroClasse = FClasseA;
    service.IdentServicePere = APere ? services.IdentDeNumero(APere) : 0;
    return services.Creer(service);
  }
  // Creates a sub-subject of mathematics. The number returned goes into NumeroMatiere of a
  // GS_SousMatiere service, where it counts rows of the sub-subjects and not of the subjects.
  uint32_t SousMatiere(const std::string& ALibelle) {
    auto& sousMatieres = TableDeBase<TXiSousMatiere>(*FBase);
    TypeSousMatiere sousMatiere = sousMatieres.NouvelArticle();
    sousMatiere.NumeroMatiereMere = FMaths;
    sousMatiere.Libelle = ALibelle;
    return sousMatieres.Creer(sousMatiere);
  }
  // The signature names Léa whatever the argument is; AEleve goes only into the xml. In the
  // refusal test the two therefore disagree, and it is the pupil of the xml that gets the call
  // refused.
  TRegistreWebEssai::TAppelWeb Equipe(uint32_t AEleve) {
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_EquipePedagogique});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_EquipePedagogique, {}, {{"N", std::to_string(FEleve)}, {"G", 4}});
    donnees["xml"] = R"(<PageEquipePedagogique><Eleve N=")" + std::to_string(AEleve) +
                     R"(" G="4"/></PageEquipePedagogique>)";
    return FRegistre.AppelWeb(*session, "PageEquipePedagogique", std::move(donnees));
  }
  // Gives an empty string when the reply has no xml, or one of another shape, so that a refused
  // reply can be searched like any other without an exception.
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }
  static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t position = ATexte.find(AMotif); position != std::string::npos;
         position = ATexte.find(AMotif, position + 1))
      ++nombre;
    return nombre;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FProfesseur = 0;
  uint32_t FMaths = 0;
};

TEST_F(RequeteHttpEquipePedagogiqueTest, TwoSubSubjectServicesNestUnderOneParentNode) {
  // The parent service comes first, since the two others need its number.
  const uint32_t maths = Service(GS_Matiere, FMaths, 0);
  Service(GS_SousMatiere, SousMatiere("ALGEBRE"), maths);
  Service(GS_SousMatiere, SousMatiere("GEOMETRIE"), maths);
  const auto appel = Equipe(FEleve);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  // The space ending the pattern leaves out closing tags and longer tag names.
  EXPECT_EQ(Compter(xml, "<Professeur "), 1u) << xml;
  EXPECT_NE(xml.find("DUPONT"), std::string::npos) << xml;
  // One parent node, the two sub-subjects inside it.
  EXPECT_EQ(Compter(xml, "<Service "), 3u) << xml;
  const size_t parent = xml.find("<Service ");
  const size_t algebre = xml.find("ALGEBRE");
  const size_t geometrie = xml.find("GEOMETRIE");
  // Two closing tags in a row appear only where a nested service ends right before its parent.
  // Services side by side would give none, and the assertion below would stop the test. A
  // sub-subject missing from the text has position npos, the largest size_t, and so fails the
  // comparison with this one.
  const size_t fin = xml.rfind("</Service></Service>");
  ASSERT_NE(fin, std::string::npos) << xml;
  EXPECT_LT(parent, algebre) << xml;
  EXPECT_LT(algebre, fin) << xml;
  EXPECT_LT(geometrie, fin) << xml;
  // The teacher takes no message from parents: no address.
  EXPECT_EQ(xml.find("MailProfesseur"), std::string::npos) << xml;
}

// A parent names his own pupil only: another one is refused with the rights message.
TEST_F(RequeteHttpEquipePedagogiqueTest, AParentNamingAnotherPupilIsRefused) {
  const auto refus = Equipe(FAutreEleve);
  // An assertion and not an expectation, because the next line dereferences the signature.
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_EQ(Xml(refus).find("<Professeur"), std::string::npos);
}

}  // namespace
}  // namespace calvane
