#pragma once

// The stored form of the table "RESPONSABLE": the pupils' responsible
// persons. Older bases lack the import login (before 23 it is absent and the
// coordinates follow the CAS login), the national identifier (before 23) and
// the LiveEdu account (before 22). A person read from a base is always marked
// extracted; a replayed modification keeps the mark the row had.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// The first fields of every format, up to the CAS login.
#define CALVANE_CHAMPS_RUZ_RESPONSABLE     \
  uint32_t Ident = 0;                      \
  std::string Nom;                         \
  std::string Prenoms;                     \
  uint32_t IdentSituation = 0;             \
  uint32_t IdentCivilite = 0;              \
  uint32_t IdentProfession = 0;            \
  uint32_t IdPrv = 0;                      \
  bool EstDelegue = false;                 \
  bool DestinataireInfosGenerales = false; \
  uint32_t NbEnfantsACharge = 0;           \
  uint32_t NbEnfantsSecondDegre = 0;       \
  uint32_t NbEnfantsEtablissement = 0;     \
  uint32_t IdentAuthentifiant = 0;         \
  uint32_t IdentAuthentifiantENT = 0;      \
  uint32_t IdentAuthentifiantCAS = 0;

#define CALVANE_NOMS_RUZ_RESPONSABLE                                                              \
  Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession, IdPrv, EstDelegue,         \
      DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement, \
      IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS

struct TypeRuzResponsable {
  CALVANE_CHAMPS_RUZ_RESPONSABLE
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentSconet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzResponsable, (),
                      (CALVANE_NOMS_RUZ_RESPONSABLE, IdentAuthentifiantImportENT, IdentCoordonnees,
                       IdentLiveEdu, IdentSconet))

struct TypeRuzResponsableAvant21 {
  CALVANE_CHAMPS_RUZ_RESPONSABLE
  uint32_t IdentCoordonnees = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzResponsableAvant21, (),
                      (CALVANE_NOMS_RUZ_RESPONSABLE, IdentCoordonnees))

struct TypeRuzResponsableAvant22 {
  CALVANE_CHAMPS_RUZ_RESPONSABLE
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzResponsableAvant22, (),
                      (CALVANE_NOMS_RUZ_RESPONSABLE, IdentCoordonnees, IdentLiveEdu))

struct TypeRuzResponsableAvant23 {
  CALVANE_CHAMPS_RUZ_RESPONSABLE
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentSconet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzResponsableAvant23, (),
                      (CALVANE_NOMS_RUZ_RESPONSABLE, IdentCoordonnees, IdentLiveEdu, IdentSconet))

#undef CALVANE_CHAMPS_RUZ_RESPONSABLE
#undef CALVANE_NOMS_RUZ_RESPONSABLE

class TRuzResponsable : public TRuzXiMrvType<TXiResponsable, TypeRuzResponsable> {
  CALVANE_CLASSE(TRuzResponsable, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzResponsable& ARuz, TypeResponsable& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeResponsable& AArticle, TypeRuzResponsable& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzResponsableAvant21
    : public TRuzXiMrvTypeAncien<TXiResponsable, TypeRuzResponsableAvant21> {
  CALVANE_CLASSE(TRuzResponsableAvant21, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzResponsableAvant21& ARuz, TypeResponsable& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

class TRuzResponsableAvant22
    : public TRuzXiMrvTypeAncien<TXiResponsable, TypeRuzResponsableAvant22> {
  CALVANE_CLASSE(TRuzResponsableAvant22, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzResponsableAvant22& ARuz, TypeResponsable& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

class TRuzResponsableAvant23
    : public TRuzXiMrvTypeAncien<TXiResponsable, TypeRuzResponsableAvant23> {
  CALVANE_CLASSE(TRuzResponsableAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzResponsableAvant23& ARuz, TypeResponsable& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiResponsable*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
