/*
 * Declares two stored records of a council session, their table classes and the function that
 * chooses between them. The records share their fields through a pair of macros and differ by one
 * field. Both classes produce the same TypeSessionConseil, and only the current one also overrides
 * the conversion back to a record.
 */
#pragma once

// The stored form of the table "SESSIONCONSEIL": the sessions of class
// councils. Bases before 23.0.0.0 had no limit of councils per teacher: it
// loads as 0.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Shared by both records, so a field added here would also enter the record of bases before 23. A
// field new to the current form goes in its own struct.
#define CALVANE_CHAMPS_RUZ_SESSION_CONSEIL \
  uint32_t Ident = 0;                      \
  std::string Libelle;                     \
  TDateTime DateDebut = 0;                 \
  TDateTime DateFin = 0;                   \
  uint32_t PlaceRelativeAZav = 0;          \
  uint32_t PlacesParSequence = 0;          \
  uint32_t DureeParJour = 0;               \
  uint32_t JoursDansSession = 0;           \
  uint32_t PlacesDansSession = 0;          \
  uint32_t DureeParDefaut = 0;             \
  uint32_t IdentPeriodeNotation = 0;       \
  uint32_t NbMaxConseils = 0;              \
  bool ProfsObligatoiresSurAjoutConseil = false;

// Must be kept in step with the fields above: a name left out would be skipped by code that walks
// the description.
#define CALVANE_NOMS_RUZ_SESSION_CONSEIL                                                        \
  Ident, Libelle, DateDebut, DateFin, PlaceRelativeAZav, PlacesParSequence, DureeParJour,       \
      JoursDansSession, PlacesDansSession, DureeParDefaut, IdentPeriodeNotation, NbMaxConseils, \
      ProfsObligatoiresSurAjoutConseil

// The limit per teacher stays outside the macro because the older record does not have it.
struct TypeRuzSessionConseil {
  CALVANE_CHAMPS_RUZ_SESSION_CONSEIL
  uint32_t NbMaxConseilParProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSessionConseil, (),
                      (CALVANE_NOMS_RUZ_SESSION_CONSEIL, NbMaxConseilParProfesseur))

struct TypeRuzSessionConseilAvant_23 {
  CALVANE_CHAMPS_RUZ_SESSION_CONSEIL
};
// Describes the shared fields alone. Both macros are undefined right after, so they do not leak
// into files that include this one.
BOOST_DESCRIBE_STRUCT(TypeRuzSessionConseilAvant_23, (), (CALVANE_NOMS_RUZ_SESSION_CONSEIL))

#undef CALVANE_CHAMPS_RUZ_SESSION_CONSEIL
#undef CALVANE_NOMS_RUZ_SESSION_CONSEIL

class TRuzSessionConseil : public TRuzXiMrvType<TXiSessionConseil, TypeRuzSessionConseil> {
  CALVANE_CLASSE(TRuzSessionConseil, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSessionConseil& ARuz, TypeSessionConseil& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSessionConseil& AArticle, TypeRuzSessionConseil& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Overrides reading only.
class TRuzSessionConseilAvant_23
    : public TRuzXiMrvTypeAncien<TXiSessionConseil, TypeRuzSessionConseilAvant_23> {
  CALVANE_CLASSE(TRuzSessionConseilAvant_23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSessionConseilAvant_23& ARuz, TypeSessionConseil& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The type of the unnamed pointer selects the overload; the version of the base then decides the
// class.
TRuzXi* InstancierTableStockee(const TXiSessionConseil*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
