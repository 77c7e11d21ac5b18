#pragma once

// How report cards and transcripts print.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TParametresImpression : public TParametresMrv {
  CALVANE_CLASSE(TParametresImpression, TParametresMrv)

 public:
  bool GetImprimerMoyenneGenerale() const { return FImprimerMoyenneGenerale; }
  bool GetAlarmeSurNombrePages() const { return FAlarmeSurNombrePages; }
  uint32_t GetSeuilAlarmeNombrePages() const { return FSeuilAlarmeNombrePages; }
  const TypeOptionsImpressionServiceReleve& GetOptionsImpressionServiceReleve(
      int32_t AGenre) const {
    return ElementVerifie(FOptionsImpressionServiceReleve, AGenre);
  }
  bool GetImprimerAnnotationServiceReleve() const { return FImprimerAnnotationServiceReleve; }
  const TypeOptionsImpressionServiceBulletin& GetOptionsImpressionServiceBulletin(
      int32_t AGenre) const {
    return ElementVerifie(FOptionsImpressionServiceBulletin, AGenre);
  }
  bool GetImprimerAnnotationServiceBulletin() const { return FImprimerAnnotationServiceBulletin; }

  void SetImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale);
  void SetAlarmeSurNombrePages(bool AAlarmeSurNombrePages);
  void SetSeuilAlarmeNombrePages(uint32_t ASeuilAlarmeNombrePages);
  void SetOptionsImpressionServiceReleve(
      int32_t AGenre, const TypeOptionsImpressionServiceReleve& AOptionsImpressionServiceReleve);
  void SetImprimerAnnotationServiceReleve(bool AImprimerAnnotationServiceReleve);
  void SetOptionsImpressionServiceBulletin(
      int32_t AGenre,
      const TypeOptionsImpressionServiceBulletin& AOptionsImpressionServiceBulletin);
  void SetImprimerAnnotationServiceBulletin(bool AImprimerAnnotationServiceBulletin);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FImprimerMoyenneGenerale{};
  bool FAlarmeSurNombrePages{};
  uint32_t FSeuilAlarmeNombrePages{};
  std::array<TypeOptionsImpressionServiceReleve, 2> FOptionsImpressionServiceReleve{};
  bool FImprimerAnnotationServiceReleve{};
  std::array<TypeOptionsImpressionServiceBulletin, 2> FOptionsImpressionServiceBulletin{};
  bool FImprimerAnnotationServiceBulletin{};
};

}  // namespace calvane
