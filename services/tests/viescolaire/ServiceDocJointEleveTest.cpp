// Pupils' attached documents over the school-life base built in code, their content in the real
// external-file service under a temporary folder: links to several events, the clean-up when an
// event goes, the default event made for a dead number, and a creation undone whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "services/stages/ImplServiceMrv_Stage.h"
#include "services/stages/ServicesStages.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_DocJointEleve.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_RelationSanctionSanctionsPrecedentes.h"
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Every test gets its own base, file folder and set of services wired together, then acts through
// the document or punishment service and judges the result by reading the table rows directly. A
// document is a row of its own, its bytes are held through a row of the external-file table, and
// each link row joins it to one event by kind and number. Event numbers go in by reference: one
// that names no row comes back as the number of an event just made. The derived fixture adds the
// services needed for kinds of event other than punishments and memos.
class ServiceDocJointEleve : public ::testing::Test {
 protected:
  ServiceDocJointEleve() {
    // The GUID gives each fixture a folder of its own. Tests running at the same time cannot
    // collide on a file name, and the destructor can delete the whole tree without touching
    // another test's files.
    FDossier = fs::temp_directory_path() / ("docjointeleve_" + TQSFactoryGUID::CreateGUIDHexa());
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    auto& fichiers = Fichiers();
    // The file kind used by the document service is tied here to the temporary folder, so content
    // written by a test ends up under FDossier and goes with it.
    fichiers.DeclarerGenre(
        {TServiceDocJointEleve::kGenreFichier, FDossier.string(), "DocJointEleve", {}});
    // The file service is built by hand because it also takes the file table and a string. Setting
    // it as a proxy under its interface's IID puts it in the same list as the services created
    // below.
    const TRef<TProxyServiceLocal> proxy = Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
    proxy->SetImplementation(Creer<TServiceFichierExterne>(liste, FEcole.Base(), fichiers, ""));
    liste.SetProxy(IServiceFichierExterne::IID, proxy);
    TServiceInvocable::CreerService<TServiceProgrammationPunition>(liste, ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceReportPunition>(liste, ruz, FEcole.Base());
    // This reference is kept because tests create and delete punishments through the service: a
    // deletion made straight on the table would not run the document clean-up.
    FPunitions = TServiceInvocable::CreerService<TServicePunition>(liste, ruz, FEcole.Base());
    FService = TServiceInvocable::CreerService<TServiceDocJointEleve>(liste, ruz, FEcole.Base());
    FLea = FEcole.Eleve("Léa");
    auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
    // This is the only punishment nature in the base, so a default punishment can take no other.
    // The test that deletes it relies on this to make the default fail.
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = "Travail supplémentaire";
    FNature = natures.Creer(nature);
  }
  ~ServiceDocJointEleve() override {
    FService = nullptr;
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignore;
    fs::remove_all(FDossier, ignore);
  }

  TXiFichierExterne& Fichiers() { return FEcole.FEssai.Table<TXiFichierExterne>(); }
  TXiDocJointEleve& Documents() { return FEcole.FEssai.Table<TXiDocJointEleve>(); }
  TXiRelationDocJointEleveEvenementVS& Liens() {
    return FEcole.FEssai.Table<TXiRelationDocJointEleveEvenementVS>();
  }
  TXiPunition& Punitions() { return FEcole.FEssai.Table<TXiPunition>(); }
  // Makes a living punishment for Léa through the service, which writes the new number into the
  // local that is returned.
  uint32_t Punition() {
    TypePunition punition = Punitions().NouvelArticle();
    punition.NumeroEleve = FLea;
    punition.NumeroNaturePunition = FNature;
    punition.DateDemande = kJour;
    uint32_t numero = 0;
    FPunitions->CreerSurModele(punition, false, 0, numero);
    return numero;
  }
  // Only the label varies between calls, so two documents made with the same label collide on
  // their stored name. A refusal by the service passes through as an exception, which callers can
  // expect.
  uint32_t Document(const std::string& ALibelle) {
    uint32_t numero = 0;
    FService->CreerPieceJointe("C:\\scan.pdf", ALibelle, {'%', 'P', 'D', 'F'}, FLea,
                               GPDJE_Administratif, 0, kJour, numero);
    return numero;
  }
  // No document, link nor external file beyond the AFichiers there were.
  void AttendreRienDeCree(uint32_t AFichiers) {
    // Documents and links must be wholly absent, so this check suits only a test that has made
    // none before the failed call. Files are compared with a count taken by the caller beforehand.
    EXPECT_EQ(Documents().NombreArticles(), 0u);
    EXPECT_EQ(Liens().NombreArticles(), 0u);
    EXPECT_EQ(Fichiers().NombreArticles(), AFichiers);
  }
  // The punishment number is a copy: if the service replaced a dead number, the new one would be
  // lost on return. Pass a living punishment here, and call the service directly to test the
  // replacement.
  uint32_t Lier(uint32_t ADocument, uint32_t APunition) {
    uint32_t lien = 0;
    FService->AjouterRelationDocJointPunition(ADocument, APunition, lien);
    return lien;
  }

  // A whole number of days with no time part, so the dates copied from a document can be compared
  // exactly.
  static constexpr TDateTime kJour = 46000;
  // Declared before the service references, so it is destroyed after them and the base they work
  // on outlives them.
  essai::TEcoleVieScolaireEssai FEcole;
  fs::path FDossier;
  TRef<TServicePunition> FPunitions;
  TRef<TServiceDocJointEleve> FService;
  uint32_t FLea = 0, FNature = 0;
};

TEST_F(ServiceDocJointEleve, ADocumentIsFiledUnderItsPupilAndHandedBack) {
  const uint32_t document = Document("Certificat.pdf");
  const TypeDocJointEleve ligne = Documents().Donnees(document);
  EXPECT_EQ(ligne.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(ligne.LienExterne.AdressePhysique, "C:\\scan.pdf");
  // The stored name comes from the label and not from the client's path: scan.pdf is kept only as
  // the physical address, while the file itself is Certificat.pdf in the pupil's directory.
  EXPECT_EQ(Fichiers().Donnees(ligne.LienExterne.NumeroFichierExterne).CheminRelatif,
            Documents().RepertoireEleve(FLea) + "Certificat.pdf");
  std::vector<uint8_t> contenu;
  FService->RecupererContenuSurLeClient(document, contenu);
  EXPECT_EQ(contenu, (std::vector<uint8_t>{'%', 'P', 'D', 'F'}));
  // A second document of the same name for the same pupil is refused by the file service.
  EXPECT_ANY_THROW(Document("Certificat.pdf"));
  // Still one row: the refused creation does not leave a second document without content.
  EXPECT_EQ(Documents().NombreArticles(), 1u);
}

TEST_F(ServiceDocJointEleve, HandingTheContentBackCarriesTheFileAuthorisation) {
  // The method is looked up by name in the server interface's table, while CreerPieceJointe below
  // is looked up in the other interface's table.
  const TMethodeTable* methode =
      IServiceDocJointEleveServeur::Table().MethodeDeNom("RecupererContenuSurLeClient");
  // A fatal assertion, because the next line dereferences the pointer.
  ASSERT_NE(methode, nullptr);
  EXPECT_EQ(methode->AutorisationsSpeciales, 12u);
  EXPECT_EQ(IServiceDocJointEleve::Table().MethodeDeNom("CreerPieceJointe")->AutorisationsSpeciales,
            0u);
}

TEST_F(ServiceDocJointEleve, ADeadPunishmentNumberGetsADefaultPunishmentOnTheDocumentsDate) {
  const uint32_t document = Document("Lettre.pdf");
  // No punishment has this number. The call overwrites it, so every later use of the variable
  // means the punishment just made.
  uint32_t punition = 9999;
  uint32_t lien = 0;
  FService->AjouterRelationDocJointPunition(document, punition, lien);
  ASSERT_TRUE(Punitions().ArticleExiste(punition));
  // The call carries neither pupil nor date, so both can only have been taken from the document.
  EXPECT_EQ(Punitions().Donnees(punition).NumeroEleve, FLea);
  EXPECT_EQ(Punitions().Donnees(punition).DateDemande, kJour);
  EXPECT_EQ(Punitions().Donnees(punition).NumeroNaturePunition, FNature);
  EXPECT_EQ(Liens().Donnees(lien).NumeroEvenementVS, punition);
  // A missing document links nothing and leaves the out number alone.
  uint32_t autre = 0;
  // The punishment is a living one by now, so the missing document alone is what prevents the
  // link.
  FService->AjouterRelationDocJointPunition(777, punition, autre);
  EXPECT_EQ(autre, 0u);
  EXPECT_EQ(Liens().NombreArticles(), 1u);
}

// Deleting an event: a document with other links loses one, a document whose only link it was
// goes with its external file.
TEST_F(ServiceDocJointEleve, DeletingAPunishmentCleansItsDocuments) {
  const uint32_t partage = Document("Rapport.pdf");
  const uint32_t seul = Document("Mot.pdf");
  const uint32_t premiere = Punition();
  const uint32_t seconde = Punition();
  // The first punishment is linked to both documents and the second to the shared one only.
  // Deleting the first therefore meets both cases at once, and the link kept in reste is the one
  // that must survive.
  Lier(partage, premiere);
  const uint32_t reste = Lier(partage, seconde);
  Lier(seul, premiere);
  // Read before the deletion, since the document row that holds this number will be gone
  // afterwards.
  const uint32_t fichierSeul = Documents().Donnees(seul).LienExterne.NumeroFichierExterne;
  // The deletion is asked of the punishment service, which has to bring about the clean-up of
  // documents by itself.
  FPunitions->Supprimer(premiere);
  EXPECT_FALSE(Punitions().ArticleExiste(premiere));
  EXPECT_TRUE(Documents().ArticleExiste(partage));
  EXPECT_FALSE(Documents().ArticleExiste(seul));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichierSeul));
  // Three links were made and two of them named the deleted punishment, which leaves one.
  EXPECT_EQ(Liens().NombreArticles(), 1u);
  EXPECT_TRUE(Liens().ArticleExiste(reste));
}

