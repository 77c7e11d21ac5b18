#include "schooldata/parametres/ParametresPropriete.h"

#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {
using B = TParametresPropriete;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "IdentificateurBase", &B::SetIdentificateurBase,
                   {false, "PARIDENTIFICATEUR"}),
      Modificateur(1, "ProfesseurProprietaire", &B::SetProfesseurProprietaire),
      Modificateur(2, "DateDerniereMAJSMS", &B::SetDateDerniereMAJSMS),
      Modificateur(3, "DateReceptCNIL", &B::SetDateReceptCNIL),
      Modificateur(4, "DateCNIL", &B::SetDateCNIL),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresPropriete::SetIdentificateurBase(uint32_t AIdentificateurBase) {
  Modifier(Mod(0), {}, FIdentificateurBase, AIdentificateurBase);
}

void TParametresPropriete::SetProfesseurProprietaire(uint32_t AProfesseurProprietaire) {
  Modifier(Mod(1), {}, FProfesseurProprietaire, AProfesseurProprietaire);
}

void TParametresPropriete::SetDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) {
  Modifier(Mod(2), {}, FDateDerniereMAJSMS, ADateDerniereMAJSMS);
}

void TParametresPropriete::SetDateReceptCNIL(TDateTime ADateReceptCNIL) {
  Modifier(Mod(3), {}, FDateReceptCNIL, ADateReceptCNIL);
}

void TParametresPropriete::SetDateCNIL(TDateTime ADateCNIL) {
  Modifier(Mod(4), {}, FDateCNIL, ADateCNIL);
}

void TParametresPropriete::AppliquerModification(int32_t AIndice,
                                                 const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresPropriete::Champs(TFluxChamps& AFlux) {
  AFlux.Cardinal(FIdentificateurBase);
  AFlux.Cardinal(FProfesseurProprietaire);
  AFlux.DateTime(FDateDerniereMAJSMS);
  AFlux.DateTime(FDateReceptCNIL);
  AFlux.DateTime(FDateCNIL);
}

uint32_t TParametresPropriete::NouvelIdentificateurBase() {
  // 65535 is drawn again, so that every number below it is equally likely.
  for (;;) {
    uint8_t octets[2];
    RemplirOctetsAleatoires(octets, sizeof octets);
    const uint32_t valeur = octets[0] | (uint32_t{octets[1]} << 8);
    if (valeur < 65535) return valeur;
  }
}

void TParametresPropriete::InitialiserValeursParDefaut() {
  FIdentificateurBase = NouvelIdentificateurBase();
  FDateDerniereMAJSMS = 0;
  FDateDerniereModification = 0;
  FCarteIdentite.clear();
}

void TParametresPropriete::ChampsDerives(TFluxChamps& AFlux) {
  AFlux.DateTime(FDateDerniereModification);
  AFlux.Texte(FCarteIdentite);
  AFlux.Integer(FTypeLecteur);
  AFlux.Texte(FNomSystemeBase);
  AFlux.Cardinal(FFlagSysteme);
}

}  // namespace calvane
