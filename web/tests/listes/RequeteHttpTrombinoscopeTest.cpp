// The class photos' page, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa (with a photo) is in 3A in the first term, Paul in 3A after it, Zoé in 4B all year; the
// group LAT is made of 3A.
class RequeteHttpTrombinoscopeTest : public ::testing::Test {
 protected:
  // The school year, the enrolments and the periods are set against one another here, so changing
  // a date can change which pupils the first test expects.
  RequeteHttpTrombinoscopeTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("PROF");
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetPremiereDate(EncoderDate(2025, 9, 1));
    annee.SetDerniereDate(EncoderDate(2026, 7, 3));
    FClasseA = FPersonnes.Classe("3A");
    FClasseB = FPersonnes.Classe("4B");
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "LAT";
    FGroupe = groupes.Creer(groupe);
    // The group gets no pupils of its own; those expected for it can only come through 3A.
    TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
        TypeRelationGroupeComposante{0, FGroupe, FClasseA, TypeGenreRessource::Classe});
    FLea = FPersonnes.Eleve("LEA");
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve lea = eleves.Donnees(FLea);
    // Any expected photo rests on this number alone: the fixture creates no file numbered 7.
    // PAUL's row is left as it was created and serves as the case without a photo.
    lea.NumeroFichierExternePhoto = 7;
    eleves.TCustomXi::Modifier(FLea, &lea);
    FPaul = FPersonnes.Eleve("PAUL");
    FZoe = FPersonnes.Eleve("ZOE");
    auto& inscriptions = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    const auto inscrire = [&](uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
      inscriptions.Creer(
          TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, AClasse, AEleve, ADebut, AFin});
    };
    // LEA's enrolment ends on 20 December 2025, the last day of the term, and PAUL's starts on 5
    // January 2026. The term therefore gives LEA alone, and the whole year gives both.
    inscrire(FLea, FClasseA, EncoderDate(2025, 9, 1), EncoderDate(2025, 12, 20));
    inscrire(FPaul, FClasseA, EncoderDate(2026, 1, 5), EncoderDate(2026, 7, 3));
    inscrire(FZoe, FClasseB, EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3));
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    TypePeriodeNotation trimestre = periodes.NouvelArticle();
    trimestre.Libelle = "1er trimestre";
    trimestre.DateDebut = EncoderDate(2025, 9, 1);
    trimestre.DateFin = EncoderDate(2025, 12, 20);
    FTrimestre = periodes.Creer(trimestre);
    // Its dates are left as NouvelArticle gives them, which makes this the period that takes its
    // bounds from the school year.
    TypePeriodeNotation sansDates = periodes.NouvelArticle();
    sansDates.Libelle = "Année";
    FAnnee = periodes.Creer(sansDates);
  }

  // Takes the inner XML as it is, so a test can also send an incomplete request, and returns the
  // answer unchecked because some calls must fail.
  TRegistreWebEssai::TAppelWeb Appel(const std::string& AParametres) {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_TrombinoscopeClasse});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_TrombinoscopeClasse);
    donnees["xml"] = "<PageTrombinoscope>" + AParametres + "</PageTrombinoscope>";
    return FRegistre.AppelWeb(*session, "PageTrombinoscope", std::move(donnees));
  }
  // Parametres(999, 1, 2) asks for the resource 999 of kind 1 over the period 2. The element is
  // named Classe for a group too; only G tells them apart.
  std::string Parametres(uint32_t AClasse, int AGenre, uint32_t APeriode) const {
    return "<Classe N=\"" + std::to_string(AClasse) + "\" G=\"" + std::to_string(AGenre) +
           "\"/><Periode N=\"" + std::to_string(APeriode) + "\"/>";
  }
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    return xml ? std::string(xml->at("V").as_string()) : std::string();
  }
  // The closing quote keeps pupil 1 from being found in N="12".
  static std::string Eleve(uint32_t AEleve) { return "N=\"" + std::to_string(AEleve) + "\""; }

  // FBase comes first because the initialisers below dereference it, and FHorloge must precede
  // FRegistre, which takes it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0, FClasseA = 0, FClasseB = 0, FGroupe = 0;
  uint32_t FLea = 0, FPaul = 0, FZoe = 0, FTrimestre = 0, FAnnee = 0;
};

TEST_F(RequeteHttpTrombinoscopeTest, TheClassOrGroupPupilsOfThePeriodWithTheirPhotos) {
  struct Cas {
    uint32_t Ressource;
    int Genre;
    uint32_t Periode;
    bool Lea, Paul;
  };
  // Each period is asked once of the class and once of the group, with the same pupils expected,
  // since the group is made of that class.
  const Cas cas[] = {
      {FClasseA, 1, FTrimestre, true, false},
      // A period without dates is bounded by the school year.
      {FClasseA, 1, FAnnee, true, true},
      {FGroupe, 2, FTrimestre, true, false},
      {FGroupe, 2, FAnnee, true, true},
  };
  for (const Cas& c : cas) {
    const auto appel = Appel(Parametres(c.Ressource, c.Genre, c.Periode));
    ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    EXPECT_NE(xml.find("<ListeRessources"), std::string::npos) << xml;
    EXPECT_EQ(xml.find(Eleve(FLea)) != std::string::npos, c.Lea) << xml;
    EXPECT_EQ(xml.find(Eleve(FPaul)) != std::string::npos, c.Paul) << xml;
    EXPECT_EQ(xml.find(Eleve(FZoe)), std::string::npos) << xml;
    const size_t lea = xml.find(Eleve(FLea));
    // LEA is expected in each row, and her position is where the next two searches start, so a
    // missing one must stop the test.
    ASSERT_NE(lea, std::string::npos) << xml;
    EXPECT_NE(xml.find("<ExistePhoto T=\"2\">true</ExistePhoto>", lea), std::string::npos) << xml;
    // rfind steps back from her number to the opening of her element, so the kind is found whether
    // it is written before or after the number.
    EXPECT_NE(xml.find("G=\"4\"", xml.rfind("<Ressource", lea)), std::string::npos) << xml;
    // PAUL's position is valid only where he is expected. His false beside LEA's true shows that
    // the photo mark is worked out for each pupil.
    if (c.Paul)
      EXPECT_NE(xml.find("<ExistePhoto T=\"2\">false</ExistePhoto>", xml.find(Eleve(FPaul))),
                std::string::npos)
          << xml;
  }
}

TEST_F(RequeteHttpTrombinoscopeTest, AnUnknownClassGroupOrPeriodIsARequestError) {
  // Each row breaks one thing: a class, then a group, that does not exist, an existing class under
  // kind 4, an unknown period, and last a request naming no class at all.
  const std::string cas[] = {
      Parametres(999, 1, FTrimestre),
      Parametres(999, 2, FTrimestre),
      Parametres(FClasseA, 4, FTrimestre),
      Parametres(FClasseA, 1, 999),
      "<Periode N=\"" + std::to_string(FTrimestre) + "\"/>",
  };
  for (const std::string& parametres : cas) {
    const auto appel = Appel(parametres);
    EXPECT_TRUE(appel.Erreur()) << parametres << " " << boost::json::serialize(appel.Reponse);
    // The space after the tag name restricts the search to a single resource's element, so an
    // empty list element would not count as a pupil.
    EXPECT_EQ(Xml(appel).find("<Ressource "), std::string::npos) << parametres;
  }
}

}  // namespace
}  // namespace calvane
