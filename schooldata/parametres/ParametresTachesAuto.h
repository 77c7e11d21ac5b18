#pragma once

// The settings of the automatic tasks of a school base: the product's export
// and the ENT-base export (one record per value of the client-server flag),
// the timetable import, the export of product identifiers to a CAS partner
// and the five automatic iCal exports. The setters take whole records and
// record only the fields that changed, under short names.

#include <array>
#include <cstdint>
#include <string>

#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesTachesAuto.h"

namespace calvane {

// Empty when the record is acceptable for the school's establishment number,
// else the message of the first rule it breaks.
std::string VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo,
                                           const std::string& ANumeroEtablissement);

class TParametresTachesAuto : public TParametresMrv {
  CALVANE_CLASSE(TParametresTachesAuto, TParametresMrv)

 public:
  static constexpr int32_t kNumeroExport = 0;
  static constexpr int32_t kNumeroExportBaseENT = 7;
  static constexpr int32_t kNumeroLectureAutoZav = 8;
  static constexpr int32_t kNumeroExportCasIdProduit = 9;
  static constexpr int32_t kNumeroExportICal = 10;

  const TypeParametresExportAuto& GetParametresExportAuto(bool ASurParametresClientServeur) const {
    return FExports[ASurParametresClientServeur ? 1 : 0];
  }
  const TypeParametresExportAuto& GetParametresExportBaseENT(
      bool ASurParametresClientServeur) const {
    return FExportsBaseENT[ASurParametresClientServeur ? 1 : 0];
  }
  const TypeParametresLectureAutoZav& GetParametresLectureAutoZav() const { return FLectureZav; }
  const TypeInfoExportCasIdProduit& GetInfoExportCasIdProduit() const { return FExportCas; }
  // Raises ERangeError outside teiCal_Prof .. teiCal_Salle.
  const TypeParametresExportAutoICal& GetParametresExportAutoICal(int32_t AType) const;

  // Notify "PEXPORTCV" with the flag.
  void SetParametresExportAuto(bool ASurParametresClientServeur,
                               const TypeParametresExportAuto& AValeur);
  // Notify "PSEEXPORT" with the flag.
  void SetParametresExportBaseENT(bool ASurParametresClientServeur,
                                  const TypeParametresExportAuto& AValeur);
  // Handed over even when the base does not journal, with the mark set.
  void SetParametresLectureAutoZav(const TypeParametresLectureAutoZav& AValeur);
  void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur);
  // Notify "PEXPICAL".
  void SetParametresExportAutoICal(int32_t AType, const TypeParametresExportAutoICal& AValeur);

  // The administration's change: refused with the check's message (the
  // block then unchanged), else set.
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur,
                                      const std::string& ANumeroEtablissement);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  void ModifierExport(int32_t ANumero, bool ASurParametresClientServeur,
                      TypeParametresExportAuto& AStocke, const TypeParametresExportAuto& AValeur);
  void Notifier(std::string_view ANom, std::any AArgument);

  std::array<TypeParametresExportAuto, 2> FExports{};
  std::array<TypeParametresExportAuto, 2> FExportsBaseENT{};
  TypeParametresLectureAutoZav FLectureZav;
  TypeInfoExportCasIdProduit FExportCas;
  std::array<TypeParametresExportAutoICal, kNombreExportsAutoICal> FExportsICal{};
};

// Declares the messages of the CAS-export check.
void EnregistrerParametresTachesAuto();

}  // namespace calvane
