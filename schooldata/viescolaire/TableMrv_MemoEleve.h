#pragma once

// Dated memos about a pupil, each written by a member of staff, a teacher or
// the administration, shown to the teachers or not.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiPersonnel;

struct TypeMemoEleve {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  uint32_t NumeroEleve = 0;
  std::string Texte;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool PublicationEnseignant = false;
};
BOOST_DESCRIBE_STRUCT(TypeMemoEleve, (),
                      (Ident, Date, NumeroEleve, Texte, GenreIndividu, NumeroIndividu,
                       PublicationEnseignant))

using TXiMemoEleve_Base = TXiMrv<TypeMemoEleve>;

class TXiMemoEleve : public TXiMemoEleve_Base {
  CALVANE_CLASSE(TXiMemoEleve, TXiMemoEleve_Base)

 public:
  static std::unique_ptr<TXiMemoEleve> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiMemoEleve(TXiEleve& AEleves, TXiPersonnel& APersonnels);
  void DeclarerReferencements() override;

  // Newest first.
  std::vector<uint32_t> MemosDEleve(uint32_t AEleve);
  // Dated from ADateDebut to ADateFin, both included, newest first; with
  // APubliesSeulement only those shown to the teachers.
  std::vector<uint32_t> MemosDEleveEntreDates(uint32_t AEleve, bool APubliesSeulement,
                                              TDateTime ADateDebut, TDateTime ADateFin);
  // The memos whose date plus twelve calendar months is before today.
  TypeEnsembleCardinal MemosDePlusDUnAn();
  TypeEnsembleCardinal MemosDePlusDUnAn(TDateTime AAujourdhui);

 private:
  TXiEleve& FEleves;
  TXiPersonnel& FPersonnels;
  TIndex* FIndexEleve;
  TIndex* FIndexPublication;
};

}  // namespace calvane
