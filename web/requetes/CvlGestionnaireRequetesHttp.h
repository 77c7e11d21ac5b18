#pragma once

#include "web/requetes/GestionnaireRequetesHttpWeb.h"

namespace calvane {

// The request registry of a base served by this product: the web spaces' registry with the
// grade requests of the spaces (averages, report cards, transcripts, councils, appraisals and
// grade sheets) after its own reads. Main thread only.
class TCvlGestionnaireRequetesHttp : public TGestionnaireRequetesHttpWeb {
  CALVANE_CLASSE(TCvlGestionnaireRequetesHttp, TGestionnaireRequetesHttpWeb)

 public:
  using TGestionnaireRequetesHttpWeb::TGestionnaireRequetesHttpWeb;

  // A registry with its requests declared.
  static TRef<TCvlGestionnaireRequetesHttp> CreerRegistreCvl(
      TDependancesGestionnaireRequetesHttp ADependances, TDependancesListeUtilitaires AUtilitaires);

 protected:
  void DeclarerRequetesConsultation() override;

 private:
  // The handler of a grade request, or its stand-in until it is written.
  TRef<TRequeteHttpConsultation> CreerRequeteNotation(const std::string& ANom, const char* AClasse);
};

}  // namespace calvane
