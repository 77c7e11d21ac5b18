/*
 * Checks the link tables between meta-subjects, pupils, teachers and levels, and those between
 * teachers and AHE. The fixture adds one meta-subject and one level to a base that already has
 * subjects, pupils and teachers. Each test creates links, tries a duplicate or a bad reference
 * that must throw, then reads the rows back by full key or as ordered lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class LiensMetaMatieresEtAHE : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  LiensMetaMatieresEtAHE() {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = "Sciences";
    FMeta = Table<TXiMetaMatiere>().Creer(meta);
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "3e";
    FNiveau = Table<TXiNiveau>().Creer(niveau);
  }
  // The meta-subject is fixed to FMeta, so two calls differ only by subject and pupil.
  uint32_t LienEleve(uint32_t AMatiere, uint32_t AEleve) {
    TypeRelationMetaMatiereEleve lien;
    lien.NumeroMetaMatiere = FMeta;
    lien.NumeroMatiere = AMatiere;
    lien.NumeroEleve = AEleve;
    return Table<TXiRelationMetaMatiereEleve>().Creer(lien);
  }
  uint32_t AHE(const char* ACode, const char* ALibelle) {
    TypeAHE ahe;
    ahe.Code = ACode;
    ahe.Libelle = ALibelle;
    return Table<TXiAHE>().Creer(ahe);
  }
  // Each link gets the same two hours; the tests look at who is linked, not at the duration.
  uint32_t LienAHE(uint32_t AProfesseur, uint32_t AAHE) {
    TypeRelationProfAHE lien;
    lien.NumeroProfesseur = AProfesseur;
    lien.NumeroAHE = AAHE;
    lien.DureeAHE = TypeDuree::Heures(2);
    return Table<TXiRelationProfAHE>().Creer(lien);
  }

  uint32_t FMeta = 0;
  uint32_t FNiveau = 0;
};

TEST_F(LiensMetaMatieresEtAHE, APupilFallsUnderAMetaSubjectOncePerSubject) {
  // French is linked first, but subject numbers come from the base fixture. The expected order is
  // therefore worked out at run time from whichever number is lower.
  const uint32_t parFrancais = LienEleve(FFrancais, FEleve3A);
  const uint32_t parMaths = LienEleve(FMaths, FEleve3A);
  EXPECT_NE(parMaths, 0u);
  // The key is meta-subject, subject and pupil together: the same pupil may come under FMeta
  // through French and through maths, but not twice through maths.
  EXPECT_ANY_THROW(LienEleve(FMaths, FEleve3A));
  auto& liens = Table<TXiRelationMetaMatiereEleve>();
  EXPECT_EQ(liens.ChercherRelation(FMeta, FMaths, FEleve3A), parMaths);
  // In subject order, whatever the order of creation.
  const Numeros parMatiere =
      FMaths < FFrancais ? Numeros{parMaths, parFrancais} : Numeros{parFrancais, parMaths};
  EXPECT_EQ(liens.ListerParMetaMatiereEtEleve(FMeta, FEleve3A), parMatiere);
  EXPECT_TRUE(liens.ListerParMetaMatiereEtEleve(FMeta, FEleve3B).empty());
}

// Code and label form the key together, so changing either one is enough for a new row and only
// the exact pair is refused.
TEST_F(LiensMetaMatieresEtAHE, TwoAHEShareACodeUnderDifferentLabels) {
  const uint32_t courte = AHE("01", "Chorale");
  EXPECT_NE(AHE("01", "Chorale du collège"), 0u);
  EXPECT_ANY_THROW(AHE("01", "Chorale"));
  EXPECT_NE(AHE("02", "Chorale"), 0u);
  // Two rows carry the code 01. The lookup gives "Chorale", which is both the first created and
  // the first by label.
  EXPECT_EQ(Table<TXiAHE>().AHEDeCode(Etablissement, "01"), courte);
}

TEST_F(LiensMetaMatieresEtAHE, TheEmptyTeacherHoldsNoAHEAndATeacherHoldsOneOnce) {
  const uint32_t chorale = AHE("01", "Chorale");
  const uint32_t theatre = AHE("02", "Théâtre");
  const uint32_t titulaire = LienAHE(FTitulaire, chorale);
  const uint32_t autre = LienAHE(FAutre, chorale);
  const uint32_t theatreTitulaire = LienAHE(FTitulaire, theatre);
  // The empty teacher has a number, but a link to it is refused with the same exception as a link
  // to an AHE that does not exist.
  EXPECT_THROW(LienAHE(Table<TXiProfesseur>().ProfesseurVide, chorale),
               EExceptionReferencementInvalide);
  EXPECT_THROW(LienAHE(FCoA, 999), EExceptionReferencementInvalide);
  EXPECT_ANY_THROW(LienAHE(FTitulaire, chorale));
  auto& liens = Table<TXiRelationProfAHE>();
  // The lists are read while this array is being built, after the refused attempts. Their exact
  // contents therefore also show that a refused link leaves no row behind: two rows for the first
  // teacher, two for the choir.
  const struct {
    Numeros Liste;
    Numeros Attendue;
  } cas[] = {{liens.ListerParProfesseur(FTitulaire), {titulaire, theatreTitulaire}},
             {liens.ListerParProfesseur(FCoB), {}},
             {liens.ListerParAHE(chorale), {titulaire, autre}},
             {liens.ListerParAHE(theatre), {theatreTitulaire}}};
  for (const auto& un : cas) EXPECT_EQ(un.Liste, un.Attendue);
}

// Teacher, meta-subject and level form the key, and the same row must be found through each of the
// three lists.
TEST_F(LiensMetaMatieresEtAHE, ATeachersSumsPerMetaSubjectAndLevel) {
  auto& liens = Table<TXiRelationProfMetaMatiere>();
  TypeRelationProfMetaMatiere lien;
  lien.NumeroProfesseur = FTitulaire;
  lien.NumeroMetaMatiere = FMeta;
  lien.NumeroNiveau = FNiveau;
  const uint32_t numero = liens.Creer(lien);
  EXPECT_ANY_THROW(liens.Creer(lien));
  EXPECT_EQ(liens.ChercherRelation(FMeta, FNiveau, FTitulaire), numero);
  EXPECT_EQ(liens.ListerParProfesseur(FTitulaire), Numeros{numero});
  EXPECT_EQ(liens.ListerParNiveau(FNiveau), Numeros{numero});
  EXPECT_EQ(liens.ListerParMetaMatiere(FMeta), Numeros{numero});
  lien.NumeroProfesseur = FCoA;
  // Teacher and meta-subject are valid here, so the refusal comes from the level: 0 is not
  // accepted as "no level".
  lien.NumeroNiveau = 0;
  EXPECT_THROW(liens.Creer(lien), EExceptionReferencementInvalide);
}

TEST_F(LiensMetaMatieresEtAHE, ALevelsMetaSubjectsByOrderShownFromTheStart) {
  auto& liens = Table<TXiRelationNiveauMetaMatiere>();
  const TypeRelationNiveauMetaMatiere nouveau = liens.NouvelArticle();
  EXPECT_TRUE(nouveau.EstAffiche);
  EXPECT_EQ(nouveau.Ordre, 0u);
  TypeMetaMatiere autre = Table<TXiMetaMatiere>().NouvelArticle();
  autre.Libelle = "Lettres";
  const uint32_t lettres = Table<TXiMetaMatiere>().Creer(autre);
  // Starts from NouvelArticle so that the defaults checked above are kept, and returns the number
  // of the new row.
  auto lier = [&](uint32_t AMeta, uint32_t AOrdre) {
    TypeRelationNiveauMetaMatiere lien = liens.NouvelArticle();
    lien.NumeroNiveau = FNiveau;
    lien.NumeroMetaMatiere = AMeta;
    lien.Ordre = AOrdre;
    return liens.Creer(lien);
  };
  // Sciences is created first but with order 2, and Lettres second with order 1. The list by level
  // must give Lettres first, so it follows Ordre and not creation.
  const uint32_t sciences = lier(FMeta, 2);
  const uint32_t premier = lier(lettres, 1);
  // A different order does not make a different row: Ordre is outside the key.
  EXPECT_ANY_THROW(lier(FMeta, 3)) << "one row per meta-subject and level";
  EXPECT_EQ(liens.ListerParNiveau(FNiveau), (Numeros{premier, sciences}));
  EXPECT_EQ(liens.ChercherParMetaMatiereEtNiveau(FMeta, FNiveau), sciences);
  EXPECT_EQ(liens.ListerParMetaMatiere(lettres), Numeros{premier});
}

}  // namespace
}  // namespace calvane
