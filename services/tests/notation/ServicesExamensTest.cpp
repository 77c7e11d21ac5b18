// The national exams, their subjects and grades over a base built in code: a subject added twice
// is written once, an exam's deletion detaches the classes and pupils that sit it and removes
// its subjects, and a whole-row change keeps the row's identity.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/CustomXi.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/notation/ImplServiceMrv_ExamenScolaire.h"
#include "services/notation/ImplServiceMrv_NoteExamen.h"
#include "services/notation/ImplServiceMrv_RelationExamenScolaireMetaMatiere.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"
#include "storage/tables/niveaux/RuzTableMrv_ExamenScolaire.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Counts the writes that reach the exam subjects' table, and makes them on the table itself.
class TEcrituresEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  // Keeps a reference to the table, which must therefore outlive this object.
  explicit TEcrituresEssai(TXiRelationExamenScolaireMetaMatiere& ATable) : FTable(ATable) {}
  // The count goes up before the write, so a write that fails is counted too. The qualified call
  // to TCustomXi::Creer bypasses virtual dispatch and runs that class's own version.
  uint32_t Creer(const void* AArticle) override {
    ++Ecritures;
    // The record arrives as const and untyped, so it is copied before its Ident is set. The cast
    // isn't checked: AArticle must point to a record of this type.
    TypeRelationExamenScolaireMetaMatiere article =
        *static_cast<const TypeRelationExamenScolaireMetaMatiere*>(AArticle);
    // The first write gives 1001. Modifications raise the same counter, so identities can skip
    // numbers but don't repeat within one instance.
    article.Ident = 1000 + static_cast<uint32_t>(Ecritures);
    return FTable.TCustomXi::Creer(&article);
  }
  bool Modifier(uint32_t ANumero, const void* AArticle) override {
    ++Ecritures;
    return FTable.TCustomXi::Modifier(ANumero, AArticle);
  }
  // Deletions are passed on without being counted.
  bool Supprimer(uint32_t ANumero) override { return FTable.TCustomXi::Supprimer(ANumero); }
  void GetNom(std::string& ANom) override { ANom = "essai"; }

  // Creations and modifications together.
  int32_t Ecritures = 0;

 private:
  TXiRelationExamenScolaireMetaMatiere& FTable;
};

// Notes the fixed series' changes that reach the exam service, and makes them; refuses the
// creations when asked to.
class TExamensNotesEssai : public TServiceExamenScolaire {
  CALVANE_CLASSE(TExamensNotesEssai, TServiceExamenScolaire)

 public:
  using TServiceExamenScolaire::TServiceExamenScolaire;
  // The call is noted before the refusal is tested, so refused creations appear in FAppels as
  // well. With an empty option the text ends in a space, as in "Creer 3 SP ".
  void Creer(TypeOrigineCreationExamenScolaire AOrigine, const std::string& AAbreviation,
             const std::string& ALibelleCourt, const std::string& ALibelleLong,
             const std::string& ALibelleOption, uint32_t& ANumeroCree) override {
    FAppels.push_back("Creer " + std::to_string(AOrigine) + " " + AAbreviation + " " +
                      ALibelleOption);
    // Thrown before the inherited Creer runs, so a refused creation writes nothing.
    if (FRefuser) throw Exception("refus");
    TServiceExamenScolaire::Creer(AOrigine, AAbreviation, ALibelleCourt, ALibelleLong,
                                  ALibelleOption, ANumeroCree);
  }
  // FRefuser has no effect here: a change of origin is noted and made even while creations are
  // refused.
  void ModifierOrigineCreation(uint32_t ANumero,
                               TypeOrigineCreationExamenScolaire AOrigine) override {
    FAppels.push_back("ModifierOrigineCreation " + std::to_string(AOrigine));
    TServiceExamenScolaire::ModifierOrigineCreation(ANumero, AOrigine);
  }

  std::vector<std::string> FAppels;
  bool FRefuser = false;
};

