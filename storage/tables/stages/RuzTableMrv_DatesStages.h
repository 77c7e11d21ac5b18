#pragma once

// The stored forms of the tables "DATESSESSION" (dates of internship
// sessions) and "DATESSTAGE" (dates of internships).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzDatesSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDatesSession, (), (Ident, IdentSession, DateDebut, DateFin))

class TRuzDatesSession : public TRuzXiMrvType<TXiDatesSession, TypeRuzDatesSession> {
  CALVANE_CLASSE(TRuzDatesSession, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDatesSession& ARuz, TypeDatesSession& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDatesSession& AArticle, TypeRuzDatesSession& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TypeRuzDatesStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDatesStage, (), (Ident, IdentStage, DateDebut, DateFin))

class TRuzDatesStage : public TRuzXiMrvType<TXiDatesStage, TypeRuzDatesStage> {
  CALVANE_CLASSE(TRuzDatesStage, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDatesStage& ARuz, TypeDatesStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDatesStage& AArticle, TypeRuzDatesStage& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurDatesSession {
  static constexpr const char* kNomTable = "DATESSESSION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TInstanciateurDatesStage {
  static constexpr const char* kNomTable = "DATESSTAGE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
