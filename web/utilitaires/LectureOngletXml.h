#pragma once

#include <string_view>

#include "platform/xml/DocumentXml.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"

namespace calvane {

// The tab of the "G" attribute of the child ANom; false, and tab 0 when the value lies outside
// the declared tabs, when the child or the value is missing.
bool LireGenreOngletXml(const TNoeudXml& ANoeud, std::string_view ANom,
                        TypeGenreOngletInternet& AOnglet);

}  // namespace calvane
