// The report-card templates: a change normalises the class absence display and keeps the
// school's ECTS setting in line, a change of the internship display links the internships per
// period using the template, a refusal of either leaves the template as it was, and a deleted
// template's classes move to the standard one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "services/notation/ImplServiceMrv_Bulletin.h"
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationClasse.h"
#include "services/tests/notation/ServicesNotationEssai.h"
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Notes the ECTS switches and sets the block as the real service does; refuses on demand.
class TConfigurationEssai : public TObjetInterfacable,
                            public TServiceParametresConfigurationSansEffet {
  CALVANE_CLASSE(TConfigurationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration)

 public:
  // The double keeps a reference to the base's own configuration block, so a switch it accepts is
  // what GestionECTS() reads back later. The block has to outlive the double.
  explicit TConfigurationEssai(IParametresConfigurationRW& ABloc) : FBloc(ABloc) {}
  void ModifierGestionECTS(bool AGestionECTS) override {
    // The call is noted before the refusal is raised, so a refused switch still leaves its line in
    // FAppels while the block keeps its value.
    FAppels.push_back(std::string("ECTS ") + (AGestionECTS ? "1" : "0"));
    if (FRefuser) throw Exception("refus");
    FBloc.SetGestionECTS(AGestionECTS);
  }
  std::vector<std::string> FAppels;
  bool FRefuser = false;

 private:
  IParametresConfigurationRW& FBloc;
};

// Notes the internship submissions, one line each: the period, then the internships.
class TLiensStagesEssai : public TObjetInterfacable,
                          public virtual IServiceRelationStagePeriodeNotation {
  CALVANE_CLASSE(TLiensStagesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationStagePeriodeNotation)

 public:
  void CreerSurModele(TypeRelationStagePeriodeNotation&, uint32_t&) override {}
  void Creer(uint32_t, uint32_t, uint32_t&) override {}
  // One call gives one line. Period 4 without internships gives "P4:0", while periods 4 and 5 sent
  // together would give "P4P5:0", so the expected lines also tell one call per period from a
  // single call for them all.
  void CreerTableau(const std::vector<uint32_t>& AStages, const std::vector<uint32_t>& APeriodes,
                    bool AAvecSuppressionDifferentiel, TypeOptionOperationTableau AOption) override {
    std::string ligne;
    for (const uint32_t periode : APeriodes) ligne += "P" + std::to_string(periode);
    ligne += ":" + std::to_string(AStages.size());
    // The mark is added when the call asks for differential deletion or for another option than
    // OOT_ContinuerSiErreur. The lines expected by the tests carry no mark, so they check both
    // arguments as well.
    if (AAvecSuppressionDifferentiel || AOption != OOT_ContinuerSiErreur) ligne += " ?";
    FAppels.push_back(ligne);
    // As in the ECTS double, the refusal comes after the line is noted.
    if (FRefuser) throw Exception("refus");
  }
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<std::string> FAppels;
  bool FRefuser = false;
};

// Notes the templates created through the service, and makes them.
class TBulletinsNotesEssai : public TServiceBulletin {
  CALVANE_CLASSE(TBulletinsNotesEssai, TServiceBulletin)

 public:
  using TServiceBulletin::TServiceBulletin;
  // The name is noted and the real creation then runs, so the row exists and the caller gets its
  // number. A test can compare the stored template with the noted name.
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override {
    FAppels.push_back(ANom);
    TServiceBulletin::Creer(ANom, ANumeroCree);
  }
  std::vector<std::string> FAppels;
};

