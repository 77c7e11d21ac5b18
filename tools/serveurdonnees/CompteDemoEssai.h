#pragma once

// A login account of the demonstration base, its login compared as the demonstration's are.

#include <cstdint>

#include "schooldata/contacts/TableMrv_Authentifiant.h"

namespace calvane {

class TBaseXiMrv;

uint32_t CreerCompteDemo(TBaseXiMrv& ABase, TypeGenreConnexion AGenre, const char* ALogin,
                         const char* AMotDePasse);

}  // namespace calvane
