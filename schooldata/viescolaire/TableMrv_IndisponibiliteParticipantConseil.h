/*
 * Declares the row and the table that record when a council participant is unavailable. A row ties
 * one participant, identified by kind and number together, to a range of places in one session.
 * The lookups take those same keys and return lists of numbers rather than rows, and the table
 * works against the session table it is given at construction.
 */
#pragma once

// The ranges of session places at which a council participant cannot attend.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiSessionConseil;

enum TypeParticipantConseil : uint8_t { PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel };
BOOST_DESCRIBE_ENUM(TypeParticipantConseil, PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel)

struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeParticipantConseil GenreParticipant = PC_Professeur;
  uint32_t NumeroParticipant = 0;
};
// A field left out of this list is invisible to Boost.Describe reflection, so a new field goes
// both in the struct and here.
BOOST_DESCRIBE_STRUCT(TypeIndisponibiliteParticipantConseil, (),
                      (Ident, NumeroSession, PlaceDebut, PlaceFin, GenreParticipant,
                       NumeroParticipant))

class TXiIndisponibiliteParticipantConseil : public TXiMrv<TypeIndisponibiliteParticipantConseil> {
  CALVANE_CLASSE(TXiIndisponibiliteParticipantConseil,
                 TXiMrv<TypeIndisponibiliteParticipantConseil>)

 public:
  static std::unique_ptr<TXiIndisponibiliteParticipantConseil> CreerDansBase(TBaseXi& ABase);
  explicit TXiIndisponibiliteParticipantConseil(TXiSessionConseil& ASessions);

  void DeclarerReferencements() override;

  std::vector<uint32_t> IndisponibilitesDeParticipant(uint32_t ANumeroParticipant,
                                                      TypeParticipantConseil AGenre);
  // Ordered by kind, participant, last place.
  std::vector<uint32_t> IndisponibilitesDeSession(uint32_t ANumeroSession);
  // Every session when ANumeroSession is 0.
  std::vector<uint32_t> IndisponibilitesDeParticipantDansSession(uint32_t ANumeroParticipant,
                                                                 TypeParticipantConseil AGenre,
                                                                 uint32_t ANumeroSession);

 private:
  // A reference, bound at construction and never reseated: the session table must outlive this
  // one.
  TXiSessionConseil& FSessions;
  TIndex* FIndexSession;
  TIndex* FIndexParticipant;
};

}  // namespace calvane
