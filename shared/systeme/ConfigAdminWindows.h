#pragma once

#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/internet/TestAccesInternet.h"

namespace calvane {

// The machine's default proxy of outgoing requests, kept in the machine's registry
// store (key "SOFTWARE\Quelm\ProxyHttp"); all zero when never set. Raises
// EExceptionWinhttp when the store cannot be read or written.
void LireProxyWinHttp(TypeInfoProxyHttp& AInfoProxy);
bool EcrireProxyWinHttp(const TypeInfoProxyHttp& AInfoProxy);

// The group of the machine's ordinary users ("users").
inline constexpr const char* KGroupeUtilisateurs = "users";

// Gives the users group full access to the folder, inherited by what is created in
// it; unless AForcer, a folder that already grants it is left as it is. Answers 0
// or the system's error code.
uint32_t AutoriserUtilisateursDossier(const std::string& ADossier, bool AForcer);

// The check behind the button that tests SMS sending: the Internet access test on
// the process's session (through the waiter when one is given). Reached: true,
// with a message when AAfficherSucces. Otherwise, when proxy settings that reach
// Internet are found and the user accepts them: true, and settings that name an
// access type become the machine's default proxy and the sessions'. Otherwise an
// error message says what to check; false. Any exception is shown; false.
bool VerifierAccesInternet(bool AAfficherSucces, const TRef<IAttenteRetourAsynchrone>& AAttente,
                           const TypeSitesTestAccesInternet& ASites = {});

}  // namespace calvane
