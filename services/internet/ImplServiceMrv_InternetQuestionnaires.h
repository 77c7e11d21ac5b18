#pragma once

// The questionnaires of the news items: a deleted answer list leaves its news items without one
// and takes its items; the answers given stay with their news item. Main thread only.

#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_PP_DECLARER_OPERATION_QUESTIONNAIRES(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

class TServiceInternetEnumere : public TServiceMorvex, public virtual IServiceInternetEnumere {
  CALVANE_CLASSE(TServiceInternetEnumere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetEnumere)

 public:
  using TServiceMorvex::TServiceMorvex;
  CALVANE_METHODES_IServiceInternetEnumere(CALVANE_PP_DECLARER_OPERATION_QUESTIONNAIRES)

      protected : void DeclarerProxies() override;
};

class TServiceInternetListeReponse : public TServiceMorvex,
                                     public virtual IServiceInternetListeReponse {
  CALVANE_CLASSE(TServiceInternetListeReponse, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetListeReponse)

 public:
  using TServiceMorvex::TServiceMorvex;
  CALVANE_METHODES_IServiceInternetListeReponse(CALVANE_PP_DECLARER_OPERATION_QUESTIONNAIRES)

      protected : void DeclarerProxies() override;
};

class TServiceInternetReponseQuest : public TServiceMorvex,
                                     public virtual IServiceInternetReponseQuest {
  CALVANE_CLASSE(TServiceInternetReponseQuest, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetReponseQuest)

 public:
  using TServiceMorvex::TServiceMorvex;
  CALVANE_METHODES_IServiceInternetReponseQuest(CALVANE_PP_DECLARER_OPERATION_QUESTIONNAIRES)

      protected : void DeclarerProxies() override;
};

#undef CALVANE_PP_DECLARER_OPERATION_QUESTIONNAIRES

}  // namespace calvane
