#pragma once

// Cancellations of a course in some weeks, each for one cause.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeCauseAnnulationCours : uint8_t {
  cacAbsence,
  cacManuelle,
  cacPourFairePlace,
  cacTemporaire,
  cacSubstitut,
  cacSessionConseil,
  cacConseilDeClasse,
  cacJourFerie,
  cacHistorique,
  cacCalvaneSuperposition
};
BOOST_DESCRIBE_ENUM(TypeCauseAnnulationCours, cacAbsence, cacManuelle, cacPourFairePlace,
                    cacTemporaire, cacSubstitut, cacSessionConseil, cacConseilDeClasse,
                    cacJourFerie, cacHistorique, cacCalvaneSuperposition)
// Two bytes, bit n for cause n.
using TypeCausesAnnulationCours = TEnsemble<TypeCauseAnnulationCours>;
// The causes kept as cancellation rows; the others are computed.
inline constexpr TypeCausesAnnulationCours CausesParAnnulation{
    cacAbsence,    cacManuelle,   cacPourFairePlace,
    cacTemporaire, cacHistorique, cacCalvaneSuperposition};

struct TypeAnnulationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeCauseAnnulationCours GenreCauseAnnulation = cacAbsence;
  uint32_t NumeroCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
BOOST_DESCRIBE_STRUCT(TypeAnnulationCours, (),
                      (Ident, NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation,
                       DomaineAnnulation))

class TXiAnnulationCours : public TXiMrv<TypeAnnulationCours> {
  CALVANE_CLASSE(TXiAnnulationCours, TXiMrv<TypeAnnulationCours>)

 public:
  TXiAnnulationCours() {
    FParCours = CreerIndex(true, {"NumeroCours", "GenreCauseAnnulation", "NumeroCauseAnnulation"});
    FParCause = CreerIndex(false, {"GenreCauseAnnulation"});
  }

  // The weeks of that cancellation; empty when there is none.
  TypeDomaine DomaineAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                uint32_t ANumeroCause) {
    TypeAnnulationCours cle;
    cle.NumeroCours = ACours;
    cle.GenreCauseAnnulation = ACause;
    cle.NumeroCauseAnnulation = ANumeroCause;
    const uint32_t numero = FParCours->ChercherNumero(cle, 3);
    return numero ? Donnees(numero).DomaineAnnulation : TypeDomaine();
  }
  // The union of the weeks of the course's cancellations of those causes.
  TypeDomaine DomaineAnnulationsParCauses(uint32_t ACours, TypeCausesAnnulationCours ACauses) {
    TypeAnnulationCours cle;
    cle.NumeroCours = ACours;
    TypeDomaine domaine;
    for (uint32_t numero : FParCours->NumerosPourCle(cle, 1))
      if (ACauses.Contient(Donnees(numero).GenreCauseAnnulation))
        domaine.AjouterDomaine(Donnees(numero).DomaineAnnulation);
    return domaine;
  }
  std::vector<uint32_t> AnnulationsDeGenre(TypeCauseAnnulationCours ACause) {
    TypeAnnulationCours cle;
    cle.GenreCauseAnnulation = ACause;
    return FParCause->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FParCours;
  TIndex* FParCause;
};

}  // namespace calvane
