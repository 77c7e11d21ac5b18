#pragma once

// The interlocutors of the client/server link: a peer reached through a
// communicant (a TQsClientServeur). Orders to the peer go out on its TCP
// channel; invocations travel inside TOrdreInvocationService. Main thread only.

#include <cstdint>
#include <vector>

#include "shared/communication/InterlocuteurDistant.h"
#include "shared/communication/RuzInvocateurService.h"
#include "transport/client/QsClientServeur.h"

namespace calvane {

inline constexpr const char* kMessageConnexionClose = "Tentative d'envoi sur connexion close";

struct IComportementSynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0D5A3E71-6C2B-4B8F-9E14-A7F2C3D8B951}");
  // Sends and waits; the result is the reply's (nil for success).
  virtual void EnvoyerOrdre(TOrdreReseau& AOrdre, int32_t AAutorisations,
                            TRef<IErreur>& AResultat) = 0;
};

struct IComportementAsynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8B27F4C0-1E9D-4A63-B5C8-2F06D1E7A394}");
  virtual void EnvoyerOrdre(TOrdreReseau& AOrdre, int32_t AAutorisations,
                            TRef<IErreur>& AResultat) = 0;
};

struct IInterlocuteurReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E4C19B62-7A30-4D5E-8F21-93B6A0C5D7E8}");
  virtual bool Connecte() = 0;
  virtual TRef<ICommuniquantReseau> Communiquant() = 0;
};

class TInterlocuteurReseau : public TInterlocuteurDistant, public virtual IInterlocuteurReseau {
  CALVANE_CLASSE(TInterlocuteurReseau, TInterlocuteurDistant)
  CALVANE_INTERFACES(TInterlocuteurDistant, IInterlocuteurReseau)

 public:
  TInterlocuteurReseau(int32_t AGenre, TypeDefinitionProtocole ACanal)
      : TInterlocuteurDistant(AGenre), FCanal(ACanal) {}

  // Sends an invocation record in a TOrdreInvocationService and gives the
  // reply record back (empty for an asynchronous call); a failed send raises.
  void TransmettreDonnees(TOctets& ADonnees, uint32_t AFlags, TOctets& AReponse,
                          bool AAsynchrone) override;
  virtual TypeInfosEchange Destinataire() = 0;
  // False without a communicant, else the activity of the interlocutor's channel.
  bool Connecte() override;

  // Without a communicant whose TCP channel is active, the result is the error
  // "Tentative d'envoi sur connexion close" and nothing is sent.
  void EnvoyerSynchrone(TOrdreReseau& AOrdre, int32_t AAutorisations, TRef<IErreur>& AResultat);
  void EnvoyerAsynchrone(TOrdreReseau& AOrdre, int32_t AAutorisations, TRef<IErreur>& AResultat);

 protected:
  TypeDefinitionProtocole FCanal;

 private:
  void Envoyer(TOrdreReseau& AOrdre, int32_t AAutorisations, TRef<IErreur>& AResultat,
               bool ASynchrone);
};

// The peer of one client connection of a communicant.
class TInterlocuteurClientUnique : public TInterlocuteurReseau {
  CALVANE_CLASSE(TInterlocuteurClientUnique, TInterlocuteurReseau)

 public:
  TInterlocuteurClientUnique(int32_t AGenre, TRef<ICommuniquantReseau> ACommuniquant,
                             TypeDefinitionProtocole ACanal, int32_t AIdentConnexion)
      : TInterlocuteurReseau(AGenre, ACanal),
        FCommuniquant(std::move(ACommuniquant)),
        FIdentConnexion(AIdentConnexion) {}

  TypeInfosEchange Destinataire() override {
    return {FIdentConnexion, TypeGenreEchange::GE_Unique};
  }
  TRef<ICommuniquantReseau> Communiquant() override { return FCommuniquant; }

 private:
  TRef<ICommuniquantReseau> FCommuniquant;
  int32_t FIdentConnexion;
};

struct IInterlocuteurServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{57D0A8E3-2B94-4C61-A0F5-C8E13B7D9246}");
  virtual int32_t GetIdentConnexion() = 0;
  virtual void SetIdentConnexion(int32_t AIdent) = 0;
  virtual int32_t GetIdentPair() = 0;
  virtual void SetIdentPair(int32_t AIdent) = 0;
};

// The data server (or another server) reached through one or more
// communicants: the first whose TCP channel is active carries the orders. Its
// proxies list is fetched from the peer on first demand and dropped when the
// connection goes down.
class TInterlocuteurServeur : public TInterlocuteurReseau, public virtual IInterlocuteurServeur {
  CALVANE_CLASSE(TInterlocuteurServeur, TInterlocuteurReseau)
  CALVANE_INTERFACES(TInterlocuteurReseau, IInterlocuteurServeur)

 public:
  static constexpr uint32_t kTypeDeClientTous = 0x7FFFFFFF;

  // The communicants are not owned and must outlive the interlocutor.
  TInterlocuteurServeur(int32_t AGenre, std::vector<TQsClientServeur*> ACommuniquants,
                        uint32_t AAutorisations);
  ~TInterlocuteurServeur() override;

  TypeInfosEchange Destinataire() override {
    return {FIdentConnexion, TypeGenreEchange::GE_Unique};
  }
  TRef<ICommuniquantReseau> Communiquant() override;
  // Built on demand; null when no channel is connected or the exchange failed.
  TListeProxiesServicesInvocables* ListeProxies() override;
  // Drops the proxies list and detaches its invoker.
  void LibererListeProxies();

  int32_t GetIdentConnexion() override { return FIdentConnexion; }
  void SetIdentConnexion(int32_t AIdent) override { FIdentConnexion = AIdent; }
  int32_t GetIdentPair() override { return FIdentPair; }
  void SetIdentPair(int32_t AIdent) override { FIdentPair = AIdent; }

 private:
  void SurDeconnexion(TEvenementDeconnexionServeur& AEvenement);
  void SurIdentConnexion(TEvenementIdentConnexionAttribue& AEvenement);

  std::vector<TQsClientServeur*> FCommuniquants;
  int32_t FIdentConnexion = 0;
  int32_t FIdentPair = 0;
  uint32_t FAutorisations;
  TRef<TRuzInvocateurService> FInvocateur;
};

}  // namespace calvane