class ServiceBulletinTest : public ::testing::Test, protected essai::TServicesNotationEssai {
 protected:
  // The two real services enter the list first, then the doubles take the place of the
  // configuration and internship services. This is done before the first template is created, so
  // that nothing below reaches another implementation of those two interfaces.
  ServiceBulletinTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceBulletin>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationPeriodeNotationClasse>(FListe, *FImage.Ruz,
                                                                           base);
    FService = FListe.GetProxyParInterface<IServiceBulletin>();
    FConfiguration = Creer<TConfigurationEssai>(ParametresDeBase<TParametresConfiguration>(base));
    FStages = Creer<TLiensStagesEssai>();
    Remplacer(IServiceParametresConfiguration::IID, FConfiguration);
    Remplacer(IServiceRelationStagePeriodeNotation::IID, FStages);
    // The base's fixed rows hold the standard template.
    FStandard = Bulletins().BulletinStandard();
    // Zero means that the base knows no standard template. One is then created through the
    // service, added to the fixed rows and recorded as the standard, so that FStandard is usable
    // in either case.
    if (FStandard == 0) {
      FService->Creer("Standard", FStandard);
      Bulletins().AjouterBulletinFixe(FStandard);
      Bulletins().SetBulletinStandard(FStandard);
    }
    // Two ordinary templates are needed: one can go on showing the ECTS, or keep its class links,
    // while the other is changed or deleted.
    FService->Creer("Trimestre", FModele);
    FService->Creer("Autre", FAutre);
  }
  // The double is wrapped in a local proxy made for the interface's identifier, and the list then
  // holds that proxy under the same identifier. Whoever asks the list for the interface from then
  // on is led to the double.
  void Remplacer(const TGUID& AIID, const TRef<IInterface>& AService) {
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(AIID);
    proxy->SetImplementation(AService);
    FListe.SetProxy(AIID, proxy);
  }
  TXiBulletin& Bulletins() { return Table<TXiBulletin>(); }
  bool GestionECTS() {
    return ParametresDeBase<TParametresConfiguration>(*FEssai.FBase).GetGestionECTS();
  }
  // The stored row is copied, one flag is changed and the whole row goes back through the service,
  // so a difference seen afterwards comes from AfficherECTS alone.
  void AvecECTS(uint32_t ABulletin, bool AAfficher) {
    TypeBulletin bulletin = Bulletins().Donnees(ABulletin);
    bulletin.AfficherECTS = AAfficher;
    FService->Modifier(ABulletin, bulletin);
  }
  // The link is written straight into the table without going through the relation service, so the
  // tests choose class, period and template freely. The number of the new row is returned.
  uint32_t Lien(uint32_t AClasse, uint32_t APeriode, uint32_t ABulletin) {
    TypeRelationPeriodeNotationClasse lien = Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
    lien.NumeroClasse = AClasse;
    lien.NumeroPeriodeNotation = APeriode;
    lien.NumeroBulletin = ABulletin;
    return Table<TXiRelationPeriodeNotationClasse>().Creer(lien);
  }
  // Turns a refusal into its text. An EResultat gives the message of the result it carries,
  // another standard exception gives what(), and a call that goes through gives an empty string,
  // so comparing with a refusal text also fails when nothing was refused.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (EResultat& e) {
      return e.GetResultat()->GetMessage();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  TRef<IServiceBulletin> FService;
  TRef<TConfigurationEssai> FConfiguration;
  TRef<TLiensStagesEssai> FStages;
  uint32_t FStandard = 0;
  uint32_t FModele = 0;
  uint32_t FAutre = 0;
};

TEST_F(ServiceBulletinTest, AChangeClearsTheAbsenceDetailsOfAHiddenCountAndKeepsTheIdent) {
  TypeBulletin bulletin = Bulletins().Donnees(FModele);
  const uint32_t ident = bulletin.Ident;
  // The caller's row carries a wrong Ident on purpose: the stored row has to keep its own,
  // whatever the submitted one says.
  bulletin.Ident = ident + 100;
  bulletin.AffichageAbsenceBulletinClasse.AfficherAbsences = false;
  // Both details are switched on while the count itself is hidden. The service is expected to
  // clear them rather than store a combination in which they have nothing to refine.
  bulletin.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = true;
  bulletin.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = true;
  FService->Modifier(FModele, bulletin);
  const TypeBulletin& stocke = Bulletins().Donnees(FModele);
  EXPECT_EQ(stocke.Ident, ident);
  EXPECT_FALSE(stocke.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees);
  EXPECT_FALSE(stocke.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees);
}

TEST_F(ServiceBulletinTest, TheECTSSettingFollowsTheTemplatesThatShowThem) {
  // The calls counted at the end depend on this start: were the setting already on, showing the
  // ECTS in the first template would switch nothing.
  ASSERT_FALSE(GestionECTS());
  AvecECTS(FModele, true);
  AvecECTS(FAutre, true);
  EXPECT_TRUE(GestionECTS());
  AvecECTS(FModele, false);  // another template still shows them
  EXPECT_TRUE(GestionECTS());
  AvecECTS(FAutre, false);  // the last one
  EXPECT_FALSE(GestionECTS());
  // Four changes give two calls. The first template to show the ECTS switches the setting on and
  // the last one to hide them switches it off; the two changes in between leave it as it is and
  // submit nothing.
  EXPECT_EQ(FConfiguration->FAppels, (std::vector<std::string>{"ECTS 1", "ECTS 0"}));
}

TEST_F(ServiceBulletinTest, ARefusedECTSChangeLeavesTheTemplateAsItWas) {
  FConfiguration->FRefuser = true;
  // The configuration's exception has to reach the caller of Modifier, and the template must not
  // be left showing ECTS that the school's setting does not manage.
  EXPECT_THROW(AvecECTS(FModele, true), Exception);
  EXPECT_FALSE(Bulletins().Donnees(FModele).AfficherECTS);
  EXPECT_FALSE(GestionECTS());
}

