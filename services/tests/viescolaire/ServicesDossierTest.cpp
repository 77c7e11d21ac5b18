// The school-life files and their subjects, places, actors and communications: a file made
// around a punishment or a sanction, a deletion that takes only what belonged to the file alone,
// the year-old purges, the protected subjects, and the clearing of deleted places and actors.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ActeurDossier.h"
#include "services/viescolaire/ImplServiceMrv_Communication.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "services/viescolaire/ImplServiceMrv_LieuDossier.h"
#include "services/viescolaire/ImplServiceMrv_ObjetDossier.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Drives the services for school-life files, subjects, places, actors, communications, punishments
// and sanctions together, because a change in one is expected to reach the others' tables. A file
// belongs to a pupil and a subject, and its elements name events by kind and number. Punition,
// Sanction and Communication store bare events straight in their tables, while Dossier goes
// through the file and element services. Tests then change or delete one row and follow the effect
// across the tables. The file service reads its time from FMaintenant, which a test may move
// forward.
class ServicesDossier : public ::testing::Test {
 protected:
  ServicesDossier() {
    FDossiers = Service<TServiceDossier>();
    // The clock reads the field at each call and not once, so a test moves the time for the
    // service by changing FMaintenant.
    FDossiers->SetMaintenant([this] { return FMaintenant; });
    FElements = Service<TServiceElementDossier>();
    FObjets = Service<TServiceObjetDossier>();
    FLieux = Service<TServiceLieuDossier>();
    FActeurs = Service<TServiceActeurDossier>();
    FCommunications = Service<viescolaire::TServiceCommunication>();
    // No test calls this service or the next one directly, so their references are not kept.
    Service<TServiceProgrammationPunition>();
    Service<TServiceReportPunition>();
    FPunitions = Service<TServicePunition>();
    FSanctions = Service<TServiceSanction>();
    FLea = FEcole.Eleve("Léa");
    // The three subjects differ in what the tests turn on: the first requires a file, the second
    // is of the same category but does not, and the third belongs to another category.
    FObligatoire = Objet("Violence", CD_Comportement, true);
    FLibre = Objet("Bavardage", CD_Comportement, false);
    FSante = Objet("Malaise", CD_Sante, false);
    TypeNaturePunition retenue = Table<TXiNaturePunition>().NouvelArticle();
    retenue.Libelle = "Retenue";
    FNaturePunition = Table<TXiNaturePunition>().Creer(retenue);
    TypeNatureSanction avertissement;
    avertissement.Libelle = "Avertissement";
    avertissement.GenreSanction = GS_Avertissement;
    FNatureSanction = Table<TXiNatureSanction>().Creer(avertissement);
  }

