/*
 * Checks the command that carries a call on an interface: the interface's GUID, a method number
 * and the argument bytes. It is written and read by the same formatter as the modification
 * commands. Applying it through TRuzDonneeNotification looks up the proxy registered for that GUID
 * and executes the method on it, so a proxy must be set first or the call raises.
 */
#include <gtest/gtest.h>

#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/CommandeNotification.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {
namespace {

const TGUID kEvenement = TGUID::Depuis("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}");

// Records the calls that reach it.
class TProxyTrace : public TObjetInterfacable, public virtual IProxyServiceInvocable {
  CALVANE_CLASSE(TProxyTrace, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IProxyServiceInvocable)

 public:
  TGUID GetGuidService() override { return kEvenement; }
  TRef<IInterface> GetImplementation() override { return nullptr; }
  void SetImplementation(TRef<IInterface>) override {}
  int32_t GetTypesDeClient() override { return -1; }
  bool GetAsynchronePossible() override { return true; }
  TRef<IInvocateurService> GetInvocateur() override { return nullptr; }
  void SetInvocateur(TRef<IInvocateurService>) override {}
  TOctets Executer(int32_t AMethode, const TRef<IContexteSerialisation>&,
                   TOctets AParametres) override {
    Methode = AMethode;
    Parametres = AParametres;
    return {};
  }
  // Starts at -1, a value no test sends, so a call that never arrived cannot pass for a real
  // method number.
  int32_t Methode = -1;
  TOctets Parametres;
};

class CommandeNotification : public testing::Test {
 protected:
  // Registration runs once for the suite rather than before each test.
  static void SetUpTestSuite() {
    EnregistrerCommandeModification();
    EnregistrerCommandeNotification();
  }

  Octets Ecrire(TCommandeNotification& ACommande) {
    TMemoryStream flux;
    TFormateurCommandes formateur(flux);
    formateur.EcrireInstance(&ACommande, TFSTout::Format());
    return Contenu(flux);
  }
  // No context is set on this reader, so callers check only the fields that the command itself
  // carries.
  std::unique_ptr<TCommandeNotification> Lire(const Octets& AOctets) {
    TMemoryStream flux(Vue(AOctets));
    TFormateurCommandes formateur(flux);
    return formateur.LireInstance<TCommandeNotification>(TFSTout::Format());
  }

  TGestionnaireInvocateursMultiplesCS FInvocateurs;
  // Holds a pointer to FInvocateurs, which is declared first so that it is built before this datum
  // and destroyed after it.
  TRuzDonneeNotification FDonnee{&FInvocateurs};
};

// kEvenement in stream order: the first three groups have their bytes reversed (0A1B2C3D becomes
// 3D 2C 1B 0A, 4E5F becomes 5F 4E), while the last eight bytes keep the order of the text.
const Octets kGuid = {0x3D, 0x2C, 0x1B, 0x0A, 0x5F, 0x4E, 0x6B, 0x4A,
                      0x8C, 0x7D, 0x9E, 0x0F, 0x1A, 0x2B, 0x3C, 0x4D};

TEST_F(CommandeNotification, BlockAfterTheDatumNameIsGuidMethodLengthArguments) {
  struct TCas {
    Octets Arguments;
  };
  // The empty case shows that a call without arguments still writes its length, as 0.
  for (const TCas& c : {TCas{{1, 2, 3, 4, 5}}, TCas{{}}}) {
    SCOPED_TRACE(c.Arguments.size());
    TCommandeNotification commande(&FDonnee, kEvenement, 3, c.Arguments);
    const Octets attendu = Chaine("NO") + Chaine("NOTIFICATIONS") + kGuid + Entier(3) +
                           Entier(static_cast<int32_t>(c.Arguments.size())) + c.Arguments;
    const Octets octets = Ecrire(commande);
    EXPECT_EQ(octets, attendu);
    // With five argument bytes the block is 16 + 4 + 4 + 5 = 29 bytes; without arguments it is 24.
    EXPECT_EQ(octets.size() - (Chaine("NO") + Chaine("NOTIFICATIONS")).size(),
              16 + 4 + 4 + c.Arguments.size());
    auto lue = Lire(octets);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->IIDInterface, kEvenement);
    EXPECT_EQ(lue->NumeroMethode, 3);
    EXPECT_EQ(lue->Parametres, c.Arguments);
  }
}

TEST_F(CommandeNotification, RefusesNegativeOrOversizedArgumentLength) {
  // Five bytes follow the length, so 6 is one too many. The last value is the largest int32_t,
  // which would overflow in a 32-bit sum of position and length.
  for (int32_t longueur : {-1, 6, 0x7FFFFFFF}) {
    SCOPED_TRACE(longueur);
    const Octets octets = Chaine("NO") + Chaine("NOTIFICATIONS") + kGuid + Entier(3) +
                          Entier(longueur) + Octets{1, 2, 3, 4, 5};
    EXPECT_THROW(Lire(octets), EReadError);
  }
}

TEST_F(CommandeNotification, AppliedCommandCallsTheProxyOfItsInterface) {
  auto proxy = Creer<TProxyTrace>();
  FInvocateurs.ListeProxies().SetProxy(kEvenement, proxy);
  TCommandeNotification commande(&FDonnee, kEvenement, 2, {9, 8});
  // The variable starts with an error so that the test can show a successful call clears it.
  TRef<IErreur> erreur = Creer<TErreur>("avant");
  FDonnee.TraiterCommande(commande, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(proxy->Methode, 2);
  EXPECT_EQ(proxy->Parametres, (TOctets{9, 8}));
  FInvocateurs.ListeProxies().SetProxy(kEvenement, nullptr);
}

TEST_F(CommandeNotification, WithoutProxyTheCallRaisesServiceNonRecense) {
  TCommandeNotification commande(&FDonnee, kEvenement, 2, {});
  TRef<IErreur> erreur;
  try {
    // A missing proxy raises an exception instead of filling erreur, unlike a refusal by a datum
    // that handles modification commands.
    FDonnee.TraiterCommande(commande, erreur);
    FAIL() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé " + kEvenement.Texte());
  }
  // A plain modification command carries no call, so the datum rejects it by its type.
  TCommandeModification autre(&FDonnee);
  EXPECT_THROW(FDonnee.TraiterCommande(autre, erreur), EInvalidCast);
}

TEST_F(CommandeNotification, DatumWritesAndReadsNothingOfItsOwn) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  FDonnee.Serialiser(formateur, TFSTout::Format());
  const int64_t taille = flux.Size();
  flux.SetPosition(0);
  EXPECT_NO_THROW(FDonnee.Deserialiser(formateur, TFSTout::Format()));
  // The size need not be zero; what counts is that reading consumes exactly what writing produced,
  // so that data following it would stay aligned.
  EXPECT_EQ(flux.Position(), taille);
}

}  // namespace
}  // namespace calvane
