/*
 * Declares the link between a meeting and a guardian, and the table that searches it both ways.
 * Methods named Relations return row numbers of this table; those named Responsables or Rencontres
 * return numbers of the other two tables, so the results are not interchangeable although they
 * share one type.
 */
#pragma once

// The responsible persons who attend a meeting.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiRencontre;
class TXiResponsable;

// Has no session, pupil or teacher of its own: those are read from the meeting, so moving a
// meeting to another session needs no change here.
struct TypeRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroResponsable = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRencontreResponsable, (),
                      (Ident, NumeroRencontre, NumeroResponsable))
TReferences<TReference<&TypeRelationRencontreResponsable::NumeroRencontre, TXiRencontre>,
            TReference<&TypeRelationRencontreResponsable::NumeroResponsable, TXiResponsable>>
ReferencesArticle(const TypeRelationRencontreResponsable*);

// The two tables are held by reference and must outlive this one.
class TXiRelationRencontreResponsable : public TXiMrv<TypeRelationRencontreResponsable> {
  CALVANE_CLASSE(TXiRelationRencontreResponsable, TXiMrv<TypeRelationRencontreResponsable>)

 public:
  static std::unique_ptr<TXiRelationRencontreResponsable> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationRencontreResponsable(TXiRencontre& ARencontres, TXiResponsable& AResponsables);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeRencontre(uint32_t ARencontre);
  std::vector<uint32_t> RelationsDeResponsable(uint32_t AResponsable);
  // 0 when the guardian does not attend the meeting.
  uint32_t RelationDeRencontreEtResponsable(uint32_t ARencontre, uint32_t AResponsable);
  bool EstResponsableDeRencontre(uint32_t ARencontre, uint32_t AResponsable) {
    return RelationDeRencontreEtResponsable(ARencontre, AResponsable) != 0;
  }
  // Reads each link without testing that the guardian still exists in its own table.
  std::vector<uint32_t> ResponsablesDeRencontre(uint32_t ARencontre);
  // Covers meetings of every session, with no check that the meeting exists, unlike the session
  // queries below.
  std::vector<uint32_t> RencontresDeResponsable(uint32_t AResponsable);
  // The guardian's existing meetings of the session (for one pupil).
  std::vector<uint32_t> RencontresDeResponsableDansSession(uint32_t AResponsable,
                                                           uint32_t ASession);
  std::vector<uint32_t> RencontresDeResponsablePourEleve(uint32_t AResponsable, uint32_t AEleve,
                                                         uint32_t ASession);
  // The guardian meets the teacher about the pupil in the session.
  bool ARencontreAvecProfesseur(uint32_t ASession, uint32_t AResponsable, uint32_t AProfesseur,
                                uint32_t AEleve);

 private:
  TXiRencontre& FRencontres;
  TXiResponsable& FResponsables;
  // One index starts with the meeting, the other with the guardian, so either number alone is
  // enough for a search. Both come from CreerIndex and are not freed here.
  TIndex* FIndexRencontreResponsable;
  TIndex* FIndexResponsableRencontre;
};

}  // namespace calvane
