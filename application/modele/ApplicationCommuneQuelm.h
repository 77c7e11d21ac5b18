#pragma once

#include "application/modele/ApplicationDBQuelm.h"

namespace calvane {

// The base of the server and administration applications: checks the platform before
// anything else runs and owns the process's interlocutor manager (registered under
// IGestionnaireInterlocuteurs while the objects exist).
class TApplicationCommuneQuelm : public TApplicationDBQuelm {
  CALVANE_CLASSE(TApplicationCommuneQuelm, TApplicationDBQuelm)

 public:
  using TApplicationDBQuelm::TApplicationDBQuelm;

  void CreerObjets() override;
  void LibererObjets() override;

  // The system is recent enough; nothing to check in the base.
  virtual void VerifierVersionWindows();
  // The XML DOM reads namespaced elements and selects nodes; raises Exception otherwise.
  virtual void VerifierMSXML();
};

}  // namespace calvane
