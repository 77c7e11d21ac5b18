/*
 * Passes network orders through a memory stream and checks both their exact bytes and what they do
 * once read back. Ecrire and Lire must be given the same mode: the request mode holds what the
 * receiver executes, the reply mode what returns to the sender. Some tests play both ends in one
 * process by writing, reading, executing and writing again. Reading creates the object from the
 * class named in the bytes, so the order classes have to be registered first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

class OrdreReseau : public testing::Test {
 protected:
  // Runs before every test of the fixture, so registering the same classes again in one process
  // has to be harmless.
  void SetUp() override { EnregistrerClassesOrdreReseau(); }

  // The order as it travels: its class, then the part of the mode.
  Octets Ecrire(TOrdreReseau& AOrdre, const TCustomFormatSerialisation& AMode) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    // The formatter is given the IFSModeRequete interface in both modes; AMode alone decides which
    // part is written.
    formateur.EcrireObjet(static_cast<IFSModeRequete*>(&AOrdre), AMode);
    const std::string_view octets = flux.Octets();
    // The view points into the local stream, so the bytes are copied before it is destroyed.
    return Octets(octets.begin(), octets.end());
  }

  // Returns the order under its base type; tests use dynamic_cast to check that the class named in
  // the bytes was really created.
  std::unique_ptr<TOrdreReseau> Lire(const Octets& AOctets,
                                     const TCustomFormatSerialisation& AMode) {
    TMemoryStream flux(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
    TBinaryFormatter formateur(flux);
    return formateur.LireInstance<TOrdreReseau>(AMode);
  }
};

TEST_F(OrdreReseau, InvocationWithNoRequestBytesWritesOnlyAZeroLength) {
  TOrdreInvocationService ordre;
  const Octets octets = Ecrire(ordre, TFSModeRequete::Format());
  ASSERT_GE(octets.size(), 4u);
  EXPECT_EQ(Octets(octets.end() - 4, octets.end()), (Octets{0, 0, 0, 0}));
  ordre.FOctetsRequete = {7, 8};
  const Octets avec = Ecrire(ordre, TFSModeRequete::Format());
  // The four length bytes are there in both cases, so two request bytes add exactly two: the tail
  // goes from 0 0 0 0 to 2 0 0 0 7 8, low byte first.
  EXPECT_EQ(avec.size(), octets.size() + 2);
  EXPECT_EQ(Octets(avec.end() - 6, avec.end()), (Octets{2, 0, 0, 0, 7, 8}));
}

TEST_F(OrdreReseau, InvocationRunsThroughItsDispatchAndTravelsBack) {
  TOrdreInvocationService envoi;
  envoi.FOctetsRequete = {1, 2, 3};
  auto recu = Lire(Ecrire(envoi, TFSModeRequete::Format()), TFSModeRequete::Format());
  auto* invocation = dynamic_cast<TOrdreInvocationService*>(recu.get());
  ASSERT_TRUE(invocation);
  EXPECT_TRUE(invocation->FReponseAttendue);
  EXPECT_EQ(invocation->FOctetsRequete, (Octets{1, 2, 3}));
  // The dispatch is set on the order that was read, as the receiving side would do. It reverses
  // the bytes, so that 3 2 1 in the reply cannot be a mere echo of the request 1 2 3.
  invocation->FAiguillage = [](const Octets& ARequete) {
    return Octets(ARequete.rbegin(), ARequete.rend());
  };
  invocation->ExecuterLocalement();
  auto reponse = Lire(Ecrire(*invocation, TFSModeReponse::Format()), TFSModeReponse::Format());
  auto* retour = dynamic_cast<TOrdreInvocationService*>(reponse.get());
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->FOctetsReponse, (Octets{3, 2, 1}));
  EXPECT_FALSE(retour->FResultat);
}

// A missing dispatch must raise rather than pass for an empty reply.
TEST_F(OrdreReseau, InvocationWithoutDispatchRaises) {
  TOrdreInvocationService ordre;
  EXPECT_THROW(ordre.ExecuterLocalement(), Exception);
}

TEST_F(OrdreReseau, HostileLengthsAreRefusedBeforeAllocating) {
  TOrdreInvocationService ordre;
  Octets octets = Ecrire(ordre, TFSModeRequete::Format());
  // As signed 32-bit numbers these are the largest value, minus one, and 0x0C800000, which is 200
  // MiB. With an empty request the length is the last four bytes, so nothing follows it in the
  // stream.
  for (const Octets& longueur : {Octets{0xff, 0xff, 0xff, 0x7f}, Octets{0xff, 0xff, 0xff, 0xff},
                                 Octets{0x00, 0x00, 0x80, 0x0c}}) {
    std::copy(longueur.begin(), longueur.end(), octets.end() - 4);
    EXPECT_THROW(Lire(octets, TFSModeRequete::Format()), EReadError);
  }
}

TEST_F(OrdreReseau, AnObjectThatIsNotAResultInTheResultsPlaceIsFreedAndRefused) {
  // A reply whose result is an order instead: its class and its own reply in the result's place.
  TOrdreInvocationService reponse;
  Octets octets = Ecrire(reponse, TFSModeReponse::Format());
  TOrdreInvocationService intrus;
  intrus.FOctetsReponse = {4, 5};
  TMemoryStream objet;
  TBinaryFormatter ecriture(objet);
  // Written in the reply mode, like the order it is put into, so that it forms a complete object
  // there and is refused for its class, not for being cut short.
  ecriture.EcrireObjet(static_cast<IFSModeRequete*>(&intrus), TFSModeReponse::Format());
  // A null object is written as the three-letter class name NIL behind its length, which makes
  // seven bytes to replace.
  const Octets nul = {3, 0, 0, 0, 'N', 'I', 'L'};
  const auto place = std::search(octets.begin(), octets.end(), nul.begin(), nul.end());
  ASSERT_NE(place, octets.end());
  // The position is saved as an index because the erase and the insert invalidate iterators.
  const size_t debut = static_cast<size_t>(place - octets.begin());
  octets.erase(place, place + static_cast<std::ptrdiff_t>(nul.size()));
  const std::string_view insere = objet.Octets();
  octets.insert(octets.begin() + static_cast<std::ptrdiff_t>(debut), insere.begin(), insere.end());
  // Under LeakSanitizer the order read in the result's place must not stay behind either.
  EXPECT_THROW(Lire(octets, TFSModeReponse::Format()), EReadError);
  // The same reply with no result reads.
  auto relu = Lire(Ecrire(reponse, TFSModeReponse::Format()), TFSModeReponse::Format());
  ASSERT_TRUE(relu);
  EXPECT_FALSE(relu->FResultat);
}

// A standard exception arrives as the base serialisable class with its message, while a titled one
// retains its own class. Executing the order that was read is what raises it on this side.
TEST_F(OrdreReseau, PeerExceptionIsRaisedWithItsClassAndMessage) {
  const struct {
    std::function<TOrdreDeclencherException()> FCreer;
    const TClasse* FClasse;
    const char* FMessage;
  } cas[] = {
      {[] { return TOrdreDeclencherException(std::runtime_error("échec sur le pair")); },
       &EExceptionSerialisable::ClasseStatique(), "échec sur le pair"},
      {[] { return TOrdreDeclencherException(EExceptionSerialisableAvecTitre("refus", "Titre")); },
       &EExceptionSerialisableAvecTitre::ClasseStatique(), "refus"},
  };
  for (const auto& c : cas) {
    TOrdreDeclencherException ordre = c.FCreer();
    EXPECT_FALSE(ordre.FReponseAttendue);
    // The exception order is tried both as a request and as a reply. The casts give the two
    // formats one pointer type, which the braced list needs.
    for (const TCustomFormatSerialisation* mode :
         {static_cast<const TCustomFormatSerialisation*>(&TFSModeRequete::Format()),
          static_cast<const TCustomFormatSerialisation*>(&TFSModeReponse::Format())}) {
      auto recu = Lire(Ecrire(ordre, *mode), *mode);
      ASSERT_TRUE(recu);
      try {
        recu->ExecuterLocalement();
        ADD_FAILURE() << "not raised";
      } catch (const EExceptionSerialisable& erreur) {
        // The catch takes the base by reference, so Classe() still gives the real class; class
        // descriptors are compared by address.
        EXPECT_EQ(&erreur.Classe(), c.FClasse);
        EXPECT_EQ(erreur.Message(), c.FMessage);
      }
    }
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

using Diffusion = TypeActionCommandeSerialisee;

TEST_F(OrdreReseau, NotificationsCarryOnlyTheCommandsForTheClientsBackToBack) {
  TNotificationsReseau ordre;
  EXPECT_FALSE(ordre.FReponseAttendue);
  ordre.FCommandes = {
      {{'A', 'B'}, {Diffusion::ACS_DiffusionClient}},
      {{'C'}, {Diffusion::ACS_EcritureDansFichier}},
      {{'D', 'E'}, {Diffusion::ACS_EcritureDansFichier, Diffusion::ACS_DiffusionClient}}};
  const Octets octets = Ecrire(ordre, TFSModeRequete::Format());
  ASSERT_GE(octets.size(), 8u);
  // AB and DE are joined under a single length of 4 with nothing between them. C is left out
  // because it is marked for the file alone; DE, marked for both, is sent.
  EXPECT_EQ(Octets(octets.end() - 8, octets.end()), (Octets{4, 0, 0, 0, 'A', 'B', 'D', 'E'}));
  // Writing empties the list, so a second write of the same order would not send these commands
  // again.
  EXPECT_TRUE(ordre.FCommandes.empty());
}

TEST_F(OrdreReseau, NotificationsWithoutClientCommandsWriteAZeroLengthAndReplayNothing) {
  TNotificationsReseau ordre;
  ordre.FCommandes = {{{'C'}, {Diffusion::ACS_EcritureDansFichier}}};
  const Octets octets = Ecrire(ordre, TFSModeRequete::Format());
  EXPECT_EQ(Octets(octets.end() - 4, octets.end()), (Octets{0, 0, 0, 0}));
  auto recu = Lire(octets, TFSModeRequete::Format());
  ASSERT_TRUE(dynamic_cast<TNotificationsReseau*>(recu.get()));
  // Executing an empty notification must do nothing and leave no result.
  recu->ExecuterLocalement();
  EXPECT_FALSE(recu->FResultat);
}

TEST_F(OrdreReseau, NotificationsReadWithoutABaseSkipTheirBytes) {
  TNotificationsReseau ordre;
  ordre.FCommandes = {{{'A', 'B', 'C'}, {Diffusion::ACS_DiffusionClient}}};
  Octets octets = Ecrire(ordre, TFSModeRequete::Format());
  auto recu = Lire(octets, TFSModeRequete::Format());
  auto* notifications = dynamic_cast<TNotificationsReseau*>(recu.get());
  ASSERT_TRUE(notifications);
  // No users of the bytes are present here, yet the order still reads to its end; the bytes are
  // passed over and not stored.
  EXPECT_TRUE(notifications->OctetsRecus().empty());
  // A length beyond the stream is refused, not allocated.
  octets[octets.size() - 7] = 0xFF;
  // The order ends with four length bytes and ABC. The low byte of the length was set just before
  // and this is its high byte, so 3 becomes 0x7F0000FF.
  octets[octets.size() - 4] = 0x7F;
  EXPECT_THROW(Lire(octets, TFSModeRequete::Format()), Exception);
}

}  // namespace
}  // namespace calvane