  template <class S>
  TRef<S> Service() {
    // Each service gets the same list, image and base. A service made on another list or base
    // would not take part in the deletions and changes that the tests follow from one to the next.
    return TServiceInvocable::CreerService<S>(FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  }
  template <class X>
  X& Table() {
    return FEcole.FEssai.Table<X>();
  }
  // The origin is the user's unless a test says otherwise; another origin is how a test obtains a
  // protected subject.
  uint32_t Objet(const std::string& ALibelle, TypeGenreCategorieDossier ACategorie,
                 bool AObligatoire, TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur) {
    TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = ALibelle;
    objet.GenreCategorieDossier = ACategorie;
    objet.DossierObligatoire = AObligatoire;
    objet.OrigineCreation = AOrigine;
    return Table<TXiObjetDossier>().Creer(objet);
  }
  // A punishment of the pupil in no file, stored as it is.
  uint32_t Punition(uint32_t AObjet) {
    TypePunition punition = Table<TXiPunition>().NouvelArticle();
    punition.NumeroEleve = FLea;
    punition.NumeroObjetDossier = AObjet;
    punition.NumeroNaturePunition = FNaturePunition;
    // Punishments, sanctions and communications are dated 6, 7 and 8 October. A file's date
    // therefore shows which event it was taken from.
    punition.DateDemande = EncoderDate(2025, 10, 6);
    // The teacher who asked for the punishment matters later: a file opened because the subject
    // comes to require one takes its teacher from here.
    punition.NumeroProfesseurDemandeur = FEcole.FProfesseur;
    return Table<TXiPunition>().Creer(punition);
  }
  uint32_t Sanction(uint32_t AObjet) {
    TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
    sanction.NumeroEleve = FLea;
    sanction.NumeroObjetDossier = AObjet;
    sanction.NumeroNatureSanction = FNatureSanction;
    sanction.DateDemande = EncoderDate(2025, 10, 7);
    return Table<TXiSanction>().Creer(sanction);
  }
  uint32_t Communication() {
    TypeCommunication communication = Table<TXiCommunication>().NouvelArticle();
    communication.NumeroEleve = FLea;
    communication.Date = EncoderDate(2025, 10, 8);
    return Table<TXiCommunication>().Creer(communication);
  }
  // A file of the pupil holding the events.
  uint32_t Dossier(uint32_t AObjet,
                   std::vector<std::pair<TypeGenreElementDossier, uint32_t>> AEvenements,
                   TDateTime ADate = EncoderDate(2025, 10, 6),
                   TypeGenreCategorieDossier ACategorie = CD_Comportement) {
    TypeDossier dossier = Table<TXiDossier>().NouvelArticle();
    dossier.NumeroEleve = FLea;
    dossier.NumeroObjetDossier = AObjet;
    dossier.DateDossier = ADate;
    dossier.GenreCategorieDossier = ACategorie;
    uint32_t numero = 0;
    // The file is created before its elements, since each of them needs its number. With an empty
    // list of events the result is a file that holds nothing.
    FDossiers->CreerSurModele(dossier, numero);
    for (const auto& [genre, evenement] : AEvenements) {
      TypeElementDossier element = Table<TXiElementDossier>().NouvelArticle();
      element.NumeroDossier = numero;
      element.GenreElement = genre;
      element.NumeroElement = evenement;
      uint32_t cree = 0;
      // Going through the service, and not the table, puts the element in by the same path as the
      // application's own calls to it.
      FElements->CreerSurModele(element, cree);
    }
    return numero;
  }

  // Every stored table's rows as the image writes them; a table this small school cannot write
  // is kept by name only.
  std::map<std::string, std::string> Instantane() {
    std::map<std::string, std::string> tables;
    for (TCustomRuzDonnee* donnee : FEcole.FImage.Ruz->GetDonnees()) {
      try {
        tables[donnee->GetNom()] = essai::TBaseEtImageDemo::BlocDe(*donnee);
      } catch (const std::exception&) {
        // An empty text stands for a table that could not be written. Two snapshots agree on such
        // a table whatever its rows are, so a test must check that the table it cares about has a
        // text.
        tables[donnee->GetNom()] = {};
      }
    }
    return tables;
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceDossier> FDossiers;
  TRef<TServiceElementDossier> FElements;
  TRef<TServiceObjetDossier> FObjets;
  TRef<TServiceLieuDossier> FLieux;
  TRef<TServiceActeurDossier> FActeurs;
  TRef<viescolaire::TServiceCommunication> FCommunications;
  TRef<TServicePunition> FPunitions;
  TRef<TServiceSanction> FSanctions;
  // Ten in the morning of 15 March 2026, a TDateTime counting in days and 10.0 / 24 being the part
  // of the day.
  TDateTime FMaintenant = EncoderDate(2026, 3, 15) + 10.0 / 24;
  uint32_t FLea = 0;
  uint32_t FObligatoire = 0;
  uint32_t FLibre = 0;
  uint32_t FSante = 0;
  uint32_t FNaturePunition = 0;
  uint32_t FNatureSanction = 0;
};

TEST_F(ServicesDossier, AFileAroundAPunishmentTakesItsSubjectYetTheGivenOneMustExist) {
  const uint32_t punition = Punition(FObligatoire);
  uint32_t numero = 0;
  // The punishment's own subject is the one that requires a file, and the call gives the health
  // subject instead. The checks below expect the punishment's subject and its category to win.
  FDossiers->CreerPourElementDeGenre(GE_Punition, punition, FSante, FEcole.FProfesseur, 0, numero);
  const TypeDossier dossier = Table<TXiDossier>().Donnees(numero);
  EXPECT_EQ(dossier.NumeroObjetDossier, FObligatoire);
  EXPECT_EQ(dossier.GenreCategorieDossier, CD_Comportement);
  EXPECT_EQ(dossier.NumeroEleve, FLea);
  // The day is that of the punishment's request, not the clock's day in March 2026.
  EXPECT_EQ(dossier.DateDossier, EncoderDate(2025, 10, 6));
  EXPECT_EQ(dossier.NumeroProfesseur, FEcole.FProfesseur);
  EXPECT_TRUE(dossier.Deploye);
  const std::vector<uint32_t> elements = Table<TXiElementDossier>().ElementsDeDossier(numero);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(Table<TXiElementDossier>().Donnees(elements[0]).GenreElement, GE_Punition);
  EXPECT_EQ(Table<TXiElementDossier>().Donnees(elements[0]).NumeroElement, punition);

  const uint32_t fichiers = Table<TXiDossier>().NombreArticles();
  // The given subject is not used for a punishment's file, yet a number that no subject has is
  // still refused. The next call has a real subject and a missing punishment.
  EXPECT_THROW(FDossiers->CreerPourElementDeGenre(GE_Punition, punition, 999, 0, 0, numero),
               EExceptionArticleInexistant);
  EXPECT_THROW(FDossiers->CreerPourElementDeGenre(GE_Punition, 999, FLibre, 0, 0, numero),
               EExceptionArticleInexistant);
  // Neither refusal may leave a file behind, and the element count below shows that no element was
  // left either.
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), fichiers);
  EXPECT_EQ(Table<TXiElementDossier>().NombreArticles(), 1u);

