#pragma once

// The stored form of the table "INFORMATIONBASE": the operations journal and
// the readers of the three older records, whose operation codes each follow
// their own numbering and whose versions carry an application name.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/journal/TableMrv_InformationBase.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

using TypeRuzInformationBase = TypeInformationBase;

struct TypeInfoBaseVersionAvant24 {
  std::string NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfoBaseVersionAvant24, (),
                      (NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease))

struct TypeInfoBaseApplicationAvant24 {
  TypeInfoBaseVersionAvant24 Version;
  std::string IDNomProduit;
  TypeInfoBaseTypeApplication TypeAppli = IBTA_Monoposte;
  TypeInfoBasePaysDistribution PaysDistribution = IBP_FRANCE;
  std::string TitreApplication;
};
BOOST_DESCRIBE_STRUCT(TypeInfoBaseApplicationAvant24, (),
                      (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

// The three older records share their layout; the operation is the old code,
// one byte, read through the table of its numbering.
struct TypeRuzInformationBaseAvant24Commun {
  uint32_t Ident = 0;
  double Date = 0;
  uint8_t Operation = 0;
  TypeInfoBaseResultatOperation ResultatOperation = IBR_Ok;
  std::string ComplementInfo;
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInformationBaseAvant24Commun, (),
                      (Ident, Date, Operation, ResultatOperation, ComplementInfo, ApplicationInfo,
                       BaseInfo))

using TypeRuzInformationBaseMrvAvant24 = TypeRuzInformationBaseAvant24Commun;
using TypeRuzInformationBaseMrvAvant23 = TypeRuzInformationBaseAvant24Commun;
using TypeRuzInformationBaseMrvAvant22 = TypeRuzInformationBaseAvant24Commun;

// The numbering of the operations in each older record.
enum class TypeNumerotationOperationsAncienne : uint8_t { Avant24, Avant23, Avant22 };

// The current operation of an old code; raises ERangeError for a code the
// old numbering does not have.
TypeInfoBaseOperation OperationDepuisAncienCode(TypeNumerotationOperationsAncienne ANumerotation,
                                                uint8_t ACode);

class TRuzInformationBase : public TRuzXiMrvGenerique<TXiInformationBase, TypeRuzInformationBase> {
  CALVANE_CLASSE(TRuzInformationBase, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

template <TypeNumerotationOperationsAncienne KNumerotation>
class TRuzInformationBaseAncien
    : public TRuzXiMrvTypeAncien<TXiInformationBase, TypeRuzInformationBaseAvant24Commun> {
 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzInformationBaseAvant24Commun& ARuz,
                      TypeInformationBase& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzInformationBaseMrvAvant24
    : public TRuzInformationBaseAncien<TypeNumerotationOperationsAncienne::Avant24> {
  CALVANE_CLASSE(TRuzInformationBaseMrvAvant24, TRuzXiMrv)

 public:
  using TRuzInformationBaseAncien::TRuzInformationBaseAncien;
};

class TRuzInformationBaseMrvAvant23
    : public TRuzInformationBaseAncien<TypeNumerotationOperationsAncienne::Avant23> {
  CALVANE_CLASSE(TRuzInformationBaseMrvAvant23, TRuzXiMrv)

 public:
  using TRuzInformationBaseAncien::TRuzInformationBaseAncien;
};

class TRuzInformationBaseMrvAvant22
    : public TRuzInformationBaseAncien<TypeNumerotationOperationsAncienne::Avant22> {
  CALVANE_CLASSE(TRuzInformationBaseMrvAvant22, TRuzXiMrv)

 public:
  using TRuzInformationBaseAncien::TRuzInformationBaseAncien;
};

TRuzXi* InstancierTableStockee(const TXiInformationBase*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
