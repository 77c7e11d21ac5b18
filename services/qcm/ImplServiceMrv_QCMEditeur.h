#pragma once

// The quiz publishers of a base: a publisher goes with the quizzes it wrote and those it owns,
// their runs and their files. Main thread only.

#include "schooldata/qcm/I_ServiceQCM.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceQCMEditeur : public TServiceMorvex, public virtual IServiceQCMEditeur {
  CALVANE_CLASSE(TServiceQCMEditeur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceQCMEditeur)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Neither a transaction nor a check of the name.
  void Creer(const std::string& ANomEditeur, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroQCMEditeur, TypeQCMEditeur& AQCMEditeur) override;
  void Supprimer(uint32_t ANumeroQCMEditeur) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiQCMEditeur& Editeurs() const;
};

}  // namespace calvane