  // A sanction's file takes the given subject and its category.
  const uint32_t sanction = Sanction(FLibre);
  // The roles are reversed from the punishment above: the sanction has the free subject and the
  // call gives the health one, and here the given one wins. The date still comes from the event, 7
  // October.
  FDossiers->CreerPourElementDeGenre(GE_Sanction, sanction, FSante, 0, 0, numero);
  EXPECT_EQ(Table<TXiDossier>().Donnees(numero).NumeroObjetDossier, FSante);
  EXPECT_EQ(Table<TXiDossier>().Donnees(numero).GenreCategorieDossier, CD_Sante);
  EXPECT_EQ(Table<TXiDossier>().Donnees(numero).DateDossier, EncoderDate(2025, 10, 7));
}

// Folding several files: under "cancel on error" a missing one keeps them all as they were;
// under "continue on error" the others are folded.
TEST_F(ServicesDossier, FoldingFilesKeepsOrUndoesTheOthersByTheOption) {
  const uint32_t premier = Dossier(FLibre, {});
  const uint32_t second = Dossier(FLibre, {});
  // Both files are unfolded first, so that a fold, or a fold that was undone, can be seen in the
  // rows.
  FDossiers->ModifierDeploye(premier, true);
  FDossiers->ModifierDeploye(second, true);
  // The missing number stands in the middle: the first file is handled before the error and the
  // second only if the work goes on after it.
  const std::vector<uint32_t> dossiers = {premier, 999, second};
  const auto replier = [&](TypeOptionOperationTableau AOption) {
    try {
      FDossiers->ModifierDeployeTableau(dossiers, false, AOption);
    } catch (const std::exception&) {
      // The refusal itself is not what is looked at here.
    }
  };
  // The cancel option is tried first because it must leave both files unfolded, which is just the
  // state the second call needs to start from.
  replier(OOT_AnnulerSiErreur);
  EXPECT_TRUE(Table<TXiDossier>().Donnees(premier).Deploye);
  EXPECT_TRUE(Table<TXiDossier>().Donnees(second).Deploye);
  replier(OOT_ContinuerSiErreur);
  EXPECT_FALSE(Table<TXiDossier>().Donnees(premier).Deploye);
  EXPECT_FALSE(Table<TXiDossier>().Donnees(second).Deploye);
}

