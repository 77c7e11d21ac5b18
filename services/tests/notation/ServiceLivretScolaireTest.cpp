// The booklet structure from our own "Livrets.xml": courses matched by short label, kinds
// matched exactly, empty items keeping their position, meta-subjects found or created; the
// other teachings completed once, with the two further ones of the ST2S courses.

#include <gtest/gtest.h>

#include <string>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "services/notation/ImplServiceMrv_EnseignementLivretScolaire.h"
#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"
#include "services/notation/ImplServiceMrv_ItemLivretScolaire.h"
#include "services/notation/ImplServiceMrv_LivretScolaire.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

// The meta-subjects' service as far as the booklet asks it: rows made through the table.
class TServiceMetaMatiereEssai : public TObjetInterfacable,
                                 public TServiceMetaMatiereNonApplicable {
  CALVANE_CLASSE(TServiceMetaMatiereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMetaMatiere)

 public:
  // Keeps a reference to the base, which must outlive this service.
  explicit TServiceMetaMatiereEssai(TBaseXi& ABase) : FBase(ABase) {}
  // The unnamed third argument is ignored. The number of the new row goes back through
  // ANumeroCree.
  void Creer(const std::string& ALibelle, const std::string& ALibelleLong, uint32_t,
             uint32_t& ANumeroCree) override {
    auto& metas = TableDeBase<TXiMetaMatiere>(FBase);
    TypeMetaMatiere meta = metas.NouvelArticle();
    meta.Libelle = ALibelle;
    meta.LibelleLong = ALibelleLong;
    ANumeroCree = metas.Creer(meta);
  }
  // The label search gives 0 when there is no such row, and only then is one created. Later calls
  // find that row again, so courses asking for it share a single meta-subject.
  void ChercherOuCreerNonDesignee(uint32_t& ANumero) override {
    ANumero = TableDeBase<TXiMetaMatiere>(FBase).MetaMatiereDeLibelle("NON DESIGNEE");
    if (ANumero == 0) Creer("NON DESIGNEE", "Non désignée", 0, ANumero);
  }
  // Does nothing: a change asked through this service reaches no row, so no test here can check
  // one.
  void Modifier(uint32_t, TypeMetaMatiere&, bool) override {}

 private:
  TBaseXi& FBase;
};

