#pragma once

// The generations of each teacher's grade-book base exchanged with the
// teachers' own program: when it went out and came back, by whom, and how
// much it carried.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/TableauParEnum.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiProfesseur;

enum TypeVecteurBaseProfesseur : uint8_t { VBP_Aucun, VBP_Email, VBP_Disquette };
BOOST_DESCRIBE_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)

enum TypeGenreImportExport : uint8_t { ImportBaseProfesseur, ExportBaseProfesseur };
BOOST_DESCRIBE_ENUM(TypeGenreImportExport, ImportBaseProfesseur, ExportBaseProfesseur)

struct TypeNbInfosRecuperees {
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  uint32_t NbOrientationsEleve = 0;
  TDateTime Date = 0;
  std::string NomExecuteur;
};
BOOST_DESCRIBE_STRUCT(TypeNbInfosRecuperees, (),
                      (NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date,
                       NomExecuteur))

// The import first, then the export.
using TypeTableauInfosRecuperees = TTableauParEnum<TypeGenreImportExport, TypeNbInfosRecuperees>;

// Declared constructors keep the records holding arrays of records with
// texts out of the aggregate field count, which the compiler cannot take.
struct TypeBasesProfesseurs {
  TypeBasesProfesseurs() = default;
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  TypeTableauInfosRecuperees InfosRecuperees;
};
BOOST_DESCRIBE_STRUCT(TypeBasesProfesseurs, (),
                      (Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees))
TReferences<TReference<&TypeBasesProfesseurs::NumeroProfesseur, TXiProfesseur>> ReferencesArticle(
    const TypeBasesProfesseurs*);

class TXiBasesProfesseurs : public TXiMrv<TypeBasesProfesseurs> {
  CALVANE_CLASSE(TXiBasesProfesseurs, TXiMrv<TypeBasesProfesseurs>)

 public:
  static std::unique_ptr<TXiBasesProfesseurs> CreerDansBase(TBaseXi& ABase);
  // Keeps the teachers for its whole life.
  explicit TXiBasesProfesseurs(TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  std::vector<uint32_t> BasesDeProfesseur(uint32_t ANumeroProfesseur);

  TIndex* IndexCle() const { return FIndexCle; }

 private:
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexCle;
  TIndex* FIndexDernierImport;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