TEST_F(ServicesDossier, DeletingAFileTakesOnlyTheEventsThatBelongToItAlone) {
  struct Cas {
    const char* Nom;
    TypeGenreElementDossier Genre;
    // The subject of the event and not of the file, which is under the free subject in every case.
    // This shows that a punishment's fate depends on its own subject.
    uint32_t Objet;
    bool DansUnAutreDossier;
    bool EvenementSupprime;
  };
  // A punishment goes with the file only if its subject requires a file and no other file holds
  // it. A sanction or a communication needs only the second condition: the sanction here goes
  // although its subject requires no file.
  const Cas cas[] = {
      {"punishment whose subject requires a file", GE_Punition, FObligatoire, false, true},
      {"punishment whose subject does not", GE_Punition, FLibre, false, false},
      {"punishment also in another file", GE_Punition, FObligatoire, true, false},
      {"sanction", GE_Sanction, FLibre, false, true},
      {"sanction also in another file", GE_Sanction, FLibre, true, false},
      {"communication", GE_Communication, FLibre, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A communication has no subject, so the Objet of its case is not used.
    const uint32_t evenement = c.Genre == GE_Punition   ? Punition(c.Objet)
                               : c.Genre == GE_Sanction ? Sanction(c.Objet)
                                                        : Communication();
    const uint32_t dossier = Dossier(FLibre, {{c.Genre, evenement}});
    // The number 0 means that the case has no second file, and the last check of the loop is then
    // left out.
    const uint32_t autre = c.DansUnAutreDossier ? Dossier(FLibre, {{c.Genre, evenement}}) : 0;
    FDossiers->Supprimer(dossier);
    EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(dossier));
    EXPECT_TRUE(Table<TXiElementDossier>().ElementsDeDossier(dossier).empty());
    const bool existe = c.Genre == GE_Punition ? Table<TXiPunition>().ArticleExiste(evenement)
                        : c.Genre == GE_Sanction
                            ? Table<TXiSanction>().ArticleExiste(evenement)
                            : Table<TXiCommunication>().ArticleExiste(evenement);
    EXPECT_EQ(existe, !c.EvenementSupprime);
    // The other file must keep its element, as the event it names has survived.
    if (autre != 0) EXPECT_EQ(Table<TXiElementDossier>().ElementsDeDossier(autre).size(), 1u);
  }
  EXPECT_THROW(FDossiers->Supprimer(999), EExceptionArticleInexistant);
}

TEST_F(ServicesDossier, ThePurgesKeepAFileOfExactlyTwelveMonthsAndTakeOneADayOlder) {
  // The times are 18:00, later in the day than the clock's 10:00. At 10:00 on 15 March 2026 the
  // file of 15 March 2025 is not yet a full year old and stays; the one of 14 March is past the
  // year and goes.
  const uint32_t douzeMois = Dossier(FLibre, {}, EncoderDate(2025, 3, 15) + 0.75);
  const uint32_t unJourDePlus = Dossier(FLibre, {}, EncoderDate(2025, 3, 14) + 0.75);
  // As old as the file that goes, but of the health category: the first purge must pass it over
  // for its category alone, and the second, which takes all categories, must not.
  const uint32_t sante = Dossier(FSante, {}, EncoderDate(2025, 3, 14), CD_Sante);
  FDossiers->SupprimerDossiersComportementDePlusDUnAn();
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(douzeMois));
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(unJourDePlus));
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(sante));
  FDossiers->SupprimerTousLesDossiersDePlusDUnAn();
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(douzeMois));
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(sante));
  // The clock moves to 16 March 2026, which makes the file of 15 March 2025 one day too old. It
  // was the last one, so the table ends empty.
  FMaintenant += 1;
  FDossiers->SupprimerTousLesDossiersDePlusDUnAn();
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), 0u);
}

TEST_F(ServicesDossier, AProtectedSubjectStaysAsItIsWithoutAnError) {
  // The subject is protected by its origin alone; its other fields are like those of any subject.
  const uint32_t protege =
      Objet("Envoi de courrier", CD_Stage, false, OCOD_Pre_Stage_EnvoieCourrier);
  const TypeObjetDossier avant = Table<TXiObjetDossier>().Donnees(protege);
  // Each of these calls must return normally, since an exception would fail the test. This differs
  // from the predefined medical items, where the same kind of call is refused with an error.
  FObjets->ModifierLibelle(protege, "Autre");
  FObjets->ModifierCouleur(protege, 0x123456);
  FObjets->ModifierPublicationWeb(protege, true);
  FObjets->ModifierDossierObligatoire(protege, true);
  TypeObjetDossier ligne = avant;
  ligne.Libelle = "Remplacé";
  FObjets->Modifier(protege, ligne);
  FObjets->Supprimer(protege);
  // The row is read again after all the calls, so one comparison covers the setters, the whole-row
  // change and the deletion.
  const TypeObjetDossier apres = Table<TXiObjetDossier>().Donnees(protege);
  EXPECT_EQ(apres.Libelle, avant.Libelle);
  EXPECT_EQ(apres.Couleur, avant.Couleur);
  EXPECT_EQ(apres.PublicationWeb, avant.PublicationWeb);
  EXPECT_EQ(apres.DossierObligatoire, avant.DossierObligatoire);
  // The same setter does change an ordinary subject, so it is the protection that held the label
  // above.
  FObjets->ModifierLibelle(FLibre, "Bavardages");
  EXPECT_EQ(Table<TXiObjetDossier>().Donnees(FLibre).Libelle, "Bavardages");
}

