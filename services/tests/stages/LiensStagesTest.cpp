// The links of an internship: its tutors and teachers ranked as they come, its grading periods
// turning on the internship blocks of a template that shows none, and its session's classes,
// which stay while an internship of the session depends on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/stages/ServicesStages.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/releves/ServiceBulletin.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// The report-card templates written through their service, which is not the object here.
class TServiceBulletinEssai : public TObjetInterfacable, public virtual IServiceBulletin {
  CALVANE_CLASSE(TServiceBulletinEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceBulletin)

 public:
  // Keeps a reference to the table without owning it, so the table must outlive this object; the
  // fixture passes one held by FEssai.
  explicit TServiceBulletinEssai(TXiBulletin& ABulletins) : FBulletins(ABulletins) {}
  // The call is counted before the row is written, so a write that throws still counts. Tests use
  // the counter to tell an untouched template from one rewritten with the same values.
  void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) override {
    ++FModifications;
    FBulletins.Modifier(ANumeroBulletin, ABulletin);
  }
  // From here on the operations do nothing: out numbers keep the caller's value and no
  // modification is counted.
  void ModifierNumeroEntete(uint32_t, uint32_t) override {}
  void CreerSurModele(TypeBulletin&, uint32_t&) override {}
  void Creer(const std::string&, uint32_t&) override {}
  void ModifierNom(uint32_t, const std::string&) override {}
  void ModifierPublicationStage(uint32_t, TypeBulletin&) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }

  int FModifications = 0;

 private:
  TXiBulletin& FBulletins;
};

