/*
 * Decides which post-read converters a base calls for, from its product and its version. A
 * constant table pairs each converter's name with a predicate, and NomsConvertisseursPostLecture
 * walks it from top to bottom, keeping the names whose predicate answers true. The order of the
 * table is therefore the order in which TRuzBaseMrv::InstancierParametres adds the converters to
 * its dictionary.
 */
#include "storage/cadre/ConvertisseursPostLectureMrv.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

namespace {

bool ConvertisseurToujours(uint8_t, const TypeVersion&) {
  return true;
}

bool ConvertisseurSousItemsB2I(uint8_t AProduit, const TypeVersion& AVersion) {
  return AProduit == PQS_CALVANE && AVersion < TypeVersion{12, 0, 0, 11};
}

bool ConvertisseurAvant24(uint8_t, const TypeVersion& AVersion) {
  return AVersion < TypeVersion{24};
}

bool ConvertisseurAvant24_0_5_14(uint8_t, const TypeVersion& AVersion) {
  return AVersion < TypeVersion{24, 0, 5, 14};
}

bool ConvertisseurAvant22_0_0_0(uint8_t, const TypeVersion& AVersion) {
  return AVersion < TypeVersion{22, 0, 0, 0};
}

constexpr std::array<TConvertisseurPostLectureMrv, 8> KConvertisseursPostLectureMrv = {{
    {"SuppressionArticlesVidesObsoletes", &ConvertisseurToujours},
    {"ConvertisseurGestionAbsenceEleveOuverte", &ConvertisseurToujours},
    {"SousItemB2ISelonConsignesNov2010", &ConvertisseurSousItemsB2I},
    {"MiseAJourBrevet2013", &ConvertisseurAvant24},
    {"MiseAJourBrevet2014", &ConvertisseurAvant24_0_5_14},
    {"CreerFichiersExternesPourPhotosAvant22_0_0", &ConvertisseurAvant22_0_0_0},
    {"C_Cvt_AbsenceFormatGEPAvant24", &ConvertisseurAvant24},
    {"C_Cvt_ReconstruireViolations", &ConvertisseurAvant24},
}};

}  // namespace

std::span<const TConvertisseurPostLectureMrv> ConvertisseursPostLectureMrv() {
  return KConvertisseursPostLectureMrv;
}

// The views point to string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> NomsConvertisseursPostLecture(uint8_t AProduit,
                                                            const TypeVersion& AVersion) {
  std::vector<std::string_view> noms;
  for (const TConvertisseurPostLectureMrv& convertisseur : KConvertisseursPostLectureMrv)
    if (convertisseur.Requis(AProduit, AVersion)) noms.push_back(convertisseur.Nom);
  return noms;
}

}  // namespace calvane
