/*
 * Checks the notices to be sent: the bytes they are stored as, the text they show, and how the
 * server's own update notice is filled in. The fixture registers the classes, then writes a
 * message to a memory stream or reads one back through the binary formatter. Expected streams are
 * put together by hand from a class name in capitals and the fields in order, so a change of name,
 * field or order shows up as a difference in bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/erreurs/Erreur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/messages/MessageAEnvoyer.h"

namespace calvane {
namespace {

// 17 December 2025 at 10:30.
constexpr TDateTime kConnexion = 46008.4375;
// The expected form of kConnexion at the end of the update notices; the two constants must change
// together.
const Octets kOctetsConnexion = {0x00, 0x00, 0x00, 0x00, 0x0e, 0x77, 0xe6, 0x40};

class Messages : public ::testing::Test {
 protected:
  // Reading is given nothing but the stream, so the class has to be found from the name written
  // there, which needs these registrations. They run again before each test and must bear being
  // repeated.
  void SetUp() override {
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    EnregistrerMessagesAEnvoyer();
  }
  static Octets Ecrire(IResultat* AMessage) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireObjet(AMessage, TFSTout::Format());
    return Contenu(flux);
  }
  static TRef<IResultat> Lire(const Octets& AOctets) {
    TMemoryStream flux(Vue(AOctets));
    TBinaryFormatter formateur(flux);
    TRef<IResultat> message = Interroger<IResultat>(formateur.LireObjet(TFSTout::Format()));
    // A message that leaves bytes unread would put whatever follows it in a stream out of step.
    EXPECT_EQ(flux.Position(), flux.Size());
    return message;
  }
};

TEST_F(Messages, EachClassRoundTripsWithItsBytes) {
  const TRef<IResultat> sansSousResultat = Creer<TMessageReinitialisationProfils>();
  // An integer 0 opens the fields of each message here. The reset notice has nothing after it.
  const Octets infoBase = Entier(0) + Chaine("Base 2025");
  // Program, its version, the server's version, the place and then the date: the three update
  // classes share this layout and differ in the stream only by class name.
  const Octets miseAJour = Entier(0) + Chaine("Client") + Chaine("24.0.1") + Chaine("24.0.3") +
                           Chaine("poste.lycee.fr") + kOctetsConnexion;
  struct {
    TRef<IResultat> Message;
    Octets Attendu;
  } cas[] = {
      {Creer<TMessageEchecArchivage>("Base 2025"), Chaine("TMESSAGEECHECARCHIVAGE") + infoBase},
      {Creer<TMessageEchecSauvegarde>("Base 2025"), Chaine("TMESSAGEECHECSAUVEGARDE") + infoBase},
      {Creer<TMessageAvecInfo>("Base 2025"), Chaine("TMESSAGEAVECINFO") + infoBase},
      {Creer<TMessageMiseAJourClientSpecifique>("Client", "24.0.1", "24.0.3", "poste.lycee.fr",
                                                kConnexion),
       Chaine("TMESSAGEMISEAJOURCLIENTSPECIFIQUE") + miseAJour},
      {Creer<TMessageMiseAJourClientSurDisqueDistant>("Client", "24.0.1", "24.0.3",
                                                      "poste.lycee.fr", kConnexion),
       Chaine("TMESSAGEMISEAJOURCLIENTSURDISQUEDISTANT") + miseAJour},
      {Creer<TMessageMiseAJourClient>("Client", "24.0.1", "24.0.3", "poste.lycee.fr", kConnexion),
       Chaine("TMESSAGEMISEAJOURCLIENT") + miseAJour},
      {sansSousResultat, Chaine("TMESSAGEREINITIALISATIONPROFILS") + Entier(0)},
  };
  for (const auto& c : cas) {
    const Octets octets = Ecrire(c.Message.get());
    EXPECT_EQ(octets, c.Attendu) << c.Message->GetMessage();
    const TRef<IResultat> relu = Lire(octets);
    // Stops here on a null message, as the lines below dereference it.
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetMessage(), c.Message->GetMessage());
    // Writing the reread message again also covers fields its text leaves out, such as the
    // program's version in the remote disk notice.
    EXPECT_EQ(Ecrire(relu.get()), octets);
  }
}

TEST_F(Messages, TextsOfTheNotices) {
  // Without a name the text ends in the space that would come before it.
  EXPECT_EQ(Creer<TMessageEchecArchivage>()->GetMessage(), "Echec de l'archivage du ");
  EXPECT_EQ(Creer<TMessageEchecSauvegarde>("Base")->GetMessage(), "Echec de la sauvegarde de Base");
  EXPECT_EQ(Creer<TMessageReinitialisationProfils>()->GetMessage(),
            "Suite à une erreur, vos utilisateurs administratifs ont dû être supprimés.");
  EXPECT_EQ(
      Creer<TMessageMiseAJourClientSpecifique>("Client", "24.0.1", "24.0.3", "poste", kConnexion)
          ->GetMessage(),
      "Le Client installé sur poste s'est connecté le 17/12/2025 à 10:30 au serveur.\r\n"
      "Sa version (24.0.1) était antérieure à celle du serveur (24.0.3), nous vous "
      "conseillons de procéder à sa mise à jour.");
  // The spaces around " Client " are trimmed in the text. The program's version "1" does not
  // appear; only the server's does.
  EXPECT_EQ(
      Creer<TMessageMiseAJourClientSurDisqueDistant>(" Client ", "1", "24.0.3", "Z:", kConnexion)
          ->GetMessage(),
      "Le Client installé sur le lecteur réseau (Z:) n'est pas à jour par rapport au "
      "serveur.\r\nNous vous conseillons d'installer la mise à jour 24.0.3 sur ce lecteur "
      "réseau.");
}

TEST_F(Messages, TheServersOwnNoticeLeavesOutTheFirstNumberOfEachVersion) {
  const TRef<TMessageMiseAJourClientSpecifique> avecDomaine = CreerMessageMiseAJourServeur(
      "Serveur HTTP", TypeVersion{1, 24, 0, 1}, TypeVersion{1, 24, 0, 3},
      TIdentiteMachine{"poste", "lycee.fr"}, kConnexion);
  // The version 1, 24, 0, 1 loses its leading 1 and the other three numbers are joined by dots.
  EXPECT_EQ(avecDomaine->VersionProgramme(), "24.0.1");
  EXPECT_EQ(avecDomaine->VersionServeur(), "24.0.3");
  EXPECT_EQ(avecDomaine->Emplacement(), "poste.lycee.fr");
  EXPECT_EQ(avecDomaine->NomProgramme(), "Serveur HTTP");
  EXPECT_EQ(avecDomaine->DateConnexion(), kConnexion);
  // Without a domain the place is the host alone, with no dot after it. A version given only its
  // first number has nothing left to show and becomes an empty text, not "0.0.0".
  const TRef<TMessageMiseAJourClientSpecifique> sansDomaine = CreerMessageMiseAJourServeur(
      "S", TypeVersion{7}, TypeVersion{}, TIdentiteMachine{"poste", ""}, kConnexion);
  EXPECT_EQ(sansDomaine->Emplacement(), "poste");
  EXPECT_EQ(sansDomaine->VersionProgramme(), "");
  // The name depends on the machine running the test, so it can only be checked for not being
  // empty.
  EXPECT_FALSE(IdentiteMachineLocale().Hote.empty());
}

TEST_F(Messages, AStreamThatEndsEarlyIsAReadError) {
  // The temporary reference lives until the end of the full expression, so the raw pointer holds
  // while Ecrire runs.
  Octets octets =
      Ecrire(Creer<TMessageMiseAJourClientSpecifique>("Client", "1", "2", "p", kConnexion).get());
  // The connection date is the last field and takes eight bytes, so losing three cuts into it: the
  // strings are read in full and the failure comes at the date.
  octets.resize(octets.size() - 3);
  TMemoryStream flux(Vue(octets));
  TBinaryFormatter formateur(flux);
  EXPECT_THROW(formateur.LireObjet(TFSTout::Format()), Exception);
}

}  // namespace
}  // namespace calvane
