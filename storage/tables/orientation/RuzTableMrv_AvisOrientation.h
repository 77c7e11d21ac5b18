#pragma once

// The stored form of the council's orientation opinions ("AVISORIENTATION");
// the six usual opinions are added when missing.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAvisOrientation {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAvisOrientation, (), (Ident, Libelle))

class TRuzAvisOrientation : public TRuzXiMrvType<TXiAvisOrientation, TypeRuzAvisOrientation> {
  CALVANE_CLASSE(TRuzAvisOrientation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAvisOrientation& ARuz, TypeAvisOrientationConseil& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAvisOrientationConseil& AArticle, TypeRuzAvisOrientation& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Adds each usual opinion whose label no row has, whatever the table holds.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxAvisOrientation(TXiAvisOrientation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesParDefaut(uint32_t) override { CreerArticlesParDefaut(); }
  void CreerArticlesParDefaut();
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiAvisOrientation& FTable;
  std::vector<std::string> FJournal;
};

struct TInstanciateurAvisOrientation {
  static constexpr const char* kNomTable = "AVISORIENTATION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

void EnregistrerRuzTableMrv_AvisOrientation();

}  // namespace calvane