TEST_F(ServicesDossier, ASubjectThatComesToRequireAFileGivesOneToEachPunishmentWithout) {
  // Two punishments with the same subject, of which only this one is put in a file. The other
  // shows what the change has to create.
  const uint32_t classee = Punition(FLibre);
  const uint32_t seule = Punition(FLibre);
  Dossier(FLibre, {{GE_Punition, classee}});
  // The subject already requires no file, so this call changes nothing and the one file stays the
  // only one.
  FObjets->ModifierDossierObligatoire(FLibre, false);
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), 1u);
  FObjets->ModifierDossierObligatoire(FLibre, true);
  EXPECT_TRUE(Table<TXiObjetDossier>().DossierObligatoire(FLibre));
  // Still one file for this punishment: one that is already in a file does not receive a second.
  EXPECT_EQ(Table<TXiElementDossier>().DossiersDEvenement(classee, GE_Punition).size(), 1u);
  const std::vector<uint32_t> nouveaux =
      Table<TXiElementDossier>().DossiersDEvenement(seule, GE_Punition);
  ASSERT_EQ(nouveaux.size(), 1u);
  // The call that changed the subject names no teacher. The file's teacher can only come from the
  // punishment's own requester.
  EXPECT_EQ(Table<TXiDossier>().Donnees(nouveaux[0]).NumeroProfesseur, FEcole.FProfesseur);
}

TEST_F(ServicesDossier, PublishingAFileWithItsElementsPublishesThem) {
  const uint32_t dossier =
      Dossier(FLibre, {{GE_Sanction, Sanction(FLibre)}, {GE_Communication, Communication()}});
  // The last argument says whether the elements follow the file. With false the file is published
  // and both elements stay unpublished.
  FDossiers->ModifierPublicationWeb(dossier, true, false);
  EXPECT_TRUE(Table<TXiDossier>().Donnees(dossier).PublicationWeb);
  for (const uint32_t element : Table<TXiElementDossier>().ElementsDeDossier(dossier))
    EXPECT_FALSE(Table<TXiElementDossier>().Donnees(element).PublicationWeb);
  // The file is already published, and the call must still go on to its elements.
  FDossiers->ModifierPublicationWeb(dossier, true, true);
  for (const uint32_t element : Table<TXiElementDossier>().ElementsDeDossier(dossier))
    EXPECT_TRUE(Table<TXiElementDossier>().Donnees(element).PublicationWeb);
  // Withdrawing the last published element withdraws the file.
  for (const uint32_t element : Table<TXiElementDossier>().ElementsDeDossier(dossier))
    FElements->ModifierPublicationWeb(element, false);
  EXPECT_FALSE(Table<TXiDossier>().Donnees(dossier).PublicationWeb);
}

