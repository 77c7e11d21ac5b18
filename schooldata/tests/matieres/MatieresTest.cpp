/*
 * Checks the rules of the subject and meta-subject tables against rows created in a new test base
 * for each test. The helpers start from the table's own new-row defaults, overwrite a few fields
 * and return the number given at creation, and the tests then put questions to the tables by that
 * number. Numbers 0 and 999 stand for no row and for a row that was not created. The last test
 * needs no base: it builds the two discipline tables on their own and runs a list of display
 * cases.
 */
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
  // AOrdre defaults to the largest 32-bit value, the same one NouvelArticle gives, so a row
  // created without an order lands behind the ordered ones.
  uint32_t Meta(std::string ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur,
                uint32_t AOrdre = 0xFFFFFFFF) {
    TypeMetaMatiere meta = FMetas.NouvelArticle();
    meta.Libelle = std::move(ALibelle);
    meta.OrigineCreation = AOrigine;
    meta.Ordre = AOrdre;
    return FMetas.Creer(meta);
  }
  uint32_t Matiere(std::string ALibelle, std::string ACode = "") {
    TypeMatiere matiere = FMatieres.NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    matiere.Code = std::move(ACode);
    return FMatieres.Creer(matiere);
  }

  // Members are initialised in declaration order, so the base must stay above the two references,
  // which point at tables it owns.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiMetaMatiere& FMetas = FBase->Table<TXiMetaMatiere>();
  TXiMatiere& FMatieres = FBase->Table<TXiMatiere>();
};

TEST_F(Matieres, ANewMetaSubjectSortsAfterEveryOtherByOrder) {
  const uint32_t b = Meta("B", OCMM_Utilisateur, 2);
  const uint32_t a = Meta("A", OCMM_Utilisateur, 1);
  // By label "AAA" would fall between "A" and "B"; it is expected last, so the order field decides
  // and not the label.
  const uint32_t nouvelle = Meta("AAA");
  EXPECT_EQ(FMetas.NouvelArticle().Ordre, 0xFFFFFFFFu);
  EXPECT_EQ(FMetas.NouvelArticle().CouleurMeta, 0x0000FFFF);
  EXPECT_EQ(FMetas.IndexOrdre()->ListeNumeros().Items(), (std::vector<uint32_t>{a, b, nouvelle}));
}

TEST_F(Matieres, TheNotDesignatedMetaSubjectMayGoButNotChange) {
  const uint32_t nonDesignee = Meta("Non désignée", OCMM_Util_NonDesignee);
  const uint32_t eps = Meta("EPS", OCMM_Pre_EPS);
  const uint32_t utilisateur = Meta("Atelier");
  EXPECT_FALSE(FMetas.ModificationAutorisee(nonDesignee));
  EXPECT_TRUE(FMetas.SuppressionAutorisee(nonDesignee));
  EXPECT_FALSE(FMetas.ModificationAutorisee(eps));
  EXPECT_FALSE(FMetas.SuppressionAutorisee(eps));
  EXPECT_TRUE(FMetas.ModificationAutorisee(utilisateur));
  EXPECT_TRUE(FMetas.SuppressionAutorisee(utilisateur));
  // A number without a row is refused, not treated as a user's row.
  EXPECT_FALSE(FMetas.SuppressionAutorisee(999));
  // A predefined origin can be held by one row only, whatever its label. User rows share theirs
  // freely, which is why asking for the user origin gives 0 although "Atelier" exists.
  EXPECT_THROW(Meta("Autre EPS", OCMM_Pre_EPS), EExceptionCreationImpossible);
  EXPECT_EQ(FMetas.MetaMatiereDOrigine(OCMM_Utilisateur), 0u);
  EXPECT_EQ(FMetas.MetaMatiereEPS(), eps);
  // The display order puts the not-designated one first, then labels ignoring case.
  EXPECT_EQ(FMetas.IndexAffichage()->ListeNumeros().Items(),
            (std::vector<uint32_t>{nonDesignee, utilisateur, eps}));
}