// Sets up two exams, FBrevet and FCAP, and two meta-subjects. The pupils, the class, the service
// list and the image come from the inherited base.
class ServicesExamensTest : public ::testing::Test, public essai::TBaseCompetencesElevesEssai {
 protected:
  ServicesExamensTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceExamenScolaire>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationExamenScolaireMetaMatiere>(FListe, *FImage.Ruz,
                                                                               base);
    TServiceInvocable::CreerService<TServiceNoteExamen>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceClasse>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, base);
    // The base gets its services before the first exam is created through them.
    TSetupBaseXi::SetServices(base, &FListe);
    FExamens = Service<IServiceExamenScolaire>();
    FMatieres = Service<IServiceRelationExamenScolaireMetaMatiere>();
    FExamens->Creer(OCES_Utilisateur, "DNB", "Brevet", "Diplôme national du brevet", "", FBrevet);
    FExamens->Creer(OCES_Utilisateur, "CAP", "CAP", "Certificat d'aptitude", "", FCAP);
    auto& metas = Table<TXiMetaMatiere>();
    TypeMetaMatiere meta = metas.NouvelArticle();
    meta.Libelle = meta.LibelleLong = "FRANCAIS";
    FFrancais = metas.Creer(meta);
    // The same record serves twice: its labels are changed and a second Creer adds another row.
    meta.Libelle = meta.LibelleLong = "HISTOIRE";
    FHistoire = metas.Creer(meta);
  }
  TXiRelationExamenScolaireMetaMatiere& Liens() {
    return Table<TXiRelationExamenScolaireMetaMatiere>();
  }

  TRef<IServiceExamenScolaire> FExamens;
  TRef<IServiceRelationExamenScolaireMetaMatiere> FMatieres;
  uint32_t FBrevet = 0;
  uint32_t FCAP = 0;
  uint32_t FFrancais = 0;
  uint32_t FHistoire = 0;
};

TEST_F(ServicesExamensTest, ASubjectAddedTwiceIsWrittenOnceAndUpdatedWhenItDiffers) {
  const TRef<TEcrituresEssai> ecritures = Creer<TEcrituresEssai>(Liens());
  // From here the table's writes go through the counter, which tells a call that writes nothing
  // from one that rewrites the same values.
  Liens().SetDelegueModifications(TRef<IPersistanceXi>(ecritures));
  uint32_t premier = 0, second = 0;
  FMatieres->AjouterMetaMatiereALExamenScolaire(FFrancais, FBrevet, 1, "FR", 2, false, false,
                                                premier);
  FMatieres->AjouterMetaMatiereALExamenScolaire(FFrancais, FBrevet, 1, "FR", 2, false, false,
                                                second);
  EXPECT_NE(premier, 0U);
  // The repeated call reports no new row: the number stays 0 rather than giving the existing
  // link's.
  EXPECT_EQ(second, 0U);
  EXPECT_EQ(ecritures->Ecritures, 1) << "the second call writes nothing";
  // The coefficient goes from 2 to 3 and the last flag from false to true. The link is changed in
  // place, so there is a second write but still one row.
  FMatieres->AjouterMetaMatiereALExamenScolaire(FFrancais, FBrevet, 1, "FR", 3, false, true,
                                                second);
  EXPECT_EQ(ecritures->Ecritures, 2);
  // The counter is local to this test while the table belongs to the fixture, so the two are
  // separated before the test ends.
  Liens().SetDelegueModifications({});
  EXPECT_EQ(Liens().NombreArticles(), 1U);
  EXPECT_EQ(Liens().Donnees(premier).Coefficient, 3);
  EXPECT_TRUE(Liens().Donnees(premier).Facultatif);
  // Exam 0 doesn't exist, and the call must throw rather than create a link without an exam.
  EXPECT_TRUE(Leve<EExceptionArticleInexistant>([&] {
    FMatieres->AjouterMetaMatiereALExamenScolaire(FFrancais, 0, 1, "FR", 2, false, false, second);
  }));
}