TEST_F(ServicesDossier, ADeletedPlaceOrActorIsClearedFromWhatNamedIt) {
  uint32_t lieu = 0;
  FLieux->Creer(LD_VieScolaire, "Cour", lieu);
  uint32_t acteur = 0;
  TypeActeurDossier ligne{0, OCAD_Utilisateur, "Un surveillant"};
  FActeurs->Creer(ligne, acteur);
  const uint32_t premier = Dossier(FLibre, {});
  const uint32_t second = Dossier(FLibre, {});
  // The place and the actor are spread over different fields and files: the actor is the victim in
  // one and a witness in the other. Clearing a single field or stopping at the first file found
  // would fail.
  FDossiers->ModifierLieu(premier, lieu);
  FDossiers->ModifierVictime(premier, acteur);
  FDossiers->ModifierTemoin(second, acteur);
  TypeProgrammationPunition seance = Table<TXiProgrammationPunition>().NouvelArticle();
  seance.NumeroPunition = Punition(FLibre);
  // The place is also named outside the files, by a punishment's session, so its deletion must
  // clear that table too.
  seance.NumeroLieuDossier = lieu;
  const uint32_t programmation = Table<TXiProgrammationPunition>().Creer(seance);
  FLieux->Supprimer(lieu);
  FActeurs->Supprimer(acteur);
  EXPECT_FALSE(Table<TXiLieuDossier>().ArticleExiste(lieu));
  EXPECT_FALSE(Table<TXiActeurDossier>().ArticleExiste(acteur));
  // The number 0 means none. The files themselves stay; only the reference to the deleted row is
  // cleared.
  EXPECT_EQ(Table<TXiDossier>().Donnees(premier).NumeroLieuDossier, 0u);
  EXPECT_EQ(Table<TXiDossier>().Donnees(premier).NumeroVictime, 0u);
  EXPECT_EQ(Table<TXiDossier>().Donnees(second).NumeroTemoin, 0u);
  EXPECT_EQ(Table<TXiProgrammationPunition>().Donnees(programmation).NumeroLieuDossier, 0u);
  EXPECT_THROW(FLieux->Supprimer(lieu), EExceptionArticleInexistant);
}

// The internship follow-ups' service is not in this base: a subject that follow-ups name
// cannot go, and what its deletion had already taken comes back.
TEST_F(ServicesDossier, ARefusedSubjectDeletionLeavesEveryTableAsItWas) {
  const uint32_t objet = Objet("Visite", CD_Stage, true);
  // The subject has a punishment in a file and, below, a sanction in none. The deletion thus has
  // rows of several tables to take before the follow-up stops it.
  Dossier(objet, {{GE_Punition, Punition(objet)}});
  Sanction(objet);
  FEcole.Stage(FLea, EncoderDate(2026, 1, 5), EncoderDate(2026, 1, 16));
  TypeSuiviStage suivi;
  // The internship just made is found as the last number in the table's list.
  suivi.NumeroStage = Table<TXiStage>().ListeNumeros().Items().back();
  suivi.NumeroObjetDossier = objet;
  Table<TXiSuiviStage>().Creer(suivi);
  // Taken once all rows are in place, so that any difference afterwards comes from the refused
  // deletion.
  const std::map<std::string, std::string> avant = Instantane();
  // An empty text would mean that the file table could not be written, and the comparison below
  // would then hold without proving anything about files.
  ASSERT_FALSE(avant.at("DOSSIER").empty());
  EXPECT_THROW(FObjets->Supprimer(objet), Exception);
  EXPECT_EQ(Instantane(), avant);
  EXPECT_TRUE(Table<TXiObjetDossier>().ArticleExiste(objet));
}

TEST_F(ServicesDossier, ADeletedSubjectTakesItsFilesPunishmentsAndSanctions) {
  // The punishment is in no file while the sanction is in one. Both go, so the deletion finds them
  // by the subject they name and not only through its files.
  const uint32_t punition = Punition(FLibre);
  const uint32_t sanction = Sanction(FLibre);
  const uint32_t dossier = Dossier(FLibre, {{GE_Sanction, sanction}});
  // A file under another subject shows that the deletion keeps to the subject it was asked for.
  const uint32_t autre = Dossier(FSante, {});
  FObjets->Supprimer(FLibre);
  EXPECT_FALSE(Table<TXiObjetDossier>().ArticleExiste(FLibre));
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(dossier));
  EXPECT_FALSE(Table<TXiPunition>().ArticleExiste(punition));
  EXPECT_FALSE(Table<TXiSanction>().ArticleExiste(sanction));
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(autre));
}