TEST_F(Matieres, HistoryOfArtsByOriginOrByItsExactLabel) {
  const uint32_t exact = Meta("HISTOIRE DES ARTS");
  // Differs from the exact label in both case and a trailing space, and the label test forgives
  // neither. With the predefined origin the label no longer matters, as "Arts" shows.
  const uint32_t casse = Meta("Histoire des arts ");
  const uint32_t origine = Meta("Arts", OCMM_Pre_HistoireDesArts);
  EXPECT_TRUE(FMetas.EstHistoireDesArts(exact));
  EXPECT_FALSE(FMetas.EstHistoireDesArts(casse));
  EXPECT_TRUE(FMetas.EstHistoireDesArts(origine));
  EXPECT_FALSE(FMetas.EstHistoireDesArts(0));
}

TEST_F(Matieres, TheTolerantLookupLooksAtOneRowOnly) {
  const uint32_t anglais = Meta("ANGLAIS");
  Meta("  Zoologie");
  EXPECT_EQ(FMetas.ChercherParLibelle("anglais", true), anglais);
  // The key passes the row: "ANGLAIS" sorts before "Anglais ".
  EXPECT_EQ(FMetas.ChercherParLibelle("Anglais ", true), 0u);
  // The search lands on "ANGLAIS", the first row after the key, but the labels differ, so a mere
  // prefix is not a match.
  EXPECT_EQ(FMetas.ChercherParLibelle("Anglai", true), 0u);
  // Its label is the same once trimmed, but the row sorts before the key.
  EXPECT_EQ(FMetas.ChercherParLibelle("Zoologie", true), 0u);

  const uint32_t svt = Matiere("Sciences", "SVT");
  EXPECT_EQ(FMatieres.ChercherParLibelleEtCode("sciences", "svt", true), svt);
  // The label matches and only the code differs: both have to agree.
  EXPECT_EQ(FMatieres.ChercherParLibelleEtCode("sciences", "PC", true), 0u);
}

TEST_F(Matieres, ADeletedSubjectIsLightGrey) {
  const uint32_t matiere = Matiere("Dessin");
  TypeMatiere modifiee = FMatieres.Donnees(matiere);
  modifiee.CouleurMatiere = 0x0000FF;
  FMatieres.Modifier(matiere, modifiee);
  // Read before the deletion as well, so that the grey below can only come from the row being
  // gone.
  EXPECT_EQ(FMatieres.CouleurMatiere(matiere), 0x0000FF);
  FMatieres.Supprimer(matiere);
  EXPECT_EQ(FMatieres.CouleurMatiere(matiere), 0x00C0C0C0);
}

TEST_F(Matieres, LabelsJoinedUpToAMaximum) {
  const std::vector<uint32_t> matieres = {Matiere("Maths"), Matiere("Français"), 999,
                                          Matiere("Anglais")};
  // A maximum of 0 sets no limit. The unknown 999 counts as an empty label and leaves its place
  // between two separators.
  EXPECT_EQ(FMatieres.LibellesDeMatieres(matieres, 0, ", "), "Maths, Français, , Anglais");
  // Three labels against a maximum of 2 give the dots alone, not the first two labels followed by
  // dots.
  EXPECT_EQ(FMatieres.LibellesDeMatieres({matieres[0], matieres[1], matieres[3]}, 2, ", "), "...");
  // At the head of the list an unknown number adds neither text nor separator, and two entries
  // still fit a maximum of 2.
  EXPECT_EQ(FMatieres.LibellesDeMatieres({999, matieres[0]}, 2, "/"), "Maths");
}

