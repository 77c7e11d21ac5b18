/*
 * Declares two stored records for one table, each with its own reader class. The current class
 * converts in both directions, while the older one overrides only the reading.
 * InstancierTableStockee decides which of the two is added to a base.
 */
#pragma once

// The stored form of the table "INSPECTEURPEDAGOGIQUE": the pedagogical
// inspectors, their accounts and contact details. Bases below 23 had no
// account imported from the digital workspace.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Layout of the older bases. It has to stay as it is, since it describes data already written.
struct TypeRuzInspecteurPedagogiqueAvant23 {
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
};
// This list must match the older record and not follow changes made to the current one.
BOOST_DESCRIBE_STRUCT(TypeRuzInspecteurPedagogiqueAvant23, (),
                      (Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
                       IdentAuthentifiantCAS, IdentCoordonnees))

struct TypeRuzInspecteurPedagogique {
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  // The one field the older record lacks. It stands before IdentCoordonnees and not at the end, so
  // the two layouts differ from this point on.
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInspecteurPedagogique, (),
                      (Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
                       IdentAuthentifiantCAS, IdentAuthentifiantImportENT, IdentCoordonnees))

class TRuzInspecteurPedagogique
    : public TRuzXiMrvType<TXiInspecteurPedagogique, TypeRuzInspecteurPedagogique> {
  CALVANE_CLASSE(TRuzInspecteurPedagogique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // The unnamed AMode and ANumero of the definitions show that the conversion depends on neither
  // of them.
  void RuzVersArticle(const TypeRuzInspecteurPedagogique& ARuz, TypeInspecteurPedagogique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeInspecteurPedagogique& AArticle, TypeRuzInspecteurPedagogique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Built on TRuzXiMrvTypeAncien instead of TRuzXiMrvType, and it fills the same
// TypeInspecteurPedagogique as the current reader, so code using the rows does not have to know
// which form was read.
class TRuzInspecteurPedagogiqueAvant23
    : public TRuzXiMrvTypeAncien<TXiInspecteurPedagogique, TypeRuzInspecteurPedagogiqueAvant23> {
  CALVANE_CLASSE(TRuzInspecteurPedagogiqueAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzInspecteurPedagogiqueAvant23& ARuz,
                      TypeInspecteurPedagogique& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiInspecteurPedagogique*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
