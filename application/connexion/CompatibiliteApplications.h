#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "transport/communication/EnvoiHost.h"
#include "transport/communication/TypesCommunication.h"

namespace calvane {

// Products accepted of a data server, by product number (0 to 15).
using TypeProduitsAcceptes = TEnsemble<TypeProduitQuelmSorbalint, PQS_NONASSIGNE,
                                       static_cast<TypeProduitQuelmSorbalint>(15)>;

// Compares a data server's host description with this program: its version AVersion and
// distribution ADistribution, checked at ANombreNumeros numbers. ACause is set only for the
// results that refuse or oblige (2, 4 and 5).
TypeCompatibiliteApplications TesterCompatibilite(const TEnvoiHost& AHost, int32_t ANombreNumeros,
                                                  const TypeProduitsAcceptes& AProduitsAcceptes,
                                                  const TypeVersion& AVersion,
                                                  TypePaysDistribution ADistribution,
                                                  TypeModeDeconnexionApplicatif& ACause);

// "Mise à jour inutile" ... "Applications incompatibles", "???" beyond.
std::string LibelleCompatibilite(TypeCompatibiliteApplications AResultat);
// Empty for the results 0, 1 and 3; else the cause in parentheses.
std::string LibelleCauseCompatibilite(TypeCompatibiliteApplications AResultat,
                                      TypeModeDeconnexionApplicatif ACause);

}  // namespace calvane
