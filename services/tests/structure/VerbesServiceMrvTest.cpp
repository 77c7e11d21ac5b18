// The verbs every school-data service shares, on the tracks table, whose predefined rows are
// protected: deletions one by one and by array under each option, whole-row changes that keep
// the row's identity, and the refusals of protected rows and of unlisted services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// A service of the tracks made of the shared verbs only.
class TServiceFiliereEssai : public TServiceMorvex {
  CALVANE_CLASSE(TServiceFiliereEssai, TServiceMorvex)

 public:
  // AFilieres is kept by reference, so the table must outlive the service. In the fixture it
  // belongs to FEssai, which is declared before FService and therefore destroyed after it.
  TServiceFiliereEssai(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase,
                       TXiFiliere& AFilieres)
      : TServiceMorvex(AListe, ARuzBase, ABase), FFilieres(AFilieres) {}

  // Both array deletions call back into this method, so a row deleted by array meets the same
  // refusals as a row deleted alone.
  void Supprimer(uint32_t ANumero) { SupprimerArticleService(*this, FFilieres, ANumero); }
  template <class F>
  void SupprimerAvecCascades(uint32_t ANumero, F&& ACascades) {
    // The cascade runs as part of the deletion: if it throws, the row stays and whatever the
    // cascade had already changed is undone with it.
    SupprimerArticleService(*this, FFilieres, ANumero, std::forward<F>(ACascades));
  }
  TRef<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   TypeOptionOperationTableau AOption) {
    // The shared verb walks the array and applies the option; the service only supplies the
    // deletion of one row.
    return SupprimerTableauService(ATableau, AOption, FFilieres,
                                   [this](uint32_t ANumero) { Supprimer(ANumero); });
  }
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) {
    return SupprimerTousService(AOption, FFilieres,
                                [this](uint32_t ANumero) { Supprimer(ANumero); });
  }
  // AFiliere is not const because the change writes the stored Ident back into it. A caller that
  // reuses its record afterwards sees the row's identity, not the one it passed.
  void Modifier(uint32_t ANumero, TypeFiliere& AFiliere) {
    ModifierArticleService(*this, FFilieres, ANumero, AFiliere, true);
  }
  void ModifierLibelleLong(uint32_t ANumero, const std::string& ALibelle) {
    // The lambda touches a single field of the record it is handed. Unlike Modifier, this path is
    // also open to predefined rows.
    ModifierChampService(*this, FFilieres, ANumero,
                         [&](TypeFiliere& AFiliere) { AFiliere.LibelleLong = ALibelle; });
  }
  TRef<IResultat> ModifierLibelleLongTableau(std::span<const uint32_t> ATableau,
                                             const std::string& ALibelle,
                                             TypeOptionOperationTableau AOption) {
    // With false as the last argument, successes are not counted: two rows changed under
    // OOT_ContinuerSiErreurRetourSucces still report 0, where the deletions above report their
    // real number.
    return ModifierTableauService(
        ATableau, AOption, FFilieres,
        [&](uint32_t ANumero) { ModifierLibelleLong(ANumero, ALibelle); }, false);
  }

 protected:
  // The tests call the service directly through FService, so it declares no proxy.
  void DeclarerProxies() override {}

 private:
  TXiFiliere& FFilieres;
};

class VerbesServiceMrv : public testing::Test {
 protected:
  // The service is created in the body, once the members below are built: it takes its base and
  // tracks table from FEssai and its stored image from FImage.
  VerbesServiceMrv() {
    FService = TServiceInvocable::CreerService<TServiceFiliereEssai>(FListe, *FImage.Ruz,
                                                                     *FEssai.FBase, Filieres());
  }

  TXiFiliere& Filieres() { return FEssai.Table<TXiFiliere>(); }
  // Creates the row straight in the table, without passing through the service under test, and
  // returns its number. The default origin gives an unprotected row; a predefined origin such as
  // OCF_Pre_College_6eme gives one the service refuses to delete.
  uint32_t Filiere(const std::string& ALibelle,
                   TypeOrigineCreationFiliere AOrigine = OCF_Utilisateur) {
    TypeFiliere filiere = Filieres().NouvelArticle();
    filiere.LibelleCourt = ALibelle;
    filiere.OrigineCreation = AOrigine;
    return Filieres().Creer(filiere);
  }
  // The success count and the failed rows are read through this second interface of the result.
  // The reference can be empty, so tests assert it before reading through it.
  static TRef<IResultatOperationTableau> Tableau(const TRef<IResultat>& AResultat) {
    return Interroger<IResultatOperationTableau>(AResultat);
  }

  // Declaration order matters: FImage is built on the base held here, and FService on both, so
  // FEssai has to be constructed first and destroyed last.
  essai::TBaseXiMrvEssai FEssai;
  // The image gives the base its transactions.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceFiliereEssai> FService;
};