// The punishment and sanction services open and close files through the file service.
TEST_F(ServicesDossier, APunishmentOpensAndClosesItsFileWithItsSubject) {
  TypePunition punition = Table<TXiPunition>().NouvelArticle();
  punition.NumeroEleve = FLea;
  punition.NumeroObjetDossier = FObligatoire;
  punition.NumeroNaturePunition = FNaturePunition;
  punition.DateDemande = EncoderDate(2025, 10, 6);
  uint32_t numero = 0;
  // Unlike the helper Punition, which stores the row alone, this call goes through the service,
  // and the subject that requires a file makes it open one. The teacher given here becomes the
  // file's.
  FPunitions->CreerSurModele(punition, false, FEcole.FProfesseur, numero);
  std::vector<uint32_t> dossiers =
      Table<TXiElementDossier>().DossiersDEvenement(numero, GE_Punition);
  ASSERT_EQ(dossiers.size(), 1u);
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossiers[0]).NumeroProfesseur, FEcole.FProfesseur);
  // Another subject requiring a file: the file follows.
  const uint32_t insulte = Objet("Insulte", CD_Comportement, true);
  FPunitions->ModifierObjetDossier(numero, insulte, 0);
  // The same file number is read as before the change: the file is moved to the new subject, not
  // replaced by another.
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossiers[0]).NumeroObjetDossier, insulte);
  // A subject that requires none: the file holding only the punishment goes, the punishment
  // stays.
  FPunitions->ModifierObjetDossier(numero, FLibre, 0);
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(dossiers[0]));
  EXPECT_TRUE(Table<TXiPunition>().ArticleExiste(numero));
  // Back to a subject that requires a file: the former one is gone, so a new file is opened and
  // its number must be read again before it is used.
  FPunitions->ModifierObjetDossier(numero, FObligatoire, FEcole.FProfesseur);
  dossiers = Table<TXiElementDossier>().DossiersDEvenement(numero, GE_Punition);
  ASSERT_EQ(dossiers.size(), 1u);
  // Deleting the punishment takes the file that held only it.
  FPunitions->Supprimer(numero);
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(dossiers[0]));
  // With the punishment and its file gone, no element may remain that names either.
  EXPECT_EQ(Table<TXiElementDossier>().NombreArticles(), 0u);
}

// A punishment in several files: a new subject requiring a file moves only the files of the old
// subject; one requiring none takes the punishment out of every file and deletes the files it
// held alone, the shared one staying with its other event.
TEST_F(ServicesDossier, APunishmentInSeveralFilesLeavesThemByTheirSubjects) {
  const uint32_t punition = Punition(FObligatoire);
  const uint32_t sanction = Sanction(FSante);
  const uint32_t autreObjet = Objet("Bagarre", CD_Comportement, false);
  const uint32_t partage =
      Dossier(FObligatoire, {{GE_Punition, punition}, {GE_Sanction, sanction}});
  const uint32_t seul = Dossier(FObligatoire, {{GE_Punition, punition}});
  // This file holds the punishment under a subject other than the punishment's own, which is what
  // separates it from the two files above in the first change.
  const uint32_t autre = Dossier(autreObjet, {{GE_Punition, punition}});
  const uint32_t insulte = Objet("Insulte", CD_Comportement, true);
  // The punishment moves from its first subject to the new one. The two files under that first
  // subject follow, while the third keeps its own.
  FPunitions->ModifierObjetDossier(punition, insulte, 0);
  EXPECT_EQ(Table<TXiDossier>().Donnees(partage).NumeroObjetDossier, insulte);
  EXPECT_EQ(Table<TXiDossier>().Donnees(seul).NumeroObjetDossier, insulte);
  EXPECT_EQ(Table<TXiDossier>().Donnees(autre).NumeroObjetDossier, autreObjet);

  // The new subject requires no file, so the punishment leaves all three files whatever their
  // subjects. The two that held only it are deleted, even the one the first change had left alone.
  FPunitions->ModifierObjetDossier(punition, FLibre, 0);
  EXPECT_TRUE(Table<TXiPunition>().ArticleExiste(punition));
  EXPECT_EQ(Table<TXiPunition>().Donnees(punition).NumeroObjetDossier, FLibre);
  EXPECT_TRUE(Table<TXiElementDossier>().ElementsDEvenement(punition, GE_Punition).empty());
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(partage));
  // The shared file now holds exactly the elements that name the sanction: the punishment's
  // element is out and the sanction's was not disturbed.
  EXPECT_EQ(Table<TXiElementDossier>().ElementsDeDossier(partage),
            Table<TXiElementDossier>().ElementsDEvenement(sanction, GE_Sanction));
  EXPECT_TRUE(Table<TXiSanction>().ArticleExiste(sanction));
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(seul));
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(autre));
}

