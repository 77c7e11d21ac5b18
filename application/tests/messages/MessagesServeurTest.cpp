/*
 * Checks how server messages and progress notices travel from the code that raises them to the
 * places where they are read. Small test doubles stand in for the data server, the users table,
 * the message boxes and the subscribers, and each keeps what it receives in public lists that the
 * tests compare. In the message tests, a client either gathers messages from the data server and
 * passes them through a relay to the administrators, or sends one out and falls back to a local
 * box. Other tests write a message list to bytes and read it back, whole or damaged. The last
 * groups drive progress windows with a hand-moved clock and check the lines written to the
 * journals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "application/journaux/JournalException.h"
#include "application/journaux/ProgressionNotificationsAS.h"
#include "application/messages/GestionMessageALireClient.h"
#include "application/messages/GestionMessageJournalAdmin.h"
#include "application/messages/I_ServiceMessagesALire.h"
#include "application/messages/NotifieurMessagesEvenementsReseau.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "http/commun/CustomJournal.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "schooldata/messages/MessageAEnvoyer.h"
#include "transport/client/GestionUtilisateurConnecte.h"

namespace calvane {
namespace {

using TMessagesVus = std::vector<std::string>;

// An answer of the data server that reports a failure.
class TResultatErreurALireEssai : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TResultatErreurALireEssai, TResultat)
 public:
  bool EstErreur() override { return true; }
};

// Records what the administrators would see.
class TAbonneMessagesServeurEssai : public TObjetInterfacable,
                                    public virtual INotificationMessagesServeur {
  CALVANE_CLASSE(TAbonneMessagesServeurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationMessagesServeur)

 public:
  void SurAjoutMessage(const std::string& AMessage, const std::string& ATitre) override {
    // Title and text are joined by a bar, so an empty title shows up as a leading bar, as in
    // "|Reconnecté".
    Vus.push_back(ATitre + "|" + AMessage);
  }
  TMessagesVus Vus;
};

TEST(MessagesServeurTest, TheRelayHandsEveryKindOfMessageToEverySubscriber) {
  TRef<TNotifieurMessagesServeur> notifieur = Creer<TNotifieurMessagesServeur>();
  TRef<TAbonneMessagesServeurEssai> premier = Creer<TAbonneMessagesServeurEssai>();
  TRef<TAbonneMessagesServeurEssai> second = Creer<TAbonneMessagesServeurEssai>();
  // Both subscriptions come before the first message, since each subscriber is expected to hold
  // the full list of two.
  notifieur->MulticastMessages()->Abonner(Interroger<IInterface>(premier));
  notifieur->MulticastMessages()->Abonner(Interroger<IInterface>(second));
  TRef<TNotifieurMessagesEvenementsReseau> relais =
      Creer<TNotifieurMessagesEvenementsReseau>(notifieur);
  relais->AfficherMessage(KGenreMessageErreur, "Connexion perdue", "Serveur");
  relais->AfficherMessage(KGenreMessageInformation, "Reconnecté", "");
  const TMessagesVus attendus = {"Serveur|Connexion perdue", "|Reconnecté"};
  EXPECT_EQ(premier->Vus, attendus);
  EXPECT_EQ(second->Vus, attendus);
  // Nothing may stay queued in the relay: once both messages have gone out, no message is current
  // and the waiting count is 0.
  EXPECT_FALSE(relais->MessageEnCours());
  EXPECT_EQ(relais->NombreMessagesEnAttente(), 0);
}

// The data server's messages service, as seen through an interlocutor.
class TServiceMessagesALireEssai : public TObjetInterfacable, public virtual IServiceMessagesALire {
  CALVANE_CLASSE(TServiceMessagesALireEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMessagesALire)

 public:
  TRef<IResultat> GetMessages(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                              const std::string& AContextes,
                              TRef<IListeMessagesParDestinataire>& AListeMessages) override {
    // The call is recorded before the failure test, so a call that throws still leaves its trace.
    // std::to_string turns the uint8_t kind into digits, not a character: kind 1 and number 4 give
    // "1/4/APPLICATIF".
    Lectures.push_back(std::to_string(AGenreUtilisateur) + "/" + std::to_string(AIdentUtilisateur) +
                       "/" + AContextes);
    // Throwing here leaves AListeMessages as the caller passed it, which imitates a link that
    // breaks before any list arrives.
    if (Echec) throw Exception("Liaison rompue");
    // The list is handed over even when Reponse reports an error, so the caller has to look at the
    // answer before using the messages.
    AListeMessages = Liste;
    return Reponse;
  }
  void AjouterMessage(const std::string& AContexte, uint8_t AGenreUtilisateur,
                      uint32_t AIdentUtilisateur, TRef<IResultat> AMessage) override {
    Ajouts.push_back(AContexte + "/" + std::to_string(AGenreUtilisateur) + "/" +
                     std::to_string(AIdentUtilisateur) + "/" + AMessage->GetMessage());
  }

  TRef<TListeMessagesParDestinataire> Liste = Creer<TListeMessagesParDestinataire>();
  // Null unless a test sets it. The gathering test leaves it null and still expects its messages
  // to be shown, so a null answer counts as success.
  TRef<IResultat> Reponse;
  bool Echec = false;
  TMessagesVus Lectures;
  TMessagesVus Ajouts;
};

// An interlocutor whose only possible service is the messages service. Given a null service it
// still gets a proxy list, but an empty one, which is how the fixture builds an interlocutor that
// is present yet has nothing to offer.
class TInterlocuteurMessagesEssai : public TInterlocuteur {
  CALVANE_CLASSE(TInterlocuteurMessagesEssai, TInterlocuteur)

 public:
  explicit TInterlocuteurMessagesEssai(int32_t AGenre, TRef<IServiceMessagesALire> AService)
      : TInterlocuteur(AGenre) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    if (AService) {
      auto proxy = TProxyGeneriqueServiceInvocable::De<IServiceMessagesALire>(false, -1);
      // The proxy is bound straight to the double, so a call made through it ends up in the lists
      // of TServiceMessagesALireEssai.
      proxy->SetImplementation(Interroger<IInterface>(AService));
      FListeProxies->SetProxy(IServiceMessagesALire::IID, proxy);
    }
  }
  // Does nothing and leaves the output bytes alone. The tests depend on the implementation set on
  // the proxy; a call routed through here would record nothing.
  void InvoquerADistance(const TGUID&, const TGUID&, int32_t, TOctets&, TOctets&, uint32_t, bool,
                         TOctets&) override {}
};

// The users table as the messages read it: the server's own row and the super-user's.
class TBaseUtilisateursMessagesEssai : public TObjetInterfacable,
                                       public virtual IBaseUtilisateursReseau {
  CALVANE_CLASSE(TBaseUtilisateursMessagesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseUtilisateursReseau)

 public:
  bool BaseChargee() override { return true; }
  void Reinitialiser() override {}
  std::vector<uint8_t> Ecrire(TypeContenuBaseUtilisateurs) override { return {}; }
  void Lire(TypeContenuBaseUtilisateurs, const std::vector<uint8_t>&) override {}
  uint32_t NumeroDeIdent(TypeGenreTableBU, uint32_t) override { return 0; }
  void DebutModification(TypeGenreTableBU, TypeGenreModifBU, uint32_t) override {}
  void FinModification(TypeGenreTableBU, TypeGenreModifBU, uint32_t) override {}
  bool Creer(const TypeLigneBaseUtilisateurs&) override { return false; }
  bool Modifier(uint32_t, const TypeLigneBaseUtilisateurs&) override { return false; }
  bool Supprimer(TypeGenreTableBU, uint32_t) override { return false; }
  void SurChangement() override {}
  // Only row 4 exists, and only its kind is filled in; the other fields of AUtilisateur keep what
  // the caller had. Number 7, used as another user below, would get false.
  bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurReseau& AUtilisateur) override {
    if (ANumero != KNumeroServeur) return false;
    AUtilisateur.GenreUtilisateur = GU_Invite;
    return true;
  }
  uint32_t NumeroSuperUtilisateur() override { return SuperUtilisateur; }
  uint32_t NumeroDeLogin(const TypeLoginChiffre&) override { return 0; }

  // Must match the number given to SetInfos in the fixture, because the tests treat this number
  // together with GU_Invite as the server's own identity.
  static constexpr uint32_t KNumeroServeur = 4;
  // A test sets this to 0 to act as a base that has no super-user.
  uint32_t SuperUtilisateur = 1;
};

// Records the message boxes that the stack would show.
class TGestionMessageEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_CLASSE(TGestionMessageEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre, int32_t,
                        uint16_t, int32_t, bool, bool) override {
    Vus.push_back(ATitre + "|" + AMessage);
    // Answers OK whatever buttons were asked for, so a caller never waits on the double.
    return KReponseOK;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t, int32_t,
                           uint16_t, bool) override {
    // The prefix tells a timed box from a plain one in the same list, which lets a test check both
    // kinds and their order with one comparison.
    Vus.push_back("temporisé " + ATitre + "|" + AMessage);
    return KReponseOK;
  }
  TMessagesVus Vus;
};

// ABase ends the message text: "B" gives "Echec de l'archivage du B". The result is returned as
// IResultat, the form that both the list and the client accept.
TRef<IResultat> MessageArchivage(const std::string& ABase) {
  return Interroger<IResultat>(Creer<TMessageEchecArchivage>(ABase));
}

// Wires a client with three observable ends: FAdministrateurs sees what the notifier broadcasts,
// FService sees what reaches the data server, and FPile sees what is shown locally. A test acts on
// FMessages and then reads the lists of these doubles.
class MessagesALireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FNotifieur = Creer<TNotifieurMessagesServeur>();
    FAdministrateurs = Creer<TAbonneMessagesServeurEssai>();
    FNotifieur->MulticastMessages()->Abonner(Interroger<IInterface>(FAdministrateurs));
    FBase = Creer<TBaseUtilisateursMessagesEssai>();
    FConnecte = Creer<TGestionUtilisateurConnecte>(FBase);
    // Makes the connected user number 4, the one row that FBase can read. This is the identity
    // that the client compares with the recipient of a message.
    FConnecte->SetInfos(1, 1, 0, TBaseUtilisateursMessagesEssai::KNumeroServeur, false,
                        TypeStatutConnection::AutoriseConsult, 0);
    FService = Creer<TServiceMessagesALireEssai>();
    FInterlocuteurs = Creer<TGestionnaireInterlocuteurs>();
    const int32_t serveurDonnees[] = {KInterlocuteurServeurDonnees};
    FInterlocuteurs->RecenserInterlocuteur(
        serveurDonnees, Creer<TInterlocuteurMessagesEssai>(KInterlocuteurServeurDonnees, FService));
    // Kind 5 is registered but offers no service, which differs from a kind that is not registered
    // at all, such as the 9 used in the gathering test.
    const int32_t sansService[] = {5};
    FInterlocuteurs->RecenserInterlocuteur(sansService,
                                           Creer<TInterlocuteurMessagesEssai>(5, nullptr));
    FMessages = Creer<TGestionMessageALireClient>(
        FConnecte, FBase, Creer<TNotifieurMessagesEvenementsReseau>(FNotifieur), FInterlocuteurs);
    FPile = Creer<TGestionMessageEssai>();
    // The stack is not passed to the client's constructor; it is published in a shared dictionary,
    // so it has to be added before a test shows a message locally.
    TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
        Creer<TPileGestionMessageSimple>(FPile));
  }
  void TearDown() override {
    // The dictionary outlives the fixture. Without this removal, the entry would still lead to
    // this test's FPile when the next test starts.
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  TRef<TNotifieurMessagesServeur> FNotifieur;
  TRef<TAbonneMessagesServeurEssai> FAdministrateurs;
  TRef<TBaseUtilisateursMessagesEssai> FBase;
  TRef<TGestionUtilisateurConnecte> FConnecte;
  TRef<TServiceMessagesALireEssai> FService;
  TRef<TGestionnaireInterlocuteurs> FInterlocuteurs;
  TRef<TGestionMessageALireClient> FMessages;
  TRef<TGestionMessageEssai> FPile;
};

TEST_F(MessagesALireTest, GatheredMessagesReachTheAdministratorsAsOneWarning) {
  FService->Liste->Ajouter(MessageArchivage("Base A"));
  FService->Liste->Ajouter(Interroger<IResultat>(Creer<TMessageReinitialisationProfils>()));
  // Of the three kinds, 5 has no service and 9 has no interlocutor, so both must be skipped
  // without an error and without stopping the search. The two messages are then merged into one
  // notice: each starts with "- " and an empty line separates them.
  FMessages->LireMessages({5, KInterlocuteurServeurDonnees, 9}, "APPLICATIF");
  // Only the interlocutor that offers the service is asked, as the server's own identity.
  EXPECT_EQ(FService->Lectures, TMessagesVus({"1/4/APPLICATIF"}));
  // A titled message puts its (here empty) title on a line of its own.
  EXPECT_EQ(FAdministrateurs->Vus,
            TMessagesVus({"Avertissements|- \r\nEchec de l'archivage du Base A\r\n\r\n- Suite à "
                          "une erreur, vos utilisateurs administratifs ont dû être supprimés."}));
}

TEST_F(MessagesALireTest, NothingIsShownWithoutMessagesOrAnswer) {
  struct Cas {
    const char* Nom;
    std::vector<int32_t> Genres;
    bool Echec;
    bool Erreur;
  };
  const Cas cas[] = {
      {"no interlocutor offers the service", {5}, false, false},
      {"the call fails", {KInterlocuteurServeurDonnees}, true, false},
      {"the answer is an error", {KInterlocuteurServeurDonnees}, false, true},
  };
  // The list is filled on purpose: with an empty one, the cases would pass without proving that a
  // failure or an error answer hides the messages.
  FService->Liste->Ajouter(MessageArchivage("Base A"));
  for (const Cas& c : cas) {
    FService->Echec = c.Echec;
    FService->Reponse =
        c.Erreur ? Interroger<IResultat>(Creer<TResultatErreurALireEssai>()) : nullptr;
    // In the second case the service throws, and the exception must be absorbed inside
    // LireMessages, or the test would end here. In the third the list does arrive, but the error
    // answer must keep it from being shown.
    FMessages->LireMessages(c.Genres, "APPLICATIF");
    // The list is not cleared between cases because each one expects it empty; a notice from one
    // case would therefore make the later ones fail too.
    EXPECT_TRUE(FAdministrateurs->Vus.empty()) << c.Nom;
  }
}

TEST_F(MessagesALireTest, AMessageGoesToTheDataServerUnlessItIsTheServersOwnAndKeptLocal) {
  struct Cas {
    const char* Nom;
    uint32_t Numero;
    uint8_t Genre;
    uint32_t Flags;
    bool Envoye;
  };
  // A message stays local only if three things hold together: the number is the server's, the kind
  // is GU_Invite, and KMessageALireVersServeur is absent. Each of the last three cases breaks one
  // of them or more, and the message then goes to the data server.
  const uint32_t propre = TBaseUtilisateursMessagesEssai::KNumeroServeur;
  const Cas cas[] = {
      {"own identity, kept", propre, GU_Invite, 0, false},
      {"own identity, sent", propre, GU_Invite, KMessageALireVersServeur, true},
      {"another user, flags clear", 7, GU_Standard, 0, true},
      {"same number, another kind", propre, GU_Standard, 0, true},
  };
  for (const Cas& c : cas) {
    // Both records are emptied so that the sizes below count this case alone.
    FService->Ajouts.clear();
    FPile->Vus.clear();
    FMessages->AjouterMessage(KInterlocuteurServeurDonnees, "APPLICATIF", c.Flags,
                              MessageArchivage("B"), c.Numero, c.Genre);
    // The two checks are opposites: a message goes either to the service or to the local stack,
    // not to both and not to neither.
    EXPECT_EQ(FService->Ajouts.size(), c.Envoye ? 1u : 0u) << c.Nom;
    EXPECT_EQ(FPile->Vus.size(), c.Envoye ? 0u : 1u) << c.Nom;
  }
  // The last case of the loop was sent out, so FPile is empty here and the list compared next
  // holds this one message, shown with an empty title.
  FMessages->AjouterMessage(KInterlocuteurServeurDonnees, "APPLICATIF", 0, MessageArchivage("B"),
                            propre, GU_Invite);
  EXPECT_EQ(FPile->Vus, TMessagesVus({"|Echec de l'archivage du B"}));
}

TEST_F(MessagesALireTest, TheSuperUserGetsTheNoticeOnlyWhenTheBaseHasOne) {
  FMessages->AjouterMessageSuperUtilisateur(KInterlocuteurServeurDonnees, "APPLICATIF",
                                            MessageArchivage("C"), KMessageALireVersServeur);
  // The record reads context, kind, number, text: the message went to kind 0 and number 1, the
  // value that NumeroSuperUtilisateur returns.
  EXPECT_EQ(FService->Ajouts, TMessagesVus({"APPLICATIF/0/1/Echec de l'archivage du C"}));
  FService->Ajouts.clear();
  // Number 0 means there is nobody to notify, so the same call must now send nothing, even with
  // the flag that asks for the data server.
  FBase->SuperUtilisateur = 0;
  FMessages->AjouterMessageSuperUtilisateur(KInterlocuteurServeurDonnees, "APPLICATIF",
                                            MessageArchivage("C"), KMessageALireVersServeur);
  EXPECT_TRUE(FService->Ajouts.empty());
}

TEST(MessagesServeurTest, TheListOfMessagesReadsBackItsMessagesAndDropsOtherObjects) {
  // The stream carries class names as text, so the classes are registered before anything is read
  // back from it.
  EnregistrerMessagesAEnvoyer();
  EnregistrerListeMessagesParDestinataire();
  TRef<TListeMessagesParDestinataire> liste = Creer<TListeMessagesParDestinataire>();
  liste->Ajouter(MessageArchivage("Base A"));
  liste->Ajouter(Interroger<IResultat>(
      Creer<TMessageMiseAJourClientSpecifique>("Client", "1.2", "2.0", "poste.lycee", 46000.5)));
  TMemoryStream flux;
  {
    // The inner block destroys the formatter before the stream is rewound and read.
    TBinaryFormatter formateur(flux);
    formateur.EcrireObjet(Interroger<IInterface>(liste).get(), TFSTout::Format());
  }
  // Writing leaves the position at the end; without this step the reader would start after the
  // data.
  flux.SetPosition(0);
  TBinaryFormatter lecteur(flux);
  TRef<IListeMessagesParDestinataire> relue =
      Interroger<IListeMessagesParDestinataire>(LireObjetCompte(lecteur, TFSTout::Format()));
  // ASSERT stops the test on a null reference or a wrong size, since the next lines dereference
  // the list and index into it.
  ASSERT_TRUE(relue);
  ASSERT_EQ(relue->Messages().size(), 2u);
  EXPECT_EQ(relue->Messages()[0]->GetMessage(), "Echec de l'archivage du Base A");
  // Compared with the source object instead of a literal, so the check covers the fields that make
  // up the text without fixing its wording.
  EXPECT_EQ(relue->Messages()[1]->GetMessage(), liste->Messages()[1]->GetMessage());
}

// The data server's list, as it reaches this server, with a count that does not fit the bytes
// that follow or cut short: refused, never read past its end.
TEST(MessagesServeurTest, AHostileListOfMessagesIsRefused) {
  EnregistrerMessagesAEnvoyer();
  EnregistrerListeMessagesParDestinataire();
  TRef<TListeMessagesParDestinataire> liste = Creer<TListeMessagesParDestinataire>();
  liste->Ajouter(MessageArchivage("Base A"));
  liste->Ajouter(MessageArchivage("Base B"));
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    formateur.EcrireObjet(Interroger<IInterface>(liste).get(), TFSTout::Format());
  }
  const std::string valide(flux.Octets());
  // The class name's length, its 29 letters, then the count.
  const size_t positionNombre = 4 + 29;
  // Guards the offset, 33, before any byte is altered: if the layout changed, the edits below
  // would hit something other than the count. The count 2 is stored low byte first. The explicit
  // length 4 is needed because a zero byte would otherwise end the literal.
  ASSERT_EQ(valide.substr(positionNombre, 4), std::string("\x02\0\0\0", 4));
  struct Cas {
    const char* Nom;
    std::string Octets;
  };
  std::string enorme = valide;
  // Read low byte first as a signed 32-bit number, FF FF FF 7F is 2147483647, far more entries
  // than the two that follow.
  enorme.replace(positionNombre, 4, std::string("\xFF\xFF\xFF\x7F", 4));
  std::string negatif = valide;
  // Four FF bytes read as -1 in the same signed form.
  negatif.replace(positionNombre, 4, std::string("\xFF\xFF\xFF\xFF", 4));
  const Cas cas[] = {{"huge count", enorme},
                     {"negative count", negatif},
                     {"cut in the second message", valide.substr(0, valide.size() - 3)}};
  for (const Cas& c : cas) {
    // Each case gets its own stream and reader, so a read that stops halfway cannot affect the
    // next case.
    TMemoryStream entree(c.Octets);
    TBinaryFormatter lecteur(entree);
    EXPECT_THROW(LireObjetCompte(lecteur, TFSTout::Format()), Exception) << c.Nom;
  }
}

TEST(MessagesServeurTest, TheJournalHandlerWritesTitleDashTextAndAnswersOk) {
  struct TJournalEssai : TObjetInterfacable, virtual IAdminJournalEvenement {
    CALVANE_CLASSE(TJournalEssai, TObjetInterfacable)
    CALVANE_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)

   public:
    void AjouterEvenement(const std::string& ACategorie, int32_t AStatut,
                          const std::string& AMessage) override {
      Lignes.push_back(ACategorie + "/" + std::to_string(AStatut) + "/" + AMessage);
    }
    // The test raises plain text only, so the object form and the reading methods below are stubs.
    void AjouterEvenementObjet(const std::string&, int32_t, TRef<IInterface>) override {}
    std::string GetJournalXml(const std::vector<std::string>&, int32_t) override { return {}; }
    std::optional<TDocumentXml> GetJournal(const std::vector<std::string>&, int32_t) override {
      return std::nullopt;
    }
    std::string MarquerTexte(const std::string& ATexte) override { return ATexte; }
    TMessagesVus Lignes;
  };
  TRef<TJournalEssai> journal = Creer<TJournalEssai>();
  TRef<TGestionMessageEssai> echo = Creer<TGestionMessageEssai>();
  TRef<TGestionMessageJournalAdmin> gestion = Creer<TGestionMessageJournalAdmin>(
      Interroger<IAdminJournalEvenement>(journal), true, Interroger<IGestionMessageSimple>(echo));
  // A yes/no question is still answered with OK, not with one of the buttons offered.
  EXPECT_EQ(gestion->MessageSimple(1, "Base illisible", "Chargement", KGenreMessageQuestion,
                                   KBoutonsOuiNon, 0, false, true),
            KReponseOK);
  EXPECT_EQ(gestion->MessageTemporise("Arrêt", "Service", 3000, 0, KBoutonsOK, false), KReponseOK);
  // Both calls land under TRACE with status 0, and the journal line does not show that the second
  // was timed. The echo does keep that difference, through its prefix.
  EXPECT_EQ(journal->Lignes,
            TMessagesVus({"TRACE/0/Chargement-Base illisible", "TRACE/0/Service-Arrêt"}));
  EXPECT_EQ(echo->Vus, TMessagesVus({"Chargement|Base illisible", "temporisé Service|Arrêt"}));
  EXPECT_TRUE(gestion->Drapeau());
}

// Records the notifications of the progress windows, in order.
class TNotificationsProgressionEssai : public TObjetInterfacable,
                                       public virtual INotificationsProgression {
  CALVANE_CLASSE(TNotificationsProgressionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationsProgression)

 public:
  void Instancier(const TGUID& AIdentifiant, const std::string& ACaption,
                  TQSPatienceOptions) override {
    // Identifiers are kept only on creation and release, so one full life of a window adds exactly
    // two entries.
    Identifiants.push_back(AIdentifiant);
    Vus.push_back("Instancier " + ACaption);
  }
  void Liberer(const TGUID& AIdentifiant) override {
    Identifiants.push_back(AIdentifiant);
    Vus.push_back("Liberer");
  }
  void Afficher(const TGUID&) override { Vus.push_back("Afficher"); }
  void Masquer(const TGUID&) override { Vus.push_back("Masquer"); }
  void SetChangeTitre(const TGUID&, const std::string& ATexte) override {
    Vus.push_back("Titre " + ATexte);
  }
  void SetTexteInfo(const TGUID&, const std::string& ATexte) override {
    Vus.push_back("Info " + ATexte);
  }
  // Values go to a list of their own, so the order of window events in Vus can be compared without
  // the steps in between.
  void SetValeur(const TGUID&, uint32_t AValeur) override { Valeurs.push_back(AValeur); }
  void SetValeurMin(const TGUID&, uint32_t) override {}
  void SetValeurMax(const TGUID&, uint32_t AValeur) override {
    Vus.push_back("Max " + std::to_string(AValeur));
  }
  void Progresser(const TGUID&, uint32_t) override {}
  void SetOptions(const TGUID&, TQSPatienceOptions) override {}

  TMessagesVus Vus;
  std::vector<uint32_t> Valeurs;
  std::vector<TGUID> Identifiants;
};

// Gives each test a factory of progress windows that reads its time from FHorloge. Time stands
// still until a test adds to that field, so the throttling of values can be checked without
// waiting.
class ProgressionNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads the field through this at each call, so later changes to FHorloge are seen
    // at once.
    FInstanciateur = Creer<TInstanciateurPatienceNotificationsAS>([this] { return FHorloge; });
    FNotifications = Creer<TNotificationsProgressionEssai>();
    FInstanciateur->MulticastProgression()->Abonner(Interroger<IInterface>(FNotifications));
  }
  TRef<IProgression> Nouvelle(TQSPatienceOptions AOptions = {}) {
    return FInstanciateur->CreerProgression("Chargement", AOptions);
  }

  uint32_t FHorloge = 10000;
  TRef<TInstanciateurPatienceNotificationsAS> FInstanciateur;
  TRef<TNotificationsProgressionEssai> FNotifications;
};

TEST_F(ProgressionNotificationsTest, ATightLoopSendsItsFirstStepAndTheMaximumOnly) {
  TRef<IProgression> progression = Nouvelle();
  // The clock does not move during the loop. Value 1 goes out as the first, 2 to 99 are held back,
  // and 100 goes out despite the interval because it is the maximum.
  for (int i = 0; i < 100; ++i) progression->Progresser(1);
  EXPECT_EQ(FNotifications->Valeurs, std::vector<uint32_t>({1, 100}));
  // Once the interval has passed, the next value goes out.
  progression->SetValeurMax(200);
  // With the maximum now at 200, the value 101 is neither clamped nor sent for being the last one;
  // only the elapsed 251 lets it through.
  FHorloge += 251;
  progression->Progresser(1);
  EXPECT_EQ(FNotifications->Valeurs, std::vector<uint32_t>({1, 100, 101}));
}

TEST_F(ProgressionNotificationsTest, ValuesAreClampedBetweenTheBounds) {
  TQSPatienceOptions decroissant;
  decroissant.Inclure(QSPODecroissant);
  TRef<IProgression> progression = Nouvelle(decroissant);
  progression->SetOptions({});
  // Counting up from 0 gives 20. Going down by 30 would then pass below zero, which an unsigned
  // value cannot hold, so the result must stop at 0.
  progression->Progresser(20);
  progression->SetOptions(decroissant);
  // The clock is moved so that the next value is sent and not held back; otherwise back() would
  // show an older one.
  FHorloge += 1000;
  progression->Progresser(30);
  EXPECT_EQ(FNotifications->Valeurs.back(), 0u);
  progression->SetOptions({});
  progression->Progresser(80);
  progression->SetValeurMax(50);
  FHorloge += 1000;
  // 80 was within the bounds until the maximum dropped to 50, so the value sent must be 50.
  progression->SetValeur(80);
  EXPECT_EQ(FNotifications->Valeurs.back(), 50u);
}

TEST_F(ProgressionNotificationsTest, AProgressIsAnnouncedAndFreedUnderOneIdentifier) {
  {
    // The reference lives only in this block. Dropping it at the closing brace is what sends
    // "Liberer"; no explicit call does it.
    TRef<IProgression> progression = Nouvelle();
    progression->SetChangeTitre("Base");
    progression->Afficher();
  }
  EXPECT_EQ(FNotifications->Vus,
            TMessagesVus({"Instancier Chargement", "Titre Base", "Afficher", "Liberer"}));
  ASSERT_EQ(FNotifications->Identifiants.size(), 2u);
  EXPECT_EQ(FNotifications->Identifiants[0], FNotifications->Identifiants[1]);
  // A window still alive has sent only its creation, so back() is the new identifier, which must
  // differ from that of the freed window.
  TRef<IProgression> autre = Nouvelle();
  EXPECT_NE(FNotifications->Identifiants.back(), FNotifications->Identifiants[0]);
}

TEST(JournalExceptionTest, WritesContextClassAddressAndMessage) {
  const EErreurPlateforme erreur("Disque plein");
  // regex_match requires the whole line to fit, so extra text at either end fails. The eight
  // hexadecimal digits are matched by shape only, as their value is not fixed.
  EXPECT_TRUE(std::regex_match(
      TJournalException::Ligne(erreur, "TEtatServeurHttpLogue.SurArrivee"),
      std::regex(
          R"(\[TEtatServeurHttpLogue\.SurArrivee\]\[EErreurPlateforme\]\[[0-9A-F]{8}\] Disque plein)")));
  // A standard exception is logged under the general name std::exception, not as
  // std::runtime_error, while the platform's error above keeps its own class name.
  EXPECT_TRUE(std::regex_match(TJournalException::Ligne(std::runtime_error("x"), "c"),
                               std::regex(R"(\[c\]\[std::exception\]\[[0-9A-F]{8}\] x)")));
}

TEST(JournalExceptionTest, LinesGoToTheJournalsOwnFolder) {
  // The process number in the name keeps test runs that overlap from sharing a folder.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() /
      ("journal-exceptions-" + std::to_string(IdentifiantProcessus()));
  // Clears what an earlier run with the same process number may have left, so old lines cannot
  // satisfy the searches below.
  std::filesystem::remove_all(dossier);
  {
    TRef<TJournalException> journal = Creer<TJournalException>(dossier.string() + "/");
    journal->JournaliserException(EErreurPlateforme("Disque plein"), "Chargement");
    journal->JournaliserTexte("Arret", "Fin du service");
  }
  // Comes after the journal is released and before the files are opened, because the lines must be
  // on disk by the time they are read.
  TCustomJournal::ViderJournaux();
  std::string texte;
  for (const auto& entree :
       std::filesystem::recursive_directory_iterator(dossier / TJournalException::kNom)) {
    // The recursive walk also yields folders, which cannot be read as text.
    if (!entree.is_regular_file()) continue;
    std::ifstream fichier(entree.path());
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    texte += contenu.str();
  }
  // The text is already in memory, so the folder is removed before the checks and does not remain
  // if one of them fails.
  std::filesystem::remove_all(dossier);
  // The search stops at the bracket that opens the variable digits. The plain text line checked
  // next carries neither a class nor digits.
  EXPECT_NE(texte.find("[Chargement][EErreurPlateforme]["), std::string::npos) << texte;
  EXPECT_NE(texte.find("[Arret] Fin du service"), std::string::npos) << texte;
}

}  // namespace
}  // namespace calvane
