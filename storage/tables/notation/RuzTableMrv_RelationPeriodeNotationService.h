/*
 * Defines three stored layouts for the same in-memory table as a chain of derived structs, oldest
 * first, each later one adding a single field at the end. The inheritance lets one function read
 * the common fields of all three. Each layout has its own table class: the current one converts
 * both ways, the two older ones define just the reading.
 */
#pragma once

// The stored form of the per-period settings of grading services
// ("RELATIONPERIODENOTATIONSERVICE"). Bases before 21 stored no ECTS credits,
// before 24 no ECTS threshold.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Root of the chain: a field added here would appear in all three formats, including those of
// bases already stored without it. A new field belongs in a new derived record instead.
struct TypeRuzRelationPeriodeNotationServiceAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  // The three coefficients are unsigned 16-bit values, 0 to 65535.
  uint16_t CoefficientService = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  // Both roundings start at PasDArrondi, so a fresh record asks for no rounding.
  TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
  TypeArrondiNote ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
  uint32_t VolumeHoraire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationServiceAvant21_0_0, (),
                      (Ident, IdentService, IdentPeriodeNotation, PeriodeActive,
                       MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10,
                       RefBulletinSurLaClasse, CoefficientService, CoefficientNoteHaute,
                       CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe, VolumeHoraire))

struct TypeRuzRelationPeriodeNotationServiceAvant24_0_0
    : TypeRuzRelationPeriodeNotationServiceAvant21_0_0 {
  // Stored from 21 on; signed, unlike the threshold that follows it in the current format.
  int32_t NombreECTS = 0;
};
// The base is named in the second argument so that reflection can reach the inherited fields; the
// third lists just what this struct adds.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationServiceAvant24_0_0,
                      (TypeRuzRelationPeriodeNotationServiceAvant21_0_0), (NombreECTS))

struct TypeRuzRelationPeriodeNotationService : TypeRuzRelationPeriodeNotationServiceAvant24_0_0 {
  // Stored from 24 on, as an unsigned 16-bit value.
  uint16_t SeuilAcquisitionECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationService,
                      (TypeRuzRelationPeriodeNotationServiceAvant24_0_0), (SeuilAcquisitionECTS))

class TRuzRelationPeriodeNotationService
    : public TRuzXiMrvType<TXiRelationPeriodeNotationService,
                           TypeRuzRelationPeriodeNotationService> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationService, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationPeriodeNotationService& ARuz,
                      TypeRelationPeriodeNotationService& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // Writing takes the newest record, which holds the fields of the whole chain, so no setting of
  // the row's ECTS part is dropped.
  void ArticleVersRuz(const TypeRelationPeriodeNotationService& AArticle,
                      TypeRuzRelationPeriodeNotationService& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Reads bases from 21 up to, but not including, 24: the credits are there, the threshold is not.
class TRuzRelationPeriodeNotationServiceAvant24_0_0
    : public TRuzXiMrvTypeAncien<TXiRelationPeriodeNotationService,
                                 TypeRuzRelationPeriodeNotationServiceAvant24_0_0> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationServiceAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationPeriodeNotationServiceAvant24_0_0& ARuz,
                      TypeRelationPeriodeNotationService& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Reads bases before 21, whose record is the root struct itself, with no ECTS field.
class TRuzRelationPeriodeNotationServiceAvant21_0_0
    : public TRuzXiMrvTypeAncien<TXiRelationPeriodeNotationService,
                                 TypeRuzRelationPeriodeNotationServiceAvant21_0_0> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationServiceAvant21_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationPeriodeNotationServiceAvant21_0_0& ARuz,
                      TypeRelationPeriodeNotationService& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationPeriodeNotationService*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