// The first two options give an empty reference for an empty array; only the option that asks for
// successes gives a result object, with both counts at 0.
TEST_F(VerbesServiceMrv, AnEmptyArrayGivesNothingUnlessTheSuccessesAreAskedFor) {
  EXPECT_FALSE(FService->SupprimerTableau({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(FService->SupprimerTableau({}, OOT_ContinuerSiErreur));
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Tableau(resultat));
  EXPECT_EQ(Tableau(resultat)->NombreSucces(), 0);
  EXPECT_EQ(Tableau(resultat)->NombreArticlesEnErreur(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  // The message is set even though nothing failed, so its text alone does not tell an error:
  // EstErreur() does.
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
}

// The row in the middle is deleted beforehand, so {a, b, c} meets a success, then a failure, then
// a row that must never be reached.
TEST_F(VerbesServiceMrv, TheFirstFailureStopsTheArrayAndKeepsWhatWentBefore) {
  const uint32_t a = Filiere("A"), b = Filiere("B"), c = Filiere("C");
  FService->Supprimer(b);
  const std::vector<uint32_t> tableau{a, b, c};
  try {
    FService->SupprimerTableau(tableau, OOT_AnnulerSiErreur);
    FAIL() << "the missing row must stop the array";
  } catch (const EResultat& e) {
    // The exception is caught by const reference, and the cast lets the test call GetResultat() on
    // it. The result inside names the row that stopped the array.
    const TRef<IResultatOperationTableau> resultat =
        Tableau(const_cast<EResultat&>(e).GetResultat());
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->ArticlesEnErreur(), std::vector<uint32_t>{b});
  }
  EXPECT_FALSE(Filieres().ArticleExiste(a)) << "no transaction encloses the array";
  EXPECT_TRUE(Filieres().ArticleExiste(c));
}

// Same array as in the previous test, but the loop goes on past b: a and c are deleted, giving 2
// successes and 1 failed row.
TEST_F(VerbesServiceMrv, GoingOnAfterAFailureCountsTheOthersAndKeepsTheFailure) {
  const uint32_t a = Filiere("A"), b = Filiere("B"), c = Filiere("C");
  FService->Supprimer(b);
  const std::vector<uint32_t> tableau{a, b, c};
  const TRef<IResultat> resultat = FService->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Tableau(resultat));
  EXPECT_FALSE(Filieres().ArticleExiste(a));
  EXPECT_FALSE(Filieres().ArticleExiste(c));
  EXPECT_EQ(Tableau(resultat)->ArticlesEnErreur(), std::vector<uint32_t>{b});
  // The one kept result is b's failure; the two successes appear in the count alone.
  EXPECT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(Tableau(resultat)->NombreSucces(), 2);
  EXPECT_TRUE(resultat->EstErreur());
}

TEST_F(VerbesServiceMrv, AnArrayThatCountsNoneKeepsItsSuccessCountAtZero) {
  const uint32_t a = Filiere("A"), b = Filiere("B");
  const std::vector<uint32_t> tableau{a, b};
  const TRef<IResultat> resultat =
      FService->ModifierLibelleLongTableau(tableau, "X", OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Tableau(resultat));
  EXPECT_EQ(Tableau(resultat)->NombreSucces(), 0);
  // Checking the last row shows that the zero above means uncounted changes, not refused ones.
  EXPECT_EQ(Filieres().Donnees(b).LibelleLong, "X");
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la modification d'un tableau d'articles");
}

TEST_F(VerbesServiceMrv, AWholeRowChangeKeepsTheStoredIdent) {
  const uint32_t a = Filiere("A");
  const uint32_t ident = Filieres().Donnees(a).Ident;
  TypeFiliere nouvelle = Filieres().Donnees(a);
  // Adding 1000 makes the Ident differ from the stored one, so the test can tell whether the row's
  // or the caller's value was kept.
  nouvelle.Ident = ident + 1000;
  nouvelle.LibelleLong = "Arts";
  FService->Modifier(a, nouvelle);
  EXPECT_EQ(Filieres().Donnees(a).Ident, ident);
  EXPECT_EQ(Filieres().Donnees(a).LibelleLong, "Arts");
  EXPECT_EQ(nouvelle.Ident, ident) << "the caller's record is given the row's identity";
}

TEST_F(VerbesServiceMrv, APredefinedRowRefusesDeletionAndWholeChangeButNotAFieldSetter) {
  // The origin of creation is what marks this row as predefined; the label "6E" plays no part in
  // the checks.
  const uint32_t predefinie = Filiere("6E", OCF_Pre_College_6eme);
  const std::string refus = "Le traitement n'est pas autorisé sur un article par défaut";
  try {
    FService->Supprimer(predefinie);
    FAIL();
  } catch (const EResultat& e) {
    EXPECT_EQ(const_cast<EResultat&>(e).GetResultat()->GetMessage(), refus);
  }
  // An unmodified copy is sent, so the refusal comes from the row being protected and not from any
  // value in the record.
  TypeFiliere article = Filieres().Donnees(predefinie);
  try {
    FService->Modifier(predefinie, article);
    FAIL();
  } catch (const EResultat& e) {
    EXPECT_EQ(const_cast<EResultat&>(e).GetResultat()->GetMessage(), refus);
  }
  EXPECT_TRUE(Filieres().ArticleExiste(predefinie));
  // Protection covers the row's existence and its replacement as a whole, while a single label can
  // still be changed.
  FService->ModifierLibelleLong(predefinie, "SIXIEME");
  EXPECT_EQ(Filieres().Donnees(predefinie).LibelleLong, "SIXIEME");
}

TEST_F(VerbesServiceMrv, ARefusedCascadeUndoesTheWholeDeletion) {
  const uint32_t a = Filiere("A"), b = Filiere("B");
  EXPECT_THROW(FService->SupprimerAvecCascades(a,
                                               [&] {
                                                 FService->ModifierLibelleLong(b, "changé");
                                                 // Thrown after b has been changed, so there is
                                                 // something to undo. The same exception type reaches
                                                 // the caller.
                                                 throw EExceptionArticleInexistant(nullptr, 77);
                                               }),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Filieres().ArticleExiste(a));
  EXPECT_EQ(Filieres().Donnees(b).LibelleLong, "");
  // The same deletion then succeeds, which shows that the undone attempt left nothing behind to
  // block it. This time the change to b stays along with the deletion.
  FService->SupprimerAvecCascades(a, [&] { FService->ModifierLibelleLong(b, "gardé"); });
  EXPECT_FALSE(Filieres().ArticleExiste(a));
  EXPECT_EQ(Filieres().Donnees(b).LibelleLong, "gardé");
}

// No row has number 4242. Deletion, whole change and field change must all report it as missing,
// with the same exception type.
TEST_F(VerbesServiceMrv, AMissingRowIsReportedBeforeAnythingElse) {
  EXPECT_THROW(FService->Supprimer(4242), EExceptionArticleInexistant);
  TypeFiliere article = Filieres().NouvelArticle();
  EXPECT_THROW(FService->Modifier(4242, article), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierLibelleLong(4242, "X"), EExceptionArticleInexistant);
}

TEST_F(VerbesServiceMrv, DeletingAllOfAnEmptyTableIsDeletingAnEmptyArray) {
  // The table is emptied directly because the service would refuse predefined rows. The existence
  // test skips a number whose row is already gone when the loop gets to it.
  for (const uint32_t numero : Filieres().ListeNumeros())
    if (Filieres().ArticleExiste(numero)) Filieres().Supprimer(numero);
  EXPECT_FALSE(FService->SupprimerToutes(OOT_ContinuerSiErreur));
  EXPECT_TRUE(Tableau(FService->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces)));
}

TEST_F(VerbesServiceMrv, AServiceThatTheBaseDoesNotListIsNamedInTheRefusal) {
  TListeProxiesServicesInvocables liste;
  // The base is given an empty list, so the lookup fails and the message carries the identifier of
  // the interface asked for.
  TSetupBaseXi::SetServices(*FEssai.FBase, &liste);
  try {
    ServiceDe<INotificationChgtZAV>(*FService);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Service non recensé {74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}");
  }
  // The base holds the address of a local list, so it has to be taken back before that list goes
  // out of scope.
  TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
}

// Records the kinds of change it is told.
class TEcouteurChgtZAVEssai : public TObjetInterfacable, public virtual INotificationChgtZAV {
  CALVANE_INTERFACES(TObjetInterfacable, INotificationChgtZAV)

 public:
  void Notifier(int32_t AGenre) override { Genres.push_back(AGenre); }
  std::vector<int32_t> Genres;
};

// Four notifications are sent: 3 before registration, 2 and 3 while registered, 3 after removal.
// The listener must hold {2, 3}, in that order.
TEST(NotificationChgtZAV, OnlyARegisteredListenerIsTold) {
  NotifierChgtZAV(3);
  // The test keeps its own reference, so Genres can still be read once the dictionary has dropped
  // the listener.
  const TRef<TEcouteurChgtZAVEssai> ecouteur = Creer<TEcouteurChgtZAVEssai>();
  TSingletonDictionnaireExtensions::Ajouter<INotificationChgtZAV>(
      TRef<INotificationChgtZAV>(ecouteur));
  NotifierChgtZAV(2);
  NotifierChgtZAV(3);
  // The dictionary is shared by the whole process; a listener left in it would go on being told by
  // later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgtZAV::IID);
  NotifierChgtZAV(3);
  EXPECT_EQ(ecouteur->Genres, (std::vector<int32_t>{2, 3}));
}

}  // namespace
}  // namespace calvane
