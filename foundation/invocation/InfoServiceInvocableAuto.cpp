#include "foundation/invocation/InfoServiceInvocableAuto.h"

#include "foundation/invocation/SerialisateursParametres.h"

namespace calvane {

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TTableServiceInvocable& ATable) {
  FGuid = ATable.Guid;
  FNom = ATable.Nom;
  FTable = &ATable;
  for (const TMethodeTable& source : ATable.Methodes) {
    auto methode = std::make_unique<TInfoMethodeServiceInvocable>();
    methode->FNom = source.Nom;
    methode->FTaillePile = source.TaillePile;
    methode->FResultatDansEax = source.ResultatDansEax;
    methode->FAutorisationsSpeciales = source.AutorisationsSpeciales;
    methode->FOffsetInterface = source.OffsetInterface;
    methode->FConforme = true;  // made from the declaration itself
    for (const TParametreTable& p : source.Parametres) {
      auto info = std::make_unique<TInfoParametreServiceInvocable>(
          p.Nom, p.Offset, p.Modes, CreerSerialisateurParametre(*p.Type));
      info->FPlusieursParametres = p.PlusieursParametres;
      methode->FInfoParametres.FInfoParametres.push_back(std::move(info));
    }
    FMethodes.push_back(std::move(methode));
  }
}

}  // namespace calvane
