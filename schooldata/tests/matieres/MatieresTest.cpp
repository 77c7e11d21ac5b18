#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/matieres/Requetes_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/parametres/ParametresPrevisionnel.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Matieres : public ::testing::Test {
 protected:
  uint32_t Meta(std::string ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur,
                uint32_t AOrdre = 0xFFFFFFFF) {
    TypeMetaMatiere meta = Metas.NouvelArticle();
    meta.Libelle = std::move(ALibelle);
    meta.OrigineCreation = AOrigine;
    meta.Ordre = AOrdre;
    return Metas.Creer(meta);
  }
  uint32_t Matiere(std::string ALibelle, std::string ACode = "") {
    TypeMatiere matiere = Table.NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    matiere.Code = std::move(ACode);
    return Table.Creer(matiere);
  }

  std::unique_ptr<TBaseTablesEssai> Base = CreerBaseXi<TBaseTablesEssai>();
  TXiMetaMatiere& Metas = Base->Table<TXiMetaMatiere>();
  TXiMatiere& Table = Base->Table<TXiMatiere>();
};

TEST_F(Matieres, ANewMetaSubjectSortsAfterEveryOtherByOrder) {
  const uint32_t b = Meta("B", OCMM_Utilisateur, 2);
  const uint32_t a = Meta("A", OCMM_Utilisateur, 1);
  const uint32_t nouvelle = Meta("AAA");
  EXPECT_EQ(Metas.NouvelArticle().Ordre, 0xFFFFFFFFu);
  EXPECT_EQ(Metas.NouvelArticle().CouleurMeta, 0x0000FFFF);
  EXPECT_EQ(Metas.IndexOrdre()->ListeNumeros().Items(), (std::vector<uint32_t>{a, b, nouvelle}));
}

TEST_F(Matieres, TheNotDesignatedMetaSubjectMayGoButNotChange) {
  const uint32_t nonDesignee = Meta("Non désignée", OCMM_Util_NonDesignee);
  const uint32_t eps = Meta("EPS", OCMM_Pre_EPS);
  const uint32_t utilisateur = Meta("Atelier");
  EXPECT_FALSE(Metas.ModificationAutorisee(nonDesignee));
  EXPECT_TRUE(Metas.SuppressionAutorisee(nonDesignee));
  EXPECT_FALSE(Metas.ModificationAutorisee(eps));
  EXPECT_FALSE(Metas.SuppressionAutorisee(eps));
  EXPECT_TRUE(Metas.ModificationAutorisee(utilisateur));
  EXPECT_TRUE(Metas.SuppressionAutorisee(utilisateur));
  EXPECT_FALSE(Metas.SuppressionAutorisee(999));
  EXPECT_THROW(Meta("Autre EPS", OCMM_Pre_EPS), EExceptionCreationImpossible);
  EXPECT_EQ(Metas.MetaMatiereDOrigine(OCMM_Utilisateur), 0u);
  EXPECT_EQ(Metas.MetaMatiereEPS(), eps);
  // The display order puts the not-designated one first, then labels ignoring case.
  EXPECT_EQ(Metas.IndexAffichage()->ListeNumeros().Items(),
            (std::vector<uint32_t>{nonDesignee, utilisateur, eps}));
}

TEST_F(Matieres, HistoryOfArtsByOriginOrByItsExactLabel) {
  const uint32_t exact = Meta("HISTOIRE DES ARTS");
  const uint32_t casse = Meta("Histoire des arts ");
  const uint32_t origine = Meta("Arts", OCMM_Pre_HistoireDesArts);
  EXPECT_TRUE(Metas.EstHistoireDesArts(exact));
  EXPECT_FALSE(Metas.EstHistoireDesArts(casse));
  EXPECT_TRUE(Metas.EstHistoireDesArts(origine));
  EXPECT_FALSE(Metas.EstHistoireDesArts(0));
}

TEST_F(Matieres, TheTolerantLookupLooksAtOneRowOnly) {
  const uint32_t anglais = Meta("ANGLAIS");
  Meta("  Zoologie");
  EXPECT_EQ(Metas.ChercherParLibelle("anglais", true), anglais);
  // The key passes the row: "ANGLAIS" sorts before "Anglais ".
  EXPECT_EQ(Metas.ChercherParLibelle("Anglais ", true), 0u);
  EXPECT_EQ(Metas.ChercherParLibelle("Anglai", true), 0u);
  // Its label is the same once trimmed, but the row sorts before the key.
  EXPECT_EQ(Metas.ChercherParLibelle("Zoologie", true), 0u);

  const uint32_t svt = Matiere("Sciences", "SVT");
  EXPECT_EQ(Table.ChercherParLibelleEtCode("sciences", "svt", true), svt);
  EXPECT_EQ(Table.ChercherParLibelleEtCode("sciences", "PC", true), 0u);
}

