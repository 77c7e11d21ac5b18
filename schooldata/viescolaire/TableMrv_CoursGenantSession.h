#pragma once

// The courses that clash with a council session, and whether they must be
// kept, may be dropped or are cancelled.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCours;
class TXiSessionConseil;

enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
BOOST_DESCRIBE_ENUM(TypePrioriteCoursGenant, pcgObligatoire, pcgNonObligatoire, pcgAnnule)

struct TypeCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
BOOST_DESCRIBE_STRUCT(TypeCoursGenantSession, (), (Ident, NumeroSession, NumeroCours, Priorite))
TReferences<TReference<&TypeCoursGenantSession::NumeroSession, TXiSessionConseil>,
            TReference<&TypeCoursGenantSession::NumeroCours, TXiCours>>
ReferencesArticle(const TypeCoursGenantSession*);

class TXiCoursGenantSession : public TXiMrv<TypeCoursGenantSession> {
  CALVANE_CLASSE(TXiCoursGenantSession, TXiMrv<TypeCoursGenantSession>)

 public:
  static std::unique_ptr<TXiCoursGenantSession> CreerDansBase(TBaseXi& ABase);
  TXiCoursGenantSession(TXiSessionConseil& ASessions, TXiCours& ACours);

  void DeclarerReferencements() override;

  // The row of the pair; 0 when none.
  uint32_t ChercherCoursGenant(uint32_t ANumeroSession, uint32_t ANumeroCours);
  // The course's rows, all sessions.
  std::vector<uint32_t> CoursGenantsDeCours(uint32_t ANumeroCours);
  // By priority, then course.
  std::vector<uint32_t> CoursGenantsDeSession(uint32_t ANumeroSession);
  // The courses of the session's rows, in course order.
  std::vector<uint32_t> NumerosCoursGenants(uint32_t ANumeroSession);
  // The courses that may disturb a session: neither councils nor parent courses, in table
  // order.
  void CoursCandidats(std::vector<uint32_t>& ACours) const;
  // A course without a row for the session counts as cancelled during it.
  TypePrioriteCoursGenant PrioriteDeCours(uint32_t ANumeroCours, uint32_t ANumeroSession);

 private:
  TXiSessionConseil& FSessions;
  TXiCours& FCours;
  TIndex* FIndexSessionCours;
  TIndex* FIndexCoursSession;
  TIndex* FIndexSessionPriorite;
};

}  // namespace calvane
