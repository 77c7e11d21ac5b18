#include "application/connexion/CompatibiliteApplications.h"

#include <array>

namespace calvane {

TypeCompatibiliteApplications TesterCompatibilite(const TEnvoiHost& AHost, int32_t ANombreNumeros,
                                                  const TypeProduitsAcceptes& AProduitsAcceptes,
                                                  const TypeVersion& AVersion,
                                                  TypePaysDistribution ADistribution,
                                                  TypeModeDeconnexionApplicatif& ACause) {
  using C = TypeCompatibiliteApplications;
  const TypeVersion& serveur = AHost.FVersion;
  const bool egauxN = TypeVersion::Comparer(TypeVersion(serveur, ANombreNumeros),
                                            TypeVersion(AVersion, ANombreNumeros)) == 0;
  const bool egaux2 = TypeVersion::Comparer(TypeVersion(serveur, 2), TypeVersion(AVersion, 2)) == 0;
  const bool memeDistribution =
      AHost.FPaysDeDistribution == ADistribution ||
      (AHost.FGenreProduit == PQS_CALVANE && ADistribution == TypePaysDistribution::SUISSE);
  const auto produit = static_cast<uint32_t>(AHost.FGenreProduit);
  const bool produitAccepte = produit <= 15 && AProduitsAcceptes.Contient(AHost.FGenreProduit);
  if (!produitAccepte) {
    ACause = TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles;
    return C::CA_ApplicationsIncompatibles;
  }
  if (!memeDistribution) {
    ACause = TypeModeDeconnexionApplicatif::MDA_DistributionsIncompatibles;
    return C::CA_ApplicationsIncompatibles;
  }
  if (!egaux2) {
    ACause = TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles;
    return C::CA_ApplicationsIncompatibles;
  }
  const int comparaison = TypeVersion::Comparer(AVersion, serveur);
  if (comparaison == 0) return C::CA_MiseAJourInutile;
  if (comparaison < 0) {
    if (egauxN) return C::CA_MiseAJourPossible;
    ACause = TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles;
    return C::CA_MiseAJourObligatoire;
  }
  if (egauxN) return C::CA_VersionsCompatibles;
  ACause = TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles;
  return C::CA_VersionsIncompatibles;
}

std::string LibelleCompatibilite(TypeCompatibiliteApplications AResultat) {
  static constexpr std::array<const char*, 6> libelles = {
      "Mise à jour inutile",  "Mise à jour possible",   "Mise à jour obligatoire",
      "Versions compatibles", "Versions incompatibles", "Applications incompatibles"};
  const auto indice = static_cast<size_t>(AResultat);
  return indice < libelles.size() ? libelles[indice] : "???";
}

std::string LibelleCauseCompatibilite(TypeCompatibiliteApplications AResultat,
                                      TypeModeDeconnexionApplicatif ACause) {
  using C = TypeCompatibiliteApplications;
  if (AResultat == C::CA_MiseAJourInutile || AResultat == C::CA_MiseAJourPossible ||
      AResultat == C::CA_VersionsCompatibles)
    return {};
  switch (static_cast<int>(ACause)) {
    case 0:
    case 5:
      return "(Produits incompatibles)";
    case 6:
      return "(Versions incompatibles)";
    case 7:
      return "(Distributions incompatibles)";
    default:
      return "(" + std::to_string(static_cast<int>(ACause)) + ")";
  }
}

}  // namespace calvane
