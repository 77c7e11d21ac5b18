/*
 * Defines three successive layouts of a stored assessment and one table class for each. The
 * layouts grow from a common block of 18 fields to 19 with the origin date, then to 22 with the
 * sports exam flag and the corrected document. Only the current class converts both ways; the two
 * older ones override just the reading.
 */
#pragma once

// The stored form of the graded assessments ("DEVOIR"), with the readers of
// bases written before the exam-origin date (23) and before the sports exam
// flag and the corrected document (24).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoTypeGuid.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// These fields go into all three records, so one added here would also alter the layouts of older
// bases. A new field belongs in TypeRuzDevoir alone, after the existing ones.
#define CALVANE_CHAMPS_DEVOIR_AVANT_23 \
  uint32_t Ident = 0;                  \
  TGUID IdentifiantGUID;               \
  uint32_t IdentService = 0;           \
  TDateTime DateDevoir = 0;            \
  uint16_t Coefficient = 0;            \
  std::string NatureDevoir;            \
  uint16_t Moyenne = 0;                \
  uint16_t EcartSup = 0;               \
  uint16_t EcartInf = 0;               \
  bool Verrouille = false;             \
  bool Facultatif = false;             \
  bool Bonus = false;                  \
  std::string Commentaire;             \
  uint16_t Bareme = 0;                 \
  bool RamenerSur20 = false;           \
  bool ModificationClient = false;     \
  TDateTime DateCreation = 0;          \
  TDateTime DatePublication = 0;

// Must name the same fields as the block above, in the same order. A name without a field fails to
// compile, but a field without a name compiles and is simply missed by code that walks the
// description.
#define CALVANE_NOMS_DEVOIR_AVANT_23                                                              \
  Ident, IdentifiantGUID, IdentService, DateDevoir, Coefficient, NatureDevoir, Moyenne, EcartSup, \
      EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme, RamenerSur20,                 \
      ModificationClient, DateCreation, DatePublication

struct TypeRuzDevoirAvant23_0_0 {
  // The block is expanded instead of inherited, so the fields are the record's own members and the
  // description's list of bases stays empty.
  CALVANE_CHAMPS_DEVOIR_AVANT_23
};
BOOST_DESCRIBE_STRUCT(TypeRuzDevoirAvant23_0_0, (), (CALVANE_NOMS_DEVOIR_AVANT_23))

struct TypeRuzDevoirAvant24_0_0 {
  CALVANE_CHAMPS_DEVOIR_AVANT_23
  TDateTime DateOrigine = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDevoirAvant24_0_0, (), (CALVANE_NOMS_DEVOIR_AVANT_23, DateOrigine))

struct TypeRuzDevoir {
  CALVANE_CHAMPS_DEVOIR_AVANT_23
  TDateTime DateOrigine = 0;
  bool APSABrevet = false;
  // Read into NumeroFichierExterneCorrige, and 0 when there is no corrected document.
  uint32_t IdentFichierExterne = 0;
  std::string LibelleCorrige;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDevoir, (),
                      (CALVANE_NOMS_DEVOIR_AVANT_23, DateOrigine, APSABrevet, IdentFichierExterne,
                       LibelleCorrige))

#undef CALVANE_CHAMPS_DEVOIR_AVANT_23
#undef CALVANE_NOMS_DEVOIR_AVANT_23

class TRuzDevoir : public TRuzXiMrvType<TXiDevoir, TypeRuzDevoir> {
  CALVANE_CLASSE(TRuzDevoir, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // AMode matters here: it tells a row being read, whose extraction flags are set, from a replayed
  // modification, whose flags are kept.
  void RuzVersArticle(const TypeRuzDevoir& ARuz, TypeDevoir& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDevoir& AArticle, TypeRuzDevoir& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Derives the sports exam flag from the nature of the assessment: "APSA" sets it, while "apsa" or
// "APSA 1" does not.
class TRuzDevoirAvant24_0_0 : public TRuzXiMrvTypeAncien<TXiDevoir, TypeRuzDevoirAvant24_0_0> {
  CALVANE_CLASSE(TRuzDevoirAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzDevoirAvant24_0_0& ARuz, TypeDevoir& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Leaves the flag false even when the nature is "APSA", unlike the reader of the layout before 24.
class TRuzDevoirAvant23_0_0 : public TRuzXiMrvTypeAncien<TXiDevoir, TypeRuzDevoirAvant23_0_0> {
  CALVANE_CLASSE(TRuzDevoirAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzDevoirAvant23_0_0& ARuz, TypeDevoir& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiDevoir*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