TEST_F(ServicesDossier, ASanctionCreatedWithAFileAndMovedToAnotherSubject) {
  TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
  sanction.NumeroEleve = FLea;
  sanction.NumeroNatureSanction = FNatureSanction;
  sanction.NumeroObjetDossier = FLibre;
  sanction.DateDemande = EncoderDate(2025, 10, 7);
  uint32_t numero = 0;
  // The free subject requires no file, yet this call opens one, as it asks for it expressly.
  FSanctions->CreerAvecDossier(sanction, FLibre, FEcole.FProfesseur, numero);
  const std::vector<uint32_t> dossiers =
      Table<TXiElementDossier>().DossiersDEvenement(numero, GE_Sanction);
  ASSERT_EQ(dossiers.size(), 1u);
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossiers[0]).NumeroObjetDossier, FLibre);
  // The person given is a teacher, so the file's staff field stays at 0.
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossiers[0]).NumeroPersonnel, 0u);
  // The file follows the sanction to its new subject and keeps its number. Neither subject
  // requires a file, and that does not close it.
  FSanctions->ModifierObjetDossier(numero, FSante);
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossiers[0]).NumeroObjetDossier, FSante);
  EXPECT_EQ(Table<TXiSanction>().Donnees(numero).NumeroObjetDossier, FSante);
  // A missing subject: nothing of the change stays.
  EXPECT_THROW(FSanctions->ModifierObjetDossier(numero, 999), Exception);
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossiers[0]).NumeroObjetDossier, FSante);
}

TEST_F(ServicesDossier, ADeletedCommunicationLeavesItsFiles) {
  // There is no communication yet: deleting all of none is not an error, even under the cancel
  // option.
  EXPECT_NO_THROW(FCommunications->SupprimerToutes(OOT_AnnulerSiErreur));
  const uint32_t communication = Communication();
  const uint32_t dossier = Dossier(FLibre, {{GE_Communication, communication}});
  // The communication is real and the number 999 is that of a missing message type, then of a
  // missing letter, so it is the reference that is refused.
  EXPECT_THROW(FCommunications->ModifierSMSType(communication, 999), EExceptionArticleInexistant);
  EXPECT_THROW(FCommunications->ModifierLettreEnvoyee(communication, 999),
               EExceptionArticleInexistant);
  // Here 0 is accepted, as it means no message type and is not looked up as a row.
  FCommunications->ModifierSMSType(communication, 0);
  FCommunications->Supprimer(communication);
  EXPECT_FALSE(Table<TXiCommunication>().ArticleExiste(communication));
  // The file held only this communication and stays, now empty. A deleted punishment differs: it
  // takes the file that held it alone.
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(dossier));
  EXPECT_TRUE(Table<TXiElementDossier>().ElementsDeDossier(dossier).empty());
}

// Needs no school base, so it uses no fixture. The methods are listed in slot order beside each
// interface's identifier: adding one in the middle or swapping two moves the slots after it, and
// this list must then change with the interface.
TEST(InterfacesDossier, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceDossier::Table(), "{70B7DADC-4393-4490-9E4E-6F97F42F1737}",
      {"CreerSurModele", "CreerPourElementDeGenre", "Modifier", "ModifierPublicationWeb",
       "ModifierObjetDossier", "ModifierObjetDossierTableau", "ModifierPersonnel",
       "ModifierProfesseur", "ModifierLieu", "ModifierVictime", "ModifierTemoin", "ModifierDeploye",
       "ModifierDeployeTableau", "Supprimer", "SupprimerTableau",
       "SupprimerDossiersComportementDePlusDUnAn", "SupprimerTousLesDossiersDePlusDUnAn"});
  essai::VerifierEmplacements(
      IServiceObjetDossier::Table(), "{050F5373-3098-415C-9F3D-7C7CD9092C4D}",
      {"Creer", "Modifier", "ModifierCouleur", "ModifierLibelle", "ModifierDossierObligatoire",
       "ModifierPublicationWeb", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(IServiceLieuDossier::Table(),
                              "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}",
                              {"CreerSurModele", "Creer", "ModifierSurModele", "ModifierNom",
                               "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(IServiceActeurDossier::Table(),
                              "{A3202AF9-B3A2-46DE-B27C-C99654522E27}",
                              {"Creer", "Modifier", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(
      IServiceCommunication::Table(), "{757D564F-6E98-44B4-84F6-220B9E46F888}",
      {"Creer", "Modifier", "ModifierLettreEnvoyee", "ModifierSMSType", "ModifierPersonnel",
       "Supprimer", "SupprimerTableau", "SupprimerToutes"});
}

}  // namespace
}  // namespace calvane
