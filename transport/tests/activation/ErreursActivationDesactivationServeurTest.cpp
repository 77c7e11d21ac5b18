/*
 * Checks the activation and deactivation errors along two paths. One writes an exception through
 * the formatter, compares the exact bytes and reads it back as its own class; the other calls
 * GererErreur on a context and checks the message shown, the permission to retry and the check
 * dropped from the context. The fixture registers the classes and holds the stream, while a
 * messages double records what is displayed and supplies the user's answer. The message extension
 * and the command-line words are process-wide, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ServiceNTQuelm.h"
#include "transport/activation/ErreursActivationDesactivationServeur.h"

namespace calvane {
namespace {

// Each display becomes one text line. A plain message ends with its type and buttons, as in
// "n|T|3|8", and a timed one with its delay, as in "T|10000 ms", so the line also tells which
// method was called.
class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  explicit TMessagesEssai(int32_t AReponse) : FReponse(AReponse) {}
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre,
                        int32_t ATypeMessage, uint16_t ABoutons, int32_t, bool, bool) override {
    FVus.push_back(AMessage + "|" + ATitre + "|" + std::to_string(ATypeMessage) + "|" +
                   std::to_string(ABoutons));
    return FReponse;
  }
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                           int32_t, uint16_t, bool) override {
    FVus.push_back(AMessage + "|" + ATitre + "|" + std::to_string(ADelai) + " ms");
    return FReponse;
  }
  int32_t FReponse;
  std::vector<std::string> FVus;
};

// A descendant as another unit writes it: title and message from the data.
class EClientsConnectesEssai : public EErreurArretMiseEnServiceClientsConnectes {
  CALVANE_EXCEPTION_SERIALISABLE(EClientsConnectesEssai, EErreurArretMiseEnServiceClientsConnectes)

 public:
  EClientsConnectesEssai() = default;
  EClientsConnectesEssai(std::string ANom, const TypeNbJetonsUtilises& ANombres)
      : EErreurArretMiseEnServiceClientsConnectes(std::move(ANom), ANombres) {
    // Called here and not left to the base constructor, because virtual calls made while the base
    // is being built would not reach the two overrides below.
    Composer();
  }

 protected:
  std::string ConstruireTitre(const std::string& ANom) const override { return "Arrêt de " + ANom; }
  std::string ConstruireMessage(const TypeNbJetonsUtilises& ANombres) const override {
    // Only one of the counts enters the text, so 3 under GJ_Modif gives "3 en modification"
    // whatever the others hold.
    return std::to_string(ANombres[GJ_Modif]) + " en modification";
  }
};

class ErreursActivation : public testing::Test {
 protected:
  void SetUp() override {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerErreursActivationDesactivationServeur();
    // This class belongs to the test, so it is declared on its own, next to the registration of
    // the unit's errors.
    EExceptionSerialisable::DeclarerMetaInfoClasse<EClientsConnectesEssai>();
    // Without "-SVC" among the words, a test starts outside service mode and its messages are
    // plain ones.
    TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur"});
  }
  ~ErreursActivation() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({});
  }
  // The double is returned as well as registered, so that the test can read FVus after the error
  // has displayed itself.
  TRef<TMessagesEssai> Messages(int32_t AReponse) {
    auto messages = Creer<TMessagesEssai>(AReponse);
    TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
        Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(messages)));
    return messages;
  }
  std::unique_ptr<EExceptionSerialisable> AllerRetour(const std::exception& AException) {
    // Emptying the stream lets one test make several round trips, with FOctets holding only the
    // latest exception.
    FFlux.Clear();
    EcrireException(FFormateur, AException);
    FOctets = Contenu(FFlux);
    // Reading starts where the position stands, so the stream is rewound after the write.
    FFlux.SetPosition(0);
    return LireException(FFormateur);
  }
  // The formatter is built on this stream, so the stream has to be declared first.
  TMemoryStream FFlux;
  TBinaryFormatter FFormateur{FFlux};
  Octets FOctets;
};

TEST_F(ErreursActivation, TitleAndRecoverableFlagFollowTheMessageOnTheWire) {
  auto relue = AllerRetour(EErreurRecuperableActivationServeur("Titre", "msg"));
  // The order on the wire is the class name in capitals, the message, the title, then one byte
  // that is 1 for a recoverable error.
  EXPECT_EQ(FOctets, Chaine("EERREURRECUPERABLEACTIVATIONSERVEUR") + Chaine("msg") +
                         Chaine("Titre") + Octets{1});
  auto* erreur = dynamic_cast<EErreurRecuperableActivationServeur*>(relue.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Titre(), "Titre");
  EXPECT_TRUE(erreur->Recuperable());
}

TEST_F(ErreursActivation, EachCauseComesBackAsItsOwnClassNotRecoverable) {
  auto relue = AllerRetour(EErreurMiseEnServiceBaseNonChargee("T", "m"));
  EXPECT_EQ(FOctets,
            Chaine("EERREURMISEENSERVICEBASENONCHARGEE") + Chaine("m") + Chaine("T") + Octets{0});
  // The pointer has the base type, so Lever is what shows the real class: it throws the object as
  // the class that was written.
  EXPECT_THROW(relue->Lever(), EErreurMiseEnServiceBaseNonChargee);
  EXPECT_THROW(AllerRetour(EErreurArretMiseEnServiceClientEnModeExclusif("T", "m"))->Lever(),
               EErreurArretMiseEnServiceClientEnModeExclusif);
}

TEST_F(ErreursActivation, TheBaseLocationErrorCarriesItsNameThenTheDriveFlag) {
  auto relue =
      AllerRetour(EErreurMiseEnServiceEmplacementBaseInaproprie("mauvais disque", true, "B.qsb"));
  // The title is empty but still written. The first 1 is the recoverable flag and the last one the
  // network drive flag, with the base's name between them.
  EXPECT_EQ(FOctets, Chaine("EERREURMISEENSERVICEEMPLACEMENTBASEINAPROPRIE") +
                         Chaine("mauvais disque") + Chaine("") + Octets{1} + Chaine("B.qsb") +
                         Octets{1});
  auto* erreur = dynamic_cast<EErreurMiseEnServiceEmplacementBaseInaproprie*>(relue.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->NomBase(), "B.qsb");
  EXPECT_TRUE(erreur->DisqueReseau());
}

TEST_F(ErreursActivation, TheConnectedClientsErrorCarriesTheServerNameThenTenCounts) {
  TypeNbJetonsUtilises nombres{};
  nombres[GJ_Modif] = 3;
  // A negative count checks that the sign survives the trip; the counts not set here travel as
  // zeros.
  nombres[GJ_SPR] = -1;
  auto relue = AllerRetour(EClientsConnectesEssai("Lycée", nombres));
  Octets attendu = Chaine("ECLIENTSCONNECTESESSAI") + Chaine("3 en modification") +
                   Chaine("Arrêt de Lycée") + Octets{1} + Chaine("Lycée");
  for (size_t i = 0; i < KNombreGenresJeton; ++i) attendu = attendu + Entier(nombres[i]);
  EXPECT_EQ(FOctets, attendu);
  auto* erreur = dynamic_cast<EClientsConnectesEssai*>(relue.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->NbJetonsUtilises(), nombres);
  EXPECT_EQ(erreur->Titre(), "Arrêt de Lycée");
}

TEST_F(ErreursActivation, OnlyANonRecoverableErrorIsShownAndNeitherAllowsARetry) {
  const auto messages = Messages(KReponseOK);
  TypeContexteActivation activation;
  TypeContexteDesactivation desactivation;
  EXPECT_FALSE(EErreurRecuperableActivationServeur("T", "r").GererErreur(activation));
  EXPECT_FALSE(EErreurRecuperableDesactivationServeur("T", "r").GererErreur(desactivation));
  // The two recoverable errors above displayed nothing, so the two lines expected further down can
  // only come from the non-recoverable ones.
  EXPECT_TRUE(messages->FVus.empty());
  EXPECT_FALSE(EErreurMiseEnServiceFichierInaccessible("T", "n").GererErreur(activation));
  EXPECT_FALSE(EErreurNonRecuperableDesactivationServeur("T", "d").GererErreur(desactivation));
  EXPECT_EQ(messages->FVus, (std::vector<std::string>{"n|T|3|8", "d|T|3|8"}));
  // A refused retry leaves the contexts' checks switched on.
  EXPECT_TRUE(activation.VerifierEmplacementBase && activation.VerifierArchiveSauvegarde);
  EXPECT_TRUE(desactivation.VerifierClients);
}

TEST_F(ErreursActivation, TheBaseLocationErrorIsShownThenTheCheckIsDroppedForTheRetry) {
  const auto messages = Messages(KReponseOK);
  TypeContexteActivation activation;
  activation.Init({TypeDefinitionProtocole::TCP}, true, true);
  EXPECT_TRUE(
      EErreurMiseEnServiceEmplacementBaseInaproprie("réseau", true, "B").GererErreur(activation));
  // Only the check that raised the error is switched off, so the retry gets past the location
  // while the archive is still verified. The two bars in a row below stand for the empty title.
  EXPECT_FALSE(activation.VerifierEmplacementBase);
  EXPECT_TRUE(activation.VerifierArchiveSauvegarde);
  EXPECT_EQ(messages->FVus, (std::vector<std::string>{"réseau||3|8"}));
}

TEST_F(ErreursActivation, InAServiceTheMessageClosesItselfAfterTenSeconds) {
  const auto messages = Messages(KReponseOK);
  // The word "-SVC" alone moves the display to the timed message, 10000 ms here, where nobody may
  // be present to close it.
  TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande({"serveur", "-SVC"});
  EErreurMiseEnServiceBaseNonSauvee("T", "non sauvée").AfficherMessageDErreur();
  EXPECT_EQ(messages->FVus, (std::vector<std::string>{"non sauvée|T|10000 ms"}));
}

TEST_F(ErreursActivation, ConnectedClientsAllowTheRetryOnlyWhenTheUserSaysYes) {
  struct TCas {
    int32_t Reponse;
    bool Reessayer;
  };
  // Yes returns true and clears VerifierClients, so the next attempt skips the check; no returns
  // false and leaves it set.
  for (const TCas cas : {TCas{KReponseOui, true}, TCas{KReponseNon, false}}) {
    SCOPED_TRACE(cas.Reponse);
    const auto messages = Messages(cas.Reponse);
    TypeContexteDesactivation contexte;
    contexte.Init({TypeDefinitionProtocole::UDP}, TypeModeDeconnexionApplicatif::MDA_Silencieux,
                  true);
    EXPECT_EQ(EClientsConnectesEssai("S", {}).GererErreur(contexte), cas.Reessayer);
    EXPECT_EQ(contexte.VerifierClients, !cas.Reessayer);
    EXPECT_EQ(messages->FVus, (std::vector<std::string>{"0 en modification|Arrêt de S|1|3"}));
    // Removed at the end of each turn so that the next one registers its own double with the other
    // answer; the fixture's destructor would come too late for that.
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }
}

}  // namespace
}  // namespace calvane