TEST_F(ServiceDocJointEleve, RemovingTheLastLinkOfAKindDeletesTheDocumentAndAllItsLinks) {
  const uint32_t document = Document("Bilan.pdf");
  const uint32_t premiere = Punition();
  const uint32_t lien = Lier(document, premiere);
  // Another kind's link does not keep the document once its punishment links are gone.
  TypeRelationDocJointEleveEvenementVS autre = Liens().NouvelArticle();
  // This link is written straight to the table and points to a real absence, so the document is
  // still attached to a living event when its last punishment link goes.
  autre.NumeroDocJointEleve = document;
  autre.GenreEvenementVS = GEVS_AbsenceEleve;
  autre.NumeroEvenementVS = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 1),
                                           FEcole.Place(6, essai::Lundi, 2), FEcole.FMaladie);
  Liens().Creer(autre);
  // The link still exists when this is called. It is the document's only punishment link, so the
  // document goes, and the absence link goes with it instead of being left without a document.
  FService->MAJSurSuppressionRelationDocJointEvenementVS(lien);
  EXPECT_FALSE(Documents().ArticleExiste(document));
  EXPECT_EQ(Liens().NombreArticles(), 0u);
  // A missing link or document does nothing.
  FService->MAJSurSuppressionRelationDocJointEvenementVS(lien);
  FService->Supprimer(document);
  // The clean-up runs from the link to the document and its other links; the punishment that was
  // linked stays.
  EXPECT_TRUE(Punitions().ArticleExiste(premiere));
}

