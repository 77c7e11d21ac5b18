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
    auto& regimes = Base->Table<TXiRegimeSortie>();
    if (regimes.RegimeSortieVide == 0)
      regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& comptes = Base->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer(ANom);
    auto& eleves = Base->Table<TXiEleve>();
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::move(ANom);
    eleve.NumeroAuthentifiant = comptes.Creer(compte);
    eleve.NumeroAuthentifiantENT = eleve.NumeroAuthentifiant;
    return eleves.Creer(eleve);
  }
  uint32_t Ligne(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre,
                 uint32_t AOrientation = 0) {
    TypeOrientationEleve ligne = Lignes.NouvelArticle();
    ligne.NumeroEleve = AEleve;
    ligne.GenreOrientation = AGenre;
    ligne.Ordre = AOrdre;
    ligne.NumeroOrientation = AOrientation;
    return Lignes.Creer(ligne);
  }

  std::unique_ptr<TBaseTablesEssai> Base = essai::BaseAvecLignesSpeciales();
  TXiOption& Options = Base->Table<TXiOption>();
  TXiOrientation& Orientations = Base->Table<TXiOrientation>();
  TXiSecteurDActivite& Secteurs = Base->Table<TXiSecteurDActivite>();
  TXiSpecialite& Specialites = Base->Table<TXiSpecialite>();
  TXiOrientationEleve& Lignes = Base->Table<TXiOrientationEleve>();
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
    const uint32_t numero = Options.Creer(c.option);
    EXPECT_EQ(Options.Libelle(numero), c.libelle);
    EXPECT_EQ(Options.OptionDeTextes(c.option.Option1, c.option.Option2, c.option.Option3), numero);
  }
  EXPECT_EQ(Options.Libelle(999), "");
  EXPECT_EQ(Options.OptionDeTextes("A", "C", ""), 0u);
  EXPECT_ANY_THROW(Options.Creer(TypeOption{0, "A", "", "C"}));
}

TEST_F(Orientation, APupilHasOneLineOfAKindAtEachRank) {
  const uint32_t eleve = Eleve("Martin");
  const uint32_t seconde = Orientations.Creer(TypeOrientation{0, "Seconde", CycleLong});
  const uint32_t voeu2 = Ligne(eleve, CO_DemandeFamilleT2, 2, seconde);
  const uint32_t voeu1 = Ligne(eleve, CO_DemandeFamilleT2, 1);
  const uint32_t avis = Ligne(eleve, CO_AvisConseil, 1, seconde);
  EXPECT_ANY_THROW(Ligne(eleve, CO_DemandeFamilleT2, 1));
  EXPECT_NE(Ligne(Eleve("Durand"), CO_DemandeFamilleT2, 1), 0u);
  EXPECT_EQ(Lignes.OrientationsDEleve(eleve), (std::vector<uint32_t>{voeu1, voeu2, avis}));
  EXPECT_EQ(Lignes.OrientationDEleve(eleve, CO_DemandeFamilleT2, 2), voeu2);
  EXPECT_EQ(Lignes.OrientationDEleve(eleve, CO_DemandeFamilleT3, 2), 0u);
  EXPECT_EQ(Lignes.OrientationsDOrientation(seconde), (std::vector<uint32_t>{voeu2, avis}));
  EXPECT_EQ(Lignes.LibelleOrientation(avis), "Seconde");
  EXPECT_EQ(Lignes.LibelleOrientation(voeu1), "");
  EXPECT_ANY_THROW(Ligne(0, CO_DecisionConseil, 1));
}

TEST_F(Orientation, OneSectorPerPredefinedOriginAndAnyNumberOfTheUsers) {
  EXPECT_NE(Secteurs.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsGeneral, "Général", 1}), 0u);
  EXPECT_ANY_THROW(Secteurs.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsGeneral, "Autre", 2}));
  EXPECT_NE(Secteurs.Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, "Un", 3}), 0u);
  EXPECT_NE(Secteurs.Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, "Deux", 4}), 0u);
}

TEST_F(Orientation, SpecialitiesBelongToAnOrientationAndShareLabelsOnlyAcrossThem) {
  const uint32_t secteur =
      Secteurs.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsTechIndustriel, "Industrie", 1});
  const uint32_t bac = Orientations.Creer(TypeOrientation{0, "Bac pro", CycleCourt});
  const uint32_t cap = Orientations.Creer(TypeOrientation{0, "CAP", CycleCourt});
  const uint32_t soudure = Specialites.Creer(TypeSpecialite{0, "Soudure", bac, secteur, "S1"});
  const uint32_t bois = Specialites.Creer(TypeSpecialite{0, "Bois", bac, 0, "B1"});
  const uint32_t soudureCap = Specialites.Creer(TypeSpecialite{0, "Soudure", cap, secteur, "S2"});
  EXPECT_ANY_THROW(Specialites.Creer(TypeSpecialite{0, "Soudure", bac, 0, "S3"}));
  EXPECT_ANY_THROW(Specialites.Creer(TypeSpecialite{0, "Peinture", 0, 0, "P"}));
  EXPECT_EQ(Specialites.SpecialitesDOrientation(bac), (std::vector<uint32_t>{bois, soudure}));
  EXPECT_EQ(Specialites.SpecialitesDeSecteur(secteur),
            (std::vector<uint32_t>{soudure, soudureCap}));
  EXPECT_EQ(Specialites.SpecialiteDOrientationEtLibelle(cap, "Soudure"), soudureCap);
  EXPECT_EQ(Specialites.SpecialiteDOrientationEtLibelle(cap, "Bois"), 0u);
  EXPECT_EQ(Orientations.OrientationDeLibelle("CAP"), cap);
  EXPECT_EQ(Orientations.OrientationDeLibelle("BEP"), 0u);
}

}  // namespace
}  // namespace calvane
