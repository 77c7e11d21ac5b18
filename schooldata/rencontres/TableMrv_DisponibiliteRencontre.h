#pragma once

// When the participants of a parent-teacher meeting session cannot attend.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiSessionRencontre;

enum TypeGenreRencontre : uint8_t {
  GR_Aucun,
  GR_Session,
  GR_Professeur,
  GR_Responsable,
  GR_Rencontre
};
BOOST_DESCRIBE_ENUM(TypeGenreRencontre, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable,
                    GR_Rencontre)

// The minutes of a day, 45 sets of 32: minute m is bit m mod 32 of word m div 32; a set bit
// means unavailable.
using TypeIndisponibiliteRencontre = std::array<uint32_t, 45>;

// The minute is set. A minute past the day (a session's start plus length read from a stored row
// may pass 1439) is available.
bool EstMinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute);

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

// One row per session and element (the session itself, a teacher, a guardian or a meeting), the
// element found in the table of its kind.
class TXiDisponibiliteRencontre : public TXiMrv<TypeDisponibiliteRencontre> {
  CALVANE_CLASSE(TXiDisponibiliteRencontre, TXiMrv<TypeDisponibiliteRencontre>)

 public:
  static std::unique_ptr<TXiDisponibiliteRencontre> CreerDansBase(TBaseXi& ABase);
  // Keeps the sessions' table for its whole life; the other elements are found through
  // their kind's table.
  explicit TXiDisponibiliteRencontre(TXiSessionRencontre& ASessions);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement);
  // False with every minute available when the element has no row in the session.
  bool LireIndisponibilites(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
                            TypeIndisponibiliteRencontre& AIndisponibilites);
  std::vector<uint32_t> DisponibilitesDeSession(uint32_t ASession);
  // In every session.
  std::vector<uint32_t> DisponibilitesDElement(TypeGenreRencontre AGenre, uint32_t AElement);
  std::vector<uint32_t> DisponibilitesDeResponsable(uint32_t AResponsable) {
    return DisponibilitesDElement(GR_Responsable, AResponsable);
  }

 private:
  TXiSessionRencontre& FSessions;
  TIndex* FIndexSession;
  TIndex* FIndexElement;
};

}  // namespace calvane
