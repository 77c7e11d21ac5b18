#pragma once

// The stored form of the table "RELATIONPERSONNELRESSOURCE", and the
// converter of bases before 21.0.0.0, whose staff followed every class
// without a stored link: after the load each staff member is attached to
// every class.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"

namespace calvane {

class TBaseXi;

struct TypeRuzRelationPersonnelRessource {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  // Stored as a byte: a kind out of range must survive the read to be seen.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPersonnelRessource, (),
                      (Ident, IdentPersonnel, GenreRessource, IdentRessource))

class TRuzRelationPersonnelRessource
    : public TRuzXiMrvType<TXiRelationPersonnelRessource, TypeRuzRelationPersonnelRessource>,
      private TRuzRelationRessourceEleveOutils {
  CALVANE_CLASSE(TRuzRelationPersonnelRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationPersonnelRessource& ARuz,
                      TypeRelationPersonnelRessource& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationPersonnelRessource& AArticle,
                      TypeRuzRelationPersonnelRessource& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// What the converter and the staff service ask of the staff-resource service: the service the
// base lists when there is one, else the same set done on the loaded link table itself (a base
// being loaded has no services yet), the links that already exist kept. Each call is recorded.
class TServicesRelationPersonnelRessourceLocaux {
 public:
  explicit TServicesRelationPersonnelRessourceLocaux(TBaseXi& ABase) : FBase(ABase) {}

  void AffecterLesResourcesAuPersonnel(const std::vector<uint32_t>& ANumerosRessources,
                                       TypeGenreRessource AGenre, uint32_t ANumeroPersonnel,
                                       TypeOptionOperationTableau AOption);

  // "AffecterLesResourcesAuPersonnel <staff> <kind> <n1,n2,...>" per call.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TBaseXi& FBase;
  std::vector<std::string> FJournal;
};

class TConvertisseurAjoutRelations : public TObjetInterfacable,
                                     public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurAjoutRelations, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurAjoutRelations(TBaseXi& ABase);
  void Executer(TRef<IErreur>& AErreur) override;

  const std::vector<std::string>& Journal() const { return FServices.Journal(); }

 private:
  TBaseXi& FBase;
  TServicesRelationPersonnelRessourceLocaux FServices;
};

inline constexpr const char* kNomConvertisseurRelationPersonnelRessource =
    "RelationPersonnelRessourceAvant20";

// The table is read by the base's version, converted after reading.
TRuzXi* InstancierTableStockee(const TXiRelationPersonnelRessource*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
