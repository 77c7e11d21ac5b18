#pragma once

// The stand-in data server's side of the stream transfers: the published base
// (in full, or as a minimal flux against the fingerprints of the client's
// cache) and the user parameters, with the refusals and failures the command
// line scripts. Main thread only.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "application/transferts/I_GestionnaireTransfertFlux.h"

namespace calvane {

struct TScenarioFlux {
  // The image of the published base and its header text.
  std::vector<uint8_t> Base;
  // When given, the image as it stands at each client's request, in place of Base: a base that
  // its clients change keeps their changes for the clients that connect later.
  std::function<std::vector<uint8_t>()> BaseActuelle;
  std::string Entete = "Base";
  std::vector<uint8_t> Parametres;
  // Announced instead of the true size when not negative.
  int64_t TailleAnnoncee = -1;
  // The chunk request of that rank (from 1) is answered with an error; 0: none.
  int32_t EchecBloc = 0;
  // Chunks come back one byte longer than asked.
  bool BlocTropLong = false;
  // Where each step is written as one line; none when empty.
  std::string Journal;
};

class TFluxServeurDonneesEssai : public TObjetInterfacable,
                                 public virtual IGestionnaireTransfertFlux {
  CALVANE_CLASSE(TFluxServeurDonneesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFlux)

 public:
  explicit TFluxServeurDonneesEssai(TScenarioFlux AScenario);

  int32_t PreparerEnvoi(int32_t AIdentConnexion, const TRef<TInfosFlux>& AInfosFlux,
                        TRef<TInfosFlux>& AInfosRetour, int64_t& ATaille) override;
  void LireFlux(int32_t AIdentTransfert, int32_t AIdentBloc, std::vector<uint8_t>& ATampon,
                int32_t ATaille) override;
  int32_t PreparerReception(int32_t AIdentConnexion, const TRef<TInfosFlux>& AInfosFlux,
                            int64_t ATaille) override;
  void EcrireFlux(int32_t AIdentTransfert, int32_t AIdentBloc, const std::vector<uint8_t>& AOctets,
                  int32_t ATaille) override;
  TRef<TInfosFlux> TerminerTransfert(int32_t AIdentTransfert, bool AValide) override;

  // The minimal flux of AImage for a client whose cache has those fingerprints;
  // empty when they cannot be read.
  static std::vector<uint8_t> FluxMinimal(const std::vector<uint8_t>& AImage,
                                          const std::vector<uint8_t>& AEmpreintes);

 private:
  void Noter(const std::string& ALigne);

  TScenarioFlux FScenario;
  std::vector<uint8_t> FFlux;
  std::vector<uint8_t> FRecu;
  int32_t FTransfert = 0;
  int32_t FBlocs = 0;
};

}  // namespace calvane