// A proxy that only hands out its implementation.
class TProxyBulletinEssai : public TProxyServiceInvocable {
 public:
  TProxyBulletinEssai() : TProxyServiceInvocable(IServiceBulletin::IID, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  // Nothing is dispatched: the parameters come back unchanged, so template calls take effect only
  // through the implementation set on the proxy.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

TDateTime J(int32_t AMois, int32_t AJour) {
  // Places dates in one school year: months 9 to 12 fall in 2025 and the others in 2026. J(9, 1)
  // to J(1, 31) therefore runs forward, from 1 September 2025 to 31 January 2026.
  return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

// Léa of 2A has an internship of the November session with a period in it; a company with
// three tutors; a semester whose 2A template shows nothing of internships.
class LiensStages : public testing::Test {
 protected:
  LiensStages() {
    EnregistrerServicesStages();
    FStages = Creer<TServiceStage>();
    Creer<TServiceSuiviStage>();
    FSessions = Creer<TServiceSessionDeStage>();
    FMaitres = Creer<TServiceRelationStageMaitreDeStage>();
    FProfesseurs = Creer<TServiceRelationStageProfesseur>();
    FPeriodes = Creer<TServiceRelationStagePeriodeNotation>();
    FRessources = Creer<TServiceRelationSessionDeStageRessource>();
    // The namespace must be spelled out here, since the fixture's own Creer template hides the
    // function of the same name.
    const TRef<TProxyBulletinEssai> proxy = calvane::Creer<TProxyBulletinEssai>();
    FFauxBulletins = calvane::Creer<TServiceBulletinEssai>(FEssai.Table<TXiBulletin>());
    proxy->SetImplementation(FFauxBulletins);
    FListe.SetProxy(IServiceBulletin::IID, proxy);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);

    F2A = FEssai.NouvelleClasse("2A");
    FLea = FEssai.NouvelEleve("Léa");
    // This membership is what makes the session's link to 2A count as in use: Léa's internship
    // belongs to the session and she belongs to the class.
    FEssai.Membre(FLea, Classe, F2A);
    const uint32_t type =
        FEssai.Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, "Découverte"});
    TypeSessionDeStage session;
    session.Libelle = "Novembre";
    session.NumeroTypeDeStage = type;
    FSession = FEssai.Table<TXiSessionDeStage>().Creer(session);
    // The session and the internship made by Stage() both cover 3 to 7 November 2025, which lies
    // inside the semester created below.
    FEssai.Table<TXiDatesSession>().Creer(TypeDatesSession{0, FSession, J(11, 3), J(11, 7)});
    FStage = Stage(FLea);
    TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage";
    FGarage = FEssai.Table<TXiEntreprise>().Creer(entreprise);
    for (const char* nom : {"Bernard", "Petit", "Robert"}) FTuteurs.push_back(Tuteur(nom));

    TypePeriodeNotation periode = FEssai.Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = "Semestre";
    periode.DateDebut = J(9, 1);
    periode.DateFin = J(1, 31);
    FSemestre = FEssai.Table<TXiPeriodeNotation>().Creer(periode);
    // The template keeps the values of a new row. The period tests depend on its four internship
    // blocks being off at this point.
    FBulletin = FEssai.Table<TXiBulletin>().Creer(FEssai.Table<TXiBulletin>().NouvelArticle());
    TypeRelationPeriodeNotationClasse relation =
        FEssai.Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
    // This row ties class and period to a template. It is the path from an internship of a 2A
    // pupil, linked to this semester, to the template whose blocks may be turned on.
    relation.NumeroClasse = F2A;
    relation.NumeroPeriodeNotation = FSemestre;
    relation.NumeroBulletin = FBulletin;
    FEssai.Table<TXiRelationPeriodeNotationClasse>().Creer(relation);
  }
  ~LiensStages() override {
    // The base lets go of the list before it is emptied, so it never points at a list whose
    // services have gone.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  template <class S>
  TRef<S> Creer() {
    // Each service is created against the same list, image and base, so they all act on the rows
    // the tests read.
    return TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  // Writes the internship and its dates directly to the tables, so no class link, tutor or period
  // is attached. FSession must be set before the call.
  uint32_t Stage(uint32_t AEleve) {
    TypeStage stage = FEssai.Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = FSession;
    const uint32_t numero = FEssai.Table<TXiStage>().Creer(stage);
    FEssai.Table<TXiDatesStage>().Creer(TypeDatesStage{0, numero, J(11, 3), J(11, 7)});
    return numero;
  }
  uint32_t Tuteur(const std::string& ANom) {
    TypeMaitreDeStage tuteur = FEssai.Table<TXiMaitreDeStage>().NouvelArticle();
    tuteur.Nom = ANom;
    tuteur.NumeroEntreprise = FGarage;
    tuteur.NumeroAuthentifiant = FEssai.FCompte;
    tuteur.NumeroAuthentifiantENT = FEssai.FCompte;
    return FEssai.Table<TXiMaitreDeStage>().Creer(tuteur);
  }
  // These periods run from 1 February to 30 June 2026, outside the November internship, and are
  // tied to no class. Linking them therefore involves no template, and the tests show that the
  // dates do not prevent the link.
  uint32_t Periode(const std::string& ALibelle) {
    TypePeriodeNotation periode = FEssai.Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DateDebut = J(2, 1);
    periode.DateFin = J(6, 30);
    return FEssai.Table<TXiPeriodeNotation>().Creer(periode);
  }
  // Finds the link rows from the internship's side and returns the period numbers sorted, so a
  // test need not know the order in which the links were made.
  std::vector<uint32_t> PeriodesDe(uint32_t AStage) {
    auto& liens = FEssai.Table<TXiRelationStagePeriodeNotation>();
    std::vector<uint32_t> periodes;
    for (const uint32_t lien :
         FEssai.Table<TXiStage>().ArticlesReferencantDepuisTable(AStage, &liens))
      periodes.push_back(liens.Donnees(lien).NumeroPeriodeNotation);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }
  // Reads the row afresh at each call, so assertions made after a service call see the current
  // flags. A test that wants to alter the template takes a copy first.
  const TypeBulletin& Bulletin() { return FEssai.Table<TXiBulletin>().Donnees(FBulletin); }
  // Goes through the service, unlike the other row helpers, and returns the number it hands back,
  // or 0 if none was set.
  uint32_t LienClasse(uint32_t AClasse) {
    uint32_t lien = 0;
    FRessources->Creer(FSession, Classe, AClasse, lien);
    return lien;
  }

  // Declaration order matters: FImage is built from FEssai's base, so FEssai comes first and is
  // destroyed last.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceStage> FStages;
  TRef<TServiceSessionDeStage> FSessions;
  TRef<TServiceRelationStageMaitreDeStage> FMaitres;
  TRef<TServiceRelationStageProfesseur> FProfesseurs;
  TRef<TServiceRelationStagePeriodeNotation> FPeriodes;
  TRef<TServiceRelationSessionDeStageRessource> FRessources;
  TRef<TServiceBulletinEssai> FFauxBulletins;
  uint32_t F2A = 0, FLea = 0, FSession = 0, FStage = 0, FGarage = 0;
  uint32_t FSemestre = 0, FBulletin = 0;
  std::vector<uint32_t> FTuteurs;
};

TEST_F(LiensStages, EachNewTutorIsRankedLastAndADeletionRenumbersNobody) {
  std::vector<uint32_t> liens;
  for (const uint32_t tuteur : FTuteurs) {
    uint32_t lien = 0;
    FMaitres->Creer(FStage, tuteur, lien);
    liens.push_back(lien);
  }
  auto& table = FEssai.Table<TXiRelationStageMaitreDeStage>();
  // Three tutors added in turn take ranks 1, 2 and 3.
  EXPECT_EQ(table.Donnees(liens[2]).OrdreHierarchique, 3);
  FMaitres->Supprimer(liens[0]);
  // Removing rank 1 leaves 2 and 3 as they were. The gap stays, so ranks give an order, not a
  // position.
  EXPECT_EQ(table.Donnees(liens[1]).OrdreHierarchique, 2);
  EXPECT_EQ(table.Donnees(liens[2]).OrdreHierarchique, 3);
  // Another internship's ranks start again.
  uint32_t autre = 0;
  // The tutor is one already used on Léa's internship, which shows that ranks are counted per
  // internship and not per tutor or over the whole table.
  FMaitres->Creer(Stage(FEssai.NouvelEleve("Noé")), FTuteurs[0], autre);
  EXPECT_EQ(table.Donnees(autre).OrdreHierarchique, 1);
}

TEST_F(LiensStages, ATeachersRankFollowsTheInternshipsOtherTeachersAndZeroIsRefused) {
  const uint32_t martin = NouveauProfesseurCours(FEssai, "Martin");
  const uint32_t dubois = NouveauProfesseurCours(FEssai, "Dubois");
  uint32_t premier = 0, second = 0;
  FProfesseurs->Creer(FStage, martin, premier);
  FProfesseurs->Creer(FStage, dubois, second);
  auto& table = FEssai.Table<TXiRelationStageProfesseur>();
  EXPECT_EQ(table.Donnees(premier).OrdreHierarchique, 1);
  EXPECT_EQ(table.Donnees(second).OrdreHierarchique, 2);
  // An arbitrary non-zero mark: finding 77 afterwards proves that none of the three refusals wrote
  // to the out parameter.
  uint32_t refuse = 77;
  EXPECT_THROW(FProfesseurs->Creer(0, martin, refuse), EExceptionArticleInexistant);
  EXPECT_THROW(FProfesseurs->Creer(FStage, 0, refuse), EExceptionArticleInexistant);
  // The tutor service follows the same rule as the teacher service: a zero on the linked side is a
  // missing article.
  EXPECT_THROW(FMaitres->Creer(FStage, 0, refuse), EExceptionArticleInexistant);
  EXPECT_EQ(refuse, 77u);
  // Only the two accepted links remain, so a refusal leaves no partial row.
  EXPECT_EQ(table.NombreArticles(), 2u);
}

TEST_F(LiensStages, AFirstPeriodLinkTurnsOnAllFourBlocksOfATemplateThatShowsNone) {
  uint32_t lien = 0;
  FPeriodes->Creer(FStage, FSemestre, lien);
  EXPECT_NE(lien, 0u);
  EXPECT_TRUE(Bulletin().AfficherInfosGeneralesStages);
  EXPECT_TRUE(Bulletin().AfficherEntrepriseStage);
  EXPECT_TRUE(Bulletin().AfficherAppreciationsProfReferents);
  EXPECT_TRUE(Bulletin().AfficherAppreciationsMDS);
  // The four flags are set in one write of the template, not in one write each.
  EXPECT_EQ(FFauxBulletins->FModifications, 1);

  // The pair exists: nothing is made, the out value is left, the template is not written.
  uint32_t encore = 55;
  FPeriodes->Creer(FStage, FSemestre, encore);
  EXPECT_EQ(encore, 55u);
  EXPECT_EQ(FFauxBulletins->FModifications, 1);
  EXPECT_EQ(PeriodesDe(FStage), (std::vector<uint32_t>{FSemestre}));
}

TEST_F(LiensStages, ATemplateShowingAnyInternshipBlockIsLeftAlone) {
  TypeBulletin bulletin = Bulletin();
  bulletin.AfficherEntrepriseStage = true;
  // Written straight to the table, so this preparation does not raise FModifications and the later
  // 0 speaks for the service alone.
  FEssai.Table<TXiBulletin>().Modifier(FBulletin, bulletin);
  uint32_t lien = 0;
  FPeriodes->Creer(FStage, FSemestre, lien);
  // The period link itself is still made; only the change to the template is skipped.
  EXPECT_NE(lien, 0u);
  EXPECT_EQ(FFauxBulletins->FModifications, 0);
  // One visible block is enough to leave the others off: the service does not complete a partial
  // choice.
  EXPECT_FALSE(Bulletin().AfficherInfosGeneralesStages);
  EXPECT_FALSE(Bulletin().AfficherAppreciationsMDS);
}

TEST_F(LiensStages, ADifferentialArrayDropsThePeriodsNotGivenAndAddsTheNewOnes) {
  const uint32_t un = Periode("1"), deux = Periode("2"), trois = Periode("3");
  uint32_t lien = 0;
  FPeriodes->Creer(FStage, deux, lien);
  // Kept aside because lien is overwritten by the next creation.
  const uint32_t lienDeux = lien;
  FPeriodes->Creer(FStage, trois, lien);
  // Starting from periods 2 and 3 and given 1 and 2, the differential call removes 3, adds 1 and
  // keeps 2.
  FPeriodes->CreerTableau({FStage}, {un, deux}, true, OOT_ContinuerSiErreur);
  EXPECT_EQ(PeriodesDe(FStage), (std::vector<uint32_t>{un, deux}));
  // The link to period 2 keeps its number, so it was left in place and not deleted and made again.
  EXPECT_TRUE(FEssai.Table<TXiRelationStagePeriodeNotation>().ArticleExiste(lienDeux));
  // Without the differential nothing goes.
  FPeriodes->CreerTableau({FStage}, {trois}, false, OOT_ContinuerSiErreur);
  EXPECT_EQ(PeriodesDe(FStage), (std::vector<uint32_t>{un, deux, trois}));
}

TEST_F(LiensStages, ASessionsClassLinkStaysWhileAnInternshipDependsOnIt) {
  // Léa, who is in 2A, has an internship in the session, while the new class 2B has no pupil. Only
  // the first link is therefore in use.
  const uint32_t lien2A = LienClasse(F2A);
  const uint32_t lien2B = LienClasse(FEssai.NouvelleClasse("2B"));
  try {
    FRessources->Supprimer(lien2A);
    // FAIL leaves the test without throwing EResultat, so the handler below cannot mistake it for
    // the expected refusal.
    FAIL() << "a link in use was deleted";
  } catch (const EResultat& e) {
    EXPECT_EQ(std::string(e.what()), "Suppression impossible");
  }
  auto& liens = FEssai.Table<TXiRelationSessionDeStageRessource>();
  EXPECT_TRUE(liens.ArticleExiste(lien2A));
  FRessources->Supprimer(lien2B);
  EXPECT_FALSE(liens.ArticleExiste(lien2B));
  // A link already gone is refused as well; deleting twice is not silently accepted.
  EXPECT_THROW(FRessources->Supprimer(lien2B), EResultat);
  // In an array the refusal is the element's failure.
  FRessources->SupprimerTableau({lien2A}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(liens.ArticleExiste(lien2A));
}

TEST_F(LiensStages, OnlyAGroupLinkTakesAnotherGroupAndTheSameValueWritesNothing) {
  const uint32_t lien2A = LienClasse(F2A);
  auto groupe = [this](const std::string& ANom) {
    TypeGroupe ligne = FEssai.Table<TXiGroupe>().NouvelArticle();
    ligne.NomZAV = ligne.NomCALVANE = ANom;
    return FEssai.Table<TXiGroupe>().Creer(ligne);
  };
  // A group whose number is not the class's.
  uint32_t option = groupe("Option");
  // Class and group numbers come from different tables and may coincide. Equal numbers would make
  // the next call a no-change request and hide the refusal; a second group necessarily has another
  // number.
  if (option == F2A) option = groupe("Option 2");
  EXPECT_THROW(FRessources->ModifierGroupe(lien2A, option), TExceptionMauvaisGenreDeRessource);
  // Its own resource again: nothing to change, whatever the kind.
  FRessources->ModifierGroupe(lien2A, F2A);
  const uint32_t latin = groupe("Latin");
  uint32_t lienGroupe = 0;
  FRessources->Creer(FSession, Groupe, option, lienGroupe);
  // The same call that was refused for the class link is accepted here, because this link was
  // created with the kind Groupe.
  FRessources->ModifierGroupe(lienGroupe, latin);
  EXPECT_EQ(FEssai.Table<TXiRelationSessionDeStageRessource>().Donnees(lienGroupe).NumeroRessource,
            latin);
}

TEST_F(LiensStages, AnAllOrNothingGroupArrayUndoesWhatItChangedAtTheFirstRefusal) {
  auto groupe = [this](const std::string& ANom) {
    TypeGroupe ligne = FEssai.Table<TXiGroupe>().NouvelArticle();
    ligne.NomZAV = ligne.NomCALVANE = ANom;
    return FEssai.Table<TXiGroupe>().Creer(ligne);
  };
  const uint32_t option = groupe("Option"), latin = groupe("Latin"), grec = groupe("Grec");
  // The class link must be asked for a group that is not its own number.
  ASSERT_NE(latin, F2A);
  // With equal numbers the class link would already hold the requested value, the call would
  // change nothing and the expected refusal would not occur.
  ASSERT_NE(grec, F2A);
  uint32_t lienGroupe = 0;
  FRessources->Creer(FSession, Groupe, option, lienGroupe);
  const uint32_t lienClasse = LienClasse(F2A);
  auto& liens = FEssai.Table<TXiRelationSessionDeStageRessource>();
  // The order of the links matters: the group link is changed to latin first, then the class link
  // is refused, so there is a change to undo. The other way round, the test would pass even
  // without any undoing.
  EXPECT_ANY_THROW(
      FRessources->ModifierGroupeTableau({lienGroupe, lienClasse}, latin, OOT_AnnulerSiErreur));
  EXPECT_EQ(liens.Donnees(lienGroupe).NumeroRessource, option);
  // Going on past failures, the group link changes and nothing is reported.
  FRessources->ModifierGroupeTableau({lienClasse, lienGroupe}, grec, OOT_ContinuerSiErreur);
  EXPECT_EQ(liens.Donnees(lienGroupe).NumeroRessource, grec);
  EXPECT_EQ(liens.Donnees(lienClasse).NumeroRessource, F2A);
}

TEST_F(LiensStages, ASessionChangeLinksThePupilsClassesOnlyWhenAsked) {
  auto& liens = FEssai.Table<TXiRelationSessionDeStageRessource>();
  // The internship is already in this session, so the flag is the only thing that varies between
  // the calls. Number 0 means that no link was found.
  FStages->ModifierNumeroSessionDeStage(FStage, FSession, false);
  EXPECT_EQ(liens.RelationSessionRessource(FSession, Classe, F2A), 0u);
  FStages->ModifierNumeroSessionDeStage(FStage, FSession, true);
  // The link appears although the session number did not change: linking the class depends on the
  // flag, not on an actual move.
  EXPECT_NE(liens.RelationSessionRessource(FSession, Classe, F2A), 0u);
  // Once made, a second change finds it and makes no other.
  FStages->ModifierNumeroSessionDeStage(FStage, FSession, true);
  EXPECT_EQ(liens.RelationsDeSession(FSession).size(), 1u);
}

TEST_F(LiensStages, ADeletedInternshipTakesItsTutorTeacherAndPeriodLinks) {
  uint32_t lien = 0;
  // One link of each kind is made on the same internship. Their numbers are not needed, because
  // the final checks expect the three tables to be empty.
  FMaitres->Creer(FStage, FTuteurs[0], lien);
  FProfesseurs->Creer(FStage, NouveauProfesseurCours(FEssai, "Martin"), lien);
  FPeriodes->Creer(FStage, FSemestre, lien);
  FStages->Supprimer(FStage);
  EXPECT_FALSE(FEssai.Table<TXiStage>().ArticleExiste(FStage));
  EXPECT_EQ(FEssai.Table<TXiRelationStageMaitreDeStage>().NombreArticles(), 0u);
  EXPECT_EQ(FEssai.Table<TXiRelationStageProfesseur>().NombreArticles(), 0u);
  EXPECT_EQ(FEssai.Table<TXiRelationStagePeriodeNotation>().NombreArticles(), 0u);
}

TEST_F(LiensStages, ADeletedSessionTakesItsResourceLinksEvenThoseInUse) {
  // Its internship leaves first, so the link no longer has anyone depending on it.
  LienClasse(F2A);
  FSessions->Supprimer(FSession);
  EXPECT_FALSE(FEssai.Table<TXiSessionDeStage>().ArticleExiste(FSession));
  // The table held just this one link, so a count of zero means that it went with the session.
  EXPECT_EQ(FEssai.Table<TXiRelationSessionDeStageRessource>().NombreArticles(), 0u);
  EXPECT_FALSE(FEssai.Table<TXiStage>().ArticleExiste(FStage))
      << "an internship of no other session goes with it";
}

}  // namespace
}  // namespace calvane
