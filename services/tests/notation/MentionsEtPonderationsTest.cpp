// Mentions and weightings: a mention goes with every pupil's link to it or not at all, a zero
// denominator is refused, the default weighting keeps its value but not its STSWEB flag, and
// the fixed rows of both tables are made through these services when the base lists them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "services/notation/ImplServiceMrv_Mention.h"
#include "services/notation/ImplServiceMrv_Ponderation.h"
#include "services/notation/ImplServiceMrv_RelationPeriodeNotationEleve.h"
#include "services/tests/notation/ServicesNotationEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Forwards link deletions, and fails the array of them after deleting the first.
class TLiensDefaillantsEssai : public TObjetInterfacable,
                               public virtual IServiceRelationPeriodeNotationEleve {
  CALVANE_CLASSE(TLiensDefaillantsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationPeriodeNotationEleve)

 public:
  // AService is the real link service, which does the deletion that the failure is then expected
  // to undo.
  explicit TLiensDefaillantsEssai(TRef<IServiceRelationPeriodeNotationEleve> AService)
      : FService(std::move(AService)) {}
  void CreerSurModele(TypeRelationPeriodeNotationEleve&, uint32_t&) override {}
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t&) override {}
  void ModifierPeriodeNotation(uint32_t, uint32_t) override {}
  void ModifierMention(uint32_t, uint32_t) override {}
  void ModifierCommentaire(uint32_t, const std::string&) override {}
  void Supprimer(uint32_t ALien) override { FService->Supprimer(ALien); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ALiens,
                                   TypeOptionOperationTableau) override {
    // The first link is really deleted before the throw. Without that, finding five links
    // afterwards would prove nothing about undoing. front() needs a non-empty array, which holds
    // here because the mention has five links.
    FService->Supprimer(ALiens.front());
    throw Exception("panne");
  }

 private:
  TRef<IServiceRelationPeriodeNotationEleve> FService;
};

// Notes the mentions and weightings made through the services, and makes them.
class TCreationsNoteesEssai : public TObjetInterfacable,
                              public virtual IServiceMention,
                              public virtual IServicePonderation {
  CALVANE_CLASSE(TCreationsNoteesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMention, IServicePonderation)

 public:
  // Both references may lead to different services, while this one object stands in for the two
  // interfaces. Only the two creations used by the fixed rows are passed on; the other methods do
  // nothing.
  TCreationsNoteesEssai(TRef<IServiceMention> AMentions, TRef<IServicePonderation> APonderations)
      : FMentions(std::move(AMentions)), FPonderations(std::move(APonderations)) {}
  void CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) override {
    // Noted before the call is passed on, so a creation that then fails would still appear in the
    // list.
    FAppels.push_back("Mention " + AMention.Libelle);
    FMentions->CreerSurModele(AMention, ANumeroCree);
  }
  void Creer(const std::string&, uint32_t&) override {}
  void ModifierLibelle(uint32_t, const std::string&) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
  void CreerSurModele(TypePonderation&, uint32_t&) override {}
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB,
             uint32_t& ANumeroCree) override {
    // The cast to int makes 60.0 read as "60"; std::to_string of the double would give
    // "60.000000".
    FAppels.push_back("Ponderation " + std::to_string(static_cast<int>(ANumerateur)) + "/" +
                      std::to_string(static_cast<int>(ADenominateur)));
    FPonderations->Creer(ANumerateur, ADenominateur, ADepuisSTSWEB, ANumeroCree);
  }
  void ModifierNumerateur(uint32_t, double) override {}
  void ModifierDenominateur(uint32_t, double) override {}
  void ModifierDepuisSTSWEB(uint32_t, bool) override {}
  TRef<IResultat> ModifierDepuisSTSWEBTableau(const std::vector<uint32_t>&, bool,
                                              TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierNumerateurDenominateur(uint32_t, double, double) override {}
  // Public so that the test can compare it. Mentions and weightings share the one list, which
  // keeps the order between the two services.
  std::vector<std::string> FAppels;

 private:
  TRef<IServiceMention> FMentions;
  TRef<IServicePonderation> FPonderations;
};

