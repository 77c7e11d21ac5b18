/*
 * Checks how an interlocutor picks a network client to send through, how it follows connection
 * events, and how a client is shut down. Channels are activated on a mute socket, so their state
 * can be tested without a network. Events are raised directly on the client, and the interlocutor
 * built over it must update its identifiers from them. A last test covers the ordered list of
 * users-base notifications.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/communication/ListeNotificationsBU.h"

namespace calvane {
namespace {

// A socket that connects nowhere: the transport is active, nothing is sent.
struct TSocketMuet : ISocketClientTcp {
  void Connecter(const std::string&, uint16_t) override {}
  // Claims to have taken the whole buffer, so the sender sees nothing left over to send again.
  size_t Envoyer(const uint8_t*, size_t ATaille) override { return ATaille; }
  void Fermer() override {}
  bool Connecte() const override { return false; }
  uint16_t PortLocal() const override { return 0; }
  std::string AdresseDistante() const override { return {}; }
};

// Builds a client with no first channel and a TCP channel on the mute socket. The channel is not
// active yet: each test activates it when it needs to.
TRef<TQsClientServeur> Communiquant() {
  auto tcp = std::make_unique<TCommunicationTcpClient>(
      [](TEvenementsSocketClientTcp) { return std::make_unique<TSocketMuet>(); });
  tcp->FPortDistant = "49200";
  return Creer<TQsClientServeur>(nullptr, std::move(tcp));
}

class InterlocuteurReseauTest : public testing::Test {
 protected:
  InterlocuteurReseauTest() { TServicesApplication::Installer(&FBoucle); }
  // Runs before FBoucle is destroyed, so the application does not keep a pointer to a dead loop.
  ~InterlocuteurReseauTest() override { TServicesApplication::Installer(nullptr); }
  TBouclePrincipale FBoucle;
};

// The order of the vector decides, not the order of activation: the second client serves only
// while the first is inactive, and gives way as soon as the first is activated.
TEST_F(InterlocuteurReseauTest, SendsThroughTheFirstCommunicantWhoseTcpChannelIsActive) {
  TRef<TQsClientServeur> premier = Communiquant(), second = Communiquant();
  TRef<TInterlocuteurServeur> interlocuteur = Creer<TInterlocuteurServeur>(
      1, std::vector<TQsClientServeur*>{premier.get(), second.get()}, 0);
  EXPECT_FALSE(interlocuteur->Communiquant());
  EXPECT_FALSE(interlocuteur->Connecte());
  TRef<TOrdreInvocationService> ordre = Creer<TOrdreInvocationService>();
  TRef<IErreur> erreur;
  interlocuteur->EnvoyerAsynchrone(*ordre, 0, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Tentative d'envoi sur connexion close");

  ASSERT_TRUE(second->Tcp().Activer(true));
  EXPECT_EQ(interlocuteur->Communiquant().get(), static_cast<ICommuniquantReseau*>(second.get()));
  EXPECT_TRUE(interlocuteur->Connecte());
  // The same error variable is passed again, so a successful send has to clear the error left by
  // the refused one.
  interlocuteur->EnvoyerAsynchrone(*ordre, 0, erreur);
  EXPECT_FALSE(erreur);
  ASSERT_TRUE(premier->Tcp().Activer(true));
  EXPECT_EQ(interlocuteur->Communiquant().get(), static_cast<ICommuniquantReseau*>(premier.get()));
}

TEST_F(InterlocuteurReseauTest, IdentifiersFollowTheConnectionByKind) {
  struct TCas {
    int32_t Genre;
    int32_t PairAttendu;
  };
  // The events carry two candidate peer identifiers, 9 and 4. Kinds 1 and 16 take 9, kinds 2 and 8
  // take 4, and kind 32 takes neither but still learns the connection number 7.
  for (const TCas cas : {TCas{1, 9}, TCas{16, 9}, TCas{2, 4}, TCas{8, 4}, TCas{32, 0}}) {
    TRef<TQsClientServeur> communiquant = Communiquant();
    TRef<TInterlocuteurServeur> interlocuteur = Creer<TInterlocuteurServeur>(
        cas.Genre, std::vector<TQsClientServeur*>{communiquant.get()}, 0);
    // This event differs from the accepted one only in its first field, 3 instead of 0, so that
    // field alone decides whether the interlocutor listens.
    TEvenementIdentConnexionAttribue etranger{3, 7, 9, 4};
    communiquant->Declencher(etranger);  // another connection's identifiers: ignored
    EXPECT_EQ(interlocuteur->GetIdentConnexion(), 0) << cas.Genre;
    TEvenementIdentConnexionAttribue attribue{0, 7, 9, 4};
    communiquant->Declencher(attribue);
    EXPECT_EQ(interlocuteur->GetIdentConnexion(), 7) << cas.Genre;
    EXPECT_EQ(interlocuteur->GetIdentPair(), cas.PairAttendu) << cas.Genre;
    TEvenementDeconnexionServeur deconnexion{false, 7, 0};
    communiquant->Declencher(deconnexion);
    EXPECT_EQ(interlocuteur->GetIdentConnexion(), 0) << cas.Genre;
    EXPECT_EQ(interlocuteur->GetIdentPair(), 0) << cas.Genre;
  }
}

TEST_F(InterlocuteurReseauTest, QueryOfDeactivationCanRefuseUnlessForced) {
  TRef<TQsClientServeur> communiquant = Communiquant();
  ASSERT_TRUE(communiquant->Tcp().Activer(true));
  struct TRefus {
    // A subscriber refuses by throwing. Unforced, the exception reaches the caller and the channel
    // stays up; forced, the call returns normally and the channel goes down.
    void Refuser(TEvenementQueryDesactivation&) { throw Exception("clients connectés"); }
  } refus;
  communiquant->Abonner<TEvenementQueryDesactivation>(
      TGestionnaireEvenement<TEvenementQueryDesactivation>::De<&TRefus::Refuser>(&refus));
  EXPECT_THROW(communiquant->DesactiverCommunications({}, false), Exception);
  EXPECT_TRUE(communiquant->TcpActif());
  communiquant->DesactiverCommunications({}, true);
  EXPECT_FALSE(communiquant->TcpActif());
}

TEST(ListeNotificationsBU, RemovingTheMiddleHandlerKeepsTheOrderOfTheOthers) {
  std::vector<char> appels;
  // The three entries share one routine, so removal has to compare the object pointer as well.
  // Each object carries the list to write to and its own letter.
  const TypeNotificationBU routine = [](void* AObjet, TypeGenreModifBU, uint32_t,
                                        TypeGenreTableBU) {
    auto* paire = static_cast<std::pair<std::vector<char>*, char>*>(AObjet);
    paire->first->push_back(paire->second);
  };
  std::pair<std::vector<char>*, char> a{&appels, 'A'}, b{&appels, 'B'}, c{&appels, 'C'};
  TListeNotificationsBU liste;
  liste.Ajouter(routine, &a);
  liste.Ajouter(routine, &b);
  liste.Ajouter(routine, &c);
  liste.Retirer(routine, &b);
  liste.Retirer(routine, &b);  // absent: nothing changes
  liste.Notifier(TypeGenreModifBU::GM_Creation, 1, TypeGenreTableBU::GT_Utilisateur);
  EXPECT_EQ(appels, (std::vector<char>{'A', 'C'}));
}

}  // namespace
}  // namespace calvane
