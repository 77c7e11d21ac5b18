#pragma once

// The grid sequences of Calvane bases below 23 ("SEQUENCEGRILLE"): each row
// with an Ident becomes the timetable sequence of the next number, 0 first,
// unless a sequence of that number exists already.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/TableauParEnum.h"
#include "storage/cadre/RuzXiMrvSansTable.h"

namespace calvane {

enum TypeDestinationLibelle : uint8_t { PourEcran, PourImpression };
BOOST_DESCRIBE_ENUM(TypeDestinationLibelle, PourEcran, PourImpression)

using TypeTableauAffichageSequence = TTableauParEnum<TypeDestinationLibelle, bool>;

struct TypeRuzSequenceGrille {
  uint32_t Ident = 0;
  std::string Nom;
  TypeTableauAffichageSequence AffichageSequence{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzSequenceGrille, (), (Ident, Nom, AffichageSequence))

class TRuzSequenceGrilleAvant23 : public TRuzXiMrvSansTable<TypeRuzSequenceGrille> {
  CALVANE_CLASSE(TRuzSequenceGrilleAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvSansTable::TRuzXiMrvSansTable;
  uint32_t CompteurSequences() const { return FCompteurSequences; }

 protected:
  void TraiterLigne(const TypeRuzSequenceGrille& ARuz, uint8_t AMode,
                    TRef<IErreur>& AErreur) override;

 private:
  uint32_t FCompteurSequences = 0;
};

struct TInstanciateurSequenceGrille {
  static constexpr const char* kNomTable = "SEQUENCEGRILLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TTablesMrvGrille;

// The grid's stored table that makes no in-memory rows, read after every table
// of the base.
template <class Visiteur>
void VisiterTablesSansLigne(const TTablesMrvGrille*, Visiteur& AVisiteur) {
  AVisiteur.TableSansLigne(3740, TInstanciateurSequenceGrille::kNomTable,
                           &TInstanciateurSequenceGrille::Instancier);
}

}  // namespace calvane
