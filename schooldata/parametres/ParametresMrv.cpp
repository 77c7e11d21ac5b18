#include "schooldata/parametres/ParametresMrv.h"

#include <any>

#include "foundation/parametres/MethodesBooleen.h"
#include "foundation/parametres/MethodesByteArray.h"
#include "foundation/parametres/MethodesCardinal.h"
#include "foundation/parametres/MethodesDateTime.h"
#include "foundation/parametres/MethodesInt64.h"
#include "foundation/parametres/MethodesInteger.h"
#include "foundation/parametres/MethodesReal.h"
#include "foundation/parametres/MethodesString.h"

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
    case TypeValeurParametre::ByteArray:
      return CreerParametreByteArray(std::get<std::vector<uint8_t>>(AValeur), ANom).get();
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
    case TypeValeurParametre::ByteArray:
      return ADictionnaire.GetByteArray(ANom);
  }
  return {};
}

namespace {
template <class M, class X>
void Champ(bool AEcriture, X& AValeur, IFormatter& AFormateur,
           const TCustomFormatSerialisation& AFormat) {
  if (AEcriture)
    M::Serialiser(AValeur, AFormateur, AFormat);
  else
    AValeur = M::Deserialiser(AFormateur, AFormat);
}
}  // namespace

void TFluxChamps::Booleen(bool& AValeur) {
  Champ<TMethodesBooleen>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::Cardinal(uint32_t& AValeur) {
  Champ<TMethodesCardinal>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::Integer(int32_t& AValeur) {
  Champ<TMethodesInteger>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::Int64(int64_t& AValeur) {
  Champ<TMethodesInt64>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::DateTime(double& AValeur) {
  Champ<TMethodesDateTime>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::Reel(double& AValeur) {
  Champ<TMethodesReal>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::Octets(std::vector<uint8_t>& AValeur) {
  Champ<TMethodesByteArray>(FEcriture, AValeur, FFormateur, FFormat);
}
void TFluxChamps::Guid(TGUID& AValeur) {
  if (FEcriture)
    FFormateur.EcrireGUID(AValeur);
  else
    FFormateur.LireGUID(AValeur);
}
void TFluxChamps::Duree(TypeDuree& AValeur) {
  double jours = static_cast<double>(AValeur);
  Champ<TMethodesReal>(FEcriture, jours, FFormateur, FFormat);
  AValeur = TypeDuree(jours);
}
void TFluxChamps::Domaine(TypeDomaine& AValeur) {
  int64_t mot = static_cast<int64_t>(AValeur.Mot());
  Int64(mot);
  AValeur = TypeDomaine::DepuisMot(static_cast<uint64_t>(mot));
}
void TFluxChamps::Texte(std::string& AValeur) {
  Champ<TMethodesString>(FEcriture, AValeur, FFormateur, FFormat);
}

void TParametresMrv::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  TParametresBase::Serialiser(AFormateur, AFormat);
  TFluxChamps flux(AFormateur, AFormat, true);
  Champs(flux);
}

void TParametresMrv::Deserialiser(IFormatter& AFormateur,
                                  const TCustomFormatSerialisation& AFormat) {
  TParametresBase::Deserialiser(AFormateur, AFormat);
  TFluxChamps flux(AFormateur, AFormat, false);
  Champs(flux);
  VerifierValeursLues();
}

void TParametresMrv::SerialiserRollback(IFormatter& AFormateur,
                                        const TCustomFormatSerialisation& AFormat) {
  Serialiser(AFormateur, AFormat);
  TFluxChamps flux(AFormateur, AFormat, true);
  ChampsDerives(flux);
}

void TParametresMrv::DeserialiserRollback(IFormatter& AFormateur,
                                          const TCustomFormatSerialisation& AFormat) {
  Deserialiser(AFormateur, AFormat);
  TFluxChamps flux(AFormateur, AFormat, false);
  ChampsDerives(flux);
}

void TParametresMrv::DeserialiserPersistance(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  Deserialiser(AFormateur, AFormat);
  RecalculerValeursDerivees();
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
    // The new value, as it travels in a recorded change.
    std::any argument = AValeur;
    FPublisher->NotifierParametreBase(*this, cNotifApresModification, argument, ANotification);
  }
}

}  // namespace calvane
