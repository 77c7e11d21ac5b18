#pragma once

// The stored form of the table "FICHIEREXTERNE" shared by every base that
// keeps external files: its record, the end of a read (unfinished changes
// of the same program version are rolled back), the end of a write (the
// rollback copies are dropped) and its description as an SQL table.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/structure/StructureTable.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzFichierExterneCP {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  std::string CheminRelatif;
  int64_t Taille = 0;
  std::string Checksum;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFichierExterneCP, (), (Ident, Genre, CheminRelatif, Taille, Checksum))

// A table that can describe itself as an SQL table.
struct IGestionStructure : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}");
  virtual bool DecrireStructure(TStructureTable& AStructure) = 0;
  // AValeurs holds the fields DecrireStructure declares.
  virtual void RemplirValeurs(TValeursStructure& AValeurs, const TypeRuzFichierExterneCP& ARuz) = 0;
};

class TRuzFichierExterneCP : public TRuzXiMrvGenerique<TXiFichierExterne, TypeRuzFichierExterneCP>,
                             public virtual IGestionStructure {
  CALVANE_CLASSE(TRuzFichierExterneCP, TRuzXiMrv)
  CALVANE_INTERFACES(TRuzXiMrv, IGestionStructure)

 public:
  // Options of the network base that skip the rollback at the end of a
  // read, and the dropping of its copies at the end of a write.
  static constexpr uint32_t kOptionSansRollBack = 0x800;
  static constexpr uint32_t kOptionSansSuppressionRollBack = 0x200;

  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

  bool DecrireStructure(TStructureTable& AStructure) override;
  // A size that does not fit the 32-bit column raises, naming the file.
  void RemplirValeurs(TValeursStructure& AValeurs, const TypeRuzFichierExterneCP& ARuz) override;

 protected:
  void TerminerLectureTable(TRef<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) override;
  // After the rows are written; its errors join those of the rows.
  virtual void TerminerEcritureTable(TRef<IErreur>& AErreur);
};

// Declares the resource texts of the table.
void EnregistrerRuzTableCP_FichierExterne();

}  // namespace calvane
