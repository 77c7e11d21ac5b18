#pragma once

// The import of the national competence reference ("competences.xml") and
// the default-rows managers of its stages and pillars. The reference file
// reader is not in this program yet: they are registered where a load needs
// them and do nothing until then.

#include "foundation/stockage/DictionnaireConvertisseurs.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"

namespace calvane {

// Run after the whole base is read (bases before 21).
class TImportateurCompetence : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TImportateurCompetence, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  static constexpr const char* kNomConvertisseur = "XMLCompetences";
  void Executer(TRef<IErreur>&) override {}
};

class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxBaseCompetence, TGestionnaireArticlesInitiaux)
};

class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxPalier, TGestionnaireArticlesInitiaux)
};

}  // namespace calvane
