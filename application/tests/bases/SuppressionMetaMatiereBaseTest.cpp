// A meta-subject deleted in a server-made base takes with it, each through its own service, the
// booklet, history, level, appraisal, exam, teacher and pupil rows that name it, and hands its
// subjects to the "non désignée" meta-subject; a predefined one is refused, and the clean-up of
// unused meta-subjects keeps every one still named.

#include <gtest/gtest.h>

#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"

namespace calvane {
namespace {

using essai::KIdentsCharges;
using essai::LigneChargee;
using essai::TBaseRouteeEssai;

// A row of one table that names the meta-subject, stored as loaded.
struct TCasLigne {
  // Serves both as the trace shown when a case fails and as the label of the meta-subject made for
  // it.
  const char* Nom;
  // Plain function pointers let rows of different table types share one array. Charger returns the
  // number of the stored row, which is what Existe takes.
  uint32_t (*Charger)(TBaseXi& ABase, uint32_t AMeta, uint32_t AIdent);
  bool (*Existe)(TBaseXi& ABase, uint32_t ALigne);
};

// ARang, when given, is a field of a unique key that the row's Ident then fills, so that rows
// of two meta-subjects can stand side by side.
template <class T, auto AChamp, auto ARang = nullptr>
TCasLigne Cas(const char* ANom) {
  // The elements follow the field order of TCasLigne. The lambdas capture nothing, which is what
  // allows them to convert to function pointers; the fields they need reach them as template
  // arguments.
  return {
      ANom,
      [](TBaseXi& ABase, uint32_t AMeta, uint32_t AIdent) {
        auto ligne = TableDeBase<T>(ABase).NouvelArticle();
        ligne.*AChamp = AMeta;
        // With the default nullptr this statement is discarded at compile time, which is needed
        // because a null pointer cannot be applied as a pointer to member. For the booklet
        // teaching it puts the Ident in RangAffichage, so two rows loaded with different Idents
        // also get different ranks.
        if constexpr (ARang != nullptr) ligne.*ARang = static_cast<int32_t>(AIdent);
        return LigneChargee<T>(ABase, AIdent, ligne);
      },
      [](TBaseXi& ABase, uint32_t ALigne) { return TableDeBase<T>(ABase).ArticleExiste(ALigne); }};
}

// Order matters: other tests take the annual appraisal by its position, kLignesDeMeta[4]. A new
// case belongs at the end, or those indexes have to change with it.
const TCasLigne kLignesDeMeta[] = {
    Cas<TXiCorrespondanceLivretScolaire, &TypeCorrespondanceLivretScolaire::NumeroMetaMatiere>(
        "booklet correspondence"),
    Cas<TXiEnseignementLivretScolaire, &TypeEnseignementLivretScolaire::NumeroMetaMatiere,
        &TypeEnseignementLivretScolaire::RangAffichage>("booklet teaching"),
    Cas<TXiHistorique, &TypeHistorique::NumeroMetaMatiere>("history row"),
    Cas<TXiRelationNiveauMetaMatiere, &TypeRelationNiveauMetaMatiere::NumeroMetaMatiere>(
        "level link"),
    Cas<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::NumeroMetaMatiere>("annual appraisal"),
    Cas<TXiRelationExamenScolaireMetaMatiere,
        &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere>("school-exam link"),
    Cas<TXiRelationProfMetaMatiere, &TypeRelationProfMetaMatiere::NumeroMetaMatiere>(
        "teacher link"),
    Cas<TXiRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere>(
        "pupil link"),
};

class SuppressionMetaMatiereBase : public testing::Test {
 protected:
  // Runs once, before the first fixture object of the suite, so the server units are registered by
  // the time FServeur is constructed.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  SuppressionMetaMatiereBase() {
    FMetas = FServeur.FLocale->GetProxyParInterface<IServiceMetaMatiere>();
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  // The default origin is a user's, which the service agrees to delete. A test that wants a
  // refusal passes one of the predefined origins instead. The row is loaded directly and does not
  // go through the service.
  uint32_t Meta(const char* ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    TypeMetaMatiere meta = TableDeBase<TXiMetaMatiere>(Base()).NouvelArticle();
    meta.Libelle = ALibelle;
    meta.OrigineCreation = AOrigine;
    return LigneChargee<TXiMetaMatiere>(Base(), ++FIdent, meta);
  }
  // Finds the row or creates it, so a test can call this without knowing whether the base already
  // has one.
  uint32_t NonDesignee() {
    uint32_t numero = 0;
    FMetas->ChercherOuCreerNonDesignee(numero);
    return numero;
  }