TEST_F(ServiceDocJointEleve, ADocumentForADeadMemoMakesAnEmptyMemoOfToday) {
  // The fixture's constructor does not create the memo service, so this test adds it to the list
  // before asking for a memo.
  TServiceInvocable::CreerService<TServiceMemoEleve>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                     FEcole.Base());
  // The clock reads 18:00 on day 46100, while the document is dated 46000. The expected 46100 thus
  // shows both that the memo takes today and not the document's date, and that the time of day is
  // dropped.
  FService->SetMaintenant([] { return 46100.75; });
  uint32_t memo = 0;
  uint32_t document = 0;
  FService->CreerPJMemoEleve("C:\\m.pdf", "M.pdf", {'m'}, FLea, GPDJE_Administratif, 0, memo, kJour,
                             document);
  const auto& memos = FEcole.FEssai.Table<TXiMemoEleve>();
  ASSERT_TRUE(memos.ArticleExiste(memo));
  EXPECT_EQ(memos.Donnees(memo).Date, 46100);
  EXPECT_EQ(memos.Donnees(memo).NumeroEleve, FLea);
  EXPECT_EQ(memos.Donnees(memo).Texte, "");
  // The link is looked up from the event's side, which proves that it carries the number of the
  // new memo.
  EXPECT_EQ(Liens().RelationsDEvenement(GEVS_MemoEleve, memo).size(), 1u);
}

