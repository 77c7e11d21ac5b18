// The pupils' observations (one carnet defect a day, set at the first slot, cleared by their own
// author), the correspondences' array of identifier changes, and the purge of the year-old
// school-life data: its twelve calls in order, stopping at the first failure.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceDossierMedical.h"
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceInternat.h"
#include "services/viescolaire/ImplServiceMrv_Correspondance.h"
#include "services/viescolaire/ImplServiceMrv_Depersonnalisation.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_DossierMedical.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"
#include "services/viescolaire/ImplServiceMrv_ObservationIndividuEleve.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_RelationDossierInfoMedical.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"

namespace calvane {
namespace {

using Ecole = essai::TEcoleVieScolaireEssai;

// Exercises the observations' service at a fixed moment, with one carnet-defect kind, one ordinary
// kind, three pupils and a first slot in the timetable. Observations go in through the service and
// are read back from its table, so the tests see the time and author really stored. Further on,
// the year-old purge is tried twice: against proxies that only record the calls, then against the
// services themselves. Correspondences and the slot order of the interfaces have tests of their
// own.
class ServiceObservationEleve : public ::testing::Test {
 protected:
  ServiceObservationEleve() {
    FService = TServiceInvocable::CreerService<TServiceObservationIndividuEleve>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    // The clock is read through the fixture at each call, so the age limit of the purge depends on
    // FMaintenant and not on the day the test runs.
    FService->SetMaintenant([this] { return FMaintenant; });
    auto& genres = FEcole.FEssai.Table<TXiObservation>();
    // This kind carries the OCO_Pre_DefautDeCarnet code and is the one held to a single entry a
    // day; the kind made next has a user code and serves as the contrast.
    FCarnet = genres.Creer(
        TypeObservation{0, "Défaut de carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet});
    FAutre = genres.Creer(TypeObservation{0, "Bavardage", OCO_Utilisateur, OVS_Autres});
    for (const char* nom : {"Léa", "Noé", "Inès"}) FEleves.push_back(FEcole.Eleve(nom));
    // The day starts at 08:15.
    FEcole.FEssai.Table<TXiLibelleHoraire>().Creer(
        TypeLibelleHoraire{0, 0, TypePositionPlage::H_Debut, 8.25 / 24, "08h15", true, true});
  }
  TXiObservationIndividuEleve& Observations() {
    return FEcole.FEssai.Table<TXiObservationIndividuEleve>();
  }
  // Creates an observation through the service and returns its number, or kRien when the service
  // left the output untouched. The author is entered as a teacher whatever the number given, even
  // 0.
  uint32_t Observer(uint32_t AEleve, uint32_t AGenre, TDateTime AQuand, uint32_t AAuteur) {
    TypeObservationIndividuEleve observation = Observations().NouvelArticle();
    observation.NumeroObservation = AGenre;
    observation.NumeroEleve = AEleve;
    observation.DTObservation = AQuand;
    observation.GenreIndividu = GIA_Professeur;
    observation.NumeroIndividu = AAuteur;
    uint32_t numero = kRien;
    FService->CreerSurModele(observation, numero);
    return numero;
  }

  // Starting value of the output number. Using 0xFFFFFFFF instead of 0 lets a test tell "nothing
  // was written" from any value the service might have set, 0 included.
  static constexpr uint32_t kRien = 0xFFFFFFFF;
  Ecole FEcole;
  TRef<TServiceObservationIndividuEleve> FService;
  // Dates count in days and the time is the fraction: 9.0 / 24 = 0.375 is nine in the morning.
  TDateTime FMaintenant = EncoderDate(2026, 3, 16) + 9.0 / 24;
  uint32_t FCarnet = 0;
  uint32_t FAutre = 0;
  std::vector<uint32_t> FEleves;
};

TEST_F(ServiceObservationEleve, OneCarnetDefectADayAtTheFirstSlotWhenGivenNoTime) {
  const TDateTime lundi = Ecole::Jour(6, essai::Lundi);
  const uint32_t defaut = Observer(FEleves[0], FCarnet, lundi, FEcole.FProfesseur);
  ASSERT_NE(defaut, kRien);
  // The date came in at midnight, so the first slot's time was added: 8.25 / 24 = 0.34375 of a
  // day. The sum is computed, hence the comparison with a tolerance.
  EXPECT_DOUBLE_EQ(Observations().Donnees(defaut).DTObservation, lundi + 8.25 / 24);
  // Another time of the same day: nothing, silently.
  EXPECT_EQ(Observer(FEleves[0], FCarnet, lundi + 14.0 / 24, FEcole.FProfesseur), kRien);
  EXPECT_EQ(Observations().NombreArticles(), 1u);
  // Another kind keeps its midnight and is not limited.
  const uint32_t autre = Observer(FEleves[0], FAutre, lundi, FEcole.FProfesseur);
  ASSERT_NE(autre, kRien);
  // Stored as given, so an exact comparison is right here.
  EXPECT_EQ(Observations().Donnees(autre).DTObservation, lundi);
  // Moving the defect to another day leaves it as it was.
  TypeObservationIndividuEleve deplace = Observations().Donnees(defaut);
  // One day later is another date, not merely another time. The service neither throws nor stores
  // the change, so only reading the row again shows that the move was refused.
  deplace.DTObservation = lundi + 1;
  FService->ModifierSurModele(defaut, deplace);
  EXPECT_DOUBLE_EQ(Observations().Donnees(defaut).DTObservation, lundi + 8.25 / 24);
  // Ten o'clock on the original day is within the same date, so this modification goes through.
  // The model still held the refused date and must be put right before the comment can be saved.
  deplace.DTObservation = lundi + 10.0 / 24;
  deplace.Commentaire = "Oublié";
  FService->ModifierSurModele(defaut, deplace);
  EXPECT_EQ(Observations().Donnees(defaut).Commentaire, "Oublié");
}

TEST_F(ServiceObservationEleve, ATeacherClearsOnlyTheDefectsHeEntered) {
  const TDateTime mardi = Ecole::Jour(6, essai::Mardi);
  // A second teacher, whose single entry must outlive the first teacher's clearing.
  const uint32_t autre = NouveauProfesseurCours(FEcole.FEssai, "Durand");
  Observer(FEleves[0], FCarnet, mardi, FEcole.FProfesseur);
  Observer(FEleves[1], FCarnet, mardi, FEcole.FProfesseur);
  const uint32_t gardee = Observer(FEleves[2], FCarnet, mardi, autre);
  // A value that is not empty, so that the next check proves the service resets the message even
  // when it has nothing to do.
  std::string message = "avant";
  // Outside the school year nothing happens and the message is empty.
  FService->CreerOuSupprimerDefautCarnetPourLesElevesTableau(
      false, false, GIA_Professeur, FEcole.FProfesseur, FEleves, EncoderDate(2027, 1, 5), message,
      OOT_ContinuerSiErreur);
  EXPECT_EQ(message, "");
  EXPECT_EQ(Observations().NombreArticles(), 3u);
  // With the first flag false the call clears. Of the three defects, the two entered by this
  // teacher go and the third stays, which gives the count of 1 in the message.
  FService->CreerOuSupprimerDefautCarnetPourLesElevesTableau(false, false, GIA_Professeur,
                                                             FEcole.FProfesseur, FEleves, mardi,
                                                             message, OOT_ContinuerSiErreur);
  EXPECT_EQ(message,
            "1 défaut de carnet n'a pas été supprimé car il a été saisi par une autre personne");
  // Checking the remaining number, not just the count, proves that the entry kept is the other
  // teacher's.
  EXPECT_EQ(Observations().ListeNumeros().Items(), std::vector<uint32_t>{gardee});
  // Setting them again creates only the two missing ones.
  FService->CreerOuSupprimerDefautCarnetPourLesElevesTableau(true, false, GIA_Professeur,
                                                             FEcole.FProfesseur, FEleves, mardi,
                                                             message, OOT_AnnulerSiErreur);
  // One defect remained and the array names three pupils: 1 + 2 = 3. The pupil who already had one
  // is passed over without an error, even under OOT_AnnulerSiErreur.
  EXPECT_EQ(Observations().NombreArticles(), 3u);
  // With the second flag set and an administrative author, all three go, including the one the
  // other teacher entered, and there is nothing left to report.
  FService->CreerOuSupprimerDefautCarnetPourLesElevesTableau(
      false, true, GIA_Administratif, 0, FEleves, mardi, message, OOT_AnnulerSiErreur);
  EXPECT_EQ(Observations().NombreArticles(), 0u);
  EXPECT_EQ(message, "");
}

// A pupil that does not exist fails among the others: the array names it by the pupils' table,
// and the carnet entry itself answers no result, whatever its inner operation reports.
TEST_F(ServiceObservationEleve, ACarnetEntryAnswersNoResultAndItsArrayNamesPupils) {
  const TDateTime jeudi = Ecole::Jour(6, essai::Jeudi);
  const uint32_t absent = 9999;
  // The test only means something if this number has no pupil, so it stops here otherwise.
  ASSERT_FALSE(FEcole.FEssai.Table<TXiEleve>().ArticleExiste(absent));
  const TRef<IResultat> tableau = FService->CreerTableauDefautDeCarnetElevesALaDate(
      {FEleves[0], absent}, GIA_Professeur, FEcole.FProfesseur, jeudi, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(tableau), std::vector<uint32_t>{absent});
  // The cast gives null for any other kind of result, and the assertion after it ends the test
  // before the pointer is used.
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(tableau.get());
  ASSERT_NE(partiel, nullptr);
  // Compares addresses: the failing numbers must be tied to the pupils' table itself, since 9999
  // read as an observation number would name the wrong thing.
  EXPECT_EQ(partiel->Table(), &FEcole.FEssai.Table<TXiEleve>());
  std::string message;
  const TRef<IResultat> saisie = FService->CreerOuSupprimerDefautCarnetPourLesElevesTableau(
      true, false, GIA_Professeur, FEcole.FProfesseur, {FEleves[1], absent}, jeudi, message,
      OOT_ContinuerSiErreur);
  // The absent pupil fails here as well, yet neither the result nor the message tells. A caller
  // who needs to know which pupils failed must use the array method above.
  EXPECT_EQ(saisie, nullptr);
  // The valid pupil beside the absent one still got the defect, as OOT_ContinuerSiErreur asks.
  EXPECT_TRUE(Observations().ADefautDeCarnetAuJour(FEleves[1], jeudi));
  EXPECT_EQ(message, "");
}

// The limit is a whole day, not a moment. From 16 March 2026 at 09:00 it falls on 16 March 2025 at
// midnight: the observation of that midnight stays, while 15 March plus 0.9, or 21:36, goes. A
// limit that kept the 09:00 would have taken both.
TEST_F(ServiceObservationEleve, ThePurgeTakesWhatIsOlderThanTodayAYearBack) {
  // The ordinary kind is used because it keeps the time it is given; a carnet defect entered at
  // midnight would be moved to the first slot.
  const uint32_t unAn = Observer(FEleves[0], FAutre, EncoderDate(2025, 3, 16), 0);
  const uint32_t plus = Observer(FEleves[0], FAutre, EncoderDate(2025, 3, 15) + 0.9, 0);
  FService->SupprimerToutesLesObservationsDePlusDUnAn();
  EXPECT_TRUE(Observations().ArticleExiste(unAn));
  EXPECT_FALSE(Observations().ArticleExiste(plus));
}

// A deleted punishment leaves the observations that led to it.
TEST_F(ServiceObservationEleve, ADeletedPunishmentIsClearedFromItsObservations) {
  // Called for its effect on the school's list alone: the returned reference is dropped.
  TServiceInvocable::CreerService<TServiceProgrammationPunition>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                 FEcole.Base());
  auto punitions = TServiceInvocable::CreerService<TServicePunition>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  TypeNaturePunition nature = FEcole.FEssai.Table<TXiNaturePunition>().NouvelArticle();
  nature.Libelle = "Retenue";
  TypePunition punition = FEcole.FEssai.Table<TXiPunition>().NouvelArticle();
  punition.NumeroEleve = FEleves[0];
  punition.NumeroNaturePunition = FEcole.FEssai.Table<TXiNaturePunition>().Creer(nature);
  punition.DateDemande = Ecole::Jour(6, essai::Lundi);
  uint32_t numero = 0;
  punitions->CreerSurModele(punition, false, 0, numero);
  const uint32_t observation = Observer(FEleves[0], FAutre, Ecole::Jour(6, essai::Lundi), 0);
  // The link is made afterwards, from the observation's side, once both numbers exist.
  FService->ModifierPunition(observation, numero);
  punitions->Supprimer(numero);
  // The observation itself survives; only its punishment number returns to 0, for none.
  EXPECT_EQ(Observations().Donnees(observation).NumeroPunition, 0u);
}

TEST(ServiceCorrespondance, AnArrayOfIdentifierChangesIsAllOrNothingOnlyWhenAsked) {
  Ecole ecole;
  auto service = TServiceInvocable::CreerService<TServiceCorrespondance>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  // Five subjects are made but only four correspondences, on the first four. The fifth is the
  // target, so that every successful change is visible as a new value.
  std::vector<uint32_t> numeros;
  std::vector<uint32_t> matieres;
  for (int32_t i = 0; i < 5; ++i)
    matieres.push_back(ecole.FEssai.NouvelleMatiere("Matière " + std::to_string(i)));
  for (int32_t i = 0; i < 4; ++i) {
    uint32_t numero = 0;
    service->Creer(matieres[i], "MATH", std::to_string(i), MatiereZav, numero);
    numeros.push_back(numero);
  }
  // Puts an unknown number third: two changes are done before the failure, and two remain after
  // it.
  numeros.insert(numeros.begin() + 2, 999);
  auto& table = ecole.FEssai.Table<TXiCorrespondance>();
  // Reads the table afresh at each call, in the order of its list of numbers, so two results can
  // be compared directly.
  const auto identifiants = [&] {
    std::vector<uint32_t> liste;
    for (const uint32_t numero : table.ListeNumeros().Items())
      liste.push_back(table.Donnees(numero).IdentCVL);
    return liste;
  };
  const std::vector<uint32_t> avant = identifiants();
  EXPECT_ANY_THROW(service->ModifierIdentCVLTableau(numeros, matieres[4], OOT_AnnulerSiErreur));
  // The two changes made before 999 were undone along with the rest.
  EXPECT_EQ(identifiants(), avant);
  service->ModifierIdentCVLTableau(numeros, matieres[4], OOT_ContinuerSiErreur);
  // Four copies of the fifth subject: the rows after the unknown number were reached too.
  EXPECT_EQ(identifiants(), std::vector<uint32_t>(4, matieres[4]));
}

// Writes the interface of each call down, in order; fails at the one it is told.
class TInvocateurTraceEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurTraceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets, bool,
                          uint32_t) override {
    // Recorded before the failure below, so a refused call still appears in the trace. An entry
    // reads as the name, a dot and the method's number. An interface that was not entered in Noms
    // makes at() throw, so an unexpected call cannot pass unnoticed.
    Trace.push_back(Noms.at(AService.Texte()) + "." + std::to_string(AMethode));
    if (AService == Echec) throw EOperationNonApplicable("refusé");
    // Every purge but the medical files' returns nothing; theirs a nil result.
    TMemoryStream flux;
    // A method with a result needs one in the reply, even a null one; an empty reply would leave
    // its caller nothing to read.
    if (AService == IServiceDossierMedical::IID) {
      TBinaryFormatter formateur(flux);
      formateur.EcrireObjet(nullptr, TFSTout{});
    }
    return flux.Extraire();
  }
  uint32_t TypeDeClient() override { return 8; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  // Keyed by the text of the interface's identifier, and filled as the proxies are set up.
  std::map<std::string, std::string> Noms;
  std::vector<std::string> Trace;
  TGUID Echec{};
};

// Only the purge service is real here. The twelve services it calls are replaced in the list by
// proxies that all lead to one recording invoker, so the order of the calls can be seen without
// any data.
class Depersonnalisation : public ::testing::Test {
 protected:
  Depersonnalisation() {
    // Must come before the registrations, which hand this invoker to each proxy and write the
    // names into it.
    FInvocateur = Creer<TInvocateurTraceEssai>();
    Enregistrer<IServiceAbsenceEleve>("AbsenceEleve");
    Enregistrer<IServiceAbsenceInternat>("AbsenceInternat");
    Enregistrer<IServiceAbsenceRepas>("AbsenceRepas");
    Enregistrer<IServiceRetard>("Retard");
    Enregistrer<IServiceDispense>("Dispense");
    Enregistrer<IServicePunition>("Punition");
    Enregistrer<IServiceSanction>("Sanction");
    Enregistrer<IServiceDossier>("Dossier");
    Enregistrer<IServiceObservationIndividuEleve>("Observation");
    Enregistrer<IServiceMemoEleve>("Memo");
    Enregistrer<IServicePassageInfirmerie>("PassageInfirmerie");
    Enregistrer<IServiceDossierMedical>("DossierMedical");
    TServiceInvocable::CreerService<TServiceDepersonnalisation>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                FEcole.Base());
  }
  template <class I>
  void Enregistrer(const std::string& ANom) {
    auto proxy = TProxyGeneriqueServiceInvocable::De<I>(false, -1);
    proxy->SetInvocateur(FInvocateur);
    FEcole.FListe.SetProxy(I::IID, proxy);
    FInvocateur->Noms[I::IID.Texte()] = ANom;
  }
  // The purge as a peer reaches it: through its proxy.
  void Purger() {
    FEcole.FListe.GetProxyParInterface<IServiceDepersonnalisation>()
        ->SupprimerDonneesEleveDePlusDUnAn();
  }