// FEssai, FListe and FImage come from the second base class, which is fully built before this
// constructor's body uses them. GoogleTest makes a new fixture for each test, so rows written by
// one test are not seen by the next.
class MentionsEtPonderations : public testing::Test, protected essai::TServicesNotationEssai {
 protected:
  MentionsEtPonderations() {
    TBaseXiMrv& base = *FEssai.FBase;
    FMentions = TServiceInvocable::CreerService<TServiceMention>(FListe, *FImage.Ruz, base);
    FPonderations = TServiceInvocable::CreerService<TServicePonderation>(FListe, *FImage.Ruz, base);
    FLiensMentions = TServiceInvocable::CreerService<TServiceRelationPeriodeNotationEleve>(
        FListe, *FImage.Ruz, base);
  }

  // A mention given to five pupils for the first term.
  uint32_t MentionDeCinqEleves() {
    // The numbers come back through the last parameter of Creer. Five different pupils, M0 to M4,
    // each get one link, so the mention has exactly five.
    uint32_t mention = 0;
    FMentions->Creer("Tableau d'honneur", mention);
    for (int i = 0; i < 5; ++i) {
      uint32_t lien = 0;
      FLiensMentions->Creer(FEssai.NouvelEleve("M" + std::to_string(i)), T1(), mention, lien);
    }
    return mention;
  }
  // Returns the text of what AAppel threw, or an empty string when it threw nothing, so comparing
  // with a message also proves that the call was refused. Only exceptions derived from
  // std::exception are caught.
  std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  TRef<TServiceMention> FMentions;
  TRef<TServicePonderation> FPonderations;
  TRef<TServiceRelationPeriodeNotationEleve> FLiensMentions;
};

TEST_F(MentionsEtPonderations, AMentionGoesWithItsFivePupilLinksOrNothingGoes) {
  const uint32_t mention = MentionDeCinqEleves();
  auto& liens = Table<TXiRelationPeriodeNotationEleve>();
  ASSERT_EQ(liens.NumerosDeMention(mention).size(), 5u);

  TRef<IProxyServiceInvocable> proxy =
      Creer<TProxyServiceLocal>(IServiceRelationPeriodeNotationEleve::IID);
  proxy->SetImplementation(
      Creer<TLiensDefaillantsEssai>(TRef<IServiceRelationPeriodeNotationEleve>(FLiensMentions)));
  // From here a lookup of the link service in FListe finds this proxy, so the mention service's
  // own deletion of links reaches the failing double.
  FListe.SetProxy(IServiceRelationPeriodeNotationEleve::IID, proxy);
  // The double has deleted one link by the time it throws. Five links and a living mention
  // afterwards show that the deletion was undone.
  EXPECT_THROW(FMentions->Supprimer(mention), Exception);
  EXPECT_TRUE(Table<TXiMention>().ArticleExiste(mention));
  EXPECT_EQ(liens.NumerosDeMention(mention).size(), 5u);

  // Only the implementation behind the registered proxy changes, so the same deletion now goes
  // through to the real service.
  proxy->SetImplementation(FLiensMentions);
  FMentions->Supprimer(mention);
  EXPECT_FALSE(Table<TXiMention>().ArticleExiste(mention));
  EXPECT_TRUE(liens.NumerosDeMention(mention).empty());
  // Number 0 is answered like any number that has no row.
  EXPECT_EQ(Message([&] { FMentions->Supprimer(0); }), "Article inexistant");
}

TEST_F(MentionsEtPonderations, AZeroDenominatorIsRefusedAndLeavesTheRow) {
  uint32_t ponderation = 0;
  FPonderations->Creer(1, 2, false, ponderation);
  EXPECT_EQ(Message([&] { FPonderations->ModifierDenominateur(ponderation, 0); }),
            "Modification impossible");
  // The numerator 3 would be valid by itself, but the pair is refused as a whole, so the row must
  // still read 1/2 and not 3/2.
  EXPECT_EQ(Message([&] { FPonderations->ModifierNumerateurDenominateur(ponderation, 3, 0); }),
            "Modification impossible");
  EXPECT_EQ(Table<TXiPonderation>().Donnees(ponderation).Denominateur, 2);
  EXPECT_EQ(Table<TXiPonderation>().Donnees(ponderation).Numerateur, 1);

  // Made with a zero denominator, its numerator waits for a denominator.
  uint32_t nulle = 0;
  // Creation accepts the zero that a change refuses. The row goes from 1/0 to 1/4 and then to 2/4;
  // the same change of numerator fails before the denominator is set and succeeds after.
  FPonderations->Creer(1, 0, false, nulle);
  EXPECT_EQ(Message([&] { FPonderations->ModifierNumerateur(nulle, 2); }),
            "Modification impossible");
  FPonderations->ModifierDenominateur(nulle, 4);
  FPonderations->ModifierNumerateur(nulle, 2);
  EXPECT_EQ(Table<TXiPonderation>().Donnees(nulle).Numerateur, 2);
}

