/*
 * Declares the row that holds one slot boundary time and the table that searches such rows by
 * session, place and position. Rows refer to their session by number, and the table keeps a
 * reference to the session table to declare that link.
 */
#pragma once

// The clock times of the slot boundaries of a council session's day.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiSessionConseil;

// Indexed by output: screen, then print.
using TBooleanArraySortie = std::array<bool, 2>;

// NumeroSession, PlaceDansJour and PositionPlage together form the key; the start and another
// position of the same slot are therefore separate rows.
struct TypeHoraireSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = TypePositionPlage::H_Debut;
  TDateTime Horaire = 0;
  // The braces set both outputs to false; InitialiserNouvelArticle turns them on for a new row.
  TBooleanArraySortie AffichageHeure{};
};
// Reflection sees only the members listed here, so a new field has to be added to this list too.
BOOST_DESCRIBE_STRUCT(TypeHoraireSession, (),
                      (Ident, NumeroSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure))
TReferences<TReference<&TypeHoraireSession::NumeroSession, TXiSessionConseil>> ReferencesArticle(
    const TypeHoraireSession*);

class TXiHoraireSession : public TXiMrv<TypeHoraireSession> {
  CALVANE_CLASSE(TXiHoraireSession, TXiMrv<TypeHoraireSession>)

 public:
  static std::unique_ptr<TXiHoraireSession> CreerDansBase(TBaseXi& ABase);
  explicit TXiHoraireSession(TXiSessionConseil& ASessions);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeHoraireSession& AArticle) const override;

  std::vector<uint32_t> HorairesDeSession(uint32_t ANumeroSession);
  uint32_t ChercherHoraire(uint32_t ANumeroSession, uint32_t APlace, TypePositionPlage APosition);
  // 0 when no row has that key.
  TDateTime Horaire(uint32_t ANumeroSession, uint32_t APlace, TypePositionPlage APosition);

 private:
  // Held by reference, so the session table must outlive this one.
  TXiSessionConseil& FSessions;
  TIndex* FIndexCle;
};

}  // namespace calvane