TEST_F(Matieres, ADeletedSubjectIsLightGrey) {
  const uint32_t matiere = Matiere("Dessin");
  TypeMatiere modifiee = Table.Donnees(matiere);
  modifiee.CouleurMatiere = 0x0000FF;
  Table.Modifier(matiere, modifiee);
  EXPECT_EQ(Table.CouleurMatiere(matiere), 0x0000FF);
  Table.Supprimer(matiere);
  EXPECT_EQ(Table.CouleurMatiere(matiere), 0x00C0C0C0);
}

TEST_F(Matieres, LabelsJoinedUpToAMaximum) {
  const std::vector<uint32_t> matieres = {Matiere("Maths"), Matiere("Français"), 999,
                                          Matiere("Anglais")};
  EXPECT_EQ(Table.LibellesDeMatieres(matieres, 0, ", "), "Maths, Français, , Anglais");
  EXPECT_EQ(Table.LibellesDeMatieres({matieres[0], matieres[1], matieres[3]}, 2, ", "), "...");
  EXPECT_EQ(Table.LibellesDeMatieres({999, matieres[0]}, 2, "/"), "Maths");
}

TEST_F(Matieres, TheEmptySubjectStaysAndSpecialOnesAreFoundByOrigin) {
  const uint32_t vide = Matiere("");
  Table.SetMatiereVide(vide);
  EXPECT_FALSE(Table.ModificationAutorisee(vide));
  EXPECT_FALSE(Table.SuppressionAutorisee(vide));
  Matiere("Utilisateur");
  EXPECT_EQ(Table.MatiereDOrigine(OCMa_Utilisateur), 0u);
  TypeMatiere reservation = Table.NouvelArticle();
  reservation.Libelle = "Réservation";
  reservation.OrigineCreation = OCMa_Util_ReservationSalle;
  const uint32_t numero = Table.Creer(reservation);
  EXPECT_EQ(Table.MatiereReservationSalle(), numero);
  EXPECT_TRUE(Table.EstMatiereNonDesigneeOuReservationSalle(numero));
  EXPECT_FALSE(Table.EstMatiereNonDesigneeOuReservationSalle(0));
  const uint32_t vieScolaire = Matiere("Vie Scolaire ", "VS");
  Matiere(" vie scolaire", "avant");
  Matiere("Vie", "V");
  EXPECT_EQ(Table.MatiereVieScolaire(), vieScolaire);
}

TEST_F(Matieres, ANewSubjectTakesTheForecastGroupSize) {
  TBlocsParametresMrv::Reinitialiser(*Base);
  EXPECT_EQ(Table.NouvelArticle().EffectifParGroupe, 15u);
  IParametresPrevisionnelRW& previsionnel = ParametresDeBase<TParametresPrevisionnel>(*Base);
  previsionnel.SetNombreElevesParGroupeParDefaut(12);
  EXPECT_EQ(ParametresPrevisionnelDeBase(*Base), &previsionnel);
  EXPECT_EQ(Table.NouvelArticle().EffectifParGroupe, 12u);
}

TEST_F(Matieres, TheSubjectQueriesKeepTheBasesTables) {
  const auto requetes = CreerRequetesMatiere(*Base);
  const TTablesRequetesMatiere& tables = requetes->Tables();
  EXPECT_EQ(&tables.Matieres, &Table);
  EXPECT_EQ(&tables.SousMatieres, &Base->Table<TXiSousMatiere>());
  EXPECT_EQ(&tables.Cours, &Base->Table<TXiCours>());
  EXPECT_EQ(&tables.Classes, &Base->Table<TXiClasse>());
  EXPECT_EQ(&tables.RelationsMatiereMatiereGEP, &Base->Table<TXiRelationMatiereMatiereGEP>());
  EXPECT_EQ(tables.Services, nullptr);
  EXPECT_EQ(tables.QCM, nullptr);
}

TEST(Disciplines, DisplayModes) {
  auto gep = CreerPossede<TXiDisciplineGEP>();
  auto disciplines = CreerPossede<TXiDiscipline>(*gep);
  const uint32_t complete = disciplines->Creer(TypeDiscipline{0, " MATH ", 0, " Mathématiques"});
  const uint32_t sansLibelle = disciplines->Creer(TypeDiscipline{0, "PHY", 0, ""});
  struct {
    uint32_t Numero;
    uint8_t Mode;
    const char* Attendu;
  } cas[] = {
      {complete, 0, "MATH"},
      {complete, 1, "Mathématiques"},
      {complete, 2, "MATH - Mathématiques"},
      {complete, 3, "Mathématiques - MATH"},
      {complete, 4, "Mathématiques"},
      {complete, 5, ""},
      {sansLibelle, 2, "PHY"},
      {sansLibelle, 4, "PHY"},
      {999, 0, ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(disciplines->LibelleSelonMode(c.Numero, c.Mode, " - "), c.Attendu)
        << c.Numero << " mode " << int(c.Mode);
}

}  // namespace
}  // namespace calvane
