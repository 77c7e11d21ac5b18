#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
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

// The statistics providers, in order of addition, with the trace "StatsHebergement" in the
// application's folder, active at the level that the traces key of the registry gives it. A
// failed transfer is also written into the application's event journals when they are
// registered. The application publishes the list in the interface registry. Main thread only.
class TListeFournisseurLogStatistiques : public TObjetInterfacable,
                                         public virtual IListeFournisseurLogStatistiques {
  CALVANE_CLASSE(TListeFournisseurLogStatistiques, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IListeFournisseurLogStatistiques)

 public:
  TListeFournisseurLogStatistiques(const std::string& ADossierApplication,
                                   std::string ASousDossier);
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
};

// The published list; null when none is (or off the main thread).
inline TRef<IListeFournisseurLogStatistiques> ListeFournisseurLogStatistiques() {
  return TSingletonDictionnaireExtensions::Extension<IListeFournisseurLogStatistiques>();
}

}  // namespace calvane
