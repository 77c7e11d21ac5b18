#include <gtest/gtest.h>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/Eleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {
namespace {

class EleveTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  EleveTest() {
    TypeNatureSanction nature = Table<TXiNatureSanction>().NouvelArticle();
    nature.Libelle = "Avertissement";
    FNature = Table<TXiNatureSanction>().Creer(nature);
    TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = "Comportement";
    FObjet = Table<TXiObjetDossier>().Creer(objet);
  }
  void Sanction(uint32_t AEleve, TDateTime ADemande) {
    TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
    sanction.NumeroEleve = AEleve;
    sanction.NumeroNatureSanction = FNature;
    sanction.NumeroObjetDossier = FObjet;
    sanction.DateDemande = ADemande;
    sanction.DateDebut = sanction.DateFin = ADemande;
    Table<TXiSanction>().Creer(sanction);
  }
  uint32_t FNature = 0;
  uint32_t FObjet = 0;
};

TEST_F(EleveTest, SanctionsOnTheBoundsOfTheRangeCount) {
  const TDateTime debut = EncoderDate(2025, 11, 3), fin = EncoderDate(2025, 11, 28);
  Sanction(FEleve3A, debut - 1);
  Sanction(FEleve3A, debut + 10.0 / 24);
  Sanction(FEleve3A, EncoderDate(2025, 11, 14));
  Sanction(FEleve3A, fin + 17.0 / 24);
  Sanction(FEleve3A, fin + 1);
  Sanction(FEleve3B, EncoderDate(2025, 11, 14));
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  EXPECT_EQ(NombreSanctionsEleve(*FBase, debut, fin), 3);
  const uint32_t autre = NouvelEleve("AUTRE");
  Membre(autre, TypeGenreRessource::Classe, F3A);
  Sanction(autre, fin);
  Table<TXiClasse>().Courant().Acceder(F3A);
  EXPECT_EQ(NombreSanctionsClasse(*FBase, debut, fin), 4);
  EXPECT_EQ(Table<TXiEleve>().Courant().NumeroArticleCourant(), FEleve3A);
}

TEST_F(EleveTest, APupilsSubjectServicesOfTheSpan) {
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(*FBase, FEleve3A, EncoderDate(2026, 7, 3),
                                                  EncoderDate(2025, 9, 1)),
            std::vector<uint32_t>{FServiceT});
  const uint32_t sansClasse = NouvelEleve("SANSCLASSE");
  EXPECT_TRUE(TEleve::ListeNumeroServicesPeresEleve(*FBase, sansClasse, EncoderDate(2026, 7, 3),
                                                    EncoderDate(2025, 9, 1))
                  .empty());
}

}  // namespace
}  // namespace calvane
