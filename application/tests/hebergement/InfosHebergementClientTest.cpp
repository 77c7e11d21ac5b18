/*
 * Checks the hosting-information order byte by byte, and the client-side copy of that information.
 * The order's tests write FInfos to a memory stream and read it back, which fixes the layout: two
 * eight-byte dates, a four-byte count, then the messages. The client's tests reach its copy from
 * three sides: a service it fetches from, a disconnection event that makes it fetch again, and a
 * pushed order that replaces the content through the extension dictionary.
 */
#include <gtest/gtest.h>

#include "application/hebergement/InfosHebergementClient.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {
namespace {

using OctetsHebergement = std::vector<uint8_t>;

OctetsHebergement EcrireHebergement(TCommandeChangementsInfosHebergement& ACommande) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  ACommande.EcrireRequete(formateur);
  // The view must not outlive the local stream, so its bytes are copied into the returned vector.
  const std::string_view octets = flux.Octets();
  return OctetsHebergement(octets.begin(), octets.end());
}

void LireHebergement(TCommandeChangementsInfosHebergement& ACommande,
                     const OctetsHebergement& AOctets) {
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  ACommande.LireRequete(formateur);
}

TEST(CommandeChangementsInfosHebergement, ParametersInTheirOrder) {
  auto commande = Creer<TCommandeChangementsInfosHebergement>();
  commande->FInfos.DateEcheanceHebergement = 1.5;
  commande->FInfos.DateEcheanceCertificat = 2.0;
  // The dates are little-endian IEEE doubles: 1.5 is 0x3FF8000000000000, hence F8 3F as its last
  // two bytes, and 2.0 is 0x4000000000000000.
  const OctetsHebergement attendus = {
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // hosting expiry
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // certificate expiry
      0x00, 0x00, 0x00, 0x00};                         // no message
  EXPECT_EQ(EcrireHebergement(*commande), attendus);

  // Three leftover messages come first: reading a count of zero has to empty the list, not leave
  // it as it was.
  commande->FInfos.MessagesHTML.resize(3);
  LireHebergement(*commande, attendus);
  EXPECT_TRUE(commande->FInfos.MessagesHTML.empty());
  EXPECT_EQ(commande->FInfos.DateEcheanceCertificat, 2.0);

  TypeMessageHebergement message;
  message.Identifiant = "m1";
  message.StrMessage = "<b>Maintenance</b>";
  message.DateFinValidite = 46000.25;
  message.UsersDejaLus.Creer("dupont");
  commande->FInfos.MessagesHTML = {message, TypeMessageHebergement{"m2", "", 0, {}}};
  // The slice checked below starts at 16, after the two dates, and ends at 26: four bytes of
  // count, four of length and the two letters of m1.
  const OctetsHebergement deux = EcrireHebergement(*commande);
  // The first message follows the count: its identifier, as a length and its bytes.
  EXPECT_EQ(OctetsHebergement(deux.begin() + 16, deux.begin() + 26),
            (OctetsHebergement{0x02, 0, 0, 0, 0x02, 0, 0, 0, 'm', '1'}));
  auto relue = Creer<TCommandeChangementsInfosHebergement>();
  LireHebergement(*relue, deux);
  ASSERT_EQ(relue->FInfos.MessagesHTML.size(), 2u);
  EXPECT_EQ(relue->FInfos.MessagesHTML[0].StrMessage, "<b>Maintenance</b>");
  EXPECT_EQ(relue->FInfos.MessagesHTML[0].DateFinValidite, 46000.25);
  EXPECT_EQ(relue->FInfos.MessagesHTML[0].UsersDejaLus.EnChaine(), message.UsersDejaLus.EnChaine());
  EXPECT_EQ(relue->FInfos.MessagesHTML[1].Identifiant, "m2");
}

TEST(CommandeChangementsInfosHebergement, HostileCountsAreRefused) {
  for (int32_t nombre :
       {-1, TCommandeChangementsInfosHebergement::KNombreMaxMessagesHebergement + 1}) {
    // Sixteen zero bytes fill both dates, so the four bytes pushed next, lowest first, are read as
    // the count; -1 becomes four times FF.
    OctetsHebergement octets(16, 0);
    for (int i = 0; i < 4; ++i) octets.push_back(static_cast<uint8_t>(nombre >> (8 * i)));
    auto commande = Creer<TCommandeChangementsInfosHebergement>();
    EXPECT_THROW(LireHebergement(*commande, octets), Exception) << nombre;
  }
}

// The answer tells which call produced it: call n gives 45000 + n. A failing call is counted too,
// since the increment comes before the throw.
class TServiceHebergementEssai : public TObjetInterfacable,
                                 public virtual IServiceGestionHebergement {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGestionHebergement)

 public:
  int Appels = 0;
  bool EnPanne = false;
  TypeInfosHebergement GetInfosHebergement() override {
    ++Appels;
    if (EnPanne) throw Exception("injoignable");
    TypeInfosHebergement infos;
    infos.DateEcheanceHebergement = 45000 + Appels;
    return infos;
  }
};

TEST(InfosHebergementClient, FetchedOncePerConnection) {
  TGestionnaireInvocateursMultiples invocateurs;
  auto service = Creer<TServiceHebergementEssai>();
  auto infos = Creer<TInfosHebergementClient>(
      invocateurs, [&]() -> TRef<IServiceGestionHebergement> { return service; });

  // The failed first call gives a date of 0 and is not kept. The second call fetches 45002 and the
  // third gets the stored copy, so Appels stays at 2.
  service->EnPanne = true;
  EXPECT_EQ(infos->GetInfosHebergement().DateEcheanceHebergement, 0);
  service->EnPanne = false;
  EXPECT_EQ(infos->GetInfosHebergement().DateEcheanceHebergement, 45002);
  EXPECT_EQ(infos->GetInfosHebergement().DateEcheanceHebergement, 45002);
  EXPECT_EQ(service->Appels, 2);

  // The invoker is found by the event's signature; calling it plays the disconnection, after which
  // the next read is the third fetch.
  TEvenementDeconnexionServeur deconnexion{false, 1, 2};
  invocateurs.InvocateurDeMethode<void(TEvenementDeconnexionServeur&)>()->GetInvocateur()(
      deconnexion);
  EXPECT_EQ(infos->GetInfosHebergement().DateEcheanceHebergement, 45003);
  EXPECT_EQ(service->Appels, 3);
}

TEST(InfosHebergementClient, PushedChangesReplaceTheRegisteredCopy) {
  TGestionnaireInvocateursMultiples invocateurs;
  // With no function to reach a service, the values read at the end can only come from the pushed
  // order.
  auto infos = Creer<TInfosHebergementClient>(invocateurs, nullptr);
  // Traiter() is given no client: it finds this one through the dictionary, which is shared by the
  // process and therefore cleaned again below.
  TSingletonDictionnaireExtensions::Ajouter<IInfosHebergement>(infos);
  auto commande = Creer<TCommandeChangementsInfosHebergement>();
  commande->FInfos.DateEcheanceCertificat = 46100;
  commande->FInfos.MessagesHTML.push_back({"m", "texte", 0, {}});
  commande->Traiter();
  TSingletonDictionnaireExtensions::SupprimerExtension(IInfosHebergement::IID);
  const TypeInfosHebergement lues = infos->GetInfosHebergement();
  EXPECT_EQ(lues.DateEcheanceCertificat, 46100);
  ASSERT_EQ(lues.MessagesHTML.size(), 1u);
  EXPECT_EQ(lues.MessagesHTML[0].StrMessage, "texte");
}

}  // namespace
}  // namespace calvane
