#pragma once

// The stored form of the table "DISPONIBILITERENCONTRE": when the
// participants of a parent-teacher meeting session cannot attend.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzDisponibiliteRencontre {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentElement = 0;
  TypeGenreRencontre GenreElement = GR_Aucun;
  TypeIndisponibiliteRencontre Indisponibilites{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzDisponibiliteRencontre, (),
                      (Ident, IdentSessionRencontre, IdentElement, GenreElement, Indisponibilites))

class TRuzDisponibiliteRencontre
    : public TRuzXiMrvType<TXiDisponibiliteRencontre, TypeRuzDisponibiliteRencontre> {
  CALVANE_CLASSE(TRuzDisponibiliteRencontre, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDisponibiliteRencontre& ARuz,
                      TypeDisponibiliteRencontre& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDisponibiliteRencontre& AArticle,
                      TypeRuzDisponibiliteRencontre& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;

 private:
  // The table of a kind of element; null for GR_Aucun and beyond GR_Rencontre.
  TXiClientServeur_* TableDElement(uint8_t AGenre) const;
  void SignalerElementInexistant(bool ALecture, TRef<IErreur>& AErreur) const;
};

void EnregistrerRuzTableMrv_DisponibiliteRencontre();

TRuzDisponibiliteRencontre RuzDeTable(const TXiDisponibiliteRencontre*);

}  // namespace calvane
