#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

namespace calvane {

// The programs of the maker, as bases, hosts and applications name them (one byte).
enum TypeProduitQuelmSorbalint : uint8_t {
  PQS_NONASSIGNE = 0,
  PQS_MORVEX = 1,
  PQS_ZAV = 2,
  PQS_CALVANE = 3,
  PQS_OV = 4,
  PQS_BASEUTILISATEUR = 5,
  PQS_CSTEST = 6,
  PQS_OUTIL = 8,
};
BOOST_DESCRIBE_ENUM(TypeProduitQuelmSorbalint, PQS_NONASSIGNE, PQS_MORVEX, PQS_ZAV, PQS_CALVANE,
                    PQS_OV, PQS_BASEUTILISATEUR, PQS_CSTEST, PQS_OUTIL)

// The display name of a product: "ZAV", "CALVANE", "ORVELANDISKAR"; empty for the others.
std::string NomProduit(TypeProduitQuelmSorbalint AProduit);

// The country the program is distributed in: a process-wide byte, 0 at start-up,
// whose low seven bits select the country.
uint8_t PaysDistribution();
void DefinirPaysDistribution(uint8_t APays);
void ReinitialiserPaysDistribution();
// Two-letter code of a country value ("fr", "it", "be", "ch", "nl", "al", "en",
// "ar"); empty for an unknown one.
std::string CodePays(uint8_t APays);
std::string CodePaysDistribution();

}  // namespace calvane
