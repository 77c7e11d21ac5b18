#pragma once

#include <functional>
#include <string>

#include "admin/serveurs/ServiceQuelmActualisation.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane {

// The start signals of the machine's servers. The first administration program of a version
// serves the declaration pipe, which the servers call, and the broadcast pipe, through which
// it passes each signal on; every other one listens on the broadcast pipe and tries to serve
// again when that connection ends. Every change of role runs as deferred work, never inside a
// connection event; a serving attempt comes at most once per 4000 ms. Main thread.
class TGestionSignalementServeursAdministrables {
 public:
  static constexpr uint32_t KDelaiEntreTentativesMs = 4000;

  // ANomTube: the program's signalling pipe name; ARecharger: reloads the list with
  // notifications.
  TGestionSignalementServeursAdministrables(const std::string& ANomTube,
                                            std::function<void()> ARecharger,
                                            TRef<IGestionTraitementDiffere> ADifferes,
                                            TypeHorlogeAdmin AHorloge = nullptr);
  ~TGestionSignalementServeursAdministrables();
  TGestionSignalementServeursAdministrables(const TGestionSignalementServeursAdministrables&) =
      delete;
  TGestionSignalementServeursAdministrables& operator=(
      const TGestionSignalementServeursAdministrables&) = delete;

  const std::string& NomTubeDeclaration() const { return FNomTubeDeclaration; }
  const std::string& NomTubeDiffusion() const { return FNomTubeDiffusion; }
  bool Sert() const { return FDeclaration != nullptr; }
  bool Ecoute() const { return FEcoute != nullptr; }
  // The listeners connected to the broadcast pipe, while serving.
  size_t NombreEcoutants() const {
    return FDiffusion ? FDiffusion->TableauInterlocuteurs().size() : 0;
  }

  // A server signalled its start on the declaration pipe.
  void SurSignalementServeur();
  // The serving program passed a signal on.
  void SurSignalementDiffuse();
  // The listening connection ended.
  void SurPerteEcoute();
  // The idle pass that queues a serving attempt once its delay has passed.
  void SurPassage();

 private:
  // Not before 4000 ms since the last serving attempt.
  void DemanderServir();
  void Servir();
  void Ecouter();
  void LibererServeur();
  void LibererEcoute();

  std::string FNomTubeDeclaration;
  std::string FNomTubeDiffusion;
  std::function<void()> FRecharger;
  TRef<IGestionTraitementDiffere> FDifferes;
  TypeHorlogeAdmin FHorloge;
  TRef<IServiceQuelm> FServicePassage;
  bool FTentativeDemandee = false;
  bool FTentativeFaite = false;
  uint32_t FDerniereTentative = 0;
  TRef<IInterlocuteurLocalServiceCommunication> FDeclaration;
  TRef<IInterface> FServiceDeclaration;
  TRef<IInterlocuteurLocalServiceCommunication> FDiffusion;
  TRef<IInterlocuteurLocalServiceCommunication> FEcoute;
  TRef<IInterface> FAbonneEcoute;
  // Cleared on destruction, so that queued work left behind does nothing.
  std::shared_ptr<TGestionSignalementServeursAdministrables*> FVivant;
};

}  // namespace calvane
