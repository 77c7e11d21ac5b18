/*
 * Gives an establishment's name, its town, or both in one line with the RNE number and acronym.
 * Name, acronym and RNE number are read from the establishment row, while the town comes from the
 * address request, which Ville and NomComplet share through one helper.
 */
#include "schooldata/visu/RequetesVisu_Etablissement.h"

#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/etablissements/Requetes_Etablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// Does not check the number itself: both callers make sure beforehand that the establishment
// exists.
std::string VilleDEtablissementVisu(const TRequetesEtablissement& ARequetes, uint32_t ANumero) {
  TypeInfosAdresse adresse;
  ARequetes.InfosAdresseEtablissement(ANumero, adresse);
  return adresse.Ville;
}

}  // namespace

std::string TRequetesVisuEtablissement::Nom(uint32_t ANumero) const {
  const TypeEtablissement* ligne = ANumero == 0 ? nullptr : FEtablissements.Article(ANumero, 0);
  return ligne ? ligne->Nom : std::string();
}

std::string TRequetesVisuEtablissement::Ville(uint32_t ANumero) const {
  if (ANumero == 0 || !FEtablissements.ArticleExiste(ANumero)) return {};
  return std::string(SansBlancsVisu(VilleDEtablissementVisu(FRequetes, ANumero)));
}

std::string TRequetesVisuEtablissement::NomComplet(uint32_t ANumero, bool AAvecRNE,
                                                   bool AAvecVille) const {
  const TypeEtablissement* ligne = ANumero == 0 ? nullptr : FEtablissements.Article(ANumero, 0);
  if (!ligne) return {};
  std::string texte;
  // Each optional part brings its own separator, so an absent part leaves no stray dash or space.
  // With an acronym "LGT", the name "Pasteur", the town "Lille" and no RNE number, the text is
  // "LGT Pasteur - Lille".
  if (AAvecRNE && !ligne->NumeroRNE.empty()) texte += ligne->NumeroRNE + " - ";
  if (!ligne->Sigle.empty()) texte += ligne->Sigle + " ";
  texte += ligne->Nom;
  if (AAvecVille) {
    const std::string ville = VilleDEtablissementVisu(FRequetes, ANumero);
    if (!ville.empty()) texte += " - " + ville;
  }
  return texte;
}

}  // namespace calvane
