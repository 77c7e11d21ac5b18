#pragma once

// The sanctions of the pupils: end dates from days and suspensions, the leaving date a
// definitive exclusion sets, the planned meal absences an exclusion keeps in step, the day
// grid that splits and merges exclusions. Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesSanction;
class TXiRelationSanctionSanctionsPrecedentes;

class TServiceSanction : public TServiceMorvex, public virtual IServiceSanction {
  CALVANE_CLASSE(TServiceSanction, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSanction)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock that gives today (meal sync, new one-day sanctions, the purge); the system's
  // local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

#define CALVANE_PP_DECLARER_OPERATION_SANCTION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSanction(CALVANE_PP_DECLARER_OPERATION_SANCTION)
#undef CALVANE_PP_DECLARER_OPERATION_SANCTION

      protected : void DeclarerProxies() override;

 private:
  TXiSanction& Sanctions() const;
  TXiRelationSanctionSanctionsPrecedentes& Liens() const;
  TRequetesSanction& Requetes() const;
  TDateTime Aujourdhui() const;
  TDateTime PremiereDate() const;
  TDateTime DerniereDate() const;

  // The suspended days of the sanctions this one revokes; AEncoreSuspendue tells whether the
  // first of them is still suspended (its suspension not lifted).
  float SursisRevoques(uint32_t ASanction, bool* AEncoreSuspendue = nullptr) const;
  void RecalculerDateFin(uint32_t ASanction, TypeSanction& ALigne) const;
  // The planned meal absences of the row, withdrawn before a change or added after it.
  void SynchroniserRepas(uint32_t ASanction, const TypeSanction& ALigne,
                         TypeGenreActionEtatAbsenceRepas AAction);
  // Reads the row, withdraws its meals, lets AChangement set it, writes it, adds its meals.
  void ModifierAvecRepas(uint32_t ASanction, const std::function<void(TypeSanction&)>& AChangement,
                         bool AVerifierModifiable = false);
  void AppliquerExclusionDefinitive(uint32_t ASanction);
  void PublierSelonObjetDossier(uint32_t ASanction, uint32_t AObjetDossier);
  // The open days of the period, counted by their open half-days, at least 1.
  void RecompterJours(uint32_t ASanction);
  void RetirerDesDossiers(uint32_t ASanction);

  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
