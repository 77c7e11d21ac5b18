#pragma once

// The stored form of the table "MODIFICATIONRESSOURCE": per resource and per
// week, the last change of its timetable.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzModificationRessource {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  uint32_t IdentRessource = 0;
  TypeGenreModificationRessource GenreModification = gmrZav;
  TypeDatesParSemaine DatesModification{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzModificationRessource, (),
                      (Ident, GenreRessourceEx, IdentRessource, GenreModification,
                       DatesModification))

// The resource is found in the table of its kind; an invalid kind keeps
// resource 0 and is reported, the row is kept.
class TRuzModificationRessource
    : public TRuzXiMrvType<TXiModificationRessource, TypeRuzModificationRessource> {
  CALVANE_CLASSE(TRuzModificationRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzModificationRessource& ARuz, TypeModificationRessource& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeModificationRessource& AArticle, TypeRuzModificationRessource& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzModificationRessource RuzDeTable(const TXiModificationRessource*);

// Declares the resource text of the invalid kind.
void EnregistrerRuzTableMrv_ModificationRessource();

}  // namespace calvane
