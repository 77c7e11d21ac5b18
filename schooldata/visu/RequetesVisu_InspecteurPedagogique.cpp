/*
 * Formats an inspector's title and name and gives the number of the contact record. Each public
 * lookup treats number 0 and a number without a row alike, returning an empty text or 0.
 */
#include "schooldata/visu/RequetesVisu_InspecteurPedagogique.h"

#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

std::string TRequetesVisuInspecteurPedagogique::Civilite(uint32_t ANumero) const {
  const TypeInspecteurPedagogique* ligne =
      ANumero == 0 ? nullptr : FInspecteurs.Article(ANumero, 0);
  return ligne ? FCivilites.Civilite(ligne->NumeroCivilite) : std::string();
}

// Works on a row already fetched, so it needs no existence test. The row holds only the title's
// number, which is resolved to text before the mode decides how title, surname and first name are
// combined.
std::string TRequetesVisuInspecteurPedagogique::NomSelonMode(
    const TypeInspecteurPedagogique& AInspecteur, int32_t AMode) const {
  const std::string civilite = FCivilites.Civilite(AInspecteur.NumeroCivilite);
  return NomSelonModeNomEtPrenom(
      {.Civilite = civilite, .Nom = AInspecteur.Nom, .Prenom = AInspecteur.Prenom}, AMode);
}

std::string TRequetesVisuInspecteurPedagogique::Nom(uint32_t ANumero, int32_t AMode) const {
  const TypeInspecteurPedagogique* ligne =
      ANumero == 0 ? nullptr : FInspecteurs.Article(ANumero, 0);
  return ligne ? NomSelonMode(*ligne, AMode) : std::string();
}

uint32_t TRequetesVisuInspecteurPedagogique::FicheDIndividu(uint32_t ANumero) const {
  const TypeInspecteurPedagogique* inspecteur =
      ANumero == 0 ? nullptr : FInspecteurs.Article(ANumero, 0);
  // A result of 0 can mean a missing inspector as well as a row whose own number is 0; callers
  // cannot tell them apart.
  return inspecteur ? inspecteur->NumeroCoordonnees : 0;
}

}  // namespace calvane
