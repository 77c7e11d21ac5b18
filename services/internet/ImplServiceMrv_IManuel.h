#pragma once

// The service of the teachers' digital textbooks. Every change of a key resets the textbook's
// exchange state, so that the textbook goes to the publisher again. Main thread only.

#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "services/interfaces/professeurs/ServiceIManuel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceIManuel : public TServiceMorvex, public virtual IServiceIManuel {
  CALVANE_CLASSE(TServiceIManuel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceIManuel)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_IMANUEL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceIManuel(CALVANE_PP_DECLARER_OPERATION_IMANUEL)
#undef CALVANE_PP_DECLARER_OPERATION_IMANUEL

      protected : void DeclarerProxies() override;

 private:
  TXiIManuel& Manuels() const;
  TXiRelationIManuelProprietaire& Proprietaires() const;
  TXiRelationIManuelRessource& Ressources() const;
  // The key's way from one owner to another, or out, inside the caller's transaction.
  void ChangerCle(uint32_t ANumeroIManuel, TypeGenreProprietaireIManuel AGenreProprietaire,
                  uint32_t ANumeroProprietaire, const std::string& ACleActivation);
  void ReinitialiserEtat(uint32_t ANumeroIManuel) {
    ModifierEtat(ANumeroIManuel, 0, 0);
  }
};

}  // namespace calvane