class TProxyMetaMatiereEssai : public TProxyServiceInvocable {
 public:
  TProxyMetaMatiereEssai() : TProxyServiceInvocable(IServiceMetaMatiere::IID, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  // Runs no method: the parameters come back as the answer, unchanged.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// Fixture for the booklet service, which gets its folder from CALVANE_TEST_DATA and its
// meta-subjects from the small service above. The base starts with two courses and one
// meta-subject but no teaching, so each teaching a test finds comes from the service under test.
class ServiceLivretScolaireTest : public ::testing::Test,
                                  public essai::TBaseCompetencesElevesEssai {
 protected:
  ServiceLivretScolaireTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    // Kept as the implementation class, through which the tests set the folder.
    FLivret = TServiceInvocable::CreerService<TServiceLivretScolaire>(FListe, *FImage.Ruz, base);
    FLivret->SetDossierLivrets(CALVANE_TEST_DATA);
    TServiceInvocable::CreerService<TServiceEnseignementLivretScolaire>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceItemLivretScolaire>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationLivretScolaire>(FListe, *FImage.Ruz, base);
    // The proxy is given its implementation, then put in the list under the interface's
    // identifier, before the list is attached to the base.
    const TRef<TProxyMetaMatiereEssai> proxy = Creer<TProxyMetaMatiereEssai>();
    proxy->SetImplementation(Creer<TServiceMetaMatiereEssai>(base));
    FListe.SetProxy(IServiceMetaMatiere::IID, proxy);
    TSetupBaseXi::SetServices(base, &FListe);
    // The two courses differ in label and in origin: one is the predefined ST2S course, the other
    // a course made by the user. The last test expects three other teachings for the first and one
    // for the second.
    FST2S = Filiere("1ST2S", OCF_Pre_Lycee_1ereST2S);
    FSeconde = Filiere("2GT", OCF_Utilisateur);
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = meta.LibelleLong = "Francais";
    FFrancais = Table<TXiMetaMatiere>().Creer(meta);
  }
  uint32_t Filiere(const char* ALibelle, TypeOrigineCreationFiliere AOrigine) {
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.LibelleCourt = filiere.LibelleLong = ALibelle;
    filiere.OrigineCreation = AOrigine;
    return Table<TXiFiliere>().Creer(filiere);
  }
  TXiEnseignementLivretScolaire& Enseignements() { return Table<TXiEnseignementLivretScolaire>(); }
  // Gives 0 for a label the base lacks, which the tests use to show that nothing was created.
  uint32_t Meta(const char* ALibelle) {
    return Table<TXiMetaMatiere>().MetaMatiereDeLibelle(ALibelle);
  }

  TRef<TServiceLivretScolaire> FLivret;
  uint32_t FST2S = 0;
  uint32_t FSeconde = 0;
  uint32_t FFrancais = 0;
};

TEST_F(ServiceLivretScolaireTest, TheFileGivesTeachingsAndItemsWithTheirPositions) {
  FLivret->SynchroniserBaseDepuisXml();
  // "FRANÇAIS" finds the meta-subject "Francais" ignoring case and accents.
  const uint32_t francais = Enseignements().ChercherEnseignement(FST2S, FFrancais, EnsCommun);
  // Stops the test here if the teaching is missing, since the lines below use its number to read
  // rows.
  ASSERT_NE(francais, 0U);
  EXPECT_EQ(Enseignements().Donnees(francais).RangAffichage, 1);
  auto& items = Table<TXiItemLivretScolaire>();
  // Positions 1 and 3 have a row and position 2 has none: the empty item creates nothing but still
  // counts, so the next one is not moved up to 2.
  EXPECT_NE(items.ChercherItem(francais, 1), 0U);
  EXPECT_EQ(items.ChercherItem(francais, 2), 0U);
  ASSERT_NE(items.ChercherItem(francais, 3), 0U);
  EXPECT_EQ(items.Donnees(items.ChercherItem(francais, 3)).Libelle, "Argumenter à l'écrit");
  // Meta-subjects the base lacks are created; the lower-case kind block is skipped.
  const uint32_t histoire = Meta("Histoire-Géographie");
  ASSERT_NE(histoire, 0U);
  EXPECT_EQ(Enseignements()
                .Donnees(Enseignements().ChercherEnseignement(FST2S, histoire, EnsCommun))
                .RangAffichage,
            2);
  // A number other than 0 proves the meta-subject and its teaching together, since the search
  // takes the number that Meta returns.
  EXPECT_NE(Enseignements().ChercherEnseignement(FST2S, Meta("ANGLAIS LV1"), EnsLV), 0U);
  // The skipped block leaves no trace, not even the meta-subject it names.
  EXPECT_EQ(Meta("IGNORE"), 0U);
  EXPECT_NE(Enseignements().ChercherEnseignement(FSeconde, Meta("MATHEMATIQUES"), EnsSpecialite),
            0U);
}

TEST_F(ServiceLivretScolaireTest, NoFileChangesNothingAndReportsNothing) {
  // Replaces the folder set by the constructor.
  FLivret->SetDossierLivrets("/nonexistent");
  EXPECT_NO_THROW(FLivret->SynchroniserBaseDepuisXml());
  EXPECT_EQ(Enseignements().NombreArticles(), 0U);
}

TEST_F(ServiceLivretScolaireTest, TheOtherTeachingsAreAddedOnceWithTheST2SOnes) {
  // The file is read first, so the additions are made to courses that already have teachings of
  // other kinds.
  FLivret->SynchroniserBaseDepuisXml();
  FLivret->AjouterAutresEnseignements();
  // Counts teachings of every kind and course, so a second run that added a row anywhere would
  // show.
  const size_t apres = Enseignements().NombreArticles();
  FLivret->AjouterAutresEnseignements();
  EXPECT_EQ(Enseignements().NombreArticles(), apres);
  // Gives the meta-subject and the rank of each teaching of the kind EnsAutres, in the order the
  // table lists them.
  const auto rangs = [&](uint32_t AFiliere) {
    std::vector<std::pair<uint32_t, int32_t>> lus;
    for (const uint32_t numero : Enseignements().ListerParFiliereEtGenre(AFiliere, EnsAutres))
      lus.emplace_back(Enseignements().Donnees(numero).NumeroMetaMatiere,
                       Enseignements().Donnees(numero).RangAffichage);
    return lus;
  };
  // Looked up after the additions, because the row is created on demand while they are made.
  const uint32_t nonDesignee = Meta("NON DESIGNEE");
  EXPECT_EQ(
      rangs(FST2S),
      (std::vector<std::pair<uint32_t, int32_t>>{
          {nonDesignee, 1}, {Meta("ACCOMPAGNEMENT PERSONNALISÉ"), 2}, {Meta("VIE DE CLASSE"), 3}}));
  // The other course gets only the undesignated teaching, with the same meta-subject number as in
  // the ST2S course.
  EXPECT_EQ(rangs(FSeconde), (std::vector<std::pair<uint32_t, int32_t>>{{nonDesignee, 1}}));
}

}  // namespace
}  // namespace calvane
