#pragma once

// The pupils' service of a school base. Its operations wait for the pupils' own rules: until
// then each refuses as not applicable, so that the base's loading keeps doing its own change.
// It registers both of its interfaces with the row numbers and rows they carry. Main thread
// only.

#include <string_view>
#include <vector>

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEleve : public TServiceMorvex,
                      public TServiceEleveNonApplicable,
                      public virtual IServicePhotoEleve {
  CALVANE_CLASSE(TServiceEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEleve, IServicePhotoEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStreamPhoto) override;
  void LirePhotos(const std::vector<uint32_t>& ANumerosEleves,
                  std::vector<uint8_t>& AStreamPhotos) override;

  // Row numbers and rows of the interfaces that travel as Idents or as whole rows of the
  // base's stored tables, declared on their descriptions.
  void DeclarerSerialisateurs(IInfoServiceInvocable& AEleve, IInfoServiceInvocable& APhoto) const;

 protected:
  void DeclarerProxies() override;
};

// The parameters of the pupils' service that carry row numbers: method, parameter path and
// table name, in method order.
struct TParametreNumeroEleve {
  std::string_view Methode;
  std::string Parametre;
  std::string_view Table;
};
std::vector<TParametreNumeroEleve> NumerosArticlesServiceEleve();

}  // namespace calvane
