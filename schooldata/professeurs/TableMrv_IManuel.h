#pragma once

// The digital textbooks a teacher has registered.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;

struct TypeIManuel {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  std::string Titre;
  std::string EAN;
  std::string UrlCouverture;
  bool ExistePourEleves = false;
  TDateTime DateDernierEnvoi = 0;
  int32_t Statut = 0;
};
BOOST_DESCRIBE_STRUCT(TypeIManuel, (),
                      (Ident, NumeroProfesseur, Titre, EAN, UrlCouverture, ExistePourEleves,
                       DateDernierEnvoi, Statut))
TReferences<TReference<&TypeIManuel::NumeroProfesseur, TXiProfesseur>> ReferencesArticle(
    const TypeIManuel*);

class TXiIManuel : public TXiMrv<TypeIManuel> {
  CALVANE_CLASSE(TXiIManuel, TXiMrv<TypeIManuel>)

 public:
  static std::unique_ptr<TXiIManuel> CreerDansBase(TBaseXi& ABase);
  explicit TXiIManuel(TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ManuelsDeProfesseur(uint32_t ANumeroProfesseur);
  // Whether one of the teacher's textbooks has a status other than 4.
  bool ProfesseurAvecManuelActif(uint32_t ANumeroProfesseur);

 private:
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
