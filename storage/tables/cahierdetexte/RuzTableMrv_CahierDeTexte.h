/*
 * Declares two shapes of the stored homework-book row and one converter class for each. The
 * current shape is the older one with the detachment's Ident added at the end. The older class
 * declares only the conversion towards the article, while the current one converts both ways, and
 * InstancierTableStockee chooses between them.
 */
#pragma once

// The stored form of the table "CAHIERDETEXTE": the homework books of
// courses, with the reader of bases below 24 (no detachment, a mandatory
// course).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Describes rows that already exist in older bases, so a new field belongs in TypeRuzCahierDeTexte
// and not here.
struct TypeRuzCahierDeTexteAvant24 {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  std::string CommentairePrive;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCahierDeTexteAvant24, (),
                      (Ident, IdentCours, Domaine, Publie, CommentairePrive))

struct TypeRuzCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  std::string CommentairePrive;
  uint32_t IdentDetachementCDT = 0;
};
// Code that works from the description sees only the members listed here, so a new field must be
// added to this list as well.
BOOST_DESCRIBE_STRUCT(TypeRuzCahierDeTexte, (),
                      (Ident, IdentCours, Domaine, Publie, CommentairePrive, IdentDetachementCDT))

class TRuzCahierDeTexte : public TRuzXiMrvType<TXiCahierDeTexte, TypeRuzCahierDeTexte> {
  CALVANE_CLASSE(TRuzCahierDeTexte, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCahierDeTexte& ARuz, TypeCahierDeTexte& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCahierDeTexte& AArticle, TypeRuzCahierDeTexte& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzCahierDeTexteAvant24
    : public TRuzXiMrvTypeAncien<TXiCahierDeTexte, TypeRuzCahierDeTexteAvant24> {
  CALVANE_CLASSE(TRuzCahierDeTexteAvant24, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzCahierDeTexteAvant24& ARuz, TypeCahierDeTexte& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The first parameter is unnamed and its value is never read: its type alone selects this overload
// among those of the other tables.
TRuzXi* InstancierTableStockee(const TXiCahierDeTexte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
