#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiRencontre;
class TXiSessionRencontre;

// The date and the label of a parent-teacher meeting session.
class TRequetesVisuRencontre : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuRencontre, TRequetesVisu)

 public:
  TRequetesVisuRencontre(TXiRencontre& ARencontres, TXiSessionRencontre& ASessions)
      : FRencontres(ARencontres), FSessions(ASessions) {}

  // The session's day in the display format, the short date without one; a
  // missing session raises EExceptionArticleInexistant.
  std::string DateSession(uint32_t ASession, std::string_view AFormat) const;
  // Trimmed; empty for a missing session.
  std::string LibelleSession(uint32_t ASession) const;

 private:
  [[maybe_unused]] TXiRencontre& FRencontres;
  TXiSessionRencontre& FSessions;
};

}  // namespace calvane
