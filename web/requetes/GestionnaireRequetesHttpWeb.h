#pragma once

#include <initializer_list>
#include <memory>

#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

class TBaseXiMrv;

// The request registry of a base published on the web spaces: the session steps and writes of
// the registry, the read requests of the spaces, and the helpers that every request of the
// base shares. Main thread only.
class TGestionnaireRequetesHttpWeb : public TGestionnaireRequetesHttp {
  CALVANE_CLASSE(TGestionnaireRequetesHttpWeb, TGestionnaireRequetesHttp)

 public:
  // The base must be a school base (TBaseXiMrv); the dialogue of the helpers is the one of
  // ADependances.
  TGestionnaireRequetesHttpWeb(TDependancesGestionnaireRequetesHttp ADependances,
                               TDependancesListeUtilitaires AUtilitaires);
  ~TGestionnaireRequetesHttpWeb() override;

  // A registry with its requests declared.
  static TRef<TGestionnaireRequetesHttpWeb> CreerRegistreWeb(
      TDependancesGestionnaireRequetesHttp ADependances, TDependancesListeUtilitaires AUtilitaires);

  TListeUtilitaires& Utilitaires() const { return *FUtilitaire; }

 protected:
  // The tabs a declared request is open to; every tab when it names none.
  static TypeEnsembleOngletsHttp EnsembleOnglets(
      std::initializer_list<TypeGenreOngletInternet> AOnglets);

  void DeclarerRequetesConsultation() override;
  TRef<TRequeteHttpConsultation> CreerRequeteNathan(
      TypeRequeteNathan AGenre, TRef<IEchangesIManuelNathan> AEchanges) override;
  TRef<TRequeteHttpSaisie> CreerRequeteSaisie(int32_t AGenreSaisie, bool AAttendreReponse,
                                              bool AAvecTrace) override;

 private:
  TRef<TListeUtilitaires> FUtilitaire;
};

}  // namespace calvane
