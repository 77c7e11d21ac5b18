#pragma once

// The replacement requests sent to teachers for a cancelled course, and the
// letter each was sent with.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TXiAnnulationCours;
class TXiLettreEnvoyee;
class TXiProfesseur;

class TBaseXi;

struct TypeInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t NumeroAnnulation = 0;
  uint32_t SemaineRemplacement = 0;
  uint32_t NumeroProfesseur = 0;
  bool EstProfesseurExclu = false;
  uint32_t NumeroLettreEnvoyee = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfosDemandeRemplacement, (),
                      (Ident, NumeroAnnulation, SemaineRemplacement, NumeroProfesseur,
                       EstProfesseurExclu, NumeroLettreEnvoyee))
TReferences<TReference<&TypeInfosDemandeRemplacement::NumeroAnnulation, TXiAnnulationCours>,
            TReference<&TypeInfosDemandeRemplacement::NumeroProfesseur, TXiProfesseur>,
            TReference<&TypeInfosDemandeRemplacement::NumeroLettreEnvoyee, TXiLettreEnvoyee, false>>
ReferencesArticle(const TypeInfosDemandeRemplacement*);

// One request per cancellation, week and teacher.
class TXiInfosDemandeRemplacement : public TXiMrv<TypeInfosDemandeRemplacement> {
  CALVANE_CLASSE(TXiInfosDemandeRemplacement, TXiMrv<TypeInfosDemandeRemplacement>)

 public:
  static std::unique_ptr<TXiInfosDemandeRemplacement> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiInfosDemandeRemplacement(TXiAnnulationCours& AAnnulations, TXiProfesseur& AProfesseurs,
                              TXiLettreEnvoyee& ALettres);

  void DeclarerReferencements() override;

  // By week, then teacher.
  std::vector<uint32_t> DemandesDAnnulation(uint32_t AAnnulation);
  std::vector<uint32_t> DemandesDeLettre(uint32_t ALettre);
  std::vector<uint32_t> DemandesDeProfesseur(uint32_t AProfesseur);
  // Those of the cancellation whose week is one of ADomaine's.
  std::vector<uint32_t> DemandesDAnnulationSurDomaine(uint32_t AAnnulation,
                                                      const TypeDomaine& ADomaine);

 private:
  TXiAnnulationCours& FAnnulations;
  TXiProfesseur& FProfesseurs;
  TXiLettreEnvoyee& FLettres;
  TIndex* FIndexAnnulation;
  TIndex* FIndexLettre;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
