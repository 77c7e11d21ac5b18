#pragma once

// The stored form of the table "CIVILITE" (its origin kept in four bytes)
// and its four fixed civilities.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzCivilite {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCivilite, (), (Ident, OrigineCreation, Nom))

class TRuzCivilite : public TRuzXiMrvType<TXiCivilite, TypeRuzCivilite> {
  CALVANE_CLASSE(TRuzCivilite, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCivilite& ARuz, TypeCivilite& AArticle, uint8_t,
                      TRef<IErreur>&) override;
  void ArticleVersRuz(const TypeCivilite& AArticle, TypeRuzCivilite& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>&) override;
};

// The four fixed civilities, found by origin, else by name, else made; each
// joins the table's fixed civilities. The civility services are not in this
// program yet: changes are applied on the table itself and recorded.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiaux)

 public:
  // ABase (may be null) lists the civility service the rows are made through, when it has one.
  explicit TGestionnaireArticlesInitiauxCivilite(TXiCivilite& ACivilites, TBaseXi* ABase = nullptr)
      : FCivilites(ACivilites), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "ModifierOrigine n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiCivilite& FCivilites;
  TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiCivilite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_Civilite();

}  // namespace calvane