TEST_F(ServiceBulletinTest, InternshipsAreSubmittedOncePerPeriodInPeriodOrder) {
  // The links are made with the second term first, and the first term is used by two classes.
  // Three links must therefore come out as two submissions, in the order of the period numbers.
  Lien(FEssai.F3A, T2(), FModele);
  Lien(FEssai.F3A, T1(), FModele);
  Lien(FEssai.F3B, T1(), FModele);
  TypeBulletin bulletin = Bulletins().Donnees(FModele);
  bulletin.AfficherEntrepriseStage = true;
  FService->ModifierPublicationStage(FModele, bulletin);
  // The expected order is that of the numbers, so it is worked out here instead of assuming that
  // T1() is the smaller one.
  const std::vector<uint32_t> periodes = {std::min(T1(), T2()), std::max(T1(), T2())};
  EXPECT_EQ(FStages->FAppels,
            (std::vector<std::string>{"P" + std::to_string(periodes[0]) + ":0",
                                      "P" + std::to_string(periodes[1]) + ":0"}));
  EXPECT_TRUE(Bulletins().Donnees(FModele).AfficherEntrepriseStage);

  // The notes are emptied so that the next comparison sees the second template's submission alone.
  FStages->FAppels.clear();
  bulletin = Bulletins().Donnees(FAutre);
  FService->ModifierPublicationStage(FAutre, bulletin);
  // A template linked to no class still makes one submission, with period 0 and no internships.
  EXPECT_EQ(FStages->FAppels, std::vector<std::string>{"P0:0"});
}

TEST_F(ServiceBulletinTest, ARefusedInternshipLinkLeavesTheTemplateAsItWas) {
  // The link gives the template a period in use, so that there is a submission for the double to
  // refuse.
  Lien(FEssai.F3A, T1(), FModele);
  FStages->FRefuser = true;
  TypeBulletin bulletin = Bulletins().Donnees(FModele);
  bulletin.AfficherEntrepriseStage = true;
  // The name is changed together with the flag to show that the whole row stays as it was, not
  // only the field that led to the refusal.
  bulletin.Nom = "Renommé";
  EXPECT_THROW(FService->ModifierPublicationStage(FModele, bulletin), Exception);
  EXPECT_FALSE(Bulletins().Donnees(FModele).AfficherEntrepriseStage);
  EXPECT_EQ(Bulletins().Donnees(FModele).Nom, "Trimestre");
}

TEST_F(ServiceBulletinTest, TheStandardTemplateIsNeitherRenamedNorDeletedButMayChange) {
  const std::string refus = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(Message([&] { FService->ModifierNom(FStandard, "Autre nom"); }), refus);
  EXPECT_EQ(Message([&] { FService->Supprimer(FStandard); }), refus);
  // Only renaming and deletion are closed to the standard template. Another field, here its title,
  // goes through Modifier as for the others.
  TypeBulletin bulletin = Bulletins().Donnees(FStandard);
  bulletin.Titre = "Bulletin";
  FService->Modifier(FStandard, bulletin);
  EXPECT_EQ(Bulletins().Donnees(FStandard).Titre, "Bulletin");
  // A number without a row is answered with a message of its own, distinct from the refusal for a
  // default row.
  EXPECT_EQ(Message([&] { FService->ModifierNom(999, "x"); }), "Article inexistant");
}

TEST_F(ServiceBulletinTest, ADeletedTemplatesClassesMoveToTheStandardOne) {
  const uint32_t premier = Lien(FEssai.F3A, T1(), FModele);
  const uint32_t second = Lien(FEssai.F3B, T2(), FModele);
  // This link uses the other template and serves as the control: the deletion must redirect the
  // links of the deleted template and leave this one alone.
  const uint32_t autre = Lien(FEssai.F3B, T1(), FAutre);
  FService->Supprimer(FModele);
  EXPECT_FALSE(Bulletins().ArticleExiste(FModele));
  auto& liens = Table<TXiRelationPeriodeNotationClasse>();
  EXPECT_EQ(liens.Donnees(premier).NumeroBulletin, FStandard);
  EXPECT_EQ(liens.Donnees(second).NumeroBulletin, FStandard);
  EXPECT_EQ(liens.Donnees(autre).NumeroBulletin, FAutre);
}

// A base without its standard template gets it through the report-card service it lists.
TEST_F(ServiceBulletinTest, TheStandardTemplateIsMadeThroughTheServiceTheBaseLists) {
  const TRef<TBulletinsNotesEssai> notes =
      Creer<TBulletinsNotesEssai>(FListe, *FImage.Ruz, *FEssai.FBase);
  // The noting service is listed only now, after the constructor has made its templates through
  // the first one, so its notes start empty and hold just what the code below creates.
  Remplacer(IServiceBulletin::IID, notes);
  // The row is removed through the table because the service refuses to delete the standard
  // template. The recorded number is then set to 0, so that the base looks like one that has none.
  Bulletins().Supprimer(FStandard);
  Bulletins().SetBulletinStandard(0);
  TGestionnaireArticlesInitiauxBulletin(Bulletins(), nullptr, FEssai.FBase.get())
      .CreerArticlesSysteme(false);
  // One noted call shows that the creation went through the listed service, and that it was done
  // once.
  ASSERT_EQ(notes->FAppels.size(), 1u);
  const uint32_t standard = Bulletins().BulletinStandard();
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(Bulletins().Donnees(standard).Nom, notes->FAppels.front());
  EXPECT_EQ(Bulletins().Donnees(standard).OrigineCreation, OCB_Pre_Standard);
  // The new template must be protected like the one it replaces, besides being recorded as the
  // standard.
  EXPECT_FALSE(Bulletins().ArticleSupprimable(standard));
}

}  // namespace
}  // namespace calvane
