#pragma once

// The settings of a grading service for one grading period: whether it is
// graded, its weights, roundings, volume and ECTS credits.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/notes/Note.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiPeriodeNotation;
class TXiService;

struct TypeRelationPeriodeNotationService {
  uint32_t Ident = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  // Weights in grade encoding (units x 256 + hundredths).
  uint16_t CoefficientService = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
  TypeArrondiNote ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
  uint32_t VolumeHoraire = 0;
  // In thousandths.
  int32_t NombreECTS = 0;
  uint16_t SeuilAcquisitionECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPeriodeNotationService, (),
                      (Ident, NumeroService, NumeroPeriodeNotation, PeriodeActive,
                       MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10,
                       RefBulletinSurLaClasse, CoefficientService, CoefficientNoteHaute,
                       CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe, VolumeHoraire,
                       NombreECTS, SeuilAcquisitionECTS))

class TXiRelationPeriodeNotationService : public TXiMrv<TypeRelationPeriodeNotationService> {
  CALVANE_CLASSE(TXiRelationPeriodeNotationService, TXiMrv<TypeRelationPeriodeNotationService>)

 public:
  static std::unique_ptr<TXiRelationPeriodeNotationService> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationPeriodeNotationService(TXiService& AServices, TXiPeriodeNotation& APeriodes);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeRelationPeriodeNotationService& ARelation) const override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t APeriode, uint32_t AService);
  // A class-and-group service is looked up as its group service.
  uint32_t ChercherParPeriodeEtService(uint32_t APeriode, uint32_t AService);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t APeriode);
  std::vector<uint32_t> ListerRelationsDuService(uint32_t AService);
  // The periods of the service's rows, in index order.
  std::vector<uint32_t> ListerPeriodesDuService(uint32_t AService);
  // 0 when the period is 0 or no row exists.
  int32_t GetNombreECTS(uint32_t APeriode, uint32_t AService);
  uint16_t GetSeuilAcquisitionECTS(uint32_t APeriode, uint32_t AService);

  // The credits (thousandths) as a number with at most three decimals.
  static std::string TexteECTS(int32_t ANombre, std::string_view ASeparateurDecimal = ",");

 private:
  TXiService& FServices;
  TXiPeriodeNotation& FPeriodes;
  TIndex* FIndexPeriodeService;
  TIndex* FIndexServicePeriode;
};

}  // namespace calvane
