/*
 * Exercises the commands that carry a file transfer between two peers, both as bytes on the wire
 * and when executed. An order is written or read in a request or a reply format, and its execution
 * passes through whichever transfer manager is registered in the extension dictionary. The tests
 * register a small recording manager there, then check exact byte layouts, round trips and the
 * refusal of malformed sizes and positions. The dictionary is shared by the whole process, so each
 * test must leave it without a manager. The last two tests cover the log transfer command and the
 * user interface for remote files.
 */
#include <gtest/gtest.h>

#include <functional>

#include "application/transferts/CommandeGestionStatistiquesHebergement.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "application/transferts/IHMGestionFichierADistance.h"
#include "application/transferts/I_GestionnaireTransfertFlux.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "http/journaux/I_FournisseurLogStatistiques.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

// The same cast serves requests and replies; the format passed in decides which part of the order
// is written after its class name.
Octets Ecrire(TOrdreReseau& AOrdre, const TCustomFormatSerialisation& AMode) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(static_cast<IFSModeRequete*>(&AOrdre), AMode);
  const std::string_view octets = flux.Octets();
  return Octets(octets.begin(), octets.end());
}

// The class name at the head of the bytes decides which order is created, so the commands must be
// registered before anything is read.
std::unique_ptr<TOrdreReseau> Lire(const Octets& AOctets, const TCustomFormatSerialisation& AMode) {
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  return formateur.LireInstance<TOrdreReseau>(AMode);
}

// The bytes after the class name that opens a written order.
Octets Partie(const Octets& AOctets) {
  // The name is preceded by its length on four bytes, lowest first. With a length of 21, for
  // instance, the part starts at byte 25.
  const uint32_t longueur = AOctets[0] | AOctets[1] << 8 | AOctets[2] << 16 | AOctets[3] << 24;
  return Octets(AOctets.begin() + 4 + longueur, AOctets.end());
}

// The class name of the order, then the given part.
Octets AvecNom(const std::string& ANom, const Octets& APartie) {
  // The length is put in one byte with three zeros after it, which holds for names under 256
  // characters; the longest used here has 37.
  Octets octets{static_cast<uint8_t>(ANom.size()), 0, 0, 0};
  octets.insert(octets.end(), ANom.begin(), ANom.end());
  octets.insert(octets.end(), APartie.begin(), APartie.end());
  return octets;
}

// A manager that hands out a block of its own and keeps what it is given.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionnaireTransfertFlux {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFlux)

 public:
  int32_t PreparerEnvoi(int32_t, const TRef<TInfosFlux>&, TRef<TInfosFlux>&, int64_t&) override {
    return 0;
  }
  // Writes 1, 2, 3 and so on into the buffer without resizing it, so the command must have sized
  // it to at least the requested count beforehand.
  void LireFlux(int32_t, int32_t, std::vector<uint8_t>& ATampon, int32_t ATaille) override {
    ++Lectures;
    for (int32_t i = 0; i < ATaille; ++i)
      ATampon[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  }
  int32_t PreparerReception(int32_t, const TRef<TInfosFlux>&, int64_t) override { return 0; }
  void EcrireFlux(int32_t, int32_t, const std::vector<uint8_t>& AOctets, int32_t) override {
    ++Ecritures;
    Recus = AOctets;
  }
  // The description is created with true so that a test can recognise it, through SansCompression,
  // after a trip over the wire.
  TRef<TInfosFlux> TerminerTransfert(int32_t, bool AValide) override {
    Valide = AValide;
    return Creer<TInfosFlux>(true);
  }
  std::vector<uint8_t> Recus;
  bool Valide = false;
  // Counts the calls, so that a test can show that a refused command never reached the manager.
  int32_t Lectures = 0;
  int32_t Ecritures = 0;
};

class CommandesTransfertFlux : public testing::Test {
 protected:
  // Reading an order finds its class by name, so the registrations are made once, ahead of the
  // first test.
  static void SetUpTestSuite() {
    EnregistrerCommandesTransfertFlux();
    EnregistrerCommandeGestionStatistiquesHebergement();
    EnregistrerExceptionsGestionFichierADistance();
  }
  // A manager left behind would reach the next test, and the one that expects a missing manager
  // would then fail.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFlux::IID);
  }
};

TEST_F(CommandesTransfertFlux, EveryCommandWithoutManagerRaisesTheMissingManager) {
  const std::function<TRef<TOrdreReseau>()> commandes[] = {
      [] { return Creer<TCommandeDemanderInfosFlux>(); },
      [] { return Creer<TCommandeDemanderFlux>(); },
      [] { return Creer<TCommandeEnvoyerInfosFlux>(); },
      [] { return Creer<TCommandeEnvoyerFlux>(); },
      [] { return Creer<TCommandeSignalerTransfertFluxTermine>(); },
  };
  // Every transfer command waits for a reply and must raise the same message, whichever step of
  // the transfer it stands for.
  for (const auto& creer : commandes) {
    TRef<TOrdreReseau> commande = creer();
    EXPECT_TRUE(commande->FReponseAttendue);
    try {
      commande->ExecuterLocalement();
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Erreur interne : Pas de gestionnaire de transfert de flux");
    }
  }
}