TEST_F(ServicesExamensTest, DeletingAnExamDetachesItsClassesAndTakesItsSubjects) {
  const uint32_t autreClasse = FEssai.NouvelleClasse("3B");
  for (uint32_t classe : {FClasse, autreClasse}) {
    // The row is copied, changed and written back whole, so its other fields keep their values.
    TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
    ligne.NumeroExamenScolaire = FBrevet;
    Table<TXiClasse>().Modifier(classe, ligne);
  }
  // This pupil sits FCAP, so deleting FBrevet has no pupil to detach and must leave this row
  // alone.
  TypeEleve candidat = Table<TXiEleve>().Donnees(FAutreEleve);
  candidat.NumeroExamenScolaire = FCAP;
  Table<TXiEleve>().Modifier(FAutreEleve, candidat);
  uint32_t lien = 0;
  for (uint32_t meta : {FFrancais, FHistoire})
    FMatieres->AjouterMetaMatiereALExamenScolaire(meta, FBrevet, meta, "E", 1, false, false, lien);
  FMatieres->AjouterMetaMatiereALExamenScolaire(FFrancais, FCAP, 1, "E", 1, false, false, lien);
  uint32_t note = 0;
  // The grade is in a subject of the exam about to be deleted, which makes its survival worth
  // checking.
  Service<IServiceNoteExamen>()->Creer(FEleve, FFrancais, 0, 1500, note);

  FExamens->Supprimer(FBrevet);
  EXPECT_FALSE(Table<TXiExamenScolaire>().ArticleExiste(FBrevet));
  for (uint32_t classe : {FClasse, autreClasse})
    EXPECT_EQ(Table<TXiClasse>().Donnees(classe).NumeroExamenScolaire, 0U);
  EXPECT_EQ(Table<TXiEleve>().Donnees(FAutreEleve).NumeroExamenScolaire, FCAP);
  // Three links were made, two for FBrevet and one for FCAP, so one must remain.
  EXPECT_EQ(Liens().NombreArticles(), 1U) << "the other exam keeps its subject";
  EXPECT_TRUE(Table<TXiNoteExamen>().ArticleExiste(note)) << "grades name no exam";
  // The exam is already gone, so a second deletion is refused instead of passing silently.
  EXPECT_TRUE(Leve<EExceptionArticleInexistant>([&] { FExamens->Supprimer(FBrevet); }));
}

TEST_F(ServicesExamensTest, AnExamWhosePupilCannotBeDetachedStaysWhole) {
  // The class and the pupil both sit FCAP, so the deletion has a class it could detach and a pupil
  // it can't.
  TypeClasse classe = Table<TXiClasse>().Donnees(FClasse);
  classe.NumeroExamenScolaire = FCAP;
  Table<TXiClasse>().Modifier(FClasse, classe);
  TypeEleve candidat = Table<TXiEleve>().Donnees(FEleve);
  candidat.NumeroExamenScolaire = FCAP;
  Table<TXiEleve>().Modifier(FEleve, candidat);
  uint32_t lien = 0;
  FMatieres->AjouterMetaMatiereALExamenScolaire(FFrancais, FCAP, 1, "E", 1, false, false, lien);
  // This list has no pupils' meta-subject link service, so detaching the pupil is refused.
  EXPECT_ANY_THROW(FExamens->Supprimer(FCAP));
  // The refusal must leave no half-done work: the exam, the class's reference to it and its
  // subject link are all still there.
  EXPECT_TRUE(Table<TXiExamenScolaire>().ArticleExiste(FCAP));
  EXPECT_EQ(Table<TXiClasse>().Donnees(FClasse).NumeroExamenScolaire, FCAP);
  EXPECT_TRUE(Liens().ArticleExiste(lien));
}