  // Declared before FMetas, so it is constructed first and destroyed last: the proxy is released
  // while the server it came from still exists.
  TBaseRouteeEssai FServeur;
  TRef<IServiceMetaMatiere> FMetas;
  // One counter for all the tables. It is incremented before each use, so the first Ident handed
  // out is KIdentsCharges + 1.
  uint32_t FIdent = KIdentsCharges;
};

// Each turn takes one table and loads two rows, one naming a new meta-subject and one naming the
// "non désignée" one. After the deletion the first must be gone and the second still there, which
// rules out a service that empties its whole table.
TEST_F(SuppressionMetaMatiereBase, EveryRowNamingTheMetaSubjectGoesWithIt) {
  const uint32_t nonDesignee = NonDesignee();
  ASSERT_NE(nonDesignee, 0u);
  for (const TCasLigne& cas : kLignesDeMeta) {
    SCOPED_TRACE(cas.Nom);
    const uint32_t meta = Meta(cas.Nom);
    ASSERT_NE(meta, 0u);
    // Both loads are checked against 0 before the deletion, because a row that was never stored
    // would look like one correctly deleted.
    const uint32_t ligne = cas.Charger(Base(), meta, ++FIdent);
    ASSERT_NE(ligne, 0u);
    const uint32_t autre = cas.Charger(Base(), nonDesignee, ++FIdent);
    ASSERT_NE(autre, 0u);
    FMetas->Supprimer(meta);
    EXPECT_FALSE(TableDeBase<TXiMetaMatiere>(Base()).ArticleExiste(meta));
    EXPECT_FALSE(cas.Existe(Base(), ligne));
    EXPECT_TRUE(cas.Existe(Base(), autre)) << "another meta-subject's row stays";
  }
}

TEST_F(SuppressionMetaMatiereBase, ItsSubjectsGoToTheNonDesigneeMetaSubject) {
  // Fetched before the deletion, so there is a known row number to compare with the one the
  // subject ends up with.
  const uint32_t nonDesignee = NonDesignee();
  const uint32_t meta = Meta("Sciences");
  TypeMatiere matiere = TableDeBase<TXiMatiere>(Base()).NouvelArticle();
  matiere.Code = "PHY";
  matiere.NumeroMetaMatiere = meta;
  const uint32_t physique = LigneChargee<TXiMatiere>(Base(), ++FIdent, matiere);
  // Adds an annual appraisal, so that the same deletion has a row to remove as well as a subject
  // to hand over.
  kLignesDeMeta[4].Charger(Base(), meta, ++FIdent);
  FMetas->Supprimer(meta);
  EXPECT_FALSE(TableDeBase<TXiMetaMatiere>(Base()).ArticleExiste(meta));
  EXPECT_EQ(TableDeBase<TXiMatiere>(Base()).Donnees(physique).NumeroMetaMatiere, nonDesignee);
}

// The "non désignée" meta-subject itself may go: its subjects are then left without one rather
// than handed back to the row being deleted.
TEST_F(SuppressionMetaMatiereBase, TheNonDesigneeMetaSubjectGoesAndLeavesItsSubjectsWithoutOne) {
  const uint32_t nonDesignee = NonDesignee();
  TypeMatiere matiere = TableDeBase<TXiMatiere>(Base()).NouvelArticle();
  matiere.Code = "DIV";
  matiere.NumeroMetaMatiere = nonDesignee;
  const uint32_t divers = LigneChargee<TXiMatiere>(Base(), ++FIdent, matiere);
  FMetas->Supprimer(nonDesignee);
  EXPECT_FALSE(TableDeBase<TXiMetaMatiere>(Base()).ArticleExiste(nonDesignee));
  // 0 stands for no meta-subject. The subject itself stays, as reading its row here requires.
  EXPECT_EQ(TableDeBase<TXiMatiere>(Base()).Donnees(divers).NumeroMetaMatiere, 0u);
}

TEST_F(SuppressionMetaMatiereBase, APredefinedMetaSubjectIsRefusedWithItsRows) {
  // The origin makes this row predefined. The appraisal loaded with it shows that the refusal
  // comes before any dependent row is removed.
  const uint32_t francais = Meta("Français bis", OCMM_Pre_Francais);
  const uint32_t appreciation = kLignesDeMeta[4].Charger(Base(), francais, ++FIdent);
  EXPECT_ANY_THROW(FMetas->Supprimer(francais));
  EXPECT_TRUE(TableDeBase<TXiMetaMatiere>(Base()).ArticleExiste(francais));
  EXPECT_TRUE(kLignesDeMeta[4].Existe(Base(), appreciation));
}

TEST_F(SuppressionMetaMatiereBase, TheCleanUpKeepsEveryMetaSubjectStillNamed) {
  // Three rows, one for each outcome: a user's row that nothing names goes, a user's row named by
  // an appraisal stays, and a predefined row stays although nothing in this test names it.
  const uint32_t inutilisee = Meta("Inutilisée");
  const uint32_t appreciee = Meta("Appréciée");
  kLignesDeMeta[4].Charger(Base(), appreciee, ++FIdent);
  const uint32_t predefinie = Meta("Latin bis", OCMM_Pre_Latin);
  FMetas->SupprimerInutilisees(OOT_ContinuerSiErreur);
  auto& metas = TableDeBase<TXiMetaMatiere>(Base());
  EXPECT_FALSE(metas.ArticleExiste(inutilisee));
  EXPECT_TRUE(metas.ArticleExiste(appreciee));
  EXPECT_TRUE(metas.ArticleExiste(predefinie));
}

}  // namespace
}  // namespace calvane
