#pragma once

// The class councils: one council session held for one course.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;

class TXiCours;
class TXiSessionConseil;

struct TypeConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  double ClotureNotes = 0;
  TColor CouleurConseil = 0;
  // Held in memory only.
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeConseilDeClasse, (),
                      (Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil, EstExtrait))
TReferences<TReference<&TypeConseilDeClasse::NumeroSession, TXiSessionConseil>,
            TReference<&TypeConseilDeClasse::NumeroCours, TXiCours>>
ReferencesArticle(const TypeConseilDeClasse*);

class TXiConseilDeClasse : public TXiMrv<TypeConseilDeClasse> {
  CALVANE_CLASSE(TXiConseilDeClasse, TXiMrv<TypeConseilDeClasse>)

 public:
  static std::unique_ptr<TXiConseilDeClasse> CreerDansBase(TBaseXi& ABase);
  TXiConseilDeClasse(TXiSessionConseil& ASessions, TXiCours& ACours);

  void DeclarerReferencements() override;
  // New councils come extracted, in the colour of button faces.
  void InitialiserNouvelArticle(TypeConseilDeClasse& AArticle) const override;

  // The council the course carries; 0 when none.
  uint32_t ConseilDeCours(uint32_t ANumeroCours);
  // The session's councils, the extracted ones first.
  std::vector<uint32_t> ConseilsDeSession(uint32_t ANumeroSession);
  // 0 when the council does not exist.
  uint32_t SessionDeConseil(uint32_t ANumeroConseil) const;
  uint32_t CoursDeConseil(uint32_t ANumeroConseil) const;

 private:
  TXiSessionConseil& FSessions;
  TXiCours& FCours;
  TIndex* FIndexSessionCours;
  TIndex* FIndexCours;
  TIndex* FIndexSessionExtrait;
};

}  // namespace calvane
