#pragma once

// The stored form of the table "RELATIONRESSOURCEELEVE": which pupils belong
// to which resource over which dates, with the readers of bases before 22.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationRessourceEleve {
  uint32_t Ident = 0;
  // Stored as a byte: a kind out of range must survive the read to be seen.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRessourceEleve, (),
                      (Ident, GenreRessource, IdentRessource, IdentEleve, DateDebut, DateFin))

// Both older records have the same six fields.
using TypeRuzRelationRessourceEleveZAVAvant22 = TypeRuzRelationRessourceEleve;
using TypeRuzRelationRessourceEleveCVLAvant22 = TypeRuzRelationRessourceEleve;

// What the three readers share: the resource table of a kind and its error.
class TRuzRelationRessourceEleveOutils {
 protected:
  static TXiClientServeur_* TableDeRessource(const TRuzXiMrv& ATable, uint8_t AGenre);
  static void SignalerRessourceInexistante(const TRuzXiMrv& ATable, bool ALecture,
                                           TRef<IErreur>& AErreur);
};

class TRuzRelationRessourceEleve
    : public TRuzXiMrvType<TXiRelationRessourceEleve, TypeRuzRelationRessourceEleve>,
      private TRuzRelationRessourceEleveOutils {
  CALVANE_CLASSE(TRuzRelationRessourceEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationRessourceEleve& ARuz,
                      TypeRelationRessourceEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationRessourceEleve& AArticle,
                      TypeRuzRelationRessourceEleve& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Classes and class parts only; dates brought inside the school year and the
// pupil's stay, the row dropped when nothing is left.
class TRuzRelationRessourceEleveZAVAvant22
    : public TRuzXiMrvTypeAncien<TXiRelationRessourceEleve,
                                 TypeRuzRelationRessourceEleveZAVAvant22>,
      private TRuzRelationRessourceEleveOutils {
  CALVANE_CLASSE(TRuzRelationRessourceEleveZAVAvant22, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationRessourceEleveZAVAvant22& ARuz,
                      TypeRelationRessourceEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Dates to the whole day; group memberships never become rows: they go to
// the group-membership converter when the base has one.
class TRuzRelationRessourceEleveCVLAvant22
    : public TRuzXiMrvTypeAncien<TXiRelationRessourceEleve,
                                 TypeRuzRelationRessourceEleveCVLAvant22>,
      private TRuzRelationRessourceEleveOutils {
  CALVANE_CLASSE(TRuzRelationRessourceEleveCVLAvant22, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationRessourceEleveCVLAvant22& ARuz,
                      TypeRelationRessourceEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Receives the group memberships of a base before 22 read by the reader above.
struct IConvertisseurRelationGroupeEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0C5D4B1E-7A33-4E0B-9D7B-3F1C2B9A6E48}");
  virtual void AjouterDatesGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                  TDateTime ADateDebut, TDateTime ADateFin) = 0;
};

inline constexpr const char* kNomConvertisseurGroupesRelationRessourceEleve =
    "RelGroupeEleveCVAvant22";
TRuzXi* InstancierTableStockee(const TXiRelationRessourceEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the memberships' stored table.
void EnregistrerRuzTableMrv_RelationRessourceEleve();

}  // namespace calvane
