#pragma once

// The lesson contents and homework of each homework-book entry, in their order.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCahierDeTexte;
class TXiRelationDossierProgressionElement;

struct TypeRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  uint32_t NumeroCahierDeTexte = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  int32_t Ordre = 0;
  uint32_t NumeroRelationDossierProgressionElement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCahierDeTexteElement, (),
                      (Ident, NumeroCahierDeTexte, GenreElementCDT, NumeroElementCDT, Ordre,
                       NumeroRelationDossierProgressionElement))

class TXiRelationCahierDeTexteElement : public TXiMrv<TypeRelationCahierDeTexteElement> {
  CALVANE_CLASSE(TXiRelationCahierDeTexteElement, TXiMrv<TypeRelationCahierDeTexteElement>)

 public:
  static std::unique_ptr<TXiRelationCahierDeTexteElement> CreerDansBase(TBaseXi& ABase);
  TXiRelationCahierDeTexteElement(TXiCahierDeTexte& ACahiers,
                                  TXiRelationDossierProgressionElement& AProgressions);

  // The entry, the element by its kind (neither may be 0) and the progression element
  // it was taken from (0 when written in the entry).
  void DeclarerReferencements() override;

  // The elements of that kind of an entry, in their order (then by row number).
  std::vector<uint32_t> ElementsDeCahierDeTexte(uint32_t ANumeroCahierDeTexte,
                                                TypeGenreElementCDT AGenre);
  // The links of those elements, in the same order.
  std::vector<uint32_t> RelationsDeCahierDeTexte(uint32_t ANumeroCahierDeTexte,
                                                 TypeGenreElementCDT AGenre);
  // The rank of the entry's last element of that kind; -1 when it has none.
  int32_t OrdreMaximum(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre);
  // The links of the element, by row number.
  std::vector<uint32_t> RelationsDElement(TypeGenreElementCDT AGenre, uint32_t ANumeroElement);
  // The links handed out from that progression element, by row number; none for 0.
  std::vector<uint32_t> RelationsDeRelationDossierProgressionElement(uint32_t ARelation);
  // The entry that holds the element; 0 when none.
  uint32_t CahierDeTexteDElement(TypeGenreElementCDT AGenre, uint32_t ANumeroElement);

 private:
  TXiCahierDeTexte& FCahiers;
  TXiRelationDossierProgressionElement& FProgressions;
  TIndex* FIndexLien;
  TIndex* FIndexCahier;
  TIndex* FIndexElement;
  TIndex* FIndexProgression;
};

}  // namespace calvane
