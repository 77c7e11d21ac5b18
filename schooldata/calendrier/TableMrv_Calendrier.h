#pragma once

// Calendars: the ways of cutting the school year into periods.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeModeleCalendrier : uint8_t {
  Trimestriel,
  Semestriel,
  Hebdomadaire,
  Personnalise,
  PourTestAuto
};
BOOST_DESCRIBE_ENUM(TypeModeleCalendrier, Trimestriel, Semestriel, Hebdomadaire, Personnalise,
                    PourTestAuto)

// The display text of a model; empty outside the models.
std::string StrModeleCalendrier(int32_t AModele);
// Start-up step: declares the texts of the models.
void EnregistrerChainesCalendrier();

struct TypeCalendrier {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeModeleCalendrier ModeleCalendrier = Trimestriel;
  uint32_t Rang = 0;  // from 1
};
BOOST_DESCRIBE_STRUCT(TypeCalendrier, (), (Ident, Libelle, ModeleCalendrier, Rang))

class TXiCalendrier : public TXiMrv<TypeCalendrier> {
  CALVANE_CLASSE(TXiCalendrier, TXiMrv<TypeCalendrier>)

 public:
  TXiCalendrier();

  // One calendar per model, but any number of custom ones.
  int32_t PredicatIndexModele(const TypeCalendrier& ACalendrier) const;

  bool ExisteCalendrier() const { return NombreArticles() != 0; }
  uint32_t PremierCalendrier() { return FIndexRang->NumeroParRang(1); }
  uint32_t AutreCalendrier(uint32_t ACalendrier);
  uint32_t Rang(uint32_t ACalendrier) const;
  uint32_t CalendrierDeRang(uint32_t ARang);
  // The one calendar of that model; 0 when there is none or several.
  uint32_t CalendrierDeModele(TypeModeleCalendrier AModele);

 private:
  TIndex* FIndexModele;
  TIndex* FIndexModeleLibelle;
  TIndex* FIndexRang;
};

}  // namespace calvane
