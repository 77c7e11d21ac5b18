#pragma once

// The stored form of the table "PERIODENOTATION": grading periods copied as
// they are; every base holds the six predefined periods, and a base without
// any period gets the three exam periods.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPeriodeDeNotation {
  TypeGenreNotation GenreNotation = Aucun;
  TypeNotationTrimestrielle NotationTrimestrielle = Trimestre1;
  TypeNotationSemestrielle NotationSemestrielle = Semestre1;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPeriodeDeNotation, (),
                      (GenreNotation, NotationTrimestrielle, NotationSemestrielle))

struct TypeRuzPeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeNotation OrigineCreation = OCPN_Utilisateur;
  std::string Libelle;
  std::string Abreviation;
  TypeRuzPeriodeDeNotation InfosPeriodeNotation;
  bool Modifiable = false;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPeriodeNotation, (),
                      (Ident, OrigineCreation, Libelle, Abreviation, InfosPeriodeNotation,
                       Modifiable, DateDebut, DateFin))

class TRuzPeriodeNotation : public TRuzXiMrvType<TXiPeriodeNotation, TypeRuzPeriodeNotation> {
  CALVANE_CLASSE(TRuzPeriodeNotation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPeriodeNotation& ARuz, TypePeriodeNotation& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePeriodeNotation& AArticle, TypeRuzPeriodeNotation& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The grading-period services are not in this program yet: missing periods
// are created on the table itself.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxPeriodeNotation(TXiPeriodeNotation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  // The six predefined periods, found, adopted by label or made, then registered.
  void CreerArticlesSysteme(bool ACreationInterdite);
  // The exam periods, only in a table that had no row.
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);

 private:
  uint32_t AssurerPeriode(bool ACreationInterdite, TypeOrigineCreationPeriodeNotation AOrigine,
                          bool AModifiable, const TypePeriodeDeNotation& AInfos,
                          const std::string& AAbreviation, const std::string& ALibelle);

  TXiPeriodeNotation& FTable;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPeriodeNotation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_PeriodeNotation();

}  // namespace calvane
