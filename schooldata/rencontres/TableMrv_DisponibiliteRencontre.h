#pragma once

// When the participants of a parent-teacher meeting session cannot attend.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreRencontre : uint8_t {
  GR_Aucun,
  GR_Session,
  GR_Professeur,
  GR_Responsable,
  GR_Rencontre
};
BOOST_DESCRIBE_ENUM(TypeGenreRencontre, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable,
                    GR_Rencontre)

// 45 sets of 32 slots: bit n of word i is slot 32 i + n.
using TypeIndisponibiliteRencontre = std::array<uint32_t, 45>;

struct TypeDisponibiliteRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroElement = 0;
  TypeGenreRencontre GenreElement = GR_Aucun;
  TypeIndisponibiliteRencontre Indisponibilites{};
};
BOOST_DESCRIBE_STRUCT(TypeDisponibiliteRencontre, (),
                      (Ident, NumeroSessionRencontre, NumeroElement, GenreElement,
                       Indisponibilites))

class TXiDisponibiliteRencontre : public TXiMrv<TypeDisponibiliteRencontre> {
  CALVANE_CLASSE(TXiDisponibiliteRencontre, TXiMrv<TypeDisponibiliteRencontre>)

 public:
  TXiDisponibiliteRencontre();

  // 0 when none.
  uint32_t DisponibiliteDElement(uint32_t ANumeroSession, TypeGenreRencontre AGenre,
                                 uint32_t ANumeroElement);

 private:
  TIndex* FIndexElement;
};

void EnregistrerTableMrv_DisponibiliteRencontre(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