TEST_F(ServiceDocJointEleve, ACreationWhoseDefaultEventFailsLeavesNothing) {
  // No punishment nature: the default punishment is refused.
  FEcole.FEssai.Table<TXiNaturePunition>().Supprimer(FNature);
  // Counted just before the call, so the later comparison sees only what the failed creation might
  // have left.
  const uint32_t fichiers = Fichiers().NombreArticles();
  uint32_t punition = 0;
  uint32_t document = 0;
  // The call has to make a document, its file, a punishment and a link. The failure of one must
  // undo the others, whichever were already written.
  EXPECT_ANY_THROW(FService->CreerPJPunition("C:\\a.pdf", "A.pdf", {'x'}, FLea, GPDJE_Administratif,
                                             0, punition, kJour, document));
  AttendreRienDeCree(fichiers);
  EXPECT_EQ(Punitions().NombreArticles(), 0u);
}

// The school-life events that a document makes for a dead number, from their own services.
class ServiceDocJointEleveEvenements : public ServiceDocJointEleve {
 protected:
  // The base constructor has already run, so these services join a list that holds the document
  // service, and they share its base.
  ServiceDocJointEleveEvenements() {
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    EnregistrerServicesStages();
    TServiceInvocable::CreerService<TServiceDossier>(liste, ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceSanction>(liste, ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceRelationSanctionSanctionsPrecedentes>(liste, ruz,
                                                                                  FEcole.Base());
    TServiceInvocable::CreerService<TServiceStage>(liste, ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceSuiviStage>(liste, ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceOrientationEleve>(liste, ruz, FEcole.Base());
  }
  // The category and the label are the two values by which a default subject is chosen, so tests
  // steer that choice through these arguments.
  uint32_t Objet(const char* ALibelle, TypeGenreCategorieDossier ACategorie) {
    TypeObjetDossier objet;
    objet.Libelle = ALibelle;
    objet.GenreCategorieDossier = ACategorie;
    return FEcole.FEssai.Table<TXiObjetDossier>().Creer(objet);
  }
  uint32_t NatureSanction(const char* ALibelle) {
    TypeNatureSanction nature;
    nature.Libelle = ALibelle;
    nature.GenreSanction = GS_Avertissement;
    return FEcole.FEssai.Table<TXiNatureSanction>().Creer(nature);
  }
  // The event kind's link of the document, which must be the only one of that kind.
  uint32_t EvenementLie(uint32_t ADocument, TypeGenreEvenementVS AGenre) {
    // The size check does not stop the test, so an empty result returns 0 instead of calling front
    // on an empty vector. The caller's comparison with a real event number then fails as well.
    const std::vector<uint32_t> liens = Liens().RelationsDeDocumentEtGenre(ADocument, AGenre);
    EXPECT_EQ(liens.size(), 1u);
    return liens.empty() ? 0 : Liens().Donnees(liens.front()).NumeroEvenementVS;
  }
};

TEST_F(ServiceDocJointEleveEvenements, ADeadNumberGetsTheDefaultEventOfItsKindForThePupil) {
  // The subjects are created in the reverse of the expected order. The behaviour category comes
  // before the social one, which leaves Retards and Absences, and Absences wins by label. Taking
  // the first row created would give Violence and fail.
  Objet("Violence", CD_Social);
  Objet("Retards", CD_Comportement);
  const uint32_t absences = Objet("Absences", CD_Comportement);
  const uint32_t document = Document("Certificat.pdf");
  uint32_t lien = 0;

  uint32_t dossier = 4242;
  FService->AjouterRelationDocJointDossierVS(document, dossier, lien);
  const auto& dossiers = FEcole.FEssai.Table<TXiDossier>();
  ASSERT_TRUE(dossiers.ArticleExiste(dossier));
  EXPECT_EQ(dossiers.Donnees(dossier).NumeroEleve, FLea);
  EXPECT_EQ(dossiers.Donnees(dossier).DateDossier, kJour);
  // The first subject by category, then label.
  EXPECT_EQ(dossiers.Donnees(dossier).NumeroObjetDossier, absences);
  EXPECT_EQ(EvenementLie(document, GEVS_DossierVS), dossier);

  // Zero counts as a dead number just as 4242 does above, so it too is replaced by a new event.
  uint32_t stage = 0;
  FService->AjouterRelationDocJointStage(document, stage, lien);
  const auto& stages = FEcole.FEssai.Table<TXiStage>();
  ASSERT_TRUE(stages.ArticleExiste(stage));
  EXPECT_EQ(stages.Donnees(stage).NumeroEleve, FLea);
  // The default internship belongs to no session.
  EXPECT_EQ(stages.Donnees(stage).NumeroSessionDeStage, 0u);
  EXPECT_EQ(EvenementLie(document, GEVS_Stage), stage);

  const auto& orientations = FEcole.FEssai.Table<TXiOrientationEleve>();
  // Another pupil's orientation is already in the table, so the test would fail if the service
  // took an existing row instead of making one for Léa.
  const uint32_t autre = FEcole.Eleve("Tom");
  TypeOrientationEleve sienne = orientations.NouvelArticle();
  sienne.NumeroEleve = autre;
  FEcole.FEssai.Table<TXiOrientationEleve>().Creer(sienne);
  uint32_t orientation = 0;
  FService->AjouterRelationDocJointOrientationEleve(document, orientation, lien);
  ASSERT_TRUE(orientations.ArticleExiste(orientation));
  EXPECT_EQ(orientations.Donnees(orientation).NumeroEleve, FLea);
  EXPECT_EQ(EvenementLie(document, GEVS_OrientationEleve), orientation);
  // One link for each of the three kinds: a new link of one kind does not replace those of the
  // others.
  EXPECT_EQ(Liens().RelationsDeDocument(document).size(), 3u);
}

// The default sanction names no file subject, which its table requires: the creation that asked
// for it leaves neither document, file, link nor sanction.
TEST_F(ServiceDocJointEleveEvenements, ADefaultSanctionIsRefusedByItsTableAndLeavesNothing) {
  // With a sanction nature present, the refusal has to come from the absent file subject and not
  // from the lack of a nature.
  NatureSanction("Avertissement");
  const uint32_t fichiers = Fichiers().NombreArticles();
  uint32_t sanction = 0;
  uint32_t document = 0;
  EXPECT_THROW(FService->CreerPJSanction("C:\\s.pdf", "S.pdf", {'s'}, FLea, GPDJE_Administratif, 0,
                                         sanction, kJour, document),
               Exception);
  // The caller's number is still zero after the failure, so it does not name a sanction that was
  // undone.
  EXPECT_EQ(sanction, 0u);
  AttendreRienDeCree(fichiers);
  EXPECT_EQ(FEcole.FEssai.Table<TXiSanction>().NombreArticles(), 0u);
}

// A follow-up made for a document belongs to the internship given, under the first subject of
// the internship category; without such a subject nothing of the creation remains.
TEST_F(ServiceDocJointEleveEvenements, AFollowUpMadeForADocumentTakesTheInternshipGiven) {
  FEcole.Stage(FLea, essai::TEcoleVieScolaireEssai::Jour(2, essai::Lundi),
               essai::TEcoleVieScolaireEssai::Jour(2, essai::Vendredi));
  // The number is read back from the table; this is the only internship the test makes for the
  // pupil.
  const uint32_t stage = FEcole.FEssai.Table<TXiStage>().StagesDEleve(FLea).front();
  // A subject exists, but in the wrong category, so the first attempt shows that the service does
  // not fall back on a subject from elsewhere.
  Objet("Retards", CD_Comportement);
  const uint32_t fichiers = Fichiers().NombreArticles();
  uint32_t suivi = 0;
  uint32_t document = 0;
  EXPECT_ANY_THROW(FService->CreerPJSuiviStage(
      "C:\\s.pdf", "S.pdf", {'s'}, FLea, GPDJE_Administratif, 0, suivi, stage, kJour, document));
  AttendreRienDeCree(fichiers);

  // Two internship subjects, the expected one created second: Convention comes before Tuteur
  // absent by label.
  Objet("Tuteur absent", CD_Stage);
  const uint32_t convention = Objet("Convention", CD_Stage);
  // The same label for the same pupil is accepted now. A file left by the failed attempt would
  // have made this a duplicate name and had it refused.
  FService->CreerPJSuiviStage("C:\\s.pdf", "S.pdf", {'s'}, FLea, GPDJE_Administratif, 0, suivi,
                              stage, kJour, document);
  const auto& suivis = FEcole.FEssai.Table<TXiSuiviStage>();
  ASSERT_TRUE(suivis.ArticleExiste(suivi));
  EXPECT_EQ(suivis.Donnees(suivi).NumeroStage, stage);
  EXPECT_EQ(suivis.Donnees(suivi).NumeroObjetDossier, convention);
  EXPECT_EQ(suivis.Donnees(suivi).Date, kJour);
  EXPECT_EQ(EvenementLie(document, GEVS_SuiviStage), suivi);
}

}  // namespace
}  // namespace calvane
