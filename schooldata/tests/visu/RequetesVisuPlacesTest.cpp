/*
 * Checks display texts for places, durations, meeting sessions, options and GEP groups. Most tests
 * write their rows through Table<X>() and compare exactly what the matching request object
 * returns. The duration test stores no rows and depends on a tool registered in a shared
 * dictionary, so its calls must stay in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_GroupeGEP.h"
#include "schooldata/visu/RequetesVisu_Option.h"
#include "schooldata/visu/RequetesVisu_Places.h"
#include "schooldata/visu/RequetesVisu_Rencontre.h"

namespace calvane {
namespace {

// Ten one-hour places a day from Monday 1 September 2025 (week 1).
class RequetesVisuPlacesTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  TRequetesVisuPlaces& Visu() { return Requetes<TRequetesVisuPlaces>(); }
};

TEST_F(RequetesVisuPlacesTest, DateDUnePlaceAvecSonHeure) {
  // The slot row is for position 2 of a day. With ten places a day, place 12 is one day plus
  // position 2, so in week 2 it falls on Monday 8 September plus one day and still reads 10h00.
  Table<TXiLibelleHoraire>().Creer(
      TypeLibelleHoraire{0, 2, TypePositionPlage::H_Debut, 0, "10h00", true, true});
  const struct {
    uint32_t Place;
    int32_t Semaine;
    const char* Mot;
    const char* Texte;
  } cas[] = {
      {2, 1, "à", "01/09/2025 à 10h00"},
      {2, 1, "", "01/09/2025"},
      // Place 12 is Tuesday's place 2, whose slot starts at 10h00.
      {12, 2, "à", "09/09/2025 à 10h00"},
      // A slot without a start hour gives the date alone.
      {13, 1, "à", "02/09/2025"},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Visu().DateEtHeureDePlace(un.Place, un.Semaine, "dd/mm/yyyy", un.Mot), un.Texte)
        << un.Place << " " << un.Semaine;
}

TEST_F(RequetesVisuPlacesTest, DureeDePlacesParLOutilDuProgramme) {
  // Must come before the tool is registered: that absence is what gives the empty text.
  EXPECT_EQ(Visu().TexteDureeDePlaces(3), "");
  const TRef<TOutilDuree> outil = Creer<TOutilDuree>();
  TSingletonDictionnaireExtensions::Ajouter<IOutilDuree>(outil);
  EXPECT_EQ(Visu().TexteDureeDePlaces(3), "3h00");
  EXPECT_EQ(Visu().TexteDureeDePlaces(0), "0h00");
  // The dictionary serves the object that outil refers to, so the new mode shows at the next call.
  outil->SetModeAffichage(1);
  EXPECT_EQ(Visu().TexteDureeDePlaces(3), "3.00");
  // The singleton outlasts this test; with the tool left in it, the first expectation would fail
  // on a repeated run in the same process.
  TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
}

TEST_F(RequetesVisuPlacesTest, DateEtLibelleDUneSessionDeRencontres) {
  auto& visu = Requetes<TRequetesVisuRencontre>();
  TypeSessionRencontre session = Table<TXiSessionRencontre>().NouvelArticle();
  session.Ident = 900;
  session.Libelle = "  Rencontres 4e  ";
  session.Jour = EncoderDate(2025, 9, 15);
  const uint32_t numero = Table<TXiSessionRencontre>().TCustomXi::Creer(&session);
  EXPECT_EQ(visu.LibelleSession(numero), "Rencontres 4e");
  // No row has the number numero + 40. The label request answers with an empty text, whereas
  // DateSession throws.
  EXPECT_EQ(visu.LibelleSession(numero + 40), "");
  // An empty format falls back to dd/mm/yyyy.
  EXPECT_EQ(visu.DateSession(numero, ""), "15/09/2025");
  EXPECT_EQ(visu.DateSession(numero, "dd mmmm"), "15 septembre");
  EXPECT_THROW(visu.DateSession(numero + 40, ""), EExceptionArticleInexistant);
}

TEST_F(RequetesVisuPlacesTest, LibelleDUneOption) {
  auto& visu = Requetes<TRequetesVisuOption>();
  const struct {
    const char* Option1;
    const char* Option2;
    const char* Option3;
    const char* Libelle;
  } cas[] = {
      {"A", "B", "C", "A - B - C"},
      {"A", "", "C", "A - C"},
      {"", "B", "", " - B"},
      {"A", "", "", "A"},
  };
  // The separator goes in front of each non-empty second or third option, even when nothing
  // precedes it: B alone gives " - B".
  for (const auto& un : cas) {
    const uint32_t option =
        Table<TXiOption>().Creer(TypeOption{0, un.Option1, un.Option2, un.Option3});
    EXPECT_EQ(visu.Libelle(option), un.Libelle) << un.Libelle;
  }
  EXPECT_EQ(visu.Libelle(0), "");
  EXPECT_EQ(visu.Libelle(400), "");
}

TEST_F(RequetesVisuPlacesTest, NomDUnGroupeGEP) {
  auto& visu = Requetes<TRequetesVisuGroupeGEP>();
  TypeGroupeGEP groupe = Table<TXiGroupeGEP>().NouvelArticle();
  groupe.Nom = "3GR1";
  const uint32_t numero = Table<TXiGroupeGEP>().Creer(groupe);
  EXPECT_EQ(visu.Nom(numero), "3GR1");
  EXPECT_EQ(visu.Nom(0), "");
  // Number 0 gives an empty name, but a number without a row throws, unlike for options.
  EXPECT_THROW(visu.Nom(numero + 40), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
