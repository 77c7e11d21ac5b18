#pragma once

// The stored form of the table "ETIQUETTECOURS": course labels. Every base
// holds the seventeen built-in labels, protected against deletion.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLibellesEtiquettesParGenre {
  std::string Professeur;
  std::string Groupe;
  std::string Classe;
  std::string PartieDivision;
  std::string Salle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLibellesEtiquettesParGenre, (),
                      (Professeur, Groupe, Classe, PartieDivision, Salle))

struct TypeRuzEtiquetteCours {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  std::string Raison;
  std::string Code;
  TypeRuzLibellesEtiquettesParGenre Libelles;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEtiquetteCours, (), (Ident, OrigineCreation, Raison, Code, Libelles))

class TRuzEtiquetteCours : public TRuzXiMrvType<TXiEtiquetteCours, TypeRuzEtiquetteCours> {
  CALVANE_CLASSE(TRuzEtiquetteCours, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEtiquetteCours& ARuz, TypeEtiquetteCours& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEtiquetteCours& AArticle, TypeRuzEtiquetteCours& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The course-label service is not in this program yet: reasons are set back
// and missing labels made on the table itself.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxEtiquetteCours(TXiEtiquetteCours& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  // Each built-in label found by its origin (its reason set back), else by
  // its reason (left as it is), else made; then protected.
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  TXiEtiquetteCours& FTable;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiEtiquetteCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_EtiquetteCours();

}  // namespace calvane