  Ecole FEcole;
  TRef<TInvocateurTraceEssai> FInvocateur;
};

TEST_F(Depersonnalisation, TheTwelvePurgesRunInTheirOrderAndStopAtTheFirstFailure) {
  const std::vector<std::string> ordre = {"AbsenceEleve.", "AbsenceInternat.",   "AbsenceRepas.",
                                          "Retard.",       "Dispense.",          "Punition.",
                                          "Sanction.",     "Dossier.",           "Observation.",
                                          "Memo.",         "PassageInfirmerie.", "DossierMedical."};
  // Drops the method numbers and keeps the dot: "Punition.7" would become "Punition.". The test
  // thus fixes which services are called and in what order, but not which of their methods.
  const auto sansMethodes = [&] {
    std::vector<std::string> noms;
    for (const std::string& appel : FInvocateur->Trace)
      noms.push_back(appel.substr(0, appel.find('.') + 1));
    return noms;
  };
  // The second pass shows that a completed purge leaves nothing in the service that would shorten
  // or reorder the next one.
  for (int32_t passage = 0; passage < 2; ++passage) {
    FInvocateur->Trace.clear();
    Purger();
    EXPECT_EQ(sansMethodes(), ordre) << "run " << passage + 1;
  }
  // Without this the twelve calls of the last pass would still head the trace.
  FInvocateur->Trace.clear();
  FInvocateur->Echec = IServiceDispense::IID;
  EXPECT_THROW(Purger(), Exception);
  // Dispense is fifth and is recorded before it throws, so the trace holds five names: the four
  // purges that succeeded and the one that failed. Punition and those after it are not reached.
  EXPECT_EQ(sansMethodes(), std::vector<std::string>(ordre.begin(), ordre.begin() + 5));
}

// The purge over the school-life services themselves: a second run finds nothing left to take
// but the medical files made since.
TEST(DepersonnalisationDeLEcole, ASecondRunTakesOnlyTheMedicalFilesMadeSince) {
  Ecole ecole;
  const TDateTime maintenant = EncoderDate(2026, 3, 16) + 9.0 / 24;
  // The service type appears in no parameter, so it cannot be deduced; this is why the calls below
  // spell out operator() with the type.
  const auto creer = [&]<class S>() {
    return TServiceInvocable::CreerService<S>(ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  };
  creer.operator()<TServiceAbsenceInternat>();
  creer.operator()<TServiceRetard>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceDispense>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceProgrammationPunition>();
  creer.operator()<TServicePunition>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceSanction>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceElementDossier>();
  creer.operator()<TServiceDossier>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceObservationIndividuEleve>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceMemoEleve>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServicePassageInfirmerie>()->SetMaintenant([&] { return maintenant; });
  creer.operator()<TServiceDossierMedical>();
  creer.operator()<TServiceRelationDossierInfoMedical>();
  const auto purge = creer.operator()<TServiceDepersonnalisation>();

  const uint32_t lea = ecole.Eleve("Léa");
  auto& memos = ecole.FEssai.Table<TXiMemoEleve>();
  // With the clock at 16 March 2026, the memo of November 2024 is over a year old and goes; the
  // one of February 2026 stays, which gives the count of 1 checked later.
  for (const TDateTime date : {EncoderDate(2024, 11, 4), EncoderDate(2026, 2, 2)}) {
    TypeMemoEleve memo = memos.NouvelArticle();
    memo.NumeroEleve = lea;
    memo.Date = date;
    memos.Creer(memo);
  }
  auto& observations = ecole.FEssai.Table<TXiObservationIndividuEleve>();
  TypeObservationIndividuEleve ancienne = observations.NouvelArticle();
  ancienne.NumeroEleve = lea;
  ancienne.NumeroObservation = ecole.FEssai.Table<TXiObservation>().Creer(
      TypeObservation{0, "Bavardage", OCO_Utilisateur, OVS_Autres});
  // Also before March 2025, so the first run takes it.
  ancienne.DTObservation = EncoderDate(2024, 12, 2);
  observations.Creer(ancienne);
  auto& medicaux = ecole.FEssai.Table<TXiDossierMedical>();
  // Left with its default values: the test expects medical files to go without having been given
  // an old date.
  medicaux.Creer(TypeDossierMedical{});

  // Takes the content of each table under its name, to compare the whole school before and after
  // the second run.
  const auto instantane = [&] {
    std::map<std::string, std::string> tables;
    for (TCustomRuzDonnee* donnee : ecole.FImage.Ruz->GetDonnees()) {
      // A medical file is added between the two snapshots, so this table is judged by its number
      // of rows instead.
      if (donnee->GetNom() == "DOSSIERMEDICAL") continue;
      try {
        tables[donnee->GetNom()] = essai::TBaseEtImageDemo::BlocDe(*donnee);
      } catch (const std::exception&) {
        // A table whose block cannot be taken is entered as empty. Its name still counts in the
        // comparison, but a change in its content would not show.
        tables[donnee->GetNom()] = {};
      }
    }
    return tables;
  };
  purge->SupprimerDonneesEleveDePlusDUnAn();
  EXPECT_EQ(memos.NombreArticles(), 1u);
  EXPECT_EQ(observations.NombreArticles(), 0u);
  EXPECT_EQ(medicaux.NombreArticles(), 0u);
  const std::map<std::string, std::string> apresPremier = instantane();
  // Gives the second run one thing to take, proving that it really does its work and does not
  // merely return early.
  medicaux.Creer(TypeDossierMedical{});
  purge->SupprimerDonneesEleveDePlusDUnAn();
  EXPECT_EQ(medicaux.NombreArticles(), 0u);
  // The recent memo and everything else outside the medical files came through the second run
  // unchanged.
  EXPECT_EQ(instantane(), apresPremier);
}

// Calls travel with the method's number, as InvoquerService receives it, so a method moved or
// inserted in these lists would send existing callers to a different one. The identifiers are
// fixed for the same reason: they are how a service is found.
TEST(InterfacesObservationPurge, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceObservationIndividuEleve::Table(), "{656BE2E2-EBAB-493C-AABA-0A08FAE34BD7}",
      {"CreerSurModele", "CreerTableauDefautDeCarnetEleveAuxDates",
       "CreerTableauDefautDeCarnetElevesALaDate", "ModifierSurModele", "ModifierPunition",
       "ModifierTableauObsProfElevePunitions", "ModifierDTVisuWeb", "SupprimerTableauObsProfEleve",
       "Supprimer", "CreerOuSupprimerDefautCarnetPourLesElevesTableau",
       "SupprimerToutesLesObservationsDePlusDUnAn"});
  essai::VerifierEmplacements(
      IServiceCorrespondance::Table(), "{A1F92665-F4DF-478E-AA17-965F920F1584}",
      {"Creer", "ModifierIdentCVL", "ModifierIdentCVLTableau", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(IServiceDepersonnalisation::Table(),
                              "{4929D919-C98C-4349-9EA7-0E081CB75E8B}",
                              {"SupprimerDonneesEleveDePlusDUnAn"});
}

}  // namespace
}  // namespace calvane
