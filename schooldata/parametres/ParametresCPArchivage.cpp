#include "schooldata/parametres/ParametresCPArchivage.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/parametres/DossierParDefaut.h"

namespace calvane {

namespace {
using B = TParametresCPArchivage;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "ArchivageActif", &B::SetArchivageActif, {false, "ARCHIVAGEACTIF"}),
      Modificateur(1, "OptionsArchivage", &B::SetOptionsArchivage, {false, "OPTIONSARCHIVAGE"}),
      Modificateur(2, "HeureArchivage", &B::SetHeureArchivage, {false, "HEUREARCHIVAGE"}),
      Modificateur(3, "NombreArchivesMax", &B::SetNombreArchivesMax, {false, "NOMBREARCHIVESMAX"}),
      Modificateur(4, "RepertoireArchivage", &B::SetRepertoireArchivage,
                   {false, "REPERTOIREARCHIVAGE"}),
      Modificateur(5, "DateProchainArchivage", &B::SetDateProchainArchivage,
                   {false, "DATEPROCHAINARCHIVAGE"}),
      Modificateur(6, "AvecPhoto", &B::SetAvecPhoto, {false, "AVECPHOTO"}),
      Modificateur(7, "AvecDocJoint", &B::SetAvecDocJoint, {false, "AVECDOCJOINT"}),
      Modificateur(8, "AvecLettreType", &B::SetAvecLettreType, {false, "AVECLETTRETYPE"}),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresCPArchivage::SetArchivageActif(bool AArchivageActif) {
  Modifier(Mod(0), {}, FArchivageActif, AArchivageActif);
}

void TParametresCPArchivage::SetOptionsArchivage(const TypeOptionsArchivage& AOptionsArchivage) {
  Modifier(Mod(1), {}, FOptionsArchivage, AOptionsArchivage);
}

void TParametresCPArchivage::SetHeureArchivage(TDateTime AHeureArchivage) {
  Modifier(Mod(2), {}, FHeureArchivage, AHeureArchivage);
}

void TParametresCPArchivage::SetNombreArchivesMax(int32_t ANombreArchivesMax) {
  Modifier(Mod(3), {}, FNombreArchivesMax, ANombreArchivesMax);
}

void TParametresCPArchivage::SetRepertoireArchivage(const std::string& ARepertoireArchivage) {
  Modifier(Mod(4), {}, FRepertoireArchivage, ARepertoireArchivage);
}

void TParametresCPArchivage::SetDateProchainArchivage(TDateTime ADateProchainArchivage) {
  Modifier(Mod(5), {}, FDateProchainArchivage, ADateProchainArchivage);
}

void TParametresCPArchivage::SetAvecPhoto(bool AAvecPhoto) {
  Modifier(Mod(6), {}, FAvecPhoto, AAvecPhoto);
}

void TParametresCPArchivage::SetAvecDocJoint(bool AAvecDocJoint) {
  Modifier(Mod(7), {}, FAvecDocJoint, AAvecDocJoint);
}

void TParametresCPArchivage::SetAvecLettreType(bool AAvecLettreType) {
  Modifier(Mod(8), {}, FAvecLettreType, AAvecLettreType);
}

void TParametresCPArchivage::AppliquerModification(int32_t AIndice,
                                                   const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresCPArchivage::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FArchivageActif);
  AFlux.Ensemble(FOptionsArchivage);
  AFlux.DateTime(FHeureArchivage);
  AFlux.Integer(FNombreArchivesMax);
  AFlux.Texte(FRepertoireArchivage);
  AFlux.DateTime(FDateProchainArchivage);
  AFlux.Booleen(FAvecPhoto);
  AFlux.Booleen(FAvecDocJoint);
  AFlux.Booleen(FAvecLettreType);
}

void TParametresCPArchivage::InitialiserValeursParDefaut() {
  FArchivageActif = true;
  FOptionsArchivage = {oaQuotidien};
  FHeureArchivage = FHeure;
  FNombreArchivesMax = 15;
  FRepertoireArchivage = DossierParDefaut(*this, FSousDossier);
  // Today at that hour, even when the hour has passed.
  FDateProchainArchivage = std::floor(TUtilitaireDateTime::Maintenant()) + FHeure;
  FAvecPhoto = false;
  FAvecDocJoint = false;
  FAvecLettreType = false;
}

TParametresArchivage::TParametresArchivage() : TParametresCPArchivage("Archives", 1.0 / 3) {}

TParametresArchivageMonoposte::TParametresArchivageMonoposte()
    : TParametresCPArchivage("ArchivesMonoposte", 13.0 / 24) {}

}  // namespace calvane
