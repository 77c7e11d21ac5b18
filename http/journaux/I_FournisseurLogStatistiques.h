#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/TraceSimple.h"

namespace calvane {

// A journal whose file of the previous day feeds the hosting statistics.
struct IFournisseurLogStatistiques : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{76411F22-03DC-4CE1-8D39-2141019E10C4}");
  // The path of the file of the previous day.
  virtual std::string GetCheminFichierStatistiques() = 0;
  // The name of the statistics folder that receives it.
  virtual std::string GetNomStatistiques() = 0;
};

struct IListeFournisseurLogStatistiques : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}");
  virtual void Ajouter(const TRef<IFournisseurLogStatistiques>& AFournisseur) = 0;
  virtual void Enlever(const TRef<IFournisseurLogStatistiques>& AFournisseur) = 0;
  virtual int32_t GetNombre() = 0;
  virtual TRef<IFournisseurLogStatistiques> GetFournisseur(int32_t APosition) = 0;
  // Copies each provider's file of the previous day into ADossier + the list's sub-folder +
  // the provider's statistics name.
  virtual void TransfererLogHier(const std::string& ADossier) = 0;
};

// The statistics providers, in order of addition, with the trace "StatsHebergement". Main
// thread only.
class TListeFournisseurLogStatistiques : public TObjetInterfacable,
                                         public virtual IListeFournisseurLogStatistiques {
  CALVANE_CLASSE(TListeFournisseurLogStatistiques, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IListeFournisseurLogStatistiques)

 public:
  // Where a failed transfer is recorded: category, priority, message, origin ("Base",
  // "Anomalie", the error, "TransfererLogHier"), as the application's event journals take them.
  using TSignalementAnomalie =
      std::function<void(const std::string& ACategorie, const std::string& APriorite,
                         const std::string& AMessage, const std::string& AOrigine)>;

  // The trace goes to "StatsHebergement.trace" in the application's folder, active at
  // ANiveauTrace (0: inactive).
  TListeFournisseurLogStatistiques(const std::string& ADossierApplication, std::string ASousDossier,
                                   int32_t ANiveauTrace = 0,
                                   TSignalementAnomalie ASignalement = {});
  ~TListeFournisseurLogStatistiques() override;

  void Ajouter(const TRef<IFournisseurLogStatistiques>& AFournisseur) override;
  void Enlever(const TRef<IFournisseurLogStatistiques>& AFournisseur) override;
  int32_t GetNombre() override { return static_cast<int32_t>(FFournisseurs.size()); }
  TRef<IFournisseurLogStatistiques> GetFournisseur(int32_t APosition) override;
  void TransfererLogHier(const std::string& ADossier) override;

  TTraceSimple& Trace() { return *FTrace; }

 private:
  std::vector<TRef<IFournisseurLogStatistiques>> FFournisseurs;
  std::string FSousDossier;
  TTraceSimple* FTrace;  // in the process's list of traces; deleted with the list
  TSignalementAnomalie FSignalement;
};

}  // namespace calvane