TEST_F(Matieres, TheEmptySubjectStaysAndSpecialOnesAreFoundByOrigin) {
  const uint32_t vide = Matiere("");
  // The blank label is not enough here: the table is told which row is its empty subject, and that
  // row is then closed to change and deletion.
  FMatieres.SetMatiereVide(vide);
  EXPECT_FALSE(FMatieres.ModificationAutorisee(vide));
  EXPECT_FALSE(FMatieres.SuppressionAutorisee(vide));
  Matiere("Utilisateur");
  EXPECT_EQ(FMatieres.MatiereDOrigine(OCMa_Utilisateur), 0u);
  TypeMatiere reservation = FMatieres.NouvelArticle();
  reservation.Libelle = "Réservation";
  reservation.OrigineCreation = OCMa_Util_ReservationSalle;
  const uint32_t numero = FMatieres.Creer(reservation);
  EXPECT_EQ(FMatieres.MatiereReservationSalle(), numero);
  EXPECT_TRUE(FMatieres.EstMatiereNonDesigneeOuReservationSalle(numero));
  EXPECT_FALSE(FMatieres.EstMatiereNonDesigneeOuReservationSalle(0));
  // Found in spite of its capitals and trailing space, and preferred to the later row that has a
  // leading space. "Vie" alone is not taken.
  const uint32_t vieScolaire = Matiere("Vie Scolaire ", "VS");
  Matiere(" vie scolaire", "avant");
  Matiere("Vie", "V");
  EXPECT_EQ(FMatieres.MatiereVieScolaire(), vieScolaire);
}

TEST_F(Matieres, ANewSubjectTakesTheForecastGroupSize) {
  // The parameter blocks are reset first, so the 15 below is the starting value and not one left
  // by other code.
  TBlocsParametresMrv::Reinitialiser(*FBase);
  EXPECT_EQ(FMatieres.NouvelArticle().EffectifParGroupe, 15u);
  IParametresPrevisionnelRW& previsionnel = ParametresDeBase<TParametresPrevisionnel>(*FBase);
  previsionnel.SetNombreElevesParGroupeParDefaut(12);
  // Both accessors must give the same object; otherwise the 12 set through one would not reach the
  // new rows.
  EXPECT_EQ(ParametresPrevisionnelDeBase(*FBase), &previsionnel);
  EXPECT_EQ(FMatieres.NouvelArticle().EffectifParGroupe, 12u);
}

TEST_F(Matieres, TheSubjectQueriesKeepTheBasesTables) {
  const auto requetes = CreerRequetesMatiere(*FBase);
  const TTablesRequetesMatiere& tables = requetes->Tables();
  // Addresses are compared, not contents: the queries must work on the base's own tables, not on
  // copies.
  EXPECT_EQ(&tables.Matieres, &FMatieres);
  EXPECT_EQ(&tables.SousMatieres, &FBase->Table<TXiSousMatiere>());
  EXPECT_EQ(&tables.Cours, &FBase->Table<TXiCours>());
  EXPECT_EQ(&tables.Classes, &FBase->Table<TXiClasse>());
  EXPECT_EQ(&tables.RelationsMatiereMatiereGEP, &FBase->Table<TXiRelationMatiereMatiereGEP>());
  EXPECT_EQ(tables.Services, nullptr);
  EXPECT_EQ(tables.QCM, nullptr);
}

TEST(Disciplines, DisplayModes) {
  auto gep = CreerPossede<TXiDisciplineGEP>();
  // Built on the table above, which is declared first and so is destroyed last.
  auto disciplines = CreerPossede<TXiDiscipline>(*gep);
  // The spaces around the code and before the label are there to be trimmed; no expected text
  // below keeps them.
  const uint32_t complete = disciplines->Creer(TypeDiscipline{0, " MATH ", 0, " Mathématiques"});
  const uint32_t sansLibelle = disciplines->Creer(TypeDiscipline{0, "PHY", 0, ""});
  // Modes 0 to 3 give the code, the label, code then label, and label then code. Mode 4 gives the
  // label, or the code when there is no label, and 5 gives an empty text. With one part empty the
  // separator goes too: mode 2 gives "PHY", not "PHY - ".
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
