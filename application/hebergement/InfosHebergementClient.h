#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "transport/client/QsClientServeur.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {

struct TypeMessageHebergement {
  std::string Identifiant;
  std::string StrMessage;
  TDateTime DateFinValidite = 0;
  // The users who have read the message.
  TypeLoginChiffre UsersDejaLus;
};

struct TypeInfosHebergement {
  TDateTime DateEcheanceHebergement = 0;
  TDateTime DateEcheanceCertificat = 0;
  std::vector<TypeMessageHebergement> MessagesHTML;
};

// The hosting information of a hosted installation, as the server keeps it.
struct IInfosHebergement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8E2D47B1-C6A9-4F03-B15E-3A90D7C2E4F6}");
  virtual TypeInfosHebergement GetInfosHebergement() = 0;
  virtual void SetInfosHebergement(const TypeInfosHebergement& AInfos) = 0;

 protected:
  ~IInfosHebergement() = default;
};

// The data server's hosting service.
struct IServiceGestionHebergement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0B6F93A2-4D71-4E8C-A25D-F1C83E907B14}");
  // Raises when the data server cannot answer.
  virtual TypeInfosHebergement GetInfosHebergement() = 0;

 protected:
  ~IServiceGestionHebergement() = default;
};

// The server's copy of the hosting information: fetched from the data server's hosting service
// at the first reading after each connection, replaced when the data server pushes a change,
// forgotten at each disconnection. Main thread.
class TInfosHebergementClient : public TObjetInterfacable, public virtual IInfosHebergement {
  CALVANE_CLASSE(TInfosHebergementClient, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInfosHebergement)

 public:
  // AService gives the hosting service of the present connection (null when none). The
  // multicast manager of the data client must outlive this object.
  TInfosHebergementClient(TGestionnaireInvocateursMultiples& AInvocateursClient,
                          std::function<TRef<IServiceGestionHebergement>()> AService);
  ~TInfosHebergementClient() override;

  TypeInfosHebergement GetInfosHebergement() override;
  void SetInfosHebergement(const TypeInfosHebergement& AInfos) override { FInfos = AInfos; }

  void SurDeconnexion(TEvenementDeconnexionServeur& AEvenement);

 private:
  TGestionnaireInvocateursMultiples& FInvocateursClient;
  std::function<TRef<IServiceGestionHebergement>()> FService;
  TypeInfosHebergement FInfos;
  bool FRecuperees = false;
};

// Pushed by the data server when the hosting information changes: replaces the registered
// copy. The number of messages is bounded.
class TCommandeChangementsInfosHebergement : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeChangementsInfosHebergement, TCommandeReseau)

 public:
  static constexpr int32_t KNombreMaxMessagesHebergement = 10000;

  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter&) override {}
  void LireReponse(IFormatter&) override {}

  TypeInfosHebergement FInfos;
};

void EnregistrerInfosHebergementClient();

}  // namespace calvane
