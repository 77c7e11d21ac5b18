#pragma once

// Dated memos about a pupil, each written by a member of staff, a teacher or
// the administration.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TCatalogueTablesMrv;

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

class TXiMemoEleve : public TXiMrv<TypeMemoEleve> {
  CALVANE_CLASSE(TXiMemoEleve, TXiMrv<TypeMemoEleve>)

 public:
  TXiMemoEleve() { FIndexEleve = CreerIndex(false, {"NumeroEleve", "Date"}); }

  // By date.
  std::vector<uint32_t> MemosDEleve(uint32_t AEleve) {
    TypeMemoEleve cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FIndexEleve;
};

void EnregistrerTableMrv_MemoEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
