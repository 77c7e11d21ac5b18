#include "schooldata/parametres/ParametresMrv.h"

#include <any>

namespace calvane {

TRef<ICustomParametre> CreerParametreDeType(TypeValeurParametre AType,
                                            const TValeurParametre& AValeur,
                                            const std::string& ANom) {
  switch (AType) {
    case TypeValeurParametre::Booleen:
      return CreerParametreBooleen(std::get<bool>(AValeur), ANom).get();
    case TypeValeurParametre::Integer:
      return CreerParametreInteger(std::get<int32_t>(AValeur), ANom).get();
    case TypeValeurParametre::Cardinal:
      return CreerParametreCardinal(std::get<uint32_t>(AValeur), ANom).get();
    case TypeValeurParametre::DateTime:
      return CreerParametreDateTime(std::get<double>(AValeur), ANom).get();
    case TypeValeurParametre::Real:
      return CreerParametreReal(std::get<double>(AValeur), ANom).get();
    case TypeValeurParametre::String:
      return CreerParametreString(std::get<std::string>(AValeur), ANom).get();
    case TypeValeurParametre::Int64:
      return CreerParametreInt64(std::get<int64_t>(AValeur), ANom).get();
  }
  return {};
}

TValeurParametre LireParametreDeType(const TDictionnaireParametres& ADictionnaire,
                                     TypeValeurParametre AType, const std::string& ANom) {
  switch (AType) {
    case TypeValeurParametre::Booleen:
      return ADictionnaire.GetBooleen(ANom);
    case TypeValeurParametre::Integer:
      return ADictionnaire.GetInteger(ANom);
    case TypeValeurParametre::Cardinal:
      return ADictionnaire.GetCardinal(ANom);
    case TypeValeurParametre::DateTime:
      return ADictionnaire.GetDateTime(ANom);
    case TypeValeurParametre::Real:
      return ADictionnaire.GetReal(ANom);
    case TypeValeurParametre::String:
      return ADictionnaire.GetString(ANom);
    case TypeValeurParametre::Int64:
      return ADictionnaire.GetInt64(ANom);
  }
  return {};
}

void TParametresMrv::ApresStockage(int32_t ANumero, std::string_view ANom,
                                   std::span<const std::string_view> ASelecteurs,
                                   std::span<const int32_t> AValeursSelecteurs,
                                   TypeValeurParametre AType, const TValeurParametre& AValeur,
                                   bool ARecalcule, std::string_view ANotification) {
  if (ARecalcule) RecalculerValeursDerivees();
  if (!ModificationAutorisee()) {
    TypeTableauParametres parametres;
    for (size_t i = 0; i < ASelecteurs.size() && i < AValeursSelecteurs.size(); ++i)
      parametres.push_back(
          CreerParametreInteger(AValeursSelecteurs[i],
                                "A" + std::string(ASelecteurs[i]) + std::string(ANom))
              .get());
    parametres.push_back(CreerParametreDeType(AType, AValeur, "A" + std::string(ANom)));
    EnregistrerModification(ANumero, parametres, false);
  }
  if (!ANotification.empty() && FPublisher) {
    std::any argument;
    FPublisher->NotifierParametreBase(*this, cNotifApresModification, argument, ANotification);
  }
}

}  // namespace calvane
