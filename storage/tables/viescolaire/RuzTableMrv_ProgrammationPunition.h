/*
 * Pairs the stored record of a session with the class that translates it to and from the row in
 * memory. The record is plain data described to Boost.Describe, and the class adds only the two
 * conversions to what TRuzXiMrvType provides.
 */
#pragma once

// The stored form of the punishment sessions ("PROGRAMMATIONPUNITION"). The
// state is stored on four bytes; the row keeps its low byte.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzProgrammationPunition {
  uint32_t Ident = 0;
  // Here and in the other references the value is an ident in another table, not the row number
  // used in memory.
  uint32_t IdentPunition = 0;
  TDateTime DateExecution = 0;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution;
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentPersonnelSurveillant = 0;
  uint32_t IdentProfesseurSurveillant = 0;
  TDateTime DateRealisation = 0;
  uint32_t Etat = 0;
  std::string Commentaire;
  uint32_t IdentReportPunition = 0;
};
// Code that walks the description sees only the members listed here, so a new field must be added
// to the list too.
BOOST_DESCRIBE_STRUCT(TypeRuzProgrammationPunition, (),
                      (Ident, IdentPunition, DateExecution, PlaceExecution, DureeExecution,
                       IdentLieuDossier, IdentPersonnelSurveillant, IdentProfesseurSurveillant,
                       DateRealisation, Etat, Commentaire, IdentReportPunition))

class TRuzProgrammationPunition
    : public TRuzXiMrvType<TXiProgrammationPunition, TypeRuzProgrammationPunition> {
  CALVANE_CLASSE(TRuzProgrammationPunition, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzProgrammationPunition& ARuz, TypeProgrammationPunition& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeProgrammationPunition& AArticle, TypeRuzProgrammationPunition& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The parameter type picks the overload and the return type names the stored class that goes with
// the table.
TRuzProgrammationPunition RuzDeTable(const TXiProgrammationPunition*);

}  // namespace calvane
