#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace calvane {

// The country a program is distributed in, as host descriptions name it.
enum class TypePaysDistribution : uint8_t {
  FRANCE = 0,
  ITALIE = 1,
  BELGIQUE = 2,
  SUISSE = 3,
  PAYSBAS = 4,
  ALLEMAGNE = 5,
  ANGLETERRE = 6,
  MAROC = 7,
};

// The cause of an orderly disconnection, sent to the peer and raised locally.
enum class TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun = 0,
  MDA_Silencieux = 1,
  MDA_DeconnexionParAdministrateur = 2,
  MDA_ArretFonctionServeur = 4,
  MDA_ProduitsIncompatibles = 5,
  MDA_VersionsIncompatibles = 6,
  MDA_DistributionsIncompatibles = 7,
  MDA_AdresseIpInterdite = 8,
  MDA_AdresseIpInterditeACeTypeDeClient = 9,
  MDA_AdresseIpBlacklistee = 10,
  MDA_DeconnexionParAdministrateurAvantRedemarrage = 11,
  MDA_DeconnexionSurMiseEnVeille = 12,
  MDA_DeconnexionSurChangementSessionWindows = 13,
  MDA_TypeClientIncompatible = 14,
};
BOOST_DESCRIBE_ENUM(TypeModeDeconnexionApplicatif, MDA_Aucun, MDA_Silencieux,
                    MDA_DeconnexionParAdministrateur, MDA_ArretFonctionServeur,
                    MDA_ProduitsIncompatibles, MDA_VersionsIncompatibles,
                    MDA_DistributionsIncompatibles, MDA_AdresseIpInterdite,
                    MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee,
                    MDA_DeconnexionParAdministrateurAvantRedemarrage,
                    MDA_DeconnexionSurMiseEnVeille, MDA_DeconnexionSurChangementSessionWindows,
                    MDA_TypeClientIncompatible)

// What a host description says of the peer's program against this one.
enum class TypeCompatibiliteApplications : uint8_t {
  CA_MiseAJourInutile = 0,
  CA_MiseAJourPossible = 1,
  CA_MiseAJourObligatoire = 2,
  CA_VersionsCompatibles = 3,
  CA_VersionsIncompatibles = 4,
  CA_ApplicationsIncompatibles = 5,
};
BOOST_DESCRIBE_ENUM(TypeCompatibiliteApplications, CA_MiseAJourInutile, CA_MiseAJourPossible,
                    CA_MiseAJourObligatoire, CA_VersionsCompatibles, CA_VersionsIncompatibles,
                    CA_ApplicationsIncompatibles)

}  // namespace calvane
