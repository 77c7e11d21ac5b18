#pragma once

// The kinds of establishment are declared with the tables that call them.

#include "schooldata/etablissements/ServiceGenreEtablissement.h"
