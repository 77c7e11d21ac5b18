/*
 * Manages the base's description in two groups of fields. The five stored ones have numbered table
 * entries, setters that use Modifier, and a place in Champs; the five kept in memory are listed in
 * ChampsDerives instead. Setting the defaults also draws a new random identifier for the base.
 */
#include "schooldata/parametres/ParametresPropriete.h"

#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

// Entry 0 alone carries an extra argument; the others rely on the default form of Modificateur.
// Numbers 0 to 4 must match those the setters pass to ModPropriete.
const std::vector<TModificateur<TParametresPropriete>>& ModificateursPropriete() {
  static const std::vector<TModificateur<TParametresPropriete>> table = {
      Modificateur(0, "IdentificateurBase", &TParametresPropriete::SetIdentificateurBase,
                   {false, "PARIDENTIFICATEUR"}),
      Modificateur(1, "ProfesseurProprietaire", &TParametresPropriete::SetProfesseurProprietaire),
      Modificateur(2, "DateDerniereMAJSMS", &TParametresPropriete::SetDateDerniereMAJSMS),
      Modificateur(3, "DateReceptCNIL", &TParametresPropriete::SetDateReceptCNIL),
      Modificateur(4, "DateCNIL", &TParametresPropriete::SetDateCNIL),
  };
  return table;
}

const TModificateur<TParametresPropriete>& ModPropriete(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresPropriete>(ModificateursPropriete(), ANumero);
}

}  // namespace

void TParametresPropriete::SetIdentificateurBase(uint32_t AIdentificateurBase) {
  Modifier(ModPropriete(0), {}, FIdentificateurBase, AIdentificateurBase);
}

void TParametresPropriete::SetProfesseurProprietaire(uint32_t AProfesseurProprietaire) {
  Modifier(ModPropriete(1), {}, FProfesseurProprietaire, AProfesseurProprietaire);
}

void TParametresPropriete::SetDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) {
  Modifier(ModPropriete(2), {}, FDateDerniereMAJSMS, ADateDerniereMAJSMS);
}

void TParametresPropriete::SetDateReceptCNIL(TDateTime ADateReceptCNIL) {
  Modifier(ModPropriete(3), {}, FDateReceptCNIL, ADateReceptCNIL);
}

void TParametresPropriete::SetDateCNIL(TDateTime ADateCNIL) {
  Modifier(ModPropriete(4), {}, FDateCNIL, ADateCNIL);
}

void TParametresPropriete::AppliquerModification(int32_t AIndice,
                                                 const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresPropriete>(*this, ModificateursPropriete(), AIndice, AParametres);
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
    // Two bytes give 65536 equally likely values. Taking the remainder by 65535 instead of drawing
    // again would send both 0 and 65535 to 0, making it twice as likely.
    uint8_t octets[2];
    RemplirOctetsAleatoires(octets, sizeof octets);
    // The first byte is the low one: 0x34 then 0x12 gives 0x1234, or 4660. Two bytes of 0xFF give
    // 65535, the one result that causes another draw.
    const uint32_t valeur = octets[0] | (uint32_t{octets[1]} << 8);
    if (valeur < 65535) return valeur;
  }
}

// Each call draws another identifier, so it must not be run on a base that has to keep its number.
void TParametresPropriete::InitialiserValeursParDefaut() {
  FIdentificateurBase = NouvelIdentificateurBase();
  FDateDerniereMAJSMS = 0;
  FDateDerniereModification = 0;
  FCarteIdentite.clear();
}

// Lists exactly the fields whose setters use ModifierDerivee. None of them appears in Champs or in
// the change table.
void TParametresPropriete::ChampsDerives(TFluxChamps& AFlux) {
  AFlux.DateTime(FDateDerniereModification);
  AFlux.Texte(FCarteIdentite);
  AFlux.Integer(FTypeLecteur);
  AFlux.Texte(FNomSystemeBase);
  AFlux.Cardinal(FFlagSysteme);
}

}  // namespace calvane