TEST_F(MentionsEtPonderations, TheDefaultWeightingKeepsItsValueButNotItsFlag) {
  // The default weighting is already in the test base, so it is looked up and not created.
  const uint32_t defaut = Table<TXiPonderation>().PonderationParDefaut();
  EXPECT_EQ(Message([&] { FPonderations->ModifierNumerateur(defaut, 2); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  // The flag is the one change accepted here; the value and the deletion are both refused with the
  // same message.
  FPonderations->ModifierDepuisSTSWEB(defaut, true);
  EXPECT_TRUE(Table<TXiPonderation>().Donnees(defaut).DepuisSTSWEB);
  EXPECT_EQ(Message([&] { FPonderations->Supprimer(defaut); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
}

// Without a course service to move them, the courses keep the weighting they hold.
TEST_F(MentionsEtPonderations, AWeightingNoRowHoldsIsDeletedOneACourseHoldsStays) {
  uint32_t libre = 0, tenue = 0;
  FPonderations->Creer(1, 2, false, libre);
  FPonderations->Creer(1, 3, false, tenue);
  FPonderations->Supprimer(libre);
  EXPECT_FALSE(Table<TXiPonderation>().ArticleExiste(libre));
  const uint32_t cours = FEssai.NouveauCours(1, essai::SemainesBaseXiMrv(1, 10));
  // The row is read, changed and written back whole, so the course's other fields keep their
  // values.
  TypeCours ligne = Table<TXiCours>().Donnees(cours);
  ligne.NumeroPonderation = tenue;
  Table<TXiCours>().Modifier(cours, ligne);
  // find is compared with npos because the message is only expected to contain this text. The
  // failure must leave both the weighting and the course's reference to it, as the next two checks
  // verify.
  EXPECT_NE(Message([&] { FPonderations->Supprimer(tenue); }).find("Service non recensé"),
            std::string::npos);
  EXPECT_TRUE(Table<TXiPonderation>().ArticleExiste(tenue));
  EXPECT_EQ(Table<TXiCours>().Donnees(cours).NumeroPonderation, tenue);
}

TEST_F(MentionsEtPonderations, FixedRowsAreMadeThroughTheServicesTheBaseLists) {
  const TRef<TCreationsNoteesEssai> notees = Creer<TCreationsNoteesEssai>(
      TRef<IServiceMention>(FMentions), TRef<IServicePonderation>(FPonderations));
  // Two proxies, one for each interface, lead to the same object, which is how the calls of both
  // services end up in one list.
  for (const TGUID& guid : {IServiceMention::IID, IServicePonderation::IID}) {
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(guid);
    proxy->SetImplementation(notees);
    FListe.SetProxy(guid, proxy);
  }
  auto& mentions = Table<TXiMention>();
  // The mentions already in the base are removed first, so the four counted below can only be the
  // ones the manager makes.
  for (const uint32_t mention : Vivants<TXiMention>()) mentions.Supprimer(mention);
  // The manager is given the table and the base, not a service. It has to find the service through
  // the base, which the notes in FAppels confirm.
  TGestionnaireArticlesInitiauxMention gestionnaire(mentions, FEssai.FBase.get());
  gestionnaire.CreerArticlesParDefaut(0);
  EXPECT_EQ(Vivants<TXiMention>().size(), 4u);
  EXPECT_EQ(mentions.Libelle(mentions.MentionDOrigine(OCMent_Expl_Felicitations)), "Félicitations");

  auto& ponderations = Table<TXiPonderation>();
  TGestionnaireArticlesInitiauxPonderation fixes(ponderations, FEssai.FBase.get());
  fixes.CreerArticlesSysteme(false);
  const uint32_t defaut = ponderations.PonderationParDefaut();
  ASSERT_NE(defaut, 0u);
  // The default is the 60/60 row and not the 50/60 one.
  EXPECT_EQ(ponderations.Donnees(defaut).Numerateur, 60);
  // Rows written straight into the tables would pass the checks above but leave FAppels empty. The
  // comparison also fixes the order: four mentions, then 60/60 before 50/60.
  EXPECT_EQ(
      notees->FAppels,
      (std::vector<std::string>{
          "Mention Félicitations", "Mention Encouragements", "Mention Avertissement de travail",
          "Mention Avertissement de conduite", "Ponderation 60/60", "Ponderation 50/60"}));
}

}  // namespace
}  // namespace calvane