TEST_F(CommandesTransfertFlux, BlockRequestAndReplyOnTheWire) {
  auto commande = Creer<TCommandeDemanderFlux>();
  commande->IdentTransfert = 1;
  commande->IdentBloc = 2;
  commande->Taille = 0;
  // Three 32-bit values, lowest byte first: transfer 1, block 2, size 0. The class name has been
  // cut off by the helper.
  EXPECT_EQ(Partie(Ecrire(*commande, TFSModeRequete::Format())),
            (Octets{1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  // Size 0: the result (none), then the size and no byte.
  EXPECT_EQ(Partie(Ecrire(*commande, TFSModeReponse::Format())),
            (Octets{3, 0, 0, 0, 'N', 'I', 'L', 0, 0, 0, 0}));

  // The manager is registered only now, as writing the empty reply above does not need one.
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireTransfertFlux>(
      TRef<IGestionnaireTransfertFlux>(Creer<TGestionnaireEssai>()));
  commande->Taille = 3;
  commande->ExecuterLocalement();
  const Octets reponse = Ecrire(*commande, TFSModeReponse::Format());
  // The manager filled the three bytes with 1, 2, 3; they follow the NIL result and the size, and
  // reading the reply back must give the same block.
  EXPECT_EQ(Partie(reponse), (Octets{3, 0, 0, 0, 'N', 'I', 'L', 3, 0, 0, 0, 1, 2, 3}));
  auto relue = Lire(reponse, TFSModeReponse::Format());
  auto* bloc = dynamic_cast<TCommandeDemanderFlux*>(relue.get());
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->FOctets, (Octets{1, 2, 3}));
}

TEST_F(CommandesTransfertFlux, SizesOutsideTheFrameAreABadExchange) {
  const std::string nom = "TCOMMANDEDEMANDERFLUX";
  // Each reply has a valid class name and NIL result, so only the size can be at fault. The bytes
  // FF FF FF 0F announce 268435455 bytes where two follow, and the last case announces 5 for two.
  const Octets mauvaises[] = {
      // Negative size.
      AvecNom(nom, {3, 0, 0, 0, 'N', 'I', 'L', 0xFF, 0xFF, 0xFF, 0xFF}),
      // More bytes announced than the frame holds.
      AvecNom(nom, {3, 0, 0, 0, 'N', 'I', 'L', 0xFF, 0xFF, 0xFF, 0x0F, 1, 2}),
      AvecNom(nom, {3, 0, 0, 0, 'N', 'I', 'L', 5, 0, 0, 0, 1, 2}),
  };
  for (const Octets& octets : mauvaises)
    EXPECT_THROW(Lire(octets, TFSModeReponse::Format()), Exception);
  // A sent block carries its bytes in the request, so its size, here -2, is already refused while
  // reading and nothing is executed.
  EXPECT_THROW(
      Lire(AvecNom("TCOMMANDEENVOYERFLUX", {1, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}),
           TFSModeRequete::Format()),
      Exception);
}

// Where a flow description goes, a peer may name any registered class: an exception
// there is refused and freed (the sanitized build reports it otherwise as a leak).
TEST_F(CommandesTransfertFlux, AnExceptionInPlaceOfTheFlowDescriptionIsRefused) {
  // The exception class must be known to the reader; otherwise the refusal could come from an
  // unknown name instead of from an object of the wrong type.
  EnregistrerClassesExceptionSerialisable();
  const EExceptionSerialisable exception("glissée par un pair");
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireInstance(&exception, TFSTout::Format());
  const std::string_view octets = flux.Octets();
  EXPECT_THROW(Lire(AvecNom("TCOMMANDEDEMANDERINFOSFLUX", Octets(octets.begin(), octets.end())),
                    TFSModeRequete::Format()),
               EReadError);
}

TEST_F(CommandesTransfertFlux, NegativeRequestedSizeIsRefusedBeforeAnyBuffer) {
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireTransfertFlux>(
      TRef<IGestionnaireTransfertFlux>(Creer<TGestionnaireEssai>()));
  // Transfer 1, position 2, size -1. No bytes follow the size in this request, so reading accepts
  // it and the refusal has to come from the execution.
  auto requete = AvecNom("TCOMMANDEDEMANDERFLUX", {1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  auto commande = Lire(requete, TFSModeRequete::Format());
  EXPECT_THROW(commande->ExecuterLocalement(), Exception);
}

TEST_F(CommandesTransfertFlux, SentBlockAndEndOfTransferReachTheManager) {
  auto gestionnaire = Creer<TGestionnaireEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireTransfertFlux>(
      TRef<IGestionnaireTransfertFlux>(gestionnaire));
  auto envoi = Creer<TCommandeEnvoyerFlux>();
  envoi->IdentTransfert = 4;
  envoi->FOctets = {9, 8};
  const Octets requete = Ecrire(*envoi, TFSModeRequete::Format());
  // Transfer 4, position 0, then size 2 and the bytes 9 and 8. The test sets no size: the one
  // written comes from the block itself.
  EXPECT_EQ(Partie(requete), (Octets{4, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 9, 8}));
  // The order executed is the one read back from the bytes, as on the receiving side, and it finds
  // the manager through the dictionary.
  Lire(requete, TFSModeRequete::Format())->ExecuterLocalement();
  EXPECT_EQ(gestionnaire->Recus, (Octets{9, 8}));

  auto fin = Creer<TCommandeSignalerTransfertFluxTermine>();
  fin->Drapeau = true;
  fin->ExecuterLocalement();
  EXPECT_TRUE(gestionnaire->Valide);
  // The execution stores the manager's description in the command; the reply then carries it back
  // to the peer that ended the transfer.
  ASSERT_TRUE(fin->FInfosFinales);
  auto relue = Lire(Ecrire(*fin, TFSModeReponse::Format()), TFSModeReponse::Format());
  auto* signal = dynamic_cast<TCommandeSignalerTransfertFluxTermine*>(relue.get());
  ASSERT_NE(signal, nullptr);
  ASSERT_TRUE(signal->FInfosFinales);
  EXPECT_TRUE(signal->FInfosFinales->SansCompression());
}

TEST_F(CommandesTransfertFlux, AFailedTransferEndsAsFailed) {
  auto gestionnaire = Creer<TGestionnaireEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireTransfertFlux>(
      TRef<IGestionnaireTransfertFlux>(gestionnaire));
  for (const bool reussi : {false, true, false}) {
    SCOPED_TRACE(reussi);
    // As it comes from the wire: the transfer, then the flag.
    auto fin = Lire(AvecNom("TCOMMANDESIGNALERTRANSFERTFLUXTERMINE",
                            {7, 0, 0, 0, static_cast<uint8_t>(reussi ? 1 : 0)}),
                    TFSModeRequete::Format());
    // The flag is first set to the opposite of what is expected, so a value left from the previous
    // round cannot make the check pass.
    gestionnaire->Valide = !reussi;
    fin->ExecuterLocalement();
    EXPECT_EQ(gestionnaire->Valide, reussi);
  }
}

// A position travels as a signed 32-bit value: one past 2 GiB arrives
// negative, and must not reach the manager as some other block.
TEST_F(CommandesTransfertFlux, ABlockAtANegativePositionIsRefusedBeforeTheManager) {
  auto gestionnaire = Creer<TGestionnaireEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireTransfertFlux>(
      TRef<IGestionnaireTransfertFlux>(gestionnaire));
  // The position is the second value of each request. 00 00 00 80 reads as -2147483648, which is
  // what 2 GiB becomes on 32 signed bits, FF FF FF FF as -1 and FE FF FF FF as -2. Transfer and
  // size are valid, so the position alone causes the refusal.
  struct {
    const char* nom;
    Octets octets;
  } const cas[] = {
      {"TCOMMANDEDEMANDERFLUX", {1, 0, 0, 0, 0x00, 0x00, 0x00, 0x80, 3, 0, 0, 0}},
      {"TCOMMANDEDEMANDERFLUX", {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}},
      {"TCOMMANDEENVOYERFLUX", {1, 0, 0, 0, 0x00, 0x00, 0x00, 0x80, 2, 0, 0, 0, 9, 8}},
      {"TCOMMANDEENVOYERFLUX", {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 9, 8}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The reading stands outside the expected exception: a negative position is accepted there and
    // refused on execution.
    auto commande = Lire(AvecNom(c.nom, c.octets), TFSModeRequete::Format());
    EXPECT_THROW(commande->ExecuterLocalement(), Exception);
  }
  EXPECT_EQ(gestionnaire->Lectures, 0);
  EXPECT_EQ(gestionnaire->Ecritures, 0);
}

TEST_F(CommandesTransfertFlux, LogTransferWithoutStatisticsListDoesNothing) {
  // The list is removed first, in case something registered it earlier in the same process.
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeFournisseurLogStatistiques::IID);
  auto commande = Creer<TCommandeTransfererLogHier>();
  commande->FDossier = "/tmp/stats";
  // No reply is awaited, unlike the transfer commands.
  EXPECT_FALSE(commande->FReponseAttendue);
  EXPECT_NO_THROW(commande->ExecuterLocalement());
}

TEST_F(CommandesTransfertFlux, RemoteFileUserInterfaceRaisesWithTheTitle) {
  auto ihm = Creer<TIHMGestionFichierADistance>();
  try {
    ihm->AfficherErreur("Fichier absent", "Ouverture");
    FAIL() << "pas d'exception";
  } catch (const EExceptionGestionFichierADistance& e) {
    EXPECT_EQ(e.Message(), "Fichier absent");
    EXPECT_EQ(e.FTitre, "Ouverture");
  }
  // The path starts non-empty to show that it is cleared: the choice is accepted without asking
  // anyone and gives back an empty path.
  std::string chemin = "x";
  EXPECT_TRUE(ihm->ChoisirFichierEnregistrement(chemin, "*.edt", "Enregistrer"));
  EXPECT_EQ(chemin, "");
  EXPECT_EQ(ihm->GetOptions(), 0);
}

}  // namespace
}  // namespace calvane
