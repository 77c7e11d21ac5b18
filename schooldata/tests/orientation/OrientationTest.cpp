/*
 * Exercises the tables for options, orientations, activity sectors, specialities and pupils'
 * orientation lines, on a base built afresh for each test. The fixture's helpers first create the
 * rows that a pupil's line depends on. The tests then add rows, provoke refusals with conflicting
 * ones and look the accepted rows up again. Creer returns the new row's number, while 0 serves
 * both as the result of a lookup that found nothing and as a reference left empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Orientation : public ::testing::Test {
 protected:
  uint32_t Eleve(std::string ANom) {
    auto& regimes = FBase->Table<TXiRegimeSortie>();
    // The empty exit regime is created once per base and its number kept in the table object, so a
    // second pupil in the same test reuses it.
    if (regimes.RegimeSortieVide == 0)
      regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& comptes = FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    // The login is made while ANom still holds the name; the move into eleve.Nom further down
    // leaves the string unspecified.
    compte.Login.Creer(ANom);
    auto& eleves = FBase->Table<TXiEleve>();
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::move(ANom);
    // The account has to exist first, because the pupil row stores its number, here in two fields.
    eleve.NumeroAuthentifiant = comptes.Creer(compte);
    eleve.NumeroAuthentifiantENT = eleve.NumeroAuthentifiant;
    return eleves.Creer(eleve);
  }
  uint32_t Ligne(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre,
                 uint32_t AOrientation = 0) {
    TypeOrientationEleve ligne = FLignes.NouvelArticle();
    ligne.NumeroEleve = AEleve;
    ligne.GenreOrientation = AGenre;
    ligne.Ordre = AOrdre;
    ligne.NumeroOrientation = AOrientation;
    return FLignes.Creer(ligne);
  }

  // Declared before the table references, which are bound from it during construction.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiOption& FOptions = FBase->Table<TXiOption>();
  TXiOrientation& FOrientations = FBase->Table<TXiOrientation>();
  TXiSecteurDActivite& FSecteurs = FBase->Table<TXiSecteurDActivite>();
  TXiSpecialite& FSpecialites = FBase->Table<TXiSpecialite>();
  TXiOrientationEleve& FLignes = FBase->Table<TXiOrientationEleve>();
};

TEST_F(Orientation, OptionLabelsJoinTheFilledOptionsOnly) {
  const struct {
    TypeOption option;
    const char* libelle;
  } cas[] = {
      {{0, "A", "", "C"}, "A - C"}, {{0, "A", "B", "C"}, "A - B - C"},
      {{0, "", "", "C"}, "C"},      {{0, "", "B", ""}, "B"},
      {{0, "", "", ""}, ""},
  };
  for (const auto& c : cas) {
    // The row A, empty, C must give "A - C": an empty middle option brings no second separator.
    // Searching by the same three texts must lead back to the number just created.
    const uint32_t numero = FOptions.Creer(c.option);
    EXPECT_EQ(FOptions.Libelle(numero), c.libelle);
    EXPECT_EQ(FOptions.OptionDeTextes(c.option.Option1, c.option.Option2, c.option.Option3),
              numero);
  }
  EXPECT_EQ(FOptions.Libelle(999), "");
  // Positions count in the search: the stored row has A first and C third, so A first and C second
  // finds nothing.
  EXPECT_EQ(FOptions.OptionDeTextes("A", "C", ""), 0u);
  // Repeats the first row of the table above; the same three texts cannot be stored twice.
  EXPECT_ANY_THROW(FOptions.Creer(TypeOption{0, "A", "", "C"}));
}

TEST_F(Orientation, APupilHasOneLineOfAKindAtEachRank) {
  const uint32_t eleve = Eleve("Martin");
  const uint32_t seconde = FOrientations.Creer(TypeOrientation{0, "Seconde", CycleLong});
  // Rank 2 is created before rank 1, so the list expected below, voeu1 then voeu2, cannot come
  // from creation order.
  const uint32_t voeu2 = Ligne(eleve, CO_DemandeFamilleT2, 2, seconde);
  const uint32_t voeu1 = Ligne(eleve, CO_DemandeFamilleT2, 1);
  const uint32_t avis = Ligne(eleve, CO_AvisConseil, 1, seconde);
  EXPECT_ANY_THROW(Ligne(eleve, CO_DemandeFamilleT2, 1));
  // The same kind and rank are accepted here because the line belongs to another pupil.
  EXPECT_NE(Ligne(Eleve("Durand"), CO_DemandeFamilleT2, 1), 0u);
  EXPECT_EQ(FLignes.OrientationsDEleve(eleve), (std::vector<uint32_t>{voeu1, voeu2, avis}));
  EXPECT_EQ(FLignes.OrientationDEleve(eleve, CO_DemandeFamilleT2, 2), voeu2);
  EXPECT_EQ(FLignes.OrientationDEleve(eleve, CO_DemandeFamilleT3, 2), 0u);
  // voeu1 was created with orientation 0, so it is missing from this list and its label below is
  // empty.
  EXPECT_EQ(FLignes.OrientationsDOrientation(seconde), (std::vector<uint32_t>{voeu2, avis}));
  EXPECT_EQ(FLignes.LibelleOrientation(avis), "Seconde");
  EXPECT_EQ(FLignes.LibelleOrientation(voeu1), "");
  EXPECT_ANY_THROW(Ligne(0, CO_DecisionConseil, 1));
}

TEST_F(Orientation, OneSectorPerPredefinedOriginAndAnyNumberOfTheUsers) {
  EXPECT_NE(FSecteurs.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsGeneral, "Général", 1}), 0u);
  // Refused although the label and the last number differ: the predefined origin alone makes the
  // conflict.
  EXPECT_ANY_THROW(FSecteurs.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsGeneral, "Autre", 2}));
  EXPECT_NE(FSecteurs.Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, "Un", 3}), 0u);
  EXPECT_NE(FSecteurs.Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, "Deux", 4}), 0u);
}

TEST_F(Orientation, SpecialitiesBelongToAnOrientationAndShareLabelsOnlyAcrossThem) {
  const uint32_t secteur =
      FSecteurs.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsTechIndustriel, "Industrie", 1});
  const uint32_t bac = FOrientations.Creer(TypeOrientation{0, "Bac pro", CycleCourt});
  const uint32_t cap = FOrientations.Creer(TypeOrientation{0, "CAP", CycleCourt});
  const uint32_t soudure = FSpecialites.Creer(TypeSpecialite{0, "Soudure", bac, secteur, "S1"});
  const uint32_t bois = FSpecialites.Creer(TypeSpecialite{0, "Bois", bac, 0, "B1"});
  const uint32_t soudureCap = FSpecialites.Creer(TypeSpecialite{0, "Soudure", cap, secteur, "S2"});
  // The sector differs from that of the first Soudure, but orientation and label already clash.
  EXPECT_ANY_THROW(FSpecialites.Creer(TypeSpecialite{0, "Soudure", bac, 0, "S3"}));
  // An orientation is required, whereas the sector may stay 0, as for Bois above.
  EXPECT_ANY_THROW(FSpecialites.Creer(TypeSpecialite{0, "Peinture", 0, 0, "P"}));
  // Bois was created after Soudure yet comes first, which fits an order by label.
  EXPECT_EQ(FSpecialites.SpecialitesDOrientation(bac), (std::vector<uint32_t>{bois, soudure}));
  EXPECT_EQ(FSpecialites.SpecialitesDeSecteur(secteur),
            (std::vector<uint32_t>{soudure, soudureCap}));
  EXPECT_EQ(FSpecialites.SpecialiteDOrientationEtLibelle(cap, "Soudure"), soudureCap);
  EXPECT_EQ(FSpecialites.SpecialiteDOrientationEtLibelle(cap, "Bois"), 0u);
  EXPECT_EQ(FOrientations.OrientationDeLibelle("CAP"), cap);
  EXPECT_EQ(FOrientations.OrientationDeLibelle("BEP"), 0u);
}

}  // namespace
}  // namespace calvane
