#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "shared/communication/Interlocuteur.h"

namespace calvane {

// One synchronous call in progress.
struct TypeAppelEnCours {
  TRef<IInterlocuteur> Interlocuteur;
  int32_t NumeroAppel = 0;
  uint32_t TickCountDebut = 0;
  bool InterruptionDemandee = false;
};

// Told of the start and the end of every synchronous wait (by the
// application's subscriber of the interlocutors).
struct IGestionAttenteMaxInterlocuteurServiceCommunication : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{10E098C7-0DD6-4D16-A84D-F2928D0E8446}");
  virtual void DebutAttente(const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) = 0;
  virtual void FinAttente(const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) = 0;
};

class TServiceAttenteMaxInterlocuteurServiceCommunication;

// Watches the calls in progress: while there is one, an idle service of the
// main loop runs Verifier, and a one-second timer keeps the loop from sleeping
// longer than that. Main thread only; needs the loop of TServicesApplication.
class TGestionAttenteMaxInterlocuteurServiceCommunication
    : public TObjetInterfacable,
      public virtual IGestionAttenteMaxInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TGestionAttenteMaxInterlocuteurServiceCommunication, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionAttenteMaxInterlocuteurServiceCommunication)

 public:
  TGestionAttenteMaxInterlocuteurServiceCommunication();
  ~TGestionAttenteMaxInterlocuteurServiceCommunication() override;

  virtual void Verifier() = 0;
  void DebutAttente(const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) override;
  // Removes the first entry of that interlocutor and number, if any.
  void FinAttente(const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) override;

  size_t NombreAppelsEnCours() const { return FAppels.size(); }
  bool Surveille() const;

 protected:
  uint32_t TickCountDebut(size_t AIndice) const { return FAppels.at(AIndice).TickCountDebut; }
  const TypeAppelEnCours& Appel(size_t AIndice) const { return FAppels.at(AIndice); }
  // Asks the entry's interlocutor to interrupt the call, once per entry.
  void Interrompre(size_t AIndice, const std::string& AMessage);
  // The 32-bit millisecond tick count, which wraps around.
  virtual uint32_t TickCount();

 private:
  void Activer(bool AActif);

  std::vector<TypeAppelEnCours> FAppels;
  TRef<TServiceAttenteMaxInterlocuteurServiceCommunication> FService;
  uint64_t FMinuterie = 0;
};

// Interrupts the calls that last longer than the maximum duration with "La
// durée d'exécution maximale est dépassée."; a maximum of 0 never interrupts.
class TTimeoutInterlocuteurServiceCommunication
    : public TGestionAttenteMaxInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TTimeoutInterlocuteurServiceCommunication,
                 TGestionAttenteMaxInterlocuteurServiceCommunication)

 public:
  explicit TTimeoutInterlocuteurServiceCommunication(uint32_t ADureeMaxMs)
      : FDureeMax(ADureeMaxMs) {}
  void Verifier() override;

 private:
  uint32_t FDureeMax;
};

}  // namespace calvane
