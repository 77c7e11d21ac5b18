#pragma once

// The school-booklet service of the school base: builds the booklet's teachings and items from
// the booklet file and completes the other teachings of every course of study. The tables find
// it in the base's list of service proxies; the slot numbers travel on the wire.

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLivretScolaire(M) \
  M(void, SynchroniserBaseDepuisXml)               \
  M(void, AjouterAutresEnseignements)

CALVANE_INTERFACE_INVOCABLE(IServiceLivretScolaire, ::calvane::IInterface,
                            "{4B804665-BE1D-4970-BA2A-B69BDEB2BB91}",
                            CALVANE_METHODES_IServiceLivretScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceLivretScolaire();

}  // namespace calvane
