#pragma once

// The stored form of the table "INFOMEDICALE": vaccinations, allergies and
// dietary restrictions, and the manager that keeps the 23 predefined items.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzInfoMedicale {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  std::string Libelle;
  uint32_t TypeInfo = 0;
  bool Alimentaire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInfoMedicale, (),
                      (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))

// Origin and kind are stored on four bytes and read from the low one.
class TRuzInfoMedicale : public TRuzXiMrvType<TXiInfoMedicale, TypeRuzInfoMedicale> {
  CALVANE_CLASSE(TRuzInfoMedicale, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzInfoMedicale& ARuz, TypeInfoMedicale& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeInfoMedicale& AArticle, TypeRuzInfoMedicale& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// A user's item of the same kind and label becomes the predefined one. The
// medical-information services are not in this program yet: changes are
// applied on the table itself and recorded; their failures are ignored.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxInfoMedicale(TXiInfoMedicale& ATable) : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiInfoMedicale& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiInfoMedicale*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined items.
void EnregistrerRuzTableMrv_InfoMedicale();

}  // namespace calvane
