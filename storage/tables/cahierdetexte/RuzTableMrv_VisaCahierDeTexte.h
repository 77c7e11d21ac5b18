#pragma once

// The stored form of the table "VISACAHIERDETEXTE": visas of homework books,
// given by the administration, an inspector or a member of staff.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzVisaCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t IdentCahierDeTexte = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  TDateTime DateVisa = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzVisaCahierDeTexte, (),
                      (Ident, IdentCahierDeTexte, GenreIndividu, IdentIndividu, DateVisa,
                       Commentaire))

// Unlike a sanction, a visa is given by an inspector or a member of staff,
// never by a teacher; any other kind is reported and kept as 0.
class TRuzVisaCahierDeTexte : public TRuzXiMrvType<TXiVisaCahierDeTexte, TypeRuzVisaCahierDeTexte> {
  CALVANE_CLASSE(TRuzVisaCahierDeTexte, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzVisaCahierDeTexte& ARuz, TypeVisaCahierDeTexte& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeVisaCahierDeTexte& AArticle, TypeRuzVisaCahierDeTexte& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Declares the resource text of the unknown person.
void EnregistrerRuzTableMrv_VisaCahierDeTexte();

TRuzVisaCahierDeTexte RuzDeTable(const TXiVisaCahierDeTexte*);

}  // namespace calvane
