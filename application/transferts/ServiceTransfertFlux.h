#pragma once

// Each step of a stream transfer with the data server as one synchronous
// network order, sent to the interlocutor of the given number. An order that
// comes back with an error raises it.

#include <cstdint>
#include <string>

#include "application/transferts/InfosFlux.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

// What the data server answers to the announcement of a transfer.
struct TypeResultatAnnonceFlux {
  std::string Texte;
  int64_t Taille = 0;
  int32_t Identifiant = 0;
};

struct IServiceTransfertFlux : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3F9B2E64-0C7A-4D51-9E83-B2A6D14C07F5}");
  virtual void DemanderInfosFlux(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                 TypeResultatAnnonceFlux& AAnnonce, TRef<TInfosFlux>& AInfosRetour,
                                 int32_t AOption) = 0;
  // Asks at most ATailleBloc bytes, bounded by what remains of AFlux's size, from
  // AFlux's position, and writes them there. A reply longer than asked, or empty,
  // raises: it would overrun the stream or never end.
  virtual void DemanderFlux(int32_t AConnexion, int32_t AOption, TStream& AFlux,
                            int32_t ATailleBloc, int32_t AIdentifiant) = 0;
  virtual void SignalerFinReception(int32_t AConnexion, int32_t AOption, bool ASucces,
                                    int32_t AIdentifiant) = 0;
  virtual void EnvoyerInfosFlux(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                TypeResultatAnnonceFlux& AAnnonce, int32_t AOption) = 0;
  virtual void EnvoyerFlux(int32_t AConnexion, int32_t AOption, TStream& AFlux, int32_t ATailleBloc,
                           int32_t AIdentifiant) = 0;
  virtual TRef<TInfosFlux> SignalerFinEnvoi(int32_t AConnexion, int32_t AOption, bool ASucces,
                                            int32_t AIdentifiant) = 0;
};

class TServiceTransfertFlux : public TObjetInterfacable, public virtual IServiceTransfertFlux {
  CALVANE_CLASSE(TServiceTransfertFlux, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceTransfertFlux)

 public:
  void DemanderInfosFlux(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                         TypeResultatAnnonceFlux& AAnnonce, TRef<TInfosFlux>& AInfosRetour,
                         int32_t AOption) override;
  void DemanderFlux(int32_t AConnexion, int32_t AOption, TStream& AFlux, int32_t ATailleBloc,
                    int32_t AIdentifiant) override;
  void SignalerFinReception(int32_t AConnexion, int32_t AOption, bool ASucces,
                            int32_t AIdentifiant) override;
  void EnvoyerInfosFlux(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                        TypeResultatAnnonceFlux& AAnnonce, int32_t AOption) override;
  void EnvoyerFlux(int32_t AConnexion, int32_t AOption, TStream& AFlux, int32_t ATailleBloc,
                   int32_t AIdentifiant) override;
  TRef<TInfosFlux> SignalerFinEnvoi(int32_t AConnexion, int32_t AOption, bool ASucces,
                                    int32_t AIdentifiant) override;
};

}  // namespace calvane
