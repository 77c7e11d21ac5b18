/*
 * Checks the rules of the lists that mix predefined rows with the users' own: mentions, natures,
 * orientation models, disciplinary poles, languages and mail templates. Two layers enforce them.
 * The tables reject duplicates and bad references when a row is created, while the service decides
 * whether an existing row may be changed or deleted. The fixture builds one base and one service
 * over it; tests write straight to the tables and ask the service through RefuseParLeService.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/orientation/TableMrv_ModeleOrientation.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "transport/services/ServiceBase.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;
using Numeros = std::vector<uint32_t>;

// The smallest concrete service: it declares no proxies because the tests call its verification
// methods directly.
class TServiceListesEssai : public TServiceBase {
  CALVANE_CLASSE(TServiceListesEssai, TServiceBase)

 public:
  using TServiceBase::TServiceBase;

 protected:
  void DeclarerProxies() override {}
};

class ListesPredefinies : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return FBase->Table<X>();
  }
  // Whether the service refuses to change (or delete) the row with the
  // default-row result of its table.
  bool RefuseParLeService(TCustomXi& ATable, uint32_t ANumero, bool ASuppression) {
    // Just EResultat counts as a refusal; another exception type escapes and fails the test.
    try {
      if (ASuppression)
        FService->VerifierSuppressionArticle(ATable, ANumero);
      else
        FService->VerifierModificationArticle(ATable, ANumero);
    } catch (EResultat& AErreur) {
      const TRef<IResultat> resultat = AErreur.GetResultat();
      // The type of the result is checked too: a refusal for another reason still returns true but
      // records a failure.
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(resultat.get()), nullptr);
      return true;
    }
    return false;
  }

  // The base and the list are declared before the service because its construction uses both, and
  // they are destroyed after it.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceListesEssai> FService = Creer<TServiceListesEssai>(FListe, *FBase);
};

TEST_F(ListesPredefinies, OnlyMentionsOfPredefinedRowsMayChangeAndGo) {
  auto& mentions = Table<TXiMention>();
  auto& natures = Table<TXiNature>();
  auto& modeles = Table<TXiModeleOrientation>();
  TypeModeleOrientation standard = modeles.NouvelArticle();
  standard.Libelle = "Standard";
  standard.OrigineCreation = OCMO_Pre_Standard;
  TypeModeleOrientation perso = modeles.NouvelArticle();
  // The origin is left as NouvelArticle sets it, OCMO_Utilisateur, which makes this the
  // unprotected model.
  perso.Libelle = "Perso";
  // The initialisers create the rows in the order written, and each case keeps a reference to its
  // table under the common base class. Number 99 is a row that does not exist: it is refused like
  // a default row. A predefined mention, unlike a predefined nature or model, stays open to
  // change.
  const struct {
    const char* Nom;
    TCustomXi& Table;
    uint32_t Numero;
    bool Protege;
  } cas[] = {
      {"mention prédéfinie", mentions,
       mentions.Creer(TypeMention{0, "Félicitations", OCMent_Expl_Felicitations}), false},
      {"mention", mentions, mentions.Creer(TypeMention{0, "Bravo", OCMent_Utilisateur}), false},
      {"mention absente", mentions, 99, true},
      {"nature prédéfinie", natures,
       natures.Creer(TypeNature{0, TypeOrigineCreationNature::OCN_Pre_Passage, "Passage", 1}),
       true},
      {"nature", natures,
       natures.Creer(TypeNature{0, TypeOrigineCreationNature::OCN_Utilisateur, "Stage", 2}), false},
      {"nature absente", natures, 99, true},
      {"modèle prédéfini", modeles, modeles.Creer(standard), true},
      {"modèle", modeles, modeles.Creer(perso), false},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(RefuseParLeService(un.Table, un.Numero, false), un.Protege) << un.Nom;
    EXPECT_EQ(RefuseParLeService(un.Table, un.Numero, true), un.Protege) << un.Nom;
  }
}

// The origin acts as a unique key except for the user origin, which any number of rows may share.
// Each refused creation below repeats one thing while the rest differs, so the cause of the
// refusal is clear.
TEST_F(ListesPredefinies, UserRowsCoexistAndEachPredefinedOriginHasOneRow) {
  auto& mentions = Table<TXiMention>();
  mentions.Creer(TypeMention{0, "A", OCMent_Utilisateur});
  mentions.Creer(TypeMention{0, "B", OCMent_Utilisateur});
  const uint32_t encouragements =
      mentions.Creer(TypeMention{0, "Encouragements", OCMent_Expl_Encouragements});
  // The label is new, so it is the repeated origin that is refused; on the next line it is the
  // repeated label.
  EXPECT_ANY_THROW(mentions.Creer(TypeMention{0, "Encore", OCMent_Expl_Encouragements}));
  EXPECT_ANY_THROW(mentions.Creer(TypeMention{0, "A", OCMent_Utilisateur}));
  EXPECT_EQ(mentions.MentionDOrigine(OCMent_Expl_Encouragements), encouragements);
  EXPECT_EQ(mentions.MentionDOrigine(OCMent_Expl_Felicitations), 0u);
  // Two rows have the user origin, yet the answer is 0: that origin does not identify a single
  // row. 0 is also the answer for a predefined origin that has no row.
  EXPECT_EQ(mentions.MentionDOrigine(OCMent_Utilisateur), 0u);
  EXPECT_EQ(mentions.Libelle(encouragements), "Encouragements");
  // An unknown number gives an empty label and no exception.
  EXPECT_EQ(mentions.Libelle(encouragements + 40), "");

  auto& natures = Table<TXiNature>();
  using enum TypeOrigineCreationNature;
  natures.Creer(TypeNature{0, OCN_Utilisateur, "X", 0});
  natures.Creer(TypeNature{0, OCN_Utilisateur, "Y", 0});
  const uint32_t vieActive = natures.Creer(TypeNature{0, OCN_Pre_VieActive, "Vie active", 0});
  EXPECT_ANY_THROW(natures.Creer(TypeNature{0, OCN_Pre_VieActive, "Travail", 0}));
  EXPECT_EQ(natures.NatureDOrigine(OCN_Pre_VieActive), vieActive);
  EXPECT_EQ(natures.NatureDeLibelle("Vie active"), vieActive);
  // Labels are compared exactly; a trailing space is enough to miss the row.
  EXPECT_EQ(natures.NatureDeLibelle("Vie active "), 0u);

  auto& modeles = Table<TXiModeleOrientation>();
  TypeModeleOrientation modele = modeles.NouvelArticle();
  modele.OrigineCreation = OCMO_Pre_CSP;
  modele.Libelle = "CSP";
  const uint32_t csp = modeles.Creer(modele);
  // The label changes so that the origin is the one thing the second model has in common with the
  // first.
  modele.Libelle = "CSP bis";
  EXPECT_ANY_THROW(modeles.Creer(modele));
  EXPECT_EQ(modeles.ModeleDOrigine(OCMO_Pre_CSP), csp);

  auto& poles = Table<TXiPoleDisciplinaire>();
  poles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "Langues", 0});
  poles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "Sports", 0});
  const uint32_t arts = poles.Creer(TypePoleDisciplinaire{0, OCPD_Expl_Artistique, "Arts", 0});
  EXPECT_ANY_THROW(poles.Creer(TypePoleDisciplinaire{0, OCPD_Expl_Artistique, "Musique", 0}));
  EXPECT_EQ(poles.PoleDOrigine(OCPD_Expl_Artistique), arts);
  EXPECT_EQ(poles.PoleDeLibelle("Arts"), arts);

  auto& langues = Table<TXiLV1>();
  langues.Creer(TypeLV1{0, "Anglais"});
  EXPECT_ANY_THROW(langues.Creer(TypeLV1{0, "Anglais"}));
}

TEST_F(ListesPredefinies, ANewOrientationModelShowsEveryColumnInOrderAtItsDefaultWidth) {
  const TypeModeleOrientation modele = Table<TXiModeleOrientation>().NouvelArticle();
  EXPECT_EQ(modele.OrigineCreation, OCMO_Utilisateur);
  for (size_t colonne = 0; colonne < kNombreColonnesStatOrientation; ++colonne) {
    // Ranks start at 1 while columns are indexed from 0, so column 0 has rank 1.
    EXPECT_EQ(modele.TabRangCol[colonne], colonne + 1);
    EXPECT_TRUE(modele.TabVisibleCol[colonne]);
  }
  // Widths are indexed by column, then by screen size. This column narrows from 85 to 50 at
  // 1152x864 and keeps 50 up to the last size.
  const auto& cycle = modele.TabLargeurCol[ColStatOrientationClasseCycle];
  EXPECT_EQ(cycle[TailleCol640X480], 85);
  EXPECT_EQ(cycle[TailleCol1024X768], 85);
  for (size_t taille = TailleCol1152X864; taille < kNombreTaillesColonne; ++taille)
    EXPECT_EQ(cycle[taille], 50) << taille;
  EXPECT_EQ(modele.TabLargeurCol[ColStatOrientationClasseSexe][TailleColImp], 40);
  EXPECT_EQ(modele.TabLargeurCol[ColStatOrientationClasseReponseParent][TailleCol800X600], 40);
}

// Protection rests on the number held in NumeroPoleVide and not on the row's origin, so whoever
// loads or creates the empty pole has to record its number there.
TEST_F(ListesPredefinies, TheEmptyPoleIsProtectedOnlyWhileItIsKnown) {
  auto& poles = Table<TXiPoleDisciplinaire>();
  const uint32_t vide = poles.Creer(TypePoleDisciplinaire{0, OCPD_Vide, "", 0});
  const uint32_t sciences =
      poles.Creer(TypePoleDisciplinaire{0, OCPD_Expl_Scientifique, "Sciences", 0});
  // The row already has the origin OCPD_Vide, but NumeroPoleVide has not been set yet, so the
  // change is allowed.
  EXPECT_FALSE(RefuseParLeService(poles, vide, false));
  poles.NumeroPoleVide = vide;
  EXPECT_TRUE(RefuseParLeService(poles, vide, false));
  EXPECT_TRUE(RefuseParLeService(poles, vide, true));
  // A pole with a predefined origin may still be deleted; the recorded empty one is the exception.
  EXPECT_FALSE(RefuseParLeService(poles, sciences, true));
  TXiPoleDisciplinaire copie(Table<TXiProfesseur>());
  // The number travels with the rows. Without it the copy would hold the same empty pole
  // unprotected.
  copie.Assigner(poles);
  EXPECT_EQ(copie.NumeroPoleVide, vide);
  poles.Vider();
  // Emptying must also forget the number, or a later row that received the same one would be
  // protected by accident.
  EXPECT_EQ(poles.NumeroPoleVide, 0u);
  const uint32_t nouveau = poles.Creer(TypePoleDisciplinaire{0, OCPD_Vide, "", 0});
  EXPECT_FALSE(RefuseParLeService(poles, nouveau, true));
}

TEST_F(ListesPredefinies, APoleNamesALiveCoordinatorOrNone) {
  auto& professeurs = Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Nom = "MARTIN";
  // The qualified call goes to the base class's Creer, which takes a pointer to the record. The
  // pole table needs this row because it checks its coordinator.
  const uint32_t martin = professeurs.TCustomXi::Creer(&professeur);
  auto& poles = Table<TXiPoleDisciplinaire>();
  // The last field is the coordinator's number, and 0 means none, which is accepted without a
  // lookup failure.
  const uint32_t sans = poles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "Sans", 0});
  const uint32_t lettres = poles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "Z", martin});
  const uint32_t arts = poles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "A", martin});
  EXPECT_NE(sans, 0u);
  // The labels "Z" and "A" run against the creation order, so the result shows that the list
  // follows row numbers.
  EXPECT_EQ(poles.PolesDeCoordinateur(martin), (Numeros{lettres, arts}));
  EXPECT_TRUE(poles.PolesDeCoordinateur(martin + 40).empty());
  // Any other number has to belong to an existing teacher; martin + 40 does not.
  EXPECT_THROW(poles.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, "B", martin + 40}),
               EExceptionReferencementInvalide);
}

TEST_F(ListesPredefinies, MailTemplateLabelsAreDistinctWithinACategory) {
  auto& mails = Table<TXiMailType>();
  TypeMailTypeCP mail = mails.NouvelArticle();
  mail.Libelle = "Rappel";
  mail._Categorie = ValeurCategorie(CMM_FicheAbsences);
  mails.Creer(mail);
  mail._Categorie = ValeurCategorie(CMM_Divers);
  mails.Creer(mail);
  // "Rappel" was accepted once in each of two categories; this third creation repeats the pair of
  // label and category.
  EXPECT_ANY_THROW(mails.Creer(mail));
  EXPECT_EQ(ValeurCategorie(CMM_FicheCours), 0);
  EXPECT_EQ(ValeurCategorie(CMM_Divers), 4);
  // The categories run from 0 to 4, so 5 is the first value out of range and throws instead of
  // being stored.
  EXPECT_THROW(ValeurCategorie(static_cast<TypeCategorieModeleMail>(5)), ERangeError);
}

}  // namespace
}  // namespace calvane
