/*
 * Checks the link tables that describe what can be chosen after a school year: options of a
 * speciality, establishments of an offer, orientations open to a level. The fixture's helpers
 * create the rows at both ends and return their numbers, which the tests then pair up in link
 * rows. The tables share a contract: a repeated pair is refused, a search that finds nothing gives
 * 0 or an empty list, and lists come in ascending number whatever the order of creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Inherits the test base as well as the gtest fixture, so each test starts with its own tables and
// calls Table directly. The helpers start from NouvelArticle where a record has defaults worth
// keeping, and set just what the tests need.
class OffreOrientation : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t Etablissement(const char* ANom) {
    TypeEtablissement etablissement = Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = ANom;
    return Table<TXiEtablissement>().Creer(etablissement);
  }
  uint32_t Orientation(const char* ALibelle) {
    TypeOrientation orientation = Table<TXiOrientation>().NouvelArticle();
    orientation.Libelle = ALibelle;
    return Table<TXiOrientation>().Creer(orientation);
  }
  // Takes the number of the orientation it belongs to, so that row has to be created first.
  uint32_t Specialite(const char* ALibelle, uint32_t AOrientation) {
    TypeSpecialite specialite = Table<TXiSpecialite>().NouvelArticle();
    specialite.Libelle = ALibelle;
    specialite.NumeroOrientation = AOrientation;
    return Table<TXiSpecialite>().Creer(specialite);
  }
  uint32_t Option(const char* ALibelle) {
    return Table<TXiOption>().Creer(TypeOption{0, ALibelle, "", ""});
  }
  uint32_t Niveau(const char* ALibelle) {
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = ALibelle;
    return Table<TXiNiveau>().Creer(niveau);
  }
  uint32_t Nature(const char* ALibelle) {
    TypeNature nature = Table<TXiNature>().NouvelArticle();
    nature.Libelle = ALibelle;
    return Table<TXiNature>().Creer(nature);
  }
};

TEST_F(OffreOrientation, ASpecialitysOptionsComeByAscendingNumberWhateverTheirCreation) {
  const uint32_t generale = Orientation("Seconde générale");
  const uint32_t sciences = Specialite("Sciences", generale);
  const uint32_t lettres = Specialite("Lettres", generale);
  // Latin, Grec and Théâtre receive rising numbers in this order, which the expected lists rely
  // on.
  const uint32_t latin = Option("Latin");
  const uint32_t grec = Option("Grec");
  const uint32_t theatre = Option("Théâtre");
  auto& liens = Table<TXiRelationSpecialiteOption>();
  // The links are created against the order of the options, Théâtre before Latin and Grec before
  // Latin, so a list in creation order would fail below.
  const uint32_t sciencesTheatre = liens.Creer(TypeRelationSpecialiteOption{0, sciences, theatre});
  liens.Creer(TypeRelationSpecialiteOption{0, sciences, latin});
  liens.Creer(TypeRelationSpecialiteOption{0, lettres, grec});
  liens.Creer(TypeRelationSpecialiteOption{0, lettres, latin});
  // Latin may belong to several specialities; what is refused is the same pair of speciality and
  // option twice.
  EXPECT_ANY_THROW(liens.Creer(TypeRelationSpecialiteOption{0, sciences, latin}));

  EXPECT_EQ(liens.OptionsDeSpecialite(sciences), (Numeros{latin, theatre}));
  EXPECT_EQ(liens.OptionsDeSpecialite(lettres), (Numeros{latin, grec}));
  // The result is the number of the link row, not of the option, and 0 when the two are not
  // linked.
  EXPECT_EQ(liens.ChercherRelation(sciences, theatre), sciencesTheatre);
  EXPECT_EQ(liens.ChercherRelation(lettres, theatre), 0u);
  EXPECT_EQ(liens.NumerosDOption(latin).size(), 2u);
  // A speciality just created has no links, and the answer is an empty list.
  EXPECT_EQ(liens.NumerosDeSpecialite(Specialite("Arts", generale)), Numeros{});
}

TEST_F(OffreOrientation, EstablishmentsOfAnOfferAreListedByNumberAndOfferedOnce) {
  const uint32_t hugo = Etablissement("Lycée Hugo");
  const uint32_t zola = Etablissement("Lycée Zola");
  const uint32_t generale = Orientation("Seconde générale");
  const uint32_t pro = Orientation("Seconde professionnelle");
  const uint32_t sciences = Specialite("Sciences", generale);
  // Keeps the number of the link between Sciences and Latin. An establishment offers an option
  // within a speciality, so the option table further down refers to this link and not to the
  // option.
  const uint32_t sciencesLatin = Table<TXiRelationSpecialiteOption>().Creer(
      TypeRelationSpecialiteOption{0, sciences, Option("Latin")});

  auto& orientations = Table<TXiRelationOrientationEtablissement>();
  // Zola is linked before Hugo although Hugo has the lower number; the list must still start with
  // Hugo.
  orientations.Creer(TypeRelationOrientationEtablissement{0, generale, zola});
  orientations.Creer(TypeRelationOrientationEtablissement{0, generale, hugo});
  orientations.Creer(TypeRelationOrientationEtablissement{0, pro, zola});
  EXPECT_ANY_THROW(orientations.Creer(TypeRelationOrientationEtablissement{0, pro, zola}));
  EXPECT_EQ(orientations.EtablissementsDOrientation(generale), (Numeros{hugo, zola}));
  // The same links read from the other end: Zola offers both orientations.
  EXPECT_EQ(orientations.NumerosDEtablissement(zola).size(), 2u);
  EXPECT_EQ(orientations.NumerosDOrientation(Orientation("CAP")), Numeros{});

  auto& specialites = Table<TXiRelationSpecialiteEtablissement>();
  specialites.Creer(TypeRelationSpecialiteEtablissement{0, sciences, zola});
  EXPECT_ANY_THROW(specialites.Creer(TypeRelationSpecialiteEtablissement{0, sciences, zola}));
  // Braces around a single number build a list holding that number; parentheses would build a list
  // of that many zeros.
  EXPECT_EQ(specialites.EtablissementsDeSpecialite(sciences), Numeros{zola});
  EXPECT_EQ(specialites.NumerosDEtablissement(hugo), Numeros{});

  auto& options = Table<TXiRelationOptionEtablissement>();
  options.Creer(TypeRelationOptionEtablissement{0, sciencesLatin, hugo});
  // No link has the number sciencesLatin + 1, so the creation fails on the reference; the pair
  // itself is new.
  EXPECT_ANY_THROW(options.Creer(TypeRelationOptionEtablissement{0, sciencesLatin + 1, hugo}));
  EXPECT_EQ(options.EtablissementsDeRelationSpecialiteOption(sciencesLatin), Numeros{hugo});
  EXPECT_EQ(options.NumerosDEtablissement(hugo).size(), 1u);
}

TEST_F(OffreOrientation, ALevelsOrientationMayGoWithoutNatureAndIsListedForNatureZero) {
  const uint32_t troisieme = Niveau("3e");
  const uint32_t seconde = Niveau("2nde");
  const uint32_t generale = Orientation("Seconde générale");
  const uint32_t pro = Orientation("Seconde professionnelle");
  const uint32_t passage = Nature("Passage");
  auto& liens = Table<TXiRelationOrientationNiveau>();
  // Nature 0 means none and passes the reference check.
  const uint32_t sansNature = liens.Creer(TypeRelationOrientationNiveau{0, troisieme, pro, 0});
  const uint32_t avecNature =
      liens.Creer(TypeRelationOrientationNiveau{0, troisieme, generale, passage});
  const uint32_t autreNiveau = liens.Creer(TypeRelationOrientationNiveau{0, seconde, pro, 0});
  // The key is the pair of level and orientation: adding a nature does not make 3e and the
  // professional orientation a new pair.
  EXPECT_ANY_THROW(liens.Creer(TypeRelationOrientationNiveau{0, troisieme, pro, passage}));
  // Here the pair is new, but the nature's number does not exist, so the optional reference is
  // still checked when it is not 0.
  EXPECT_ANY_THROW(liens.Creer(TypeRelationOrientationNiveau{0, seconde, generale, passage + 1}));

  // 0 works as an ordinary search key and finds the links without a nature, across both levels.
  EXPECT_EQ(liens.NumerosDeNature(0), (Numeros{sansNature, autreNiveau}));
  EXPECT_EQ(liens.NumerosDeNature(passage), Numeros{avecNature});
  // The order is that of the orientations' numbers: generale comes first although its link was
  // created after the one to pro.
  EXPECT_EQ(liens.OrientationsDeNiveau(troisieme), (Numeros{generale, pro}));
  EXPECT_EQ(liens.ChercherRelation(seconde, pro), autreNiveau);
  EXPECT_EQ(liens.ChercherRelation(seconde, generale), 0u);
  // Here the numbers are those of the links, and the two levels that lead to pro give one each.
  EXPECT_EQ(liens.NumerosDOrientation(pro), (Numeros{sansNature, autreNiveau}));
}

}  // namespace
}  // namespace calvane