TEST_F(ServicesExamensTest, AWholeRowChangeKeepsTheRowsIdentity) {
  TypeExamenScolaire examen = Table<TXiExamenScolaire>().Donnees(FCAP);
  const uint32_t ident = examen.Ident;
  // A false identity in the caller's copy, which must not reach the stored row.
  examen.Ident = 424242;
  examen.LibelleOption = "Option agricole";
  // The record is both input and output: the service puts the row's own Ident back into it.
  FExamens->Modifier(FCAP, examen);
  EXPECT_EQ(examen.Ident, ident) << "the caller's record comes back with the row's identity";
  EXPECT_EQ(Table<TXiExamenScolaire>().Donnees(FCAP).Ident, ident);
  EXPECT_EQ(Table<TXiExamenScolaire>().Donnees(FCAP).LibelleOption, "Option agricole");

  const TRef<IServiceNoteExamen> notes = Service<IServiceNoteExamen>();
  uint32_t note = 0;
  notes->Creer(FEleve, FFrancais, 0, 1200, note);
  // A fresh record used as the model: the pupil, the subject and the grade all differ from those
  // of the stored row.
  TypeNoteExamen autre = Table<TXiNoteExamen>().NouvelArticle();
  autre.NumeroEleve = FAutreEleve;
  autre.NumeroMetaMatiere = FHistoire;
  autre.Note = 900;
  notes->ModifierValeurSurModele(note, autre);
  // Read after the change, so the checks below see the new values.
  const TypeNoteExamen& stockee = Table<TXiNoteExamen>().Donnees(note);
  EXPECT_EQ(stockee.NumeroEleve, FAutreEleve);
  EXPECT_EQ(stockee.Note, 900);
  EXPECT_NE(stockee.Ident, 0U);
  // No grade has the number 9999, so there is no row to apply the model to.
  EXPECT_TRUE(
      Leve<EExceptionArticleInexistant>([&] { notes->ModifierValeurSurModele(9999, autre); }));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The fixed series are made and marked through the exam service the base lists: a user's "G"
// "générale" takes the first origin, the three others are created with their options; creations
// the service refuses leave those series missing until a later pass makes them.
TEST_F(ServicesExamensTest, FixedSeriesGoThroughTheExamServiceTheBaseLists) {
  // Built on the fixture's own list, image and base, so the calls it passes on act on the same
  // tables.
  const TRef<TExamensNotesEssai> notes =
      Creer<TExamensNotesEssai>(FListe, *FImage.Ruz, *FEssai.FBase);
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceExamenScolaire::IID);
  proxy->SetImplementation(notes);
  // Replaces the exam service in the list the base uses. From now on a caller that looks the
  // service up there reaches the noting one.
  FListe.SetProxy(IServiceExamenScolaire::IID, proxy);
  uint32_t generale = 0;
  // This creation isn't among the calls expected below: FExamens was obtained before the
  // replacement.
  FExamens->Creer(OCES_Utilisateur, "G", "générale", "générale", "", generale);
  auto& examens = Table<TXiExamenScolaire>();
  // Counted once the "G" row exists, so that row plays no part in the differences checked later.
  const uint32_t avant = examens.NombreArticles();

  // In the first pass creations fail. The refusals must not escape CreerArticlesSysteme, nor stop
  // it after the first one.
  notes->FRefuser = true;
  TGestionnaireArticlesInitiauxExamenScolaire(examens, FEssai.FBase.get())
      .CreerArticlesSysteme(false);
  // The existing "G" row is given origin 1 first, then origins 2, 3 and 4 are attempted in turn.
  const std::vector<std::string> appels = {"ModifierOrigineCreation 1",
                                           "Creer 2 G Option facultative", "Creer 3 SP ",
                                           "Creer 4 SPA Option agricole"};
  EXPECT_EQ(notes->FAppels, appels);
  // The user's row now carries the first origin and can no longer be modified, and the three
  // refused creations have added nothing.
  EXPECT_EQ(examens.ExamenDOrigine(OCES_Pre_SerieGenerale), generale);
  EXPECT_FALSE(examens.ArticleModifiable(generale));
  EXPECT_EQ(examens.NombreArticles(), avant);

  notes->FRefuser = false;
  // Emptied so that the next comparison sees the second pass alone.
  notes->FAppels.clear();
  TGestionnaireArticlesInitiauxExamenScolaire(examens, FEssai.FBase.get())
      .CreerArticlesSysteme(false);
  // The first entry is skipped because "G" already has its origin. The three creations are
  // attempted again, in the same order.
  EXPECT_EQ(notes->FAppels, std::vector<std::string>(appels.begin() + 1, appels.end()));
  // The three missing series are added and "G" isn't duplicated.
  EXPECT_EQ(examens.NombreArticles(), avant + 3);
  EXPECT_NE(examens.ExamenDOrigine(OCES_Pre_SerieProfessionnelleOptionAgricole), 0u);
}

}  // namespace
}  // namespace calvane
